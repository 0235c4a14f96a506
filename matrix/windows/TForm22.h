/*
 * Declares TForm22, a platform::Form subclass, and its global pointer Form22.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm22 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm22(QWidget* parent = nullptr);
};

extern TForm22* Form22;
