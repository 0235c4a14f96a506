/*
 * Declares a constructor-only platform::Form subclass and its global Form18 instance pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm18 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm18(QWidget* parent = nullptr);
};

extern TForm18* Form18;
