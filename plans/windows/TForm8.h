/*
 * Declares TForm8, a platform::Form with only a constructor, and its global.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm8 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
};

extern TForm8* Form8;
