/*
 * Declares a constructor-only platform::Form subclass and its global Form23 instance pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm23 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm23(QWidget* parent = nullptr);
};

extern TForm23* Form23;
