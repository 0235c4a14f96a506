/*
 * Confirmation window sending command 0xC4 with step value 1 on OK.
 */
#include "windows/boards/TForm3.h"

#include "windows/texts/WindowTextApplier.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : ConfirmCommand("Form3", 0xC4, 1, parent) {
    ui::SetInitialTexts(this, 3);
}
