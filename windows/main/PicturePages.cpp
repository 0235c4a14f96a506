/*
 * Builds six pages and the side panel's buttons into the main window's existing panels, in the
 * order the constructor calls them. Bar and list rows are written as table entries and handed to
 * AddBarRow or AddListRow, which build, connect and register them. Single buttons either send a
 * board op through ConnectAction or forward their click to a TForm1 handler. Ops that depend on
 * the board are computed at click time from the current BoardSel, and controls other code uses are
 * stored into TForm1 members as they are built.
 */
#include "windows/main/PicturePages.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "core/AppState.h"
#include "core/BoardParameters.h"
#include "wall/PictureCommands.h"
#include "windows/main/PageRowTables.h"
#include "windows/main/TForm1.h"
#include "windows/main/TestPatternIcons.h"

namespace param = core::param;
using wall::BoardOp;
using wall::StepOp;
using wall::WriteOp;

namespace {

// Read on each call rather than captured, so every lambda below uses the board chosen at the
// moment of the click.
int Model() { return core::App().BoardSel; }

// A list change that writes the index to the command.
ListChange WriteIndex(uint8_t command) {
    // Never returns nullopt, so every operator change of the list sends something; index 2 writes
    // the value 2 to the command.
    return [command](int index) -> std::optional<BoardOp> { return WriteOp(command, uint32_t(index)); };
}
// A list change that steps, but writes on model 3.
ListChange StepIndexOrWriteOnModel3(uint8_t command) {
    return [command](int index) -> std::optional<BoardOp> {
        // Whether this steps or writes is left to wall::StepOrWriteOnModel3, given the model
        // current at the change.
        return wall::StepOrWriteOnModel3(Model(), command, uint32_t(index));
    };
}

QPushButton* ActionButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                          const std::function<BoardOp()>& op) {
    QPushButton* b = MakeButton(parent, name, caption, geometry);
    ConnectAction(b, op);
    return b;
}

std::function<BoardOp()> Fixed(BoardOp op) {
    // The op is copied into the lambda when the page is built, so every click sends the same
    // command and value.
    return [op] { return op; };
}
std::function<BoardOp()> OneStepOrWriteOnModel3(uint8_t command) {
    // Always passes 1 as the value; only the command is fixed at build time.
    return [command] { return wall::StepOrWriteOnModel3(Model(), command, 1); };
}

// A panel with a name and two buttons that write 1 and 0 (or step 0 and 1).
QFrame* TwoButtonRow(QWidget* page, const char* panelName, const char* labelName, const QString& caption, QPoint at,
                     const char* firstName, const QString& firstCaption, BoardOp first, const char* secondName,
                     const QString& secondCaption, BoardOp second) {
    // Fills one row slot. The label takes the left 62 pixels and the two 60-pixel buttons sit at x
    // 66 and 132, 6 pixels apart. Only the panel is returned.
    auto* panel = new QFrame(page);
    panel->setObjectName(panelName);
    panel->setGeometry(QRect(at, QSize(kRowWidth, kRowHeight)));
    MakeLabel(panel, labelName, caption, QRect(0, 16, 62, 16));
    ActionButton(panel, firstName, firstCaption, QRect(66, 12, 60, 25), Fixed(first));
    ActionButton(panel, secondName, secondCaption, QRect(132, 12, 60, 25), Fixed(second));
    return panel;
}

QRect SlotRect(int column, int row, int dx, int dy, int w, int h) {
    // Offsets a rectangle from a slot's corner. SlotRect(2, 2, 102, 0, 98, 24) puts a 98-wide
    // button 4 pixels beside one at dx 0, and dy 26 places a third under them.
    const QPoint p = PageSlot(column, row);
    return QRect(p.x() + dx, p.y() + dy, w, h);
}

}  // namespace

// The parent is the form, so Qt deletes this object with the window. The builders index Panels 0,
// 1, 3, 4 and 8 and TabSheets 9, and they use btn2, btn3 and the central widget, so all of these
// must exist before construction.
PicturePages::PicturePages(TForm1& form) : QObject(&form), form_(form) {
    setObjectName("PicturePages");
    BuildImagePage();
    BuildWindowPage();
    BuildSystemPage();
    BuildTestPatternPage();
    BuildAdjustPage();
    BuildOtherPage();
    BuildSidePanel();
}

