/*
 * Declares the power-off confirmation window and its global pointer.
 */
#pragma once
// Confirmation of power-off.

#include "windows/boards/ConfirmCommand.h"

class TForm2 : public ConfirmCommand {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};

extern TForm2* Form2;
