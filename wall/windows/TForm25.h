#pragma once

#include "platform/windows/Form.h"

class TForm25 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm25(QWidget* parent = nullptr);
};

extern TForm25* Form25;
