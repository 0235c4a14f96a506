/*
 * Builds the free-splicing window and sends its settings to the wall. Six millimetre edits hold
 * the wall size and one unit's start and size. Their texts are loaded from the settings file when
 * the window is created. The apply button turns them into four board writes, sends them one by one
 * and then stores the texts. A list row for the splice switch and four bar rows for fine-tuning
 * are wired through Form1. The read button reads all five rows back and reports one combined
 * status.
 */
#include "windows/wall/TForm21.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/AppState.h"
#include "core/Links.h"
#include "platform/ProgramEnd.h"
#include "platform/Seams.h"
#include "platform/SettingsFile.h"
#include "ui/WindowTexts.h"
#include "wall/FreeSplice.h"
#include "windows/main/PageRowActions.h"
#include "windows/main/TForm1.h"
#include "windows/rows/NumericEdit.h"
#include "windows/texts/WindowTextApplier.h"

TForm21* Form21 = nullptr;

namespace {

// The pause after each board write. If a pause reports false, the remaining writes are not sent
// and the texts are not stored.
constexpr int kApplyWaitMs = 500;

// One fine-tune row: the object names of its label and its read and write buttons, and the board
// command its bar and edit write.
struct FineRow {
    const char* label;
    const char* read;
    const char* write;
    uint8_t command;
};

// The order is horizontal position, horizontal size, vertical position, vertical size. The index r
// also names the row's own widgets, so row 2 gets FineMinus2, FinePlus2, FineEdit2 and FineBar2.
constexpr FineRow kFineRows[4] = {
    {"Label14", "suiButton5", "suiButton6", wall::CmdSpliceHPos},
    {"Label16", "suiButton7", "suiButton8", wall::CmdSpliceHSize},
    {"Label15", "suiButton9", "suiButton10", wall::CmdSpliceVPos},
    {"Label17", "suiButton11", "suiButton12", wall::CmdSpliceVSize},
};

QLineEdit* MakeSizeEdit(QWidget* parent, const char* name, const char* labelName, int line) {
    MakeLabel(parent, labelName, QString(), QRect(12, 12 + line * 28, 120, 20));
    auto* edit = MakeEdit(parent, name, QRect(136, 10 + line * 28, 100, 22));
    InstallEditKeyPress(edit);
    return edit;
}

}  // namespace

TForm21::TForm21(QWidget* parent) : platform::Form("Form21", parent) {
    Edit1 = MakeSizeEdit(this, "Edit1", "Label1", 0);
    Edit2 = MakeSizeEdit(this, "Edit2", "Label3", 1);
    Edit3 = MakeSizeEdit(this, "Edit3", "Label5", 2);
    Edit4 = MakeSizeEdit(this, "Edit4", "Label7", 3);
    Edit5 = MakeSizeEdit(this, "Edit5", "Label6", 4);
    Edit6 = MakeSizeEdit(this, "Edit6", "Label8", 5);
    // The apply button sits one line below the sixth edit, at y = 12 + 6 * 28 = 180.
    BitBtn1 = MakeButton(this, "BitBtn1", {}, QRect(136, 12 + 6 * 28, 100, 26));
    connect(BitBtn1, &QPushButton::clicked, this, &TForm21::BitBtn1Click);

    const int right = 250;
    // The list row's read and write buttons, which the text table does not name.
    SpliceRow = MakeListRow(this, {nullptr, "Label47", "suiComboBox8", "suiButton51", "suiButton96"}, QString(),
                            QStringList(2), QPoint(right, 8), QString::fromUtf8(ui::CodeCaption(21, "suiButton51", "读")),
                            QString::fromUtf8(ui::CodeCaption(21, "suiButton96", "写")));
    // The group's height fits four bar rows of kRowHeight + 2 px each, plus 24 px.
    GroupBox1 = MakeGroupBox(this, "GroupBox1", {}, QRect(right, 64, kRowWidth + 12, 4 * (kRowHeight + 2) + 24));
    for (int r = 0; r < 4; ++r) {
        const FineRow& f = kFineRows[r];
        const QByteArray minus = "FineMinus" + QByteArray::number(r);
        const QByteArray plus = "FinePlus" + QByteArray::number(r);
        const QByteArray edit = "FineEdit" + QByteArray::number(r);
        const QByteArray bar = "FineBar" + QByteArray::number(r);
        // Each fine-tune bar runs from 0 to 100.
        PageRow row = MakeBarRow(GroupBox1,
                                 {nullptr, f.label, minus.constData(), plus.constData(), edit.constData(),
                                  bar.constData(), f.read, f.write},
                                 QString(), 0, 100, QPoint(6, 20 + r * (kRowHeight + 2)));
        InstallEditKeyPress(row.Edit);
        FineRows.push_back(row);
    }
    suiButton1 = MakeButton(this, "suiButton1", {},
                            QRect(right, GroupBox1->geometry().bottom() + 8, 100, 26));
    connect(suiButton1, &QPushButton::clicked, this, &TForm21::suiButton1Click);
    // The list and bar rows are connected to board commands only when Form1 exists.
    if (Form1) {
        // The list's chosen index is sent as the value of a CmdSpliceSwitch step.
        ConnectListRow(*Form1, SpliceRow, wall::CmdSpliceSwitch, [](int index) {
            return std::optional<wall::BoardOp>(wall::StepOp(wall::CmdSpliceSwitch, uint32_t(index)));
        });
        for (int r = 0; r < 4; ++r) ConnectBarRow(*Form1, FineRows[size_t(r)], kFineRows[r].command);
    }
    // The window's height is set by whichever of the two column buttons ends lower.
    resize(right + kRowWidth + 24, std::max(BitBtn1->geometry().bottom(), suiButton1->geometry().bottom()) + 12);
    // The stored texts are loaded before SetInitialTexts applies the window's captions.
    FormCreate();
    ui::SetInitialTexts(this, 21);
}

