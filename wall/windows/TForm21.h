/*
 * Declares a constructor-only platform::Form subclass and its global Form21 instance pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm21 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm21(QWidget* parent = nullptr);
};

extern TForm21* Form21;