void PicturePages::BuildImagePage() {
    // Uses Panels[0]. The five bars fill column 0 and the first two slots of column 1; the lists
    // take (1,2), (2,0) and (2,1); three buttons share slot (2,2).
    QWidget* page = form_.Panels[0];
    const BarRowDef bars[] = {
        {{"Panel1", "Label25", "BitBtn1", "BitBtn2", "suiEdit1", "suiScrollBar1", "suiButton15", "suiButton14"},
         param::CmdVidoBrightness, 0, 0, &TForm1::suiScrollBar1, &TForm1::suiEdit1},
        {{"Panel2", "Label26", "BitBtn4", "BitBtn11", "suiEdit2", "suiScrollBar2", "suiButton16", "suiButton17"},
         param::CmdVidoContrast, 0, 1, &TForm1::suiScrollBar2, &TForm1::suiEdit2},
        {{"Panel4", "Label28", "BitBtn21", "BitBtn22", "suiEdit4", "suiScrollBar4", "suiButton20", "suiButton21"},
         param::CmdVidoSharpness, 0, 2, &TForm1::suiScrollBar4, &TForm1::suiEdit4},
        {{"Panel3", "Label29", "BitBtn19", "BitBtn20", "suiEdit5", "suiScrollBar5", "suiButton22", "suiButton23"},
         param::CmdVidoSaturation, 1, 0, &TForm1::suiScrollBar5, &TForm1::suiEdit5},
        {{"Panel6", "Label30", "BitBtn25", "BitBtn26", "suiEdit6", "suiScrollBar6", "suiButton24", "suiButton25"},
         param::CmdVidoHue, 1, 1, &TForm1::suiScrollBar6, &TForm1::suiEdit6},
    };
    for (const BarRowDef& def : bars) AddBarRow(form_, page, def, ReadBackLayout::Switched);

    // The four items start with empty texts. frameChanges comes after the list and panel members
    // in ListRowDef, so it is set after the brace initialisation rather than inside it.
    ListRowDef noise{{"Panel5", "Label31", "suiComboBox10", "suiButton26", "suiButton27"},
                     QStringList(4), param::CmdVido3DNR.Code, 1, 2, WriteIndex(param::CmdVido3DNR.Code), &TForm1::suiComboBox10};
    noise.frameChanges = true;
    AddListRow(form_, page, noise, ReadBackLayout::Switched);

    // The change goes through wall::ImageFlipListChange with the model current at the change, and
    // its result decides whether anything is sent.
    ListRowDef flip{{"Panel43", "Label71", "suiComboBox14", "suiButton124", "suiButton123"},
                    {"Normal", "90", "180", "270"},
                    wall::CmdDlpColorBy,
                    2,
                    0,
                    [](int index) -> std::optional<BoardOp> { return wall::ImageFlipListChange(Model(), index); },
                    &TForm1::suiComboBox14,
                    &TForm1::Panel43};
    flip.frameChanges = true;
    AddListRow(form_, page, flip, ReadBackLayout::Switched);

    ListRowDef quality{{"PanelPictureMode", "Label73", "ComboPictureMode", "suiButton133", "suiButton132"},
                       {"MODE 0", "MODE 1", "MODE 2", "MODE 3", "MODE 4"},
                       0xD8,
                       2,
                       1,
                       WriteIndex(0xD8)};
    // Fixed layout keeps this row out of ReadBackRows. Its read button is disabled here, but its
    // list is still registered as a page read target.
    const PageRow qualityRow = AddListRow(form_, page, quality, ReadBackLayout::Fixed);
    qualityRow.Read->setEnabled(false);

    // Of the three buttons in slot (2,2), only this one sends an op directly; the other two
    // forward their clicks to TForm1 handlers.
    ActionButton(page, "BitBtn52", {}, SlotRect(2, 2, 0, 0, 98, 24), OneStepOrWriteOnModel3(0x5B));
    QPushButton* colour = MakeButton(page, "BitBtn53", {}, SlotRect(2, 2, 102, 0, 98, 24));
    QObject::connect(colour, &QPushButton::clicked, &form_, &TForm1::BitBtn53Click);
    QPushButton* adc = MakeButton(page, "BitBtn14", {}, SlotRect(2, 2, 0, 26, 98, 24));
    QObject::connect(adc, &QPushButton::clicked, &form_, &TForm1::BitBtn14Click);
}