std::array<QLineEdit*, 6> TForm21::Edits() const { return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6}; }

// Without a settings path the edits keep their current texts. Otherwise texts[i] goes to the i-th
// edit, in Edits() order.
void TForm21::FormCreate() {
    const core::AppState& s = core::App();
    if (s.SettingIniPath.isEmpty()) return;
    const platform::SettingsFile ini(s.SettingIniPath);
    const wall::AnomalyTexts texts = wall::LoadAnomalyTexts(ini);
    const std::array<QLineEdit*, 6> edits = Edits();
    for (size_t i = 0; i < edits.size(); ++i) edits[i]->setText(texts[i]);
}

void TForm21::BitBtn1Click() {
    const core::AppState& s = core::App();
    wall::AnomalyTexts texts;
    const std::array<QLineEdit*, 6> edits = Edits();
    for (size_t i = 0; i < edits.size(); ++i) texts[i] = edits[i]->text();
    const std::optional<std::array<wall::BoardOp, 4>> writes = wall::FreeSpliceWrites(texts);
    // When the six texts cannot be converted, only a message in the set language is shown. Nothing
    // is sent and nothing is stored.
    if (!writes) {
        const wall::FreeSpliceError e = wall::FreeSpliceErrorFor(s.Setting.Language);
        platform::messages().Show(e.text, e.caption, platform::MsgButtons::Ok, platform::MsgIcon::Information);
        return;
    }
    for (const wall::BoardOp& op : *writes) {
        // Once the program ends nothing more is sent.
        if (!platform::ProgramEnd::StepsGoOn()) return;
        wall::Send(op);
        if (!platform::PauseStep(kApplyWaitMs)) return;
    }
    // The texts are stored only after all four writes have gone out. An early return leaves the
    // stored texts as they were.
    platform::SettingsFile ini(s.SettingIniPath);
    wall::StoreAnomalyTexts(ini, texts);
}

// Reads the splice switch list, then each fine-tune row, and reports true only if every read
// succeeded.
void TForm21::suiButton1Click() {
    if (!Form1) return;
    bool all = Form1->ButtonRead1(wall::CmdSpliceSwitch, SpliceRow.List);
    for (int r = 0; r < 4; ++r) {
        // ok is computed before it is combined with all, so a failed read does not skip the rows
        // after it.
        const bool ok = Form1->ButtonRead(kFineRows[r].command, FineRows[size_t(r)].Bar, FineRows[size_t(r)].Edit);
        all = all && ok;
    }
    Form1->SetReadStatus(all);
}
