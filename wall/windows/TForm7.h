/*
 * Declares a constructor-only platform::Form subclass and its global Form7 instance pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm7 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
};

extern TForm7* Form7;
