/*
 * Input-control window: picks a board source and, for a source tied to a matrix type, that
 * matrix's input and switch type, then on confirm stores screen sources and runs the switching
 * transcript over the links. Prepare rebuilds the matrix input lists through
 * Form1->SetMatrixControl when InputListsBuilt was reset, restores stored indices from [Unit14]
 * and sets SelectedSource. SetMatrixDisplay then shows the input list that matches that source.
 * Each operator choice is written to Setting.ini at once. Confirm takes the roaming path while
 * RoamInputControl is set, and hideEvent clears that flag.
 */
#include "windows/matrix/TForm14.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>

#include "core/Links.h"
#include "core/SourceTables.h"
#include "matrix/InputControlChoices.h"
#include "matrix/ProtocolCatalogue.h"
#include "matrix/SourceSwitch.h"
#include "matrix/TranscriptRunner.h"
#include "platform/IniFile.h"
#include "platform/SettingsFile.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"
#include "windows/rows/PageRows.h"
#include "windows/wall/TForm25.h"
#include "windows/texts/WindowTextApplier.h"

// Global instance pointer; it stays null until something assigns it.
TForm14* Form14 = nullptr;

using core::App;

namespace {

// Left edge of the lists and the height of every label, list and check box.
constexpr int kListLeft = 80;
constexpr int kLineHeight = 22;

// Writes one key of "Setting.ini", creating the file first when missing.
void WriteKey(const QString& section, const QString& key, int value) {
    // Each call opens the settings file on its own, so every choice is written the moment it is
    // made.
    platform::SettingsFile ini(App().SettingIniPath);
    ini.WriteInteger(section, key, value);
}

// Places a label at (x, y) with the line height; the width defaults to 60.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int width = 60) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(x, y, width, kLineHeight);
    return label;
}

QComboBox* MakeList(QWidget* parent, const char* name, int x, int y, int width) {
    // The `::` is needed because, inside this namespace, name lookup would otherwise find only
    // this overload and call itself.
    return ::MakeList(parent, name, QRect(x, y, width, kLineHeight));
}

}  // namespace

TForm14::TForm14(QWidget* parent) : platform::Form("Form14", parent) {
    resize(380, 240);

    Label3 = MakeLabel(this, "Label3", {}, 16, 16);
    // The sub-signal list lies under the source list's right part; a narrow
    // source list uncovers it.
    Label1 = MakeLabel(this, "Label1", "子信号", kListLeft + matrix::kSourceListNarrow + 8, 16, 44);
    // The sub-signal list starts 56 pixels past the narrow source list's end and ends where the
    // wide list ends.
    suiComboBox1 = MakeList(this, "suiComboBox1", kListLeft + matrix::kSourceListNarrow + 56, 16,
                            matrix::kSourceListWide - matrix::kSourceListNarrow - 56);
    suiComboBox1->addItems({"NULL", "AV1", "AV2", "AV3", "AV4"});
    // Created after the sub-signal controls, so as a later sibling it is drawn on top of them
    // while wide.
    ComboBox18 = MakeList(this, "ComboBox18", kListLeft, 16, matrix::kSourceListWide);

    Label4 = MakeLabel(this, "Label4", {}, 16, 52);
    // The four matrix input lists share one spot. SetMatrixDisplay shows at most one, chosen
    // through InputList.
    ComboBox1 = MakeList(this, "ComboBox1", kListLeft, 52, matrix::kSourceListWide);
    ComboBox2 = MakeList(this, "ComboBox2", kListLeft, 52, matrix::kSourceListWide);
    ComboBox3 = MakeList(this, "ComboBox3", kListLeft, 52, matrix::kSourceListWide);
    ComboBox4 = MakeList(this, "ComboBox4", kListLeft, 52, matrix::kSourceListWide);

    suiRadioGroup1 = MakeGroupBox(this, "suiRadioGroup1", {}, QRect(16, 84, 330, 52));
    // The button ids 0 to 2 are the MatrixSwitchType values that suiRadioGroup1Click accepts.
    suiRadioGroup1Buttons = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(suiRadioGroup1);
        item->setObjectName(QString("suiRadioGroup1Item%1").arg(i));
        item->setGeometry(12 + i * 105, 22, 100, kLineHeight);
        suiRadioGroup1Buttons->addButton(item, i);
    }

    CheckBox2 = new QCheckBox(this);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox2->setGeometry(16, 148, 110, kLineHeight);
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(150, 148, 110, kLineHeight);

    Button3 = new QPushButton(this);
    Button3->setObjectName("Button3");
    Button3->setGeometry(80, 190, 90, 28);
    Button4 = new QPushButton(this);
    Button4->setObjectName("Button4");
    Button4->setGeometry(200, 190, 90, 28);

    // The window starts with the wide list, so the sub-signal controls are hidden, and the matrix
    // controls stay hidden until SetMatrixDisplay.
    SetSourceListWidth(matrix::kSourceListWide);
    for (QWidget* w : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ComboBox2),
                       static_cast<QWidget*>(ComboBox3), static_cast<QWidget*>(ComboBox4),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(suiRadioGroup1)})
        w->hide();

    connect(ComboBox18, &QComboBox::activated, this, &TForm14::suitempComboBox18Change);
    // The sub-signal list runs the source list's handler, which stores ComboBox18's index, not its
    // own.
    connect(suiComboBox1, &QComboBox::activated, this, &TForm14::suitempComboBox18Change);
    connect(ComboBox1, &QComboBox::activated, this, &TForm14::suitempComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TForm14::suitempComboBox2Change);
    connect(ComboBox3, &QComboBox::activated, this, &TForm14::suitempComboBox3Change);
    connect(ComboBox4, &QComboBox::activated, this, &TForm14::ComboBox4Change);
    connect(CheckBox2, &QCheckBox::toggled, this, &TForm14::suitempCheckBox2Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm14::suitempCheckBox1Click);
    connect(suiRadioGroup1Buttons, &QButtonGroup::idClicked, this, &TForm14::suiRadioGroup1Click);
    // Button3 confirms (Button1Click) and Button4 cancels (Button2Click).
    connect(Button3, &QPushButton::clicked, this, &TForm14::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &TForm14::Button2Click);
    ui::SetInitialTexts(this, 14);
}

