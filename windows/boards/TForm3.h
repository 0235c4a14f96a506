/*
 * Declares the system initialisation confirmation window and its global pointer.
 */
#pragma once
// Confirmation of system initialisation.

#include "windows/boards/ConfirmCommand.h"

class TForm3 : public ConfirmCommand {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
};

extern TForm3* Form3;