void PicturePages::BuildWindowPage() {
    // Uses Panels[1]. The two scale rows also hand their panels to TForm1, which the other four
    // rows do not.
    QWidget* page = form_.Panels[1];
    const BarRowDef bars[] = {
        {{"Panel10", "Label32", "BitBtn33", "BitBtn34", "suiEdit20", "suiScrollBar8", "suiButton28", "suiButton29"},
         param::CmdHPosition, 0, 0, &TForm1::suiScrollBar8, &TForm1::suiEdit20},
        {{"Panel11", "Label33", "BitBtn35", "BitBtn36", "suiEdit21", "suiScrollBar9", "suiButton30", "suiButton31"},
         param::CmdVPosition, 0, 1, &TForm1::suiScrollBar9, &TForm1::suiEdit21},
        {{"Panel7", "Label48", "BitBtn27", "BitBtn28", "suiEdit24", "suiScrollBar14", "suiButton52", "suiButton61"},
         param::CmdRGBClock, 0, 2, &TForm1::suiScrollBar14, &TForm1::suiEdit24},
        {{"Panel8", "Label49", "BitBtn29", "BitBtn30", "suiEdit23", "suiScrollBar19", "suiButton62", "suiButton63"},
         param::CmdRGBPhase, 1, 0, &TForm1::suiScrollBar19, &TForm1::suiEdit23},
        {{"Panel13", "Label50", "BitBtn43", "BitBtn44", "suiEdit22", "suiScrollBar20", "suiButton64", "suiButton65"},
         param::CmdSysHscale, 1, 1, &TForm1::suiScrollBar20, &TForm1::suiEdit22, &TForm1::Panel13},
        {{"Panel14", "Label51", "BitBtn45", "BitBtn46", "suiEdit25", "suiScrollBar21", "suiButton66", "suiButton67"},
         param::CmdSysVscale, 1, 2, &TForm1::suiScrollBar21, &TForm1::suiEdit25, &TForm1::Panel14},
    };
    for (const BarRowDef& def : bars) AddBarRow(form_, page, def, ReadBackLayout::Switched);

    // The list has two empty items, and its change steps or writes the index through
    // StepIndexOrWriteOnModel3.
    AddListRow(form_, page,
               {{"Panel12", "Label47", "suiComboBox8", "suiButton51", "suiButton96"},
                QStringList(2),
                param::CmdSysRedisplay.Code,
                2,
                0,
                StepIndexOrWriteOnModel3(param::CmdSysRedisplay.Code),
                &TForm1::suiComboBox8,
                &TForm1::Panel12},
               ReadBackLayout::Switched);

    // Slot (2,1) holds two side-by-side buttons. One sends a step-or-write of 0x5A, and the other
    // forwards to BitBtn15Click.
    ActionButton(page, "BitBtn51", {}, SlotRect(2, 1, 0, 0, 98, 24), OneStepOrWriteOnModel3(0x5A));
    QPushButton* area = MakeButton(page, "BitBtn15", {}, SlotRect(2, 1, 102, 0, 98, 24));
    QObject::connect(area, &QPushButton::clicked, &form_, &TForm1::BitBtn15Click);
}

