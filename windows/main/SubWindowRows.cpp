/*
 * Builds two pages for the CmdPIPHPos, CmdPIPVPos, CmdPIPHSize and CmdPIPVSize bars and their
 * related lists and buttons, storing the controls other code needs into TForm1 members. The page
 * on Panels[2] builds its bar rows by hand and routes their minus, plus, write and read buttons
 * through PipStep, PipWrite and PipRead. Those handlers use ControlsOf to find a row's bar and
 * edit and to disable or re-enable the partner row's write button. The page on Panels[7] reparents
 * lists the form already owns, adds the roam bar rows and the matrix input panel, and registers
 * read targets whose callbacks show the read bytes.
 */
#include "windows/main/SubWindowRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/AppState.h"
#include "core/BoardCommands.h"
#include "ui/WindowTexts.h"
#include "wall/PictureCommands.h"
#include "windows/main/PageRowTables.h"
#include "windows/main/TForm1.h"

namespace {

namespace param = core::param;
// Plain constants, so the switch in ControlsOf can use them as case labels.
constexpr uint8_t CmdPIPHPos = param::CmdPIPHPos.Code;
constexpr uint8_t CmdPIPVPos = param::CmdPIPVPos.Code;
constexpr uint8_t CmdPIPHSize = param::CmdPIPHSize.Code;
constexpr uint8_t CmdPIPVSize = param::CmdPIPVSize.Code;
using core::CmdPIPSource;
using core::CmdPIPLayout;

}  // namespace

const std::array<BarRowDef, 4>& RoamBarRowDefs() {
    // Built once on the first call and shared by reference; the rows fill slots (1,0), (1,1),
    // (2,0) and (2,1).
    static const std::array<BarRowDef, 4> rows = {{
        {{"Panel26", "Label39", "suiButton1", "suiButton5", "suiEdit11", "suiScrollBar15", "suiButton53", "suiButton54"},
         param::CmdPIPHPos, 1, 0, &TForm1::suiScrollBar15, &TForm1::suiEdit11},
        {{"Panel27", "Label41", "suiButton6", "suiButton7", "suiEdit12", "suiScrollBar16", "suiButton55", "suiButton56"},
         param::CmdPIPVPos, 1, 1, &TForm1::suiScrollBar16, &TForm1::suiEdit12},
        {{"Panel29", "Label40", "suiButton10", "suiButton11", "suiEdit14", "suiScrollBar18", "suiButton59", "suiButton60"},
         param::CmdPIPHSize, 2, 0, &TForm1::suiScrollBar18, &TForm1::suiEdit14},
        {{"Panel28", "Label42", "suiButton8", "suiButton9", "suiEdit13", "suiScrollBar17", "suiButton57", "suiButton58"},
         param::CmdPIPVSize, 2, 1, &TForm1::suiScrollBar17, &TForm1::suiEdit13},
    }};
    return rows;
}

// The parent is the form, so Qt deletes this object with the window. It needs Panels[2],
// Panels[7], suiComboBox2, suiComboBox3 and both check boxes to exist already.
SubWindowRows::SubWindowRows(TForm1& form) : QObject(&form), form_(form) {
    setObjectName("SubWindowRows");
    BuildPipPage();
    BuildRoamPage();
}