QComboBox* TForm14::InputList(core::MatrixSignalType type) const {
    // The lists do not follow enum order: VGA uses ComboBox1 and AV uses ComboBox2. A value
    // outside the four types falls back to the AV list.
    switch (type) {
    case core::MatrixVGA: return ComboBox1;
    case core::MatrixAV: return ComboBox2;
    case core::MatrixDVI: return ComboBox3;
    case core::MatrixYUV: return ComboBox4;
    }
    return ComboBox2;
}

void TForm14::FillInputList(core::MatrixSignalType type, const QStringList& names) {
    QComboBox* list = InputList(type);
    // Blocked so that refilling does not run the store handler connected to the list.
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(names);
}

void TForm14::SelectStoredInputs(const platform::IniFile& ini) {
    for (int t = 0; t < core::kMatrixTypes; ++t) {
        const auto type = core::MatrixSignalType(t);
        QComboBox* list = InputList(type);
        const QSignalBlocker block(list);
        // Each type's stored index (default 0) under [Unit14] is fitted to the list's count by
        // StoredListIndex.
        list->setCurrentIndex(
            matrix::StoredListIndex(ini.ReadInteger("Unit14", matrix::InputListKey(type), 0), list->count()));
    }
}

void TForm14::Prepare(bool rebuildLists) {
    core::AppState& s = App();
    // Lists are rebuilt when asked, or once after TForm10's confirm resets InputListsBuilt. The
    // flag is set before SetMatrixControl runs.
    if (rebuildLists || s.InputListsBuilt == 0) {
        s.InputListsBuilt = 1;
        if (Form1) Form1->SetMatrixControl();
    }
    platform::SettingsFile ini(s.SettingIniPath);
    SelectStoredInputs(ini);
    {
        const QSignalBlocker block(ComboBox18);
        ComboBox18->clear();
        // The entries follow BoardSources order for the current board; SourceAtListIndex maps a
        // list index back to its source.
        for (int source : core::BoardSources(s.BoardSel)) ComboBox18->addItem(core::SourceLongName(s.BoardSel, source));
        const int stored = ini.ReadInteger("Unit14", "ComboBox18", 0);
        // A stored index outside the list selects nothing, which Button1Click later treats as no
        // source.
        ComboBox18->setCurrentIndex(stored >= 0 && stored < ComboBox18->count() ? stored : -1);
    }
    s.SelectedSource = matrix::SourceAtListIndex(s.BoardSel, ComboBox18->currentIndex());
    // setChecked emits toggled when the state changes, so suitempCheckBox1Click writes the same
    // value back.
    CheckBox1->setChecked(ini.ReadInteger("Unit14", "NoWallMode", 0) != 0);
    {
        const QSignalBlocker block(suiRadioGroup1Buttons);
        // A MatrixSwitchType above 2 has no button, and then the radio choice is left as it was.
        if (QAbstractButton* item = suiRadioGroup1Buttons->button(s.MatrixSwitchType)) item->setChecked(true);
    }
}

