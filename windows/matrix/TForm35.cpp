/*
 * Edits the matrix polling groups and runs the polling. The groups are read from the settings file
 * on creation and written back on close. The + and - buttons add entries to and remove entries
 * from the chosen group, which the grid shows. Ticking the switch takes a snapshot of the groups
 * taking part and starts a one-second clock. On each tick NextRollTick advances the counters, and
 * when a group is due its transcript is sent over the application's links.
 */
#include "windows/matrix/TForm35.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>

#include "core/AppState.h"
#include "core/Links.h"
#include "matrix/MatrixRollControl.h"
#include "matrix/MatrixRollSchedule.h"
#include "matrix/MatrixRollStore.h"
#include "matrix/RangeEdit.h"
#include "matrix/TranscriptRunner.h"
#include "platform/Seams.h"
#include "platform/SettingsFile.h"
#include "windows/rows/PageRows.h"
#include "windows/texts/TextRoom.h"
#include "windows/texts/WindowTextApplier.h"

TForm35* Form35 = nullptr;

namespace {

// One column per entry field: number, name, type, address, input and output.
constexpr int kGridColumns = 6;
constexpr int kGroupCountMax = matrix::kRollGroups;
// Largest value the input and output fields accept.
constexpr int kCrosspointMax = 255;

// The number a field holds, within 1..maximum; none when it is empty.
std::optional<int> FieldNumber(const QLineEdit* edit, int maximum) {
    // The text is filtered again here because text set from code skips the textEdited filter.
    return matrix::FilterRangeEdit(edit->text(), maximum).Value;
}

// Inclusive at both ends: Numbers(0, 255) gives 256 items, "0" to "255".
QStringList Numbers(int from, int to) {
    QStringList items;
    for (int n = from; n <= to; ++n) items << QString::number(n);
    return items;
}

}  // namespace

TForm35::TForm35(QWidget* parent) : platform::Form("Form35", parent) {
    BuildWidgets();
    // Choosing row 0 here runs CheckListBox1Click on the Config not yet read; ReadConfig then
    // fills Config and shows group 0 again.
    CheckListBox1->setCurrentRow(0);
    ReadConfig();
    // Set from code, the box runs its handler: polling on at the last exit
    // starts again now.
    CheckBox1->setChecked(core::App().MatrixRollOnOff);
    ui::SetInitialTexts(this, 35);
}

