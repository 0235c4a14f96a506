/*
 * Declares a platform::Form subclass that has only a constructor, plus its global pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm31 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm31(QWidget* parent = nullptr);
};

extern TForm31* Form31;