void TForm14::ApplySourceListLayout() {
    const core::AppState& s = App();
    // The width decides whether the sub-signal list shows. A subSignal of -1 leaves that list's
    // selection alone.
    const matrix::SourceListLayout layout = matrix::SourceListLayoutFor(s.BoardSel, s.Matrix_Use, ComboBox18->currentIndex());
    SetSourceListWidth(layout.width);
    if (layout.subSignal >= 0) {
        const QSignalBlocker block(suiComboBox1);
        suiComboBox1->setCurrentIndex(layout.subSignal);
    }
}

void TForm14::SetSourceListWidth(int width) {
    ComboBox18->resize(width, ComboBox18->height());
    // Only exactly the narrow width uncovers the sub-signal controls.
    const bool uncovered = width == matrix::kSourceListNarrow;
    Label1->setVisible(uncovered);
    suiComboBox1->setVisible(uncovered);
}

void TForm14::SetMatrixDisplay() {
    core::AppState& s = App();
    QWidget* const matrixControls[] = {ComboBox1, ComboBox2, ComboBox3, ComboBox4, Label4, suiRadioGroup1};
    // Every matrix control is hidden and disabled first, so a source without a matrix type leaves
    // none visible.
    for (QWidget* w : matrixControls) {
        w->setEnabled(false);
        w->hide();
    }
    s.SelectedSource = matrix::SourceAtListIndex(s.BoardSel, ComboBox18->currentIndex());
    const std::optional<core::MatrixSignalType> type = matrix::MatrixTypeOfSource(s.SelectedSource);
    // The controls appear only when the source maps to a matrix type whose protocol Company is not
    // 0. With Matrix_Use not 1 they are shown but disabled.
    if (!type || s.Matrix[*type].Company == 0) return;
    const bool enabled = s.Matrix_Use == 1;
    for (QWidget* w : {static_cast<QWidget*>(InputList(*type)), static_cast<QWidget*>(Label4),
                       static_cast<QWidget*>(suiRadioGroup1)}) {
        w->show();
        w->setEnabled(enabled);
    }
}

void TForm14::FormShow() {
    // A change of state here emits toggled, so suitempCheckBox2Click runs and writes Matrix_Use
    // again.
    CheckBox2->setChecked(App().Matrix_Use != 0);
    SetMatrixDisplay();
}

void TForm14::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    // Restoring from minimized is spontaneous and skips FormShow, keeping the operator's choices
    // on screen.
    if (!event->spontaneous()) FormShow();
}

void TForm14::hideEvent(QHideEvent* event) {
    platform::Form::hideEvent(event);
    // However the window goes away, the next confirm switches the grid's
    // selection unless the roaming window opens it again.
    if (!event->spontaneous()) App().RoamInputControl = 0;
}

// ---- The operator's choices

void TForm14::suitempComboBox18Change() {
    // Stores the index, even -1, before the layout and display follow it.
    WriteKey("Unit14", "ComboBox18", ComboBox18->currentIndex());
    ApplySourceListLayout();
    SetMatrixDisplay();
}

void TForm14::StoreInputChoice(core::MatrixSignalType type) {
    // The index is stored under the same per-type key that SelectStoredInputs reads.
    WriteKey("Unit14", matrix::InputListKey(type), InputList(type)->currentIndex());
}

void TForm14::suitempComboBox1Change() { StoreInputChoice(core::MatrixVGA); }
void TForm14::suitempComboBox2Change() { StoreInputChoice(core::MatrixAV); }
void TForm14::suitempComboBox3Change() { StoreInputChoice(core::MatrixDVI); }
void TForm14::ComboBox4Change() { StoreInputChoice(core::MatrixYUV); }