void SubWindowRows::BuildPipPage() {
    QWidget* page = form_.Panels[2];
    // The page stays greyed: only page reads fill it.
    page->setEnabled(false);
    // The position bars of this page start at 1.
    struct PipRow {
        BarRowNames names;
        const core::BoardParameter& parameter;
        // Lower end of the bar; the parameter supplies only the upper end here.
        int minimum;
        // A fixed position on the page, used instead of a PageSlot.
        QPoint at;
        QScrollBar* TForm1::*bar;
        QLineEdit* TForm1::*edit;
        // Receives the row's write button, which ControlsOf later hands back for the partner
        // logic.
        QPushButton* TForm1::*write;
        QFrame* TForm1::*panel;
    };
    const PipRow rows[] = {
        {{"Panel15", "Label53", "BitBtn47", "BitBtn48", "suiEdit10", "suiScrollBar22", "suiButton71", "suiButton72"},
         param::CmdPIPHPos, 1, {4, 32}, &TForm1::suiScrollBar22, &TForm1::suiEdit10, &TForm1::suiButton72,
         &TForm1::Panel15},
        {{"Panel16", "Label55", "BitBtn49", "BitBtn50", "suiEdit16", "suiScrollBar24", "suiButton75", "suiButton76"},
         param::CmdPIPVPos, 1, {210, 32}, &TForm1::suiScrollBar24, &TForm1::suiEdit16, &TForm1::suiButton76,
         &TForm1::Panel16},
        {{"Panel34", "Label63", "suiButton99", "suiButton100", "suiEdit27", "suiScrollBar27", "suiButton101",
          "suiButton102"},
         param::CmdPIPHSize, 0, {4, 60}, &TForm1::suiScrollBar27, &TForm1::suiEdit27, &TForm1::suiButton102,
         &TForm1::Panel34},
        {{"Panel33", "Label62", "suiButton89", "suiButton90", "suiEdit7", "suiScrollBar7", "suiButton93", "suiButton98"},
         param::CmdPIPVSize, 0, {210, 60}, &TForm1::suiScrollBar7, &TForm1::suiEdit7, &TForm1::suiButton98,
         &TForm1::Panel33},
    };
    for (const PipRow& def : rows) {
        // Read and write buttons that the text table does not name (the size rows') keep "读" and "写".
        PageRow row = MakeBarRow(page, def.names, QString(), def.minimum, def.parameter.Maximum, def.at,
                                 QString::fromUtf8(ui::CodeCaption(1, def.names.read, "读")),
                                 QString::fromUtf8(ui::CodeCaption(1, def.names.write, "写")));
        form_.*def.bar = row.Bar;
        form_.*def.edit = row.Edit;
        form_.*def.write = row.Write;
        form_.*def.panel = row.Panel;
        // Every row here goes to ReadBackRows, as a Switched row would.
        form_.ReadBackRows.push_back(row);
        const uint8_t command = def.parameter.Code;
        // The page index is core::kPipPage, not a PageIndexOf result.
        form_.PageReadTargets.push_back({core::kPipPage, command, row.Bar, row.Edit, nullptr, {}});
        // These buttons go to this object's handlers instead of ConnectBarRow, so a step or write
        // also disables the partner row's write button.
        connect(row.Minus, &QPushButton::clicked, this, [this, command] { PipStep(command, 0); });
        connect(row.Plus, &QPushButton::clicked, this, [this, command] { PipStep(command, 1); });
        connect(row.Write, &QPushButton::clicked, this, [this, command] { PipWrite(command); });
        connect(row.Read, &QPushButton::clicked, this, [this, command] { PipRead(command); });
    }
    // The two size rows are built and registered but hidden.
    form_.Panel33->hide();
    form_.Panel34->hide();

    struct Action {
        const char* name;
        uint8_t command;
    };
    const Action actions[] = {{"BitBtn54", 0x60},
                              {"BitBtn3", CmdPIPSource},
                              {"BitBtn7", 0x64},
                              {"BitBtn5", CmdPIPLayout},
                              {"BitBtn6", 0x62}};
    // Five buttons run down x 430, 30 pixels apart, so the last one starts at y = 4 + 4 * 30 =
    // 124. Each sends a fixed step by 1, and only the CmdPIPLayout button (i = 3) and the 0x62
    // button (i = 4) are kept in TForm1.
    for (int i = 0; i < 5; ++i) {
        QPushButton* b = MakeButton(page, actions[i].name, QString(), QRect(430, 4 + i * 30, 100, 26));
        const wall::BoardOp op = wall::StepOp(actions[i].command, 1);
        ConnectAction(b, [op] { return op; });
        if (i == 3) form_.BitBtn5 = b;
        if (i == 4) form_.BitBtn6 = b;
    }
}

