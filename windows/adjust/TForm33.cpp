/*
 * Sets up the temperature window: two bar rows for the fans' switch-on and switch-off
 * temperatures, read through a hidden pair, with the edits' key filter off and fixed captions.
 * WriteAllowed checks the two edits' texts before any write and shows a message for each refused
 * case. Two of those messages are the captions of hidden labels.
 */
#include "windows/adjust/TForm33.h"

#include <QLabel>
#include <QLineEdit>

#include "core/AppState.h"
#include "platform/Seams.h"
#include "wall/FanTemperature.h"
#include "windows/texts/WindowTextApplier.h"

TForm33* Form33 = nullptr;

namespace {

AdjustmentLayout Layout() {
    AdjustmentLayout l;
    l.rows = {
        {{nullptr, "Label1", "BitBtn4", "BitBtn3", "suiEdit1", "suiScrollBar1", "suiButton1", "suiButton2"}, wall::CmdDlpColorRy, 100},
        {{nullptr, "Label2", "BitBtn5", "BitBtn6", "suiEdit2", "suiScrollBar2", "suiButton4", "suiButton3"}, wall::CmdDlpColorRg, 100},
    };
    l.hidden = AdjustmentHiddenPair{"suiEdit3", "suiScrollBar3", 1000};
    l.keyFilter = false;
    // The window's text table gives neither.
    l.caption = "温度控制";
    l.readPageCaption = "读取本页数据";
    return l;
}

void PlainBox(const QString& text) { platform::messages().Show(text, QStringLiteral("Tessaline")); }

}  // namespace

TForm33::TForm33(QWidget* parent) : AdjustmentWindow("Form33", Layout(), parent) {
    // The labels are created before SetInitialTexts runs, and they stay hidden.
    Label3 = new QLabel(this);
    Label3->setObjectName("Label3");
    Label3->hide();
    Label4 = new QLabel(this);
    Label4->setObjectName("Label4");
    Label4->hide();
    ui::SetInitialTexts(this, 33);
}

bool TForm33::WriteAllowed() {
    // The first table row is the switch-on edit and the second the switch-off edit; the check
    // reads their texts, not the bars.
    switch (wall::CheckFanGap(Rows[0].Edit->text(), Rows[1].Edit->text())) {
        case wall::FanGap::Ok:
            return true;
        case wall::FanGap::Empty:
            PlainBox(wall::EmptyTemperatureMessage(core::App().Setting.Language));
            return false;
        case wall::FanGap::OffAboveOn:
            PlainBox(Label3->text());
            return false;
        case wall::FanGap::TooSmall:
            PlainBox(Label4->text());
            return false;
    }
    // Reached only for a result outside the four cases, and the write is refused.
    return false;
}
