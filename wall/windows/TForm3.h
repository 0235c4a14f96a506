/*
 * Declares a constructor-only platform::Form subclass and its global Form3 instance pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm3 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
};

extern TForm3* Form3;
