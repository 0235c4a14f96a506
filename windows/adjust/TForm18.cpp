/*
 * Configures the ADC window: six bar rows, each ranging 0..255 and bound to its own board command,
 * with no list, hidden pair or group box. Texts then come from text table 18.
 */
#include "windows/adjust/TForm18.h"

#include "windows/texts/WindowTextApplier.h"

TForm18* Form18 = nullptr;

namespace {

AdjustmentLayout Layout() {
    AdjustmentLayout l;
    // Table order fixes slot order, so the Label6 row lands in the fourth slot, the first column
    // of the second line.
    l.rows = {
        {{nullptr, "Label1", "BitBtn1", "BitBtn2", "suiEdit1", "suiScrollBar1", "suiButton2", "suiButton1"}, 0x57, 255},
        {{nullptr, "Label2", "BitBtn4", "BitBtn3", "suiEdit2", "suiScrollBar2", "suiButton3", "suiButton4"}, 0x58, 255},
        {{nullptr, "Label3", "BitBtn5", "BitBtn6", "suiEdit3", "suiScrollBar3", "suiButton5", "suiButton6"}, 0x59, 255},
        {{nullptr, "Label6", "BitBtn7", "BitBtn9", "suiEdit4", "suiScrollBar4", "suiButton7", "suiButton8"}, 0x54, 255},
        {{nullptr, "Label5", "BitBtn10", "BitBtn11", "suiEdit5", "suiScrollBar5", "suiButton9", "suiButton10"}, 0x55, 255},
        {{nullptr, "Label4", "BitBtn12", "BitBtn13", "suiEdit6", "suiScrollBar6", "suiButton11", "suiButton12"}, 0x56, 255},
    };
    return l;
}

}  // namespace

TForm18::TForm18(QWidget* parent) : AdjustmentWindow("Form18", Layout(), parent) {
    ui::SetInitialTexts(this, 18);
}