void TForm14::suitempCheckBox2Click() {
    core::AppState& s = App();
    const bool on = CheckBox2->isChecked();
    // Stored as 1 or 0 under [Matrix] and mirrored to the main window's check box, then the matrix
    // controls are enabled or disabled to match.
    s.Matrix_Use = on ? 1 : 0;
    if (Form1 && Form1->suiCheckBox1) Form1->suiCheckBox1->setChecked(on);
    WriteKey("Matrix", "Matrix_Use", s.Matrix_Use);
    SetMatrixDisplay();
}

// Stored as 1 or 0; Prepare reads it back into the check box.
void TForm14::suitempCheckBox1Click() { WriteKey("Unit14", "NoWallMode", CheckBox1->isChecked() ? 1 : 0); }

void TForm14::suiRadioGroup1Click(int index) {
    // Ids outside 0 to 2 are ignored, so MatrixSwitchType never leaves that range here.
    if (index < 0 || index > 2) return;
    App().MatrixSwitchType = uint8_t(index);
    WriteKey("Unit14", "suiRadioGroup1", index);
}

// ---- Confirm and cancel

namespace {

// The switch the window's choices describe: SelectedSource, the input of its
// type's matrix-input list and that matrix's address.
matrix::SourceSwitch ChosenSwitch(const TForm14& form) {
    const core::AppState& s = App();
    matrix::SourceSwitch sw;
    const int source = s.SelectedSource;
    // A source without a matrix type uses input 1 and address 0. Otherwise input is the list index
    // plus 1, so no selection (-1) gives input 0 with inputChosen false.
    int input = 1;
    int address = 0;
    if (const std::optional<core::MatrixSignalType> type = matrix::MatrixTypeOfSource(source)) {
        const int index = form.InputList(*type)->currentIndex();
        input = index + 1;
        address = s.Matrix[*type].ID;
        sw.inputChosen = index >= 0;
    }
    if (Form1) {
        // Form1 builds the full request; without it only source, input and address are set.
        sw.request = Form1->MatrixSwitchRequest(source, input, address);
    } else {
        sw.request.source = source;
        sw.request.input = input;
        sw.request.address = address;
    }
    sw.singleScreen = form.CheckBox1->isChecked();
    return sw;
}

void Run(const matrix::Transcript& plan) {
    // Map writes are recorded into the application state before the transcript is sent over the
    // links.
    matrix::RecordMapWrites(plan, App());
    matrix::RunTranscript(plan, core::SendOnLink);
}

}  // namespace

void TForm14::ConfirmNormal() {
    core::AppState& s = App();
    const matrix::SourceSwitch sw = ChosenSwitch(*this);
    const int source = sw.request.source;
    {
        platform::SettingsFile ini(s.SettingIniPath);
        // Screen sources for the request's selection go to Setting.ini. The callback refreshes
        // each changed main-grid cell, which SetCellText takes as column first.
        matrix::StoreScreenSources(s, ini, source, sw.request.selection, [&s, source](int row, int col) {
            if (Form1) Form1->StringGrid1->SetCellText(col, row, core::WallCellText(s.BoardSel, row, col, source));
        });
    }
    // The file object is closed before the switch plan is run.
    Run(matrix::PlanSourceSwitch(s, sw));
}

void TForm14::ConfirmRoaming() {
    core::AppState& s = App();
    // Geometry is kept at its defaults when Form25 or its grid or panel is missing.
    s.RoamResendGeometry = 1;
    matrix::RoamGeometry geometry;
    if (Form25 && Form25->suiStringGrid1 && Form25->Panel3) {
        const QRect r = Form25->Panel3->geometry();
        geometry.window = {r.left(), r.top(), r.width(), r.height()};
        geometry.areaWidth = Form25->suiStringGrid1->width();
        geometry.areaHeight = Form25->suiStringGrid1->height();
    }
    Run(matrix::PlanRoamSourceSwitch(s, ChosenSwitch(*this), geometry));
    // Cleared after the run, so the next confirm takes the normal path unless the roaming window
    // sets it again.
    s.RoamInputControl = 0;
}

void TForm14::Button1Click() {
    // No source chosen (a stored index outside the model's list): nothing to switch.
    if (matrix::IsBoardSource(App().SelectedSource)) {
        if (App().RoamInputControl)
            ConfirmRoaming();
        else
            ConfirmNormal();
    }
    // The window closes whether or not anything was switched.
    close();
}

// Cancel only closes; choices already written to the file stay.
void TForm14::Button2Click() { close(); }
