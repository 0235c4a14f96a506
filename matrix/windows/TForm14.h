/*
 * Declares TForm14, a platform::Form subclass, and its global pointer Form14.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm14 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);
};

extern TForm14* Form14;
