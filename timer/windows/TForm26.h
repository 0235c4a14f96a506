/*
 * Declares the timer-system window, a platform::Form subclass, and the global pointer to it.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm26 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm26(QWidget* parent = nullptr);
};

extern TForm26* Form26;
