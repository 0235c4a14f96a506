/*
 * Declares a constructor-only platform::Form subclass and its global Form36 instance pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm36 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm36(QWidget* parent = nullptr);
};

extern TForm36* Form36;
