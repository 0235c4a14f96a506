/*
 * Declares an empty form class on platform::Form and the global Form29 pointer to its instance.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm29 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm29(QWidget* parent = nullptr);
};

extern TForm29* Form29;