void SubWindowRows::BuildRoamPage() {
    // Uses Panels[7]. Panel35 is 128 high and holds two reparented lists with one read button
    // between them, then suiComboBox1 with its own read button.
    QWidget* page = form_.Panels[7];
    form_.Panel35 = new QFrame(page);
    form_.Panel35->setObjectName("Panel35");
    form_.Panel35->setGeometry(4, 2, kRowWidth, 128);
    QWidget* lists = form_.Panel35;
    MakeLabel(lists, "Label38", {}, QRect(0, 6, 56, 18));
    form_.suiComboBox3->setParent(lists);
    form_.suiComboBox3->setGeometry(58, 4, 90, 22);
    MakeLabel(lists, "Label43", {}, QRect(0, 34, 56, 18));
    form_.suiComboBox2->setParent(lists);
    form_.suiComboBox2->setGeometry(58, 32, 90, 22);
    QPushButton* layoutRead = MakeButton(lists, "suiButton91", {}, QRect(154, 18, 40, 22));
    connect(layoutRead, &QPushButton::clicked, this, &SubWindowRows::suiButton91Click);
    MakeLabel(lists, "Label45", {}, QRect(0, 66, 56, 18));
    form_.suiComboBox1 = new QComboBox(lists);
    form_.suiComboBox1->setObjectName("suiComboBox1");
    form_.suiComboBox1->setGeometry(58, 64, 90, 22);
    QPushButton* sourceRead = MakeButton(lists, "suiButton92", {}, QRect(154, 64, 40, 22));
    connect(sourceRead, &QPushButton::clicked, this, &SubWindowRows::suiButton92Click);
    // Holds one item per value from 0 to 255 and is never shown; it is the list the layout and
    // source reads are given.
    form_.suiComboBoxTemp = new QComboBox(lists);
    form_.suiComboBoxTemp->setObjectName("suiComboBoxTemp");
    for (int v = 0; v <= 255; ++v) form_.suiComboBoxTemp->addItem(QString::number(v));
    form_.suiComboBoxTemp->hide();

    // This entry has no bar, list or edit; only the panel and its two read buttons, as
    // ReadBackOnly, are registered.
    PageRow listsRow;
    listsRow.Panel = form_.Panel35;
    listsRow.ReadBackOnly = {layoutRead, sourceRead};
    form_.ReadBackRows.push_back(listsRow);
    // The page read shows both bytes as these read buttons do.
    form_.PageReadTargets.push_back({core::kRoamPage, CmdPIPSource, nullptr, nullptr, form_.suiComboBoxTemp,
                                     [this](bool ok) {
                                         // The value is shown only when the read succeeded,
                                         // passing the app's LastReadValue just as the source read
                                         // button does.
                                         if (ok) form_.ShowSubSourceRead(core::App().LastReadValue);
                                     }});
    form_.PageReadTargets.push_back({core::kRoamPage, CmdPIPLayout, nullptr, nullptr, form_.suiComboBoxTemp,
                                     [this](bool ok) {
                                         if (ok) form_.ShowPipLayoutRead();
                                     }});

    // The check boxes sit under Panel35, which ends at y 130.
    form_.suiCheckBox1->setGeometry(8, 136, 90, 22);
    form_.suiCheckBox2->setGeometry(104, 136, 90, 22);
    BuildPanel(page);

    for (const BarRowDef& def : RoamBarRowDefs()) {
        // Three rows take the standard path; the CmdPIPVPos row is built by hand below.
        if (def.parameter.Code != CmdPIPVPos) {
            AddBarRow(form_, page, def, ReadBackLayout::Switched);
            continue;
        }
        // 垂直位置's steps are those of the 画中画 page.
        PageRow row = MakeBarRow(page, def.names, QString(), def.parameter.Minimum, def.parameter.Maximum,
                                 PageSlot(def.column, def.row));
        form_.*def.bar = row.Bar;
        form_.*def.edit = row.Edit;
        // Registered like a Switched row, but with core::kRoamPage as its page index.
        form_.ReadBackRows.push_back(row);
        form_.PageReadTargets.push_back({core::kRoamPage, CmdPIPVPos, row.Bar, row.Edit, nullptr, {}});
        // Stepping goes through PipStep, so it also disables suiButton98, the CmdPIPVSize write
        // button on the Panels[2] page.
        connect(row.Minus, &QPushButton::clicked, this, [this] { PipStep(CmdPIPVPos, 0); });
        connect(row.Plus, &QPushButton::clicked, this, [this] { PipStep(CmdPIPVPos, 1); });
        QScrollBar* bar = row.Bar;
        QLineEdit* edit = row.Edit;
        // Write and read bypass PipWrite and PipRead: the write sends this row's bar value, and no
        // partner button changes.
        connect(row.Write, &QPushButton::clicked, this, [bar] { core::ButtonWrite(CmdPIPVPos, uint32_t(bar->value())); });
        connect(row.Read, &QPushButton::clicked, this, [this, bar, edit] { form_.ButtonRead(CmdPIPVPos, bar, edit); });
    }
}

