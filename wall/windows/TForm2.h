/*
 * Declares a constructor-only platform::Form subclass and its global Form2 instance pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm2 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};

extern TForm2* Form2;
