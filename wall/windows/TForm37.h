/*
 * Declares a constructor-only platform::Form subclass and its global Form37 instance pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm37 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm37(QWidget* parent = nullptr);
};

extern TForm37* Form37;