// Must run after BuildRoamPage has created suiComboBox1, which it connects below.
void SubWindowRows::BuildPanel(QWidget* page) {
    // The operator's choices are written at once; lists filled from code are not.
    for (QComboBox* list : {form_.suiComboBox2, form_.suiComboBox3})
        connect(list, &QComboBox::activated, &form_, [this, list] { form_.WriteListChoice(list); });
    // suiComboBox1's choice goes to TForm1::suiComboBox1Change instead of WriteListChoice.
    connect(form_.suiComboBox1, &QComboBox::activated, &form_, &TForm1::suiComboBox1Change);

    // The four matrix input lists share one place; at most one is shown.
    const QPoint at = PageSlot(1, 2);
    form_.MatrixInputPanel = new QFrame(page);
    form_.MatrixInputPanel->setObjectName("MatrixInputPanel");
    form_.MatrixInputPanel->setGeometry(at.x(), at.y(), kRowWidth, kRowHeight);
    form_.Label46 = MakeLabel(form_.MatrixInputPanel, "Label46", {}, QRect(0, 6, 56, 18));
    QComboBox* TForm1::*const lists[4] = {&TForm1::suiComboBox4, &TForm1::suiComboBox5, &TForm1::suiComboBox6,
                                          &TForm1::suiComboBox7};
    const char* const names[4] = {"suiComboBox4", "suiComboBox5", "suiComboBox6", "suiComboBox7"};
    for (int i = 0; i < 4; ++i) {
        QComboBox* list = new QComboBox(form_.MatrixInputPanel);
        list->setObjectName(names[i]);
        list->setGeometry(58, 4, 136, 22);
        list->hide();
        form_.*lists[i] = list;
        connect(list, &QComboBox::activated, &form_, [this, list] { form_.WriteListChoice(list); });
    }
    // The panel and its four lists start hidden, but each list still writes its choice through
    // WriteListChoice when activated.
    form_.MatrixInputPanel->hide();

    struct Button {
        const char* name;
        QPushButton* TForm1::*member;
        void (TForm1::*click)();
    };
    const Button buttons[4] = {{"suiButton2", &TForm1::suiButton2, &TForm1::suiButton2Click},
                               {"suiButton3", &TForm1::suiButton3, &TForm1::suiButton3Click},
                               {"suiButton4", &TForm1::suiButton4, &TForm1::suiButton4Click},
                               {"suiButton87", &TForm1::suiButton87, &TForm1::suiButton87Click}};
    const QPoint corner = PageSlot(2, 2);
    // Lays out a 2-by-2 grid from slot (2,2); i = 3 sits 100 pixels to the right and 26 down.
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = MakeButton(page, buttons[i].name, QString(),
                                    QRect(corner.x() + (i % 2) * 100, corner.y() + (i / 2) * 26, 96, 24));
        form_.*buttons[i].member = b;
        connect(b, &QPushButton::clicked, &form_, buttons[i].click);
    }
}

// Maps a command to its Panels[2] row's bar, edit and write button, plus its partner's write
// button. CmdPIPHPos pairs with CmdPIPHSize (suiButton72 and suiButton102), and CmdPIPVPos pairs
// with CmdPIPVSize (suiButton76 and suiButton98). Any other command gives an empty result, which
// the handlers check before use.
SubWindowRows::PipControls SubWindowRows::ControlsOf(uint8_t command) const {
    switch (command) {
        case CmdPIPHPos: return {form_.suiScrollBar22, form_.suiEdit10, form_.suiButton72, form_.suiButton102};
        case CmdPIPVPos: return {form_.suiScrollBar24, form_.suiEdit16, form_.suiButton76, form_.suiButton98};
        case CmdPIPHSize: return {form_.suiScrollBar27, form_.suiEdit27, form_.suiButton102, form_.suiButton72};
        case CmdPIPVSize: return {form_.suiScrollBar7, form_.suiEdit7, form_.suiButton98, form_.suiButton76};
    }
    return {};
}

void SubWindowRows::PipStep(uint8_t command, uint8_t value) {
    // value is 0 from the minus button and 1 from the plus button. After a step of CmdPIPHPos,
    // suiButton102 stays disabled until a successful read of CmdPIPHSize.
    core::ButtonIncDec(command, value);
    if (QPushButton* partner = ControlsOf(command).partnerWrite) partner->setEnabled(false);
}

void SubWindowRows::PipWrite(uint8_t command) {
    const PipControls c = ControlsOf(command);
    // An unknown command sends nothing. Otherwise the bar's current value is written as it stands,
    // and the partner row's write button is disabled.
    if (!c.bar) return;
    core::ButtonWrite(command, uint32_t(c.bar->value()));
    c.partnerWrite->setEnabled(false);
}

void SubWindowRows::PipRead(uint8_t command) {
    const PipControls c = ControlsOf(command);
    if (!c.bar) return;
    // Only a read that TForm1::ButtonRead reports as successful re-enables this row's write
    // button; a failed read leaves it as it was.
    if (form_.ButtonRead(command, c.bar, c.edit)) c.write->setEnabled(true);
}

void SubWindowRows::suiButton91Click() {
    // Reads into the hidden value list, and ShowPipLayoutRead runs only when ButtonRead1 succeeds.
    if (form_.ButtonRead1(CmdPIPLayout, form_.suiComboBoxTemp)) form_.ShowPipLayoutRead();
}

void SubWindowRows::suiButton92Click() {
    if (form_.ButtonRead1(CmdPIPSource, form_.suiComboBoxTemp)) form_.ShowSubSourceRead(core::App().LastReadValue);
}
