/*
 * Declares a constructor-only platform::Form subclass and its global Form38 instance pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm38 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm38(QWidget* parent = nullptr);
};

extern TForm38* Form38;
