/*
 * Configures the display-area window: four bar rows ranging 0..1000, a list row for the function
 * switch, and a hidden pair through which the rows' reads go. Writes send the bar position div 4.
 */
#include "windows/adjust/TForm20.h"

#include "windows/texts/WindowTextApplier.h"

TForm20* Form20 = nullptr;

namespace {

AdjustmentLayout Layout() {
    AdjustmentLayout l;
    l.rows = {
        {{nullptr, "Label1", "BitBtn4", "BitBtn3", "suiEdit1", "suiScrollBar1", "suiButton1", "suiButton2"}, 0x9F, 1000},
        {{nullptr, "Label2", "BitBtn5", "BitBtn6", "suiEdit3", "suiScrollBar3", "suiButton5", "suiButton6"}, 0xA0, 1000},
        {{nullptr, "Label4", "BitBtn7", "BitBtn9", "suiEdit2", "suiScrollBar2", "suiButton3", "suiButton4"}, 0xA1, 1000},
        {{nullptr, "Label3", "BitBtn10", "BitBtn11", "suiEdit4", "suiScrollBar4", "suiButton7", "suiButton8"}, 0xA2, 1000},
    };
    // QStringList(2) holds two empty strings, so the list has two entries before any texts are
    // applied.
    l.list = AdjustmentList{{nullptr, "Label47", "suiComboBox8", "suiButton51", "suiButton96"}, QStringList(2), 0x9E};
    l.hidden = AdjustmentHiddenPair{"suiEdit5", "suiScrollBar5", 1000};
    l.writeQuarter = true;
    return l;
}

}  // namespace

TForm20::TForm20(QWidget* parent) : AdjustmentWindow("Form20", Layout(), parent) {
    ui::SetInitialTexts(this, 20);
}
