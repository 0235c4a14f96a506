/*
 * Declares TForm11, a platform::Form with only a constructor, plus its global.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm11 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);
};

extern TForm11* Form11;
