/*
 * Declares TForm10, a platform::Form subclass, and its global pointer Form10.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm10 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);
};

extern TForm10* Form10;