void PicturePages::BuildSystemPage() {
    // Uses Panels[3]. Column 0 holds a bar and two lists, column 1 holds three two-button rows,
    // and column 2 holds the config group and three buttons.
    QWidget* page = form_.Panels[3];
    AddBarRow(form_, page,
              {{"Panel9", "Label27", "BitBtn31", "BitBtn32", "suiEdit3", "suiScrollBar3", "suiButton18", "suiButton19"},
               param::CmdBackLight, 0, 0, &TForm1::suiScrollBar3, &TForm1::suiEdit3},
              ReadBackLayout::Switched);
    AddListRow(form_, page,
               {{"Panel21", "Label52", "suiComboBox9", "suiButton69", "suiButton95"},
                QStringList(3),
                param::CmdFanRun.Code,
                0,
                1,
                StepIndexOrWriteOnModel3(param::CmdFanRun.Code),
                &TForm1::suiComboBox9},
               ReadBackLayout::Switched);
    // The change goes through wall::NoSignalListChange with the current model, which decides what,
    // if anything, is sent.
    AddListRow(form_, page,
               {{"Panel17", "Label3", "ComboBox2", "suiButton70", "suiButton94"},
                QStringList(4),
                wall::CmdNosignalMode,
                0,
                2,
                [](int index) -> std::optional<BoardOp> { return wall::NoSignalListChange(Model(), index); },
                &TForm1::ComboBox2},
               ReadBackLayout::Switched);

    // PAL writes 1 and NTSC writes 0 to the same command. Of these three panels, only Panel42 is
    // kept in TForm1.
    TwoButtonRow(page, "PanelColorSystem", "Label60", {}, PageSlot(1, 0), "BtnPal", "PAL", WriteOp(0x38, 1),
                 "BtnNtsc", "NTSC", WriteOp(0x38, 0));
    form_.Panel42 = TwoButtonRow(page, "Panel42", "Label70", {}, PageSlot(1, 1), "suiButton68", {},
                                 WriteOp(0xBD, 1), "suiButton136", {}, WriteOp(0xBD, 0));
    TwoButtonRow(page, "PanelDynamicMode", "Label74", {}, PageSlot(1, 2), "suiButton119", {},
                 WriteOp(0xBA, 1), "suiButton122", {}, WriteOp(0xBA, 0));

    form_.GroupBox2 = new QGroupBox("Config", page);
    form_.GroupBox2->setObjectName("GroupBox2");
    form_.GroupBox2->setGeometry(SlotRect(2, 0, 0, 0, kRowWidth, kRowHeight));
    // The three 58-pixel buttons sit at x 6, 70 and 134 inside the group, each forwarding to its
    // own TForm1 handler.
    form_.suiButton129 = MakeButton(form_.GroupBox2, "suiButton129", {}, QRect(6, 20, 58, 24));
    form_.suiButton130 = MakeButton(form_.GroupBox2, "suiButton130", {}, QRect(70, 20, 58, 24));
    form_.suiButton131 = MakeButton(form_.GroupBox2, "suiButton131", {}, QRect(134, 20, 58, 24));
    QObject::connect(form_.suiButton129, &QPushButton::clicked, &form_, &TForm1::suiButton129Click);
    QObject::connect(form_.suiButton130, &QPushButton::clicked, &form_, &TForm1::suiButton130Click);
    QObject::connect(form_.suiButton131, &QPushButton::clicked, &form_, &TForm1::suiButton131Click);

    // BitBtn76 and suiButton86 sit side by side in slot (2,1), and BitBtn16 goes 26 pixels below
    // them; only BitBtn16 is kept in TForm1.
    QPushButton* factory = MakeButton(page, "BitBtn76", {}, SlotRect(2, 1, 0, 0, 98, 24));
    QObject::connect(factory, &QPushButton::clicked, &form_, &TForm1::BitBtn76Click);
    QPushButton* address = MakeButton(page, "suiButton86", {}, SlotRect(2, 1, 102, 0, 98, 24));
    QObject::connect(address, &QPushButton::clicked, &form_, &TForm1::suiButton86Click);
    form_.BitBtn16 = MakeButton(page, "BitBtn16", {}, SlotRect(2, 1, 0, 26, 98, 24));
    QObject::connect(form_.BitBtn16, &QPushButton::clicked, &form_, &TForm1::BitBtn16Click);

    // Exists, never shown.
    const PageRow edge = AddListRow(
        form_, page,
        {{"Panel44", "Label72", "ComboEdgeLuma", "suiButton127", "suiButton128"},
         {"10Pels10%", "20Pels10%", "20Pels20%", "30Pels10%", "Normal"},
         0xD9,
         2,
         2,
         WriteIndex(0xD9),
         nullptr,
         &TForm1::Panel44},
        ReadBackLayout::Fixed);
    // The row is hidden after building, yet it keeps its write connection and its page read
    // target. Fixed layout keeps it out of ReadBackRows.
    edge.Panel->hide();
}

