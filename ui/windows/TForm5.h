/*
 * Declares an empty form class on platform::Form and the global Form5 pointer to its instance.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm5 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
};

extern TForm5* Form5;
