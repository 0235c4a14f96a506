/*
 * Confirmation window sending command 0x10 with value 0 on OK.
 */
#include "windows/boards/TForm2.h"

#include "windows/texts/WindowTextApplier.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : ConfirmCommand("Form2", 0x10, 0, parent) {
    ui::SetInitialTexts(this, 2);
}
