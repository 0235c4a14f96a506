/*
 * Declares a constructor-only platform::Form subclass and its global Form33 instance pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm33 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm33(QWidget* parent = nullptr);
};

extern TForm33* Form33;
