/*
 * Declares a constructor-only platform::Form subclass and its global Form20 instance pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm20 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm20(QWidget* parent = nullptr);
};

extern TForm20* Form20;
