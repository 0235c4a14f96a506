/*
 * Declares TForm34, a platform::Form subclass, and its global pointer Form34.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm34 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm34(QWidget* parent = nullptr);
};

extern TForm34* Form34;
