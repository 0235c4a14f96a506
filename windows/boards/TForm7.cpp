/*
 * Builds the save-parameters confirmation on ConfirmCommand and applies window 7's initial texts.
 */
#include "windows/boards/TForm7.h"

#include "windows/texts/WindowTextApplier.h"

TForm7* Form7 = nullptr;

TForm7::TForm7(QWidget* parent) : ConfirmCommand("Form7", 0xC3, 1, parent) {
    ui::SetInitialTexts(this, 7);
}
