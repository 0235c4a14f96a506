/*
 * Declares a constructor-only platform::Form subclass and its global Form6 instance pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm6 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
};

extern TForm6* Form6;