void PicturePages::BuildTestPatternPage() {
    // Uses Panels[4]. Sixteen pattern buttons each send a fixed write of their own index, and a
    // minus and plus pair sends an op that depends on the model.
    QWidget* page = form_.Panels[4];
    // By value: the label under each button.
    const char* const labels[16] = {"Label16", "Label61", "Label11", "Label12", "Label13", "Label14",
                                    "Label15", "Label2",  "Label4",  "Label5",  "Label6",  "Label7",
                                    "Label8",  "Label9",  "Label10", "lbl1"};
    for (int value = 0; value < 16; ++value) {
        // Eight buttons fit on each line, 70 pixels apart, and lines are 60 apart. Value 11 gives
        // x = 8 + 3 * 70 = 218 and y = 8 + 1 * 60 = 68, with its label at y 98.
        const int x = 8 + (value % 8) * 70;
        const int y = 8 + (value / 8) * 60;
        const QByteArray name = "TestPattern" + QByteArray::number(value);
        // Only value 0 gets a caption; the other buttons carry no text.
        QPushButton* button = ActionButton(page, name.constData(), value == 0 ? "CLEAR" : "", QRect(x, y, 60, 28),
                                           Fixed(WriteOp(wall::CmdTestPattern, uint32_t(value))));
        // The pattern's picture inside the button's frame.
        const QSize iconSize = button->size() - QSize(16, 10);
        // The 60 by 28 button gives a 44 by 18 icon. A null pixmap leaves the button with no icon
        // at all.
        const QPixmap picture = TestPatternPixmap(value, iconSize);
        if (!picture.isNull()) {
            button->setIcon(QIcon(picture));
            button->setIconSize(iconSize);
        }
        QLabel* label = MakeLabel(page, labels[value], QString(), QRect(x, y + 30, 60, 18));
        label->setAlignment(Qt::AlignCenter);
    }
    // The step direction is fixed (false here, true for the plus button), and the model is read at
    // the click.
    ActionButton(page, "TestPatternMinus", "-", QRect(580, 20, 40, 28),
                 [] { return wall::TestPatternStep(Model(), false); });
    ActionButton(page, "TestPatternPlus", "+", QRect(624, 20, 40, 28), [] { return wall::TestPatternStep(Model(), true); });
}

void PicturePages::BuildAdjustPage() {
    // Uses Panels[8]. Several commands here also have rows on the image and window pages, so each
    // such command gets one read target per page, each with its own bar and edit.
    QWidget* page = form_.Panels[8];
    const BarRowDef bars[] = {
        {{"Panel19", "Label34", "suiButton12", "suiButton13", "suiEdit8", "suiScrollBar10", "suiButton33", "suiButton32"},
         param::CmdVidoBrightness, 0, 0, &TForm1::suiScrollBar10, &TForm1::suiEdit8},
        {{"Panel20", "Label35", "suiButton34", "suiButton35", "suiEdit9", "suiScrollBar11", "suiButton36", "suiButton37"},
         param::CmdVidoContrast, 0, 1, &TForm1::suiScrollBar11, &TForm1::suiEdit9},
        {{"Panel22", "Label54", "suiButton38", "suiButton39", "suiEdit15", "suiScrollBar23", "suiButton49", "suiButton73"},
         param::CmdVidoSharpness, 0, 2, &TForm1::suiScrollBar23, &TForm1::suiEdit15},
        {{"Panel23", "Label56", "suiButton74", "suiButton77", "suiEdit17", "suiScrollBar25", "suiButton78", "suiButton79"},
         param::CmdVidoSaturation, 1, 0, &TForm1::suiScrollBar25, &TForm1::suiEdit17},
        {{"Panel24", "Label36", "suiButton40", "suiButton41", "suiEdit18", "suiScrollBar12", "suiButton42", "suiButton43"},
         param::CmdHPosition, 1, 1, &TForm1::suiScrollBar12, &TForm1::suiEdit18},
        {{"Panel25", "Label37", "suiButton44", "suiButton45", "suiEdit19", "suiScrollBar13", "suiButton46", "suiButton47"},
         param::CmdVPosition, 1, 2, &TForm1::suiScrollBar13, &TForm1::suiEdit19},
        {{"Panel31", "Label57", "suiButton80", "suiButton81", "suiEdit26", "suiScrollBar26", "suiButton82", "suiButton83"},
         param::CmdRGBClock, 2, 0, &TForm1::suiScrollBar26, &TForm1::suiEdit26},
    };
    for (const BarRowDef& def : bars) AddBarRow(form_, page, def, ReadBackLayout::Switched);
    ActionButton(page, "suiButton50", {}, SlotRect(2, 1, 0, 0, 98, 24), OneStepOrWriteOnModel3(0x5A));
    // Unlike the step-or-write button beside it, this one always sends a step of 0xC5 by 1,
    // whatever the model.
    ActionButton(page, "suiButton48", {}, SlotRect(2, 1, 102, 0, 98, 24), Fixed(StepOp(0xC5, 1)));
}

