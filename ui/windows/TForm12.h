#pragma once

#include "platform/windows/Form.h"

class TForm12 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm12(QWidget* parent = nullptr);
};

extern TForm12* Form12;
