/*
 * Declares TForm19, a platform::Form subclass, and its global pointer Form19.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm19 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm19(QWidget* parent = nullptr);
};

extern TForm19* Form19;