void TForm35::BuildWidgets() {
    GroupBox1 = MakeGroupBox(this, "GroupBox1", {}, QRect(10, 10, 300, 120));
    Label1 = MakeLabel(GroupBox1, "Label1", {}, QRect(12, 24, 80, 22));
    ComboBox1 = MakeList(GroupBox1, "ComboBox1", QRect(96, 24, 190, 22), {"MAINVAN", "EXTRON", "CREATEK5"});
    Label2 = MakeLabel(GroupBox1, "Label2", {}, QRect(12, 54, 80, 22));
    ComboBox2 = MakeList(GroupBox1, "ComboBox2", QRect(96, 54, 190, 22), {"VIDEO", "AUDIO", "AUDIO+VIDEO"});
    Label3 = MakeLabel(GroupBox1, "Label3", {}, QRect(12, 84, 80, 22));
    // Item i reads i, so passing currentIndex later passes the address itself.
    ComboBox3 = MakeList(GroupBox1, "ComboBox3", QRect(96, 84, 190, 22), Numbers(0, 255));
    // The maker and kind lists start unchosen, so an entry added without choosing them gets -1 in
    // those fields.
    for (QComboBox* box : {ComboBox1, ComboBox2}) {
        box->setPlaceholderText("NotUsed");
        box->setCurrentIndex(-1);
    }
    ComboBox3->setCurrentIndex(0);

    GroupBox2 = MakeGroupBox(this, "GroupBox2", {}, QRect(320, 10, 300, 120));
    Label4 = MakeLabel(GroupBox2, "Label4", {}, QRect(12, 24, 100, 22));
    Edit1 = MakeEdit(GroupBox2, "Edit1", QRect(116, 24, 80, 22), "1");
    Label6 = MakeLabel(GroupBox2, "Label6", {}, QRect(12, 54, 100, 22));
    Edit2 = MakeEdit(GroupBox2, "Edit2", QRect(116, 54, 80, 22), "10");
    suiButton5 = MakeButton(GroupBox2, "suiButton5", {}, QRect(206, 84, 80, 26));

    GroupBox3 = MakeGroupBox(this, "GroupBox3", {}, QRect(320, 136, 300, 54));
    CheckBox1 = new QCheckBox(GroupBox3);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(12, 22, 276, 24);

    GroupBox4 = MakeGroupBox(this, "GroupBox4", {}, QRect(10, 196, 610, 360));
    CheckListBox1 = new QListWidget(GroupBox4);
    CheckListBox1->setObjectName("CheckListBox1");
    CheckListBox1->setGeometry(10, 22, 70, 326);
    CheckListBoxAdd(CheckListBox1, 1);
    // Row 0 is the header and rows 1..kGridEntryRows hold entries, so grid row r shows entry r-1.
    suiStringGrid1 = new QTableWidget(1 + kGridEntryRows, kGridColumns, GroupBox4);
    suiStringGrid1->setObjectName("suiStringGrid1");
    suiStringGrid1->setGeometry(88, 22, 420, 326);
    suiStringGrid1->horizontalHeader()->hide();
    suiStringGrid1->verticalHeader()->hide();
    suiStringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A selection may span several rows, but the - button removes only the lowest selected entry
    // row on screen.
    suiStringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    const QStringList header = {"NO.", "Name", "Type", "Addr", "IN", "OUT"};
    for (int row = 0; row <= kGridEntryRows; ++row)
        for (int col = 0; col < kGridColumns; ++col) {
            auto* cell = new QTableWidgetItem(row == 0 ? header[col] : QString());
            // The header row is fixed: it cannot be selected.
            if (row == 0) cell->setFlags(Qt::ItemIsEnabled);
            suiStringGrid1->setItem(row, col, cell);
        }
    // The columns show the entries' numbers, -1 (maker or kind never chosen)
    // to 255, under the header row.
    FitColumnsToTexts(suiStringGrid1, 1, QList<QStringList>(kGridColumns, QStringList{"-1", "255"}));
    Label7 = MakeLabel(GroupBox4, "Label7", {}, QRect(518, 22, 80, 20));
    Edit3 = MakeEdit(GroupBox4, "Edit3", QRect(518, 44, 80, 22), "10");
    Label8 = MakeLabel(GroupBox4, "Label8", {}, QRect(518, 74, 80, 20));
    Edit4 = MakeEdit(GroupBox4, "Edit4", QRect(518, 96, 80, 22), "10");
    suiButton3 = MakeButton(GroupBox4, "suiButton3", "+", QRect(518, 134, 80, 26));
    suiButton4 = MakeButton(GroupBox4, "suiButton4", "-", QRect(518, 168, 80, 26));
    // Enter in a field presses no button.
    for (QPushButton* b : {suiButton3, suiButton4, suiButton5}) b->setAutoDefault(false);
    resize(630, 566);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    // Group n goes out close to n intervals after the start.
    Timer1->setTimerType(Qt::PreciseTimer);

    // The edits filter only what the operator types; the box runs its
    // handler also when set from code.
    connect(CheckListBox1, &QListWidget::currentRowChanged, this, &TForm35::CheckListBox1Click);
    // The handler only reads the item's check state, so any itemChanged signal rewrites that
    // group's Enable.
    connect(CheckListBox1, &QListWidget::itemChanged, this, &TForm35::CheckListBox1ClickCheck);
    connect(suiButton3, &QPushButton::clicked, this, &TForm35::suiButton3Click);
    connect(suiButton4, &QPushButton::clicked, this, &TForm35::suiButton4Click);
    connect(suiButton5, &QPushButton::clicked, this, &TForm35::suiButton5Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm35::CheckBox1Click);
    connect(Timer1, &QTimer::timeout, this, &TForm35::Timer1Timer);
    connect(Edit1, &QLineEdit::textEdited, this, &TForm35::Edit1Change);
    connect(Edit2, &QLineEdit::textEdited, this, &TForm35::Edit2Change);
    connect(Edit3, &QLineEdit::textEdited, this, &TForm35::Edit3Change);
    connect(Edit4, &QLineEdit::textEdited, this, &TForm35::Edit4Change);
}

