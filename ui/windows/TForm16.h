#pragma once

#include "platform/windows/Form.h"

class TForm16 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm16(QWidget* parent = nullptr);
};

extern TForm16* Form16;
