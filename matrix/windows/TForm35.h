/*
 * Declares TForm35, a platform::Form subclass, and its global pointer Form35.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm35 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm35(QWidget* parent = nullptr);
};

extern TForm35* Form35;