void TForm35::CheckListBoxAdd(QListWidget* list, int n) {
    // Blocked so that adding unchecked items does not reach CheckListBox1ClickCheck.
    const QSignalBlocker block(list);
    // Starting at count+1 adds only the missing items: with count 3 and n 5 it adds "004" and
    // "005", and a smaller n adds nothing.
    for (int k = list->count() + 1; k <= n; ++k) {
        // Zero-padded to three digits, so 7 becomes "007"; numbers above 999 just get wider.
        auto* item = new QListWidgetItem(QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0')));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        list->addItem(item);
    }
}

void TForm35::RangeEditChange(QLineEdit* edit, int maximum) {
    const matrix::RangeEditResult r = matrix::FilterRangeEdit(edit->text(), maximum);
    if (r.Beep) platform::beeper().Beep();
    // The text is written back only when the filter changed it, so an unchanged field keeps its
    // cursor position.
    if (edit->text() != r.Text) edit->setText(r.Text);
}

void TForm35::Edit1Change() { RangeEditChange(Edit1, kGroupCountMax); }
void TForm35::Edit2Change() { RangeEditChange(Edit2, matrix::kRollMaxSeconds); }
void TForm35::Edit3Change() { RangeEditChange(Edit3, kCrosspointMax); }
void TForm35::Edit4Change() { RangeEditChange(Edit4, kCrosspointMax); }

void TForm35::ReadConfig() {
    {
        const platform::SettingsFile ini(core::App().SettingIniPath);
        // Scoped so the settings object is gone before the widgets are filled.
        matrix::ReadRollConfig(ini, Config);
    }
    Edit1->setText(QString::number(Config.GroupCount));
    Edit2->setText(QString::number(Config.spTime));
    // The list grows to the stored count but is not shrunk when fewer groups are stored than rows
    // already exist.
    CheckListBoxAdd(CheckListBox1, Config.GroupCount);
    {
        // Blocked so that setting the ticks does not write back into Config through
        // CheckListBox1ClickCheck.
        const QSignalBlocker block(CheckListBox1);
        CheckListBox1->setCurrentRow(0);
        // Only the first GroupCount rows get their stored tick; rows beyond them keep the tick
        // they had.
        for (int i = 0; i < Config.GroupCount && i < CheckListBox1->count(); ++i)
            CheckListBox1->item(i)->setCheckState(Config.Groups[i].Enable != 0 ? Qt::Checked : Qt::Unchecked);
    }
    // Shown directly, since the blocked row change ran no click handler.
    ShowGroup(0);
}

void TForm35::WriteConfig() {
    // The interval stored is the one shown.
    if (const auto seconds = FieldNumber(Edit2, matrix::kRollMaxSeconds)) Config.spTime = *seconds;
    platform::SettingsFile ini(core::App().SettingIniPath);
    matrix::WriteRollConfig(ini, Config);
}

void TForm35::FormClose() { WriteConfig(); }

std::optional<int> TForm35::ChosenGroup() const {
    const int row = CheckListBox1->currentRow();
    // Rows beyond the group table select no group.
    if (row < 0 || row >= matrix::kRollGroups) return std::nullopt;
    return row;
}

void TForm35::ClearEntryRows() {
    for (int row = 1; row <= kGridEntryRows; ++row)
        for (int col = 0; col < kGridColumns; ++col) suiStringGrid1->item(row, col)->setText(QString());
}

void TForm35::ShowEntry(int position, const matrix::SubRollEntry& e) {
    // Entries beyond the grid's rows stay in the group, unseen.
    if (position < 0 || position >= kGridEntryRows) return;
    // Same order as the header row: NO., Name, Type, Addr, IN, OUT.
    const int values[kGridColumns] = {e.index, e.Name, e.Type, e.Addr, e.In, e.Out};
    for (int col = 0; col < kGridColumns; ++col)
        suiStringGrid1->item(position + 1, col)->setText(QString::number(values[col]));
}

void TForm35::ShowGroup(int group) {
    // Cleared first so that rows left from a longer, previously shown group do not remain.
    ClearEntryRows();
    // A group out of range leaves the grid empty.
    if (group < 0 || group >= matrix::kRollGroups) return;
    const matrix::MatrixRollGroup& g = Config.Groups[group];
    const int n = matrix::RollEntryCount(g);
    for (int j = 0; j < n; ++j) ShowEntry(j, g.Entries[j]);
}

void TForm35::CheckListBox1Click() {
    if (const auto group = ChosenGroup()) ShowGroup(*group);
}

void TForm35::CheckListBox1ClickCheck(QListWidgetItem* item) {
    const int row = CheckListBox1->row(item);
    if (row < 0 || row >= matrix::kRollGroups) return;
    Config.Groups[row].Enable = item->checkState() == Qt::Checked ? 1 : 0;
}

void TForm35::suiButton3Click() {
    const auto group = ChosenGroup();
    const auto in = FieldNumber(Edit3, kCrosspointMax);
    const auto out = FieldNumber(Edit4, kCrosspointMax);
    // No chosen group, or an empty input or output field, adds nothing and gives no beep.
    if (!group || !in || !out) return;
    matrix::MatrixRollGroup& g = Config.Groups[*group];
    if (!matrix::AddRollEntry(g, ComboBox1->currentIndex(), ComboBox2->currentIndex(), ComboBox3->currentIndex(), *in,
                              *out)) {
        platform::beeper().Beep();
        return;
    }
    // Only the new last entry is drawn; ShowEntry ignores it when it falls past the grid's last
    // row.
    ShowEntry(g.Count - 1, g.Entries[g.Count - 1]);
}

void TForm35::suiButton4Click() {
    const auto group = ChosenGroup();
    if (!group) return;
    matrix::MatrixRollGroup& g = Config.Groups[*group];
    // Only rows holding shown entries are checked; selected empty rows below them are ignored.
    const int lastRow = std::min(matrix::RollEntryCount(g), kGridEntryRows);
    const QItemSelectionModel* selection = suiStringGrid1->selectionModel();
    int r = -1;
    for (int row = 0; row <= lastRow; ++row)
        if (selection->rowIntersectsSelection(row, QModelIndex())) r = row;
    // -1 means no entry row is selected; the header row cannot be selected.
    if (r <= 0) return;
    matrix::RemoveRollEntry(g, r - 1);
    // The whole group is redrawn, since a removal can change every row below it.
    ShowGroup(*group);
}

void TForm35::suiButton5Click() {
    // An empty field keeps the old count; the list then grows to that count but never shrinks.
    if (const auto n = FieldNumber(Edit1, kGroupCountMax)) Config.GroupCount = *n;
    CheckListBoxAdd(CheckListBox1, Config.GroupCount);
}

void TForm35::CheckBox1Click() {
    // The count is taken from the field even when its button was never pressed.
    if (const auto n = FieldNumber(Edit1, kGroupCountMax)) Config.GroupCount = *n;
    if (CheckBox1->isChecked()) {
        // The clock starts before the snapshot is taken, but both happen within this handler, so
        // no tick can run between them.
        Timer1->start();
        RollTick = 0;
        matrix::TakeRollSnapshot(Config, Snapshot);
        RollCurrent = 0;
        if (Snapshot.ActiveRollCount == 0) {
            // Nothing to poll: unticking runs this handler again and stops.
            CheckBox1->setChecked(false);
        } else {
            // While polling runs, the count, interval and group ticks cannot be edited; the grid,
            // the entry fields and the + and - buttons stay usable.
            GroupBox2->setEnabled(false);
            CheckListBox1->setEnabled(false);
        }
    } else {
        Timer1->stop();
        RollCurrent = 0;
        GroupBox2->setEnabled(true);
        CheckListBox1->setEnabled(true);
    }
    // Stored after any unticking above, so a snapshot with no groups records polling as off.
    core::App().MatrixRollOnOff = CheckBox1->isChecked();
}

void TForm35::Timer1Timer() {
    // The interval is read again on every tick; an empty field keeps the last value.
    if (const auto seconds = FieldNumber(Edit2, matrix::kRollMaxSeconds)) Config.spTime = *seconds;
    // NextRollTick returns the new counters and, when a group is due, that group's position in the
    // snapshot.
    const matrix::RollTickResult r = matrix::NextRollTick(RollTick, RollCurrent, Snapshot.ActiveRollCount, Config.spTime);
    RollTick = r.RollTick;
    RollCurrent = r.RollCurrent;
    // Ticks that fall between groups stop here.
    if (!r.Send) return;
    // The group's transcript is built against the current links and run with core::SendOnLink as
    // its sender.
    matrix::RunTranscript(matrix::RollGroupTranscript(Snapshot.ActiveRollGroups[size_t(*r.Send)], core::App().Links),
                          core::SendOnLink);
}
