#pragma once

#include "platform/windows/Form.h"

class TForm13 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm13(QWidget* parent = nullptr);
};

extern TForm13* Form13;
