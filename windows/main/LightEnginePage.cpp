/*
 * Fills page 5 with a projection-direction list row, two built-but-hidden list rows, a
 * seven-option colour group and three bar rows for x, y and gain. The bar rows' command codes come
 * from DlpColourCode of the colour checked at the moment of the action, not from a fixed command.
 * Each write, read and page read stores the bar's value in App().DlpColorValues under that
 * colour's slot, and choosing a colour shows that colour's stored values again.
 */
#include "windows/main/LightEnginePage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "core/AppState.h"
#include "core/BoardCommands.h"
#include "core/BoardParameters.h"
#include "wall/LightEngineColours.h"
#include "windows/main/PageRowTables.h"
#include "windows/main/TForm1.h"

namespace {

// Wraps the list index as the write value of command.
std::optional<wall::BoardOp> WriteIndexOf(uint8_t command, int index) {
    return wall::WriteOp(command, uint32_t(index));
}

}  // namespace

LightEnginePage::LightEnginePage(TForm1& form) : QObject(&form), form_(form) {
    setObjectName("LightEnginePage");
    QWidget* page = form.Panels[5];

    // Four empty list entries.
    AddListRow(form, page,
               {{"Panel36", "Label64", "suiComboBox11", "suiButton104", "suiButton103"},
                QStringList(4),
                wall::CmdImageOrientaionFLip,
                0,
                0,
                [](int index) { return WriteIndexOf(wall::CmdImageOrientaionFLip, index); },
                &TForm1::suiComboBox11},
               ReadBackLayout::Switched);
    // Two further rows exist but are not offered.
    const PageRow temperature = AddListRow(
        form, page,
        {{"Panel37", "Label65", "suiComboBox12", "suiButton106", "suiButton105"},
         {"8500K", "9300K", "6500K", "3200K", "8500KHL", "9300KHL", "6500KHL", "3200KHL"},
         0x72,
         2,
         1,
         [](int index) { return WriteIndexOf(0x72, index); }},
        ReadBackLayout::Switched);
    temperature.Panel->hide();
    const PageRow gamma = AddListRow(form, page,
                                     {{"Panel41", "Label69", "suiComboBox13", "suiButton121", "suiButton120"},
                                      QStringList(5),
                                      0x71,
                                      2,
                                      2,
                                      [](int index) { return WriteIndexOf(0x71, index); }},
                                     ReadBackLayout::Switched);
    gamma.Panel->hide();

    GroupBox1 = new QGroupBox(page);
    GroupBox1->setObjectName("GroupBox1");
    // The group takes two row heights in slot column 0, row 1.
    GroupBox1->setGeometry(QRect(PageSlot(0, 1), QSize(kRowWidth, 2 * kRowHeight)));
    Colours = new QButtonGroup(this);
    for (int i = 0; i < 7; ++i) {
        RadioButtons[i] = new QRadioButton(GroupBox1);
        RadioButtons[i]->setObjectName(QString("suiRadioButton%1").arg(i + 1));
        // Three options per line: option 4 lands at x 8 + 64 = 72 and y 18 + 26 = 44.
        RadioButtons[i]->setGeometry(8 + (i % 3) * 64, 18 + (i / 3) * 26, 62, 22);
        Colours->addButton(RadioButtons[i], i);
    }
    // Checked before the toggle signal is connected, so building the page does not call
    // ColourChosen.
    RadioButtons[0]->setChecked(true);
    // idToggled fires for the option leaving the checked state as well as for the one entering it;
    // only the newly checked one counts.
    connect(Colours, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) ColourChosen(id);
    });

    // Each row's command follows the chosen colour; its range is that of
    // every colour's parameter (white's stands for them).
    const BarRowDef rows[3] = {
        {{"Panel38", "Label66", "suiButton107", "suiButton108", "suiEdit28", "suiScrollBar28", "suiButton110",
          "suiButton109"},
         core::param::CmdDlpColorWx, 1, 0, &TForm1::suiScrollBar28, &TForm1::suiEdit28},
        {{"Panel39", "Label67", "suiButton111", "suiButton112", "suiEdit29", "suiScrollBar29", "suiButton114",
          "suiButton113"},
         core::param::CmdDlpColorWy, 1, 1, &TForm1::suiScrollBar29, &TForm1::suiEdit29},
        {{"Panel40", "Label68", "suiButton115", "suiButton116", "suiEdit30", "suiScrollBar30", "suiButton118",
          "suiButton117"},
         core::param::CmdDlpColorWg, 1, 2, &TForm1::suiScrollBar30, &TForm1::suiEdit30},
    };
    for (int component = 0; component < 3; ++component) {
        const BarRowDef& def = rows[component];
        // The bar's range is taken from white's parameter for every colour.
        PageRow row = MakeBarRow(page, def.names, QString(), def.parameter.Minimum, def.parameter.Maximum,
                                 PageSlot(def.column, def.row));
        form.*def.bar = row.Bar;
        form.*def.edit = row.Edit;
        form.ReadBackRows.push_back(row);
        ColourRows[component] = row;
        ConnectColourRow(component);
    }
}

// checkedId is -1 when no option is checked, which falls back to option 0.
int LightEnginePage::ChosenColour() const { return std::max(Colours->checkedId(), 0); }

void LightEnginePage::ConnectColourRow(int component) {
    const PageRow& row = ColourRows[component];
    QScrollBar* bar = row.Bar;
    QLineEdit* edit = row.Edit;
    // The colour is the one chosen when the button is pressed.
    auto remember = [component, bar](int colour) {
        const int slot = wall::DlpColourSlot(colour);
        if (slot >= 0) core::App().DlpColorValues[slot][component] = bar->value();
    };
    connect(row.Minus, &QPushButton::clicked, this,
            [this, component] { core::ButtonIncDec(wall::DlpColourCode(ChosenColour(), component), 0); });
    connect(row.Plus, &QPushButton::clicked, this,
            [this, component] { core::ButtonIncDec(wall::DlpColourCode(ChosenColour(), component), 1); });
    // The value is stored before it is written, whether or not the write succeeds.
    connect(row.Write, &QPushButton::clicked, this, [this, component, remember, bar] {
        const int colour = ChosenColour();
        remember(colour);
        core::ButtonWrite(wall::DlpColourCode(colour, component), uint32_t(bar->value()));
    });
    // The value is stored after ButtonRead has updated the bar.
    connect(row.Read, &QPushButton::clicked, this, [this, component, remember, bar, edit] {
        const int colour = ChosenColour();
        form_.ButtonRead(wall::DlpColourCode(colour, component), bar, edit);
        remember(colour);
    });
    // The page read reads every colour into the row and remembers each,
    // whether the read succeeded or not.
    for (int colour = 0; colour < wall::kDlpColourCount; ++colour)
        form_.PageReadTargets.push_back({core::kLightEnginePage, wall::DlpColourCode(colour, component), bar, edit,
                                         nullptr, [remember, colour](bool) { remember(colour); }});
}

// The edit shows the stored value unchanged while the bar is clamped to 0..100; a stored 130 shows
// "130" with the bar at 100.
void LightEnginePage::ColourChosen(int option) {
    const int slot = wall::DlpColourSlot(option);
    if (slot < 0) return;
    for (int component = 0; component < 3; ++component) {
        const int value = core::App().DlpColorValues[slot][component];
        ColourRows[component].Edit->setText(QString::number(value));
        ColourRows[component].Bar->setValue(std::clamp(value, 0, 100));
    }
}
