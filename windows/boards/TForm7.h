#pragma once
// Confirmation of saving the boards' parameters.

#include "windows/boards/ConfirmCommand.h"

class TForm7 : public ConfirmCommand {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
};

extern TForm7* Form7;