void PicturePages::BuildOtherPage() {
    // This page is a tab sheet, TabSheets[9], not a panel, so PageIndexOf finds it through the
    // tab.
    QWidget* page = form_.TabSheets[9];
    AddBarRow(form_, page,
              {{"Panel65", "Label83", "BtnDefogMinus", "BtnDefogPlus", "EditDefogLevel", "BarDefogLevel", "suiButton155",
                "suiButton156"},
               param::CmdDefogLevel, 0, 0, nullptr, nullptr, &TForm1::Panel65},
              ReadBackLayout::Fixed);
    // These lists send only by their write buttons.
    const ListRowDef lists[] = {
        {{"Panel49", "Label76", "suiComboBox18", "suiButton139", "suiButton140"}, QStringList(2), 0xE2, 0, 1, {},
         nullptr, &TForm1::Panel49},
        {{"Panel60", "Label78", "suiComboBox20", "suiButton143", "suiButton144"}, QStringList(3), 0xE3,
         0, 2, {}, nullptr, &TForm1::Panel60},
        {{"Panel62", "Label80", "suiComboBox22", "suiButton147", "suiButton148"}, QStringList(2), 0xE4, 1, 0, {},
         nullptr, &TForm1::Panel62},
        {{"Panel59", "Label77", "ComboDither", "suiButton141", "suiButton142"}, {"8 Bit", "10 Bit"}, 0xE7, 1,
         1, {}, nullptr, &TForm1::Panel59},
        {{"Panel61", "Label79", "ComboTiMode", "suiButton145", "suiButton146"}, {"VESA", "JEDIA"}, 0xE8, 1, 2,
         {}, nullptr, &TForm1::Panel61},
        {{"Panel64", "Label82", "suiComboBox24", "suiButton151", "suiButton152"}, QStringList(2), 0xE9, 2, 0, {},
         nullptr, &TForm1::Panel64},
    };
    // Because their change is empty, these lists send nothing when their selection changes. Fixed
    // layout keeps them out of ReadBackRows.
    for (const ListRowDef& def : lists) AddListRow(form_, page, def, ReadBackLayout::Fixed);

    form_.GroupBox4 = new QGroupBox(page);
    form_.GroupBox4->setObjectName("GroupBox4");
    form_.GroupBox4->setGeometry(SlotRect(2, 1, 0, 0, kRowWidth, kRowHeight));
    // Both buttons step 0xCC, by 0 and by 1, rather than writing it.
    ActionButton(form_.GroupBox4, "BtnMirror0", "0°", QRect(10, 20, 80, 24), Fixed(StepOp(0xCC, 0)));
    ActionButton(form_.GroupBox4, "BtnMirror180", "180°", QRect(100, 20, 80, 24), Fixed(StepOp(0xCC, 1)));
}

void PicturePages::BuildSidePanel() {
    // The new buttons here are created at (0, 0) of the central widget. btn2 and btn3 are not
    // built here; they are only given fixed step ops.
    QWidget* central = form_.centralWidget();
    form_.BitBtn8 = ActionButton(central, "BitBtn8", {}, QRect(0, 0, 80, 26), OneStepOrWriteOnModel3(0xC0));
    form_.BitBtn9 = MakeButton(central, "BitBtn9", {}, QRect(0, 0, 80, 26));
    QObject::connect(form_.BitBtn9, &QPushButton::clicked, this, &PicturePages::BitBtn9Click);
    ConnectAction(form_.btn2, Fixed(StepOp(0xBE, 1)));
    ConnectAction(form_.btn3, Fixed(StepOp(0xC1, 1)));
}

// The op comes from wall::FreezePress, given the current model and the app's FreezeToggle value
// read at each click, and is sent at once.
void PicturePages::BitBtn9Click() { wall::Send(wall::FreezePress(Model(), core::App().FreezeToggle)); }
