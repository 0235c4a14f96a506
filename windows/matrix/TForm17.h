/*
 * Declares a window with only a constructor, plus its global pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm17 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm17(QWidget* parent = nullptr);
};

extern TForm17* Form17;
