/*
 * A window for timer events. The operator picks a repeat mode and a moment, then a command button
 * stores an event in the first free timer slot, both in the shared app state and in the settings
 * file, and adds a line for it to the list. Each list line carries its slot under kSlotRole, so
 * deleting a line disables exactly that slot. The mode list decides through kPickersOfMode which
 * moment pickers show, and the date picker sets the weekday, month and day lists. Construction
 * builds the widgets, sets the check box, fills pickers and list, and takes the initial texts
 * last.
 */
#include "windows/timer/TForm26.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/AppState.h"
#include "core/BoardCommands.h"
#include "platform/Seams.h"
#include "platform/SettingsFile.h"
#include "timer/TimerEntryText.h"
#include "timer/TimerFiring.h"
#include "timer/TimerStore.h"
#include "windows/texts/WindowTextApplier.h"

TForm26* Form26 = nullptr;

namespace {

// Item data role under which each list line keeps its timer slot; -1 marks a line that stands for
// no slot.
constexpr int kSlotRole = Qt::UserRole;

// Pickers in the order of the visibility table: date, weekday, month, day,
// hour, minute, second.
constexpr int kPickers = 7;
// One row per repeat mode, in the order of the mode list's seven items. For example, row 4 (every
// week) shows the weekday, hour, minute and second pickers and hides the date, month and day.
constexpr std::array<std::array<bool, kPickers>, 7> kPickersOfMode = {{
    {true, true, true, true, true, true, true},          // once
    {false, false, false, false, false, false, true},    // every minute
    {false, false, false, false, false, true, true},     // every hour
    {false, false, false, false, true, true, true},      // every day
    {false, true, false, false, true, true, true},       // every week
    {false, false, false, true, true, true, true},       // every month
    {false, false, true, true, true, true, true},        // every year
}};

QComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

// Gives count texts numbered upward from from: Numbered("", 1, 30, " Day") gives "1 Day" through
// "30 Day".
QStringList Numbered(const QString& prefix, int from, int count, const QString& suffix) {
    QStringList items;
    for (int n = 0; n < count; ++n) items << prefix + QString::number(from + n) + suffix;
    return items;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TForm26::TForm26(QWidget* parent) : platform::Form("Form26", parent) {
    BuildWidgets();
    UseGradientCaptionColour();
    // Set from code, the check box runs its handler, as every check box does.
    CheckBox1->setChecked(core::App().TimerSystemEnabled);
    // FormCreate needs the widgets built; the initial texts come last, so they fill the lists'
    // empty items after FormCreate has chosen their indexes.
    FormCreate();
    ui::SetInitialTexts(this, 26);
}

void TForm26::BuildWidgets() {
    // The lists' texts that the window's text table gives start empty.
    ComboBox6 = MakeList(this, "ComboBox6", QStringList(7));
    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setObjectName("DateTimePicker1");
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat("yyyy-MM-dd");
    ComboBox3 = MakeList(this, "ComboBox3", QStringList(7));
    ComboBox4 = MakeList(this, "ComboBox4", QStringList(12));
    // Days run from 1 to 30, so a day's index is one less than the day; hours run from 0 to 23 and
    // minutes and seconds from 0 to 59, so for these the index is the value itself.
    ComboBox5 = MakeList(this, "ComboBox5", Numbered("", 1, 30, " Day"));
    ComboBox1 = MakeList(this, "ComboBox1", Numbered("", 0, 24, " Hou"));
    ComboBox2 = MakeList(this, "ComboBox2", Numbered("", 0, 60, " Min"));
    ComboBox8 = MakeList(this, "ComboBox8", Numbered("", 0, 60, " Sec"));
    ComboBox7 = MakeList(this, "ComboBox7", Numbered("模式", 1, core::kPlanCount, ""));
    // No plan is chosen at first (index -1), and suitempBitBtn3Click refuses that.
    ComboBox7->setCurrentIndex(-1);
    // These buttons start without captions; SetInitialTexts at the end of construction gives them
    // theirs.
    BitBtn3 = MakeButton(this, "BitBtn3", {});
    BitBtn1 = MakeButton(this, "BitBtn1", {});
    BitBtn2 = MakeButton(this, "BitBtn2", {});
    BitBtn4 = MakeButton(this, "BitBtn4", {});
    BitBtn5 = MakeButton(this, "BitBtn5", {});
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    CheckBox1 = new QCheckBox("ON / OFF", this);
    CheckBox1->setObjectName("CheckBox1");

    auto* moment = new QHBoxLayout;
    moment->addWidget(ComboBox6);
    for (QWidget* w : std::initializer_list<QWidget*>{DateTimePicker1, ComboBox3, ComboBox4, ComboBox5, ComboBox1,
                                                       ComboBox2, ComboBox8})
        moment->addWidget(w);
    moment->addStretch();
    auto* commands = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox7, BitBtn3, BitBtn1, BitBtn2, BitBtn4, Edit1, Edit2, BitBtn5})
        commands->addWidget(w);
    commands->addStretch();
    commands->addWidget(CheckBox1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(moment);
    column->addLayout(commands);
    column->addWidget(ListBox1, 1);
    resize(760, 420);

    // Lists run their handlers only on the operator's choice; the check box
    // also when set from code.
    connect(ComboBox6, &QComboBox::activated, this, &TForm26::suitempComboBox6Change);
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, &TForm26::DateTimePicker1Change);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm26::suitempBitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm26::suitempBitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm26::suitempBitBtn2Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm26::suitempBitBtn5Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm26::suitempBitBtn4Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm26::CheckBox1Click);
}

void TForm26::FormCreate() {
    // The two hex fields, and BitBtn5, which adds an event from them, start hidden.
    Edit1->hide();
    Edit2->hide();
    BitBtn5->hide();

    const QDate today = platform::clock().Now().date();
    {
        // The date is set with the picker's signals held, and SetDayLists is called directly
        // instead, so the day lists follow today's date.
        const QSignalBlocker block(DateTimePicker1);
        DateTimePicker1->setDate(today);
    }
    SetDayLists(today);

    // Every day is the starting mode; setting the index from code does not emit activated, so
    // ShowPickers is called here by hand.
    ComboBox6->setCurrentIndex(3);
    ShowPickers(3);

    const core::AppState& s = core::App();
    const platform::SettingsFile ini(s.SettingIniPath);
    // A slot gets a line when the settings file marks it enabled, but the line's text comes from
    // that slot in the shared app state.
    for (int n = 0; n < core::kTimerCount; ++n)
        if (timer::TimerStoredEnabled(ini, n)) AppendLine(n);
}

void TForm26::FormShow() {}

void TForm26::ShowPickers(int mode) {
    const std::array<QWidget*, kPickers> pickers = {DateTimePicker1, ComboBox3, ComboBox4, ComboBox5,
                                                     ComboBox1,       ComboBox2, ComboBox8};
    for (QWidget* w : pickers) w->show();
    // All pickers are shown first, so a mode outside the table, such as -1 for a list without a
    // choice, leaves every picker visible.
    if (mode < 0 || mode >= int(kPickersOfMode.size())) return;
    for (int i = 0; i < kPickers; ++i)
        if (!kPickersOfMode[mode][i]) pickers[i]->hide();
}

void TForm26::SetDayLists(const QDate& date) {
    // The month index is the month minus one: March gives 2. A 31st leaves the day list without a
    // choice, which AddEvent stores as day 0.
    ComboBox4->setCurrentIndex(date.month() - 1);
    // The list has no 31st.
    ComboBox5->setCurrentIndex(date.day() <= ComboBox5->count() ? date.day() - 1 : -1);
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday); % 7 turns Sunday into index 0 and keeps Monday
    // at 1.
    ComboBox3->setCurrentIndex(date.dayOfWeek() % 7);
}

void TForm26::suitempComboBox6Change() { ShowPickers(ComboBox6->currentIndex()); }

void TForm26::DateTimePicker1Change() { SetDayLists(DateTimePicker1->date()); }

int TForm26::LineSlot(const QListWidgetItem* item) { return item ? item->data(kSlotRole).toInt() : -1; }

void TForm26::AppendLine(int slot) {
    const core::AppState& s = core::App();
    // The line's text is built from the slot's entry together with the language and command-form
    // settings.
    auto* item = new QListWidgetItem(timer::TimerEntryText(s.TimerSystem[slot], s.Setting.Language, s.Setting.CmdForm));
    item->setData(kSlotRole, slot);
    ListBox1->addItem(item);
}

void TForm26::AddEvent(uint8_t command, uint8_t value) {
    core::AppState& s = core::App();
    int slot = 0;
    while (slot < core::kTimerCount && s.TimerSystem[slot].bEnable != 0) ++slot;
    if (slot == core::kTimerCount) return;

    const core::ScreenRect sel = core::CurrentSelection();
    core::TimerEntry e;
    e.bEnable = 1;
    e.wIndex = uint16_t(slot);
    e.wYear = uint16_t(DateTimePicker1->date().year());
    // A list without a choice gives -1: day and month 0, the others 65535.
    e.wMonth = uint16_t(ComboBox4->currentIndex() + 1);
    e.wDay = uint16_t(ComboBox5->currentIndex() + 1);
    e.wHour = uint16_t(ComboBox1->currentIndex());
    e.wMinute = uint16_t(ComboBox2->currentIndex());
    e.wSecond = uint16_t(ComboBox8->currentIndex());
    e.wDayOfWeek = uint16_t(ComboBox3->currentIndex());
    e.RepeatTimeSel = int8_t(ComboBox6->currentIndex());
    // The current selection's edges are stored one higher: a Top of 0 becomes ucWallStartH 1.
    e.ucWallStartH = uint8_t(sel.Top + 1);
    e.ucWallStartL = uint8_t(sel.Left + 1);
    e.ucWallEndH = uint8_t(sel.Bottom + 1);
    e.ucWallEndL = uint8_t(sel.Right + 1);
    e.ucCommand = command;
    e.ucCommandParameter = value;
    s.TimerSystem[slot] = e;
    // Written to memory first, then to the settings file, both under the same slot.
    timer::WriteTimerEntry(s.SettingIniPath, slot, e);

    // A line still showing an earlier event of this slot (a one-shot event
    // that fired) no longer stands for the slot: deleting it must not remove
    // the new event.
    for (int row = 0; row < ListBox1->count(); ++row)
        if (LineSlot(ListBox1->item(row)) == slot) ListBox1->item(row)->setData(kSlotRole, -1);
    AppendLine(slot);
}

void TForm26::suitempBitBtn3Click() {
    core::AppState& s = core::App();
    const int plan = ComboBox7->currentIndex();
    const bool cn = s.Setting.Language == 0;
    // No plan chosen is refused like an unsaved plan.
    if (plan >= 0 && plan < core::kPlanCount) s.CurrentPlan = uint8_t(plan);
    if (plan < 0 || plan >= core::kPlanCount || s.PlanSaved[plan] == 0) {
        platform::messages().Show(cn ? QStringLiteral("没有保存此预案") : QStringLiteral("Do not save this plan!"),
                                  cn ? QStringLiteral("错误提示") : QStringLiteral("Error"), platform::MsgButtons::Ok);
        return;
    }
    // The plan goes into the event one higher: the first plan (index 0) becomes parameter 1.
    AddEvent(timer::CmdPlanRecall, uint8_t(plan + 1));
}

void TForm26::suitempBitBtn1Click() { AddEvent(timer::CmdPower, 1); }

void TForm26::suitempBitBtn2Click() { AddEvent(timer::CmdPower, 0); }

void TForm26::suitempBitBtn5Click() {
    bool okCommand = false, okValue = false;
    // Both fields are read as hexadecimal, so "1A" gives 26; an empty field fails to convert and
    // "100" (256) does not fit a byte, and both are refused.
    const uint command = Edit1->text().trimmed().toUInt(&okCommand, 16);
    const uint value = Edit2->text().trimmed().toUInt(&okValue, 16);
    if (!okCommand || !okValue || command > 0xFF || value > 0xFF) {
        const bool cn = core::App().Setting.Language == 0;
        platform::messages().Show(cn ? QStringLiteral("命令或参数为空!") : QStringLiteral("ucCommand or Parameter is NULL!"),
                                  cn ? QStringLiteral("错误提示") : QStringLiteral("Error"), platform::MsgButtons::Ok);
        return;
    }
    AddEvent(uint8_t(command), uint8_t(value));
}

void TForm26::suitempBitBtn4Click() {
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    if (selected.isEmpty()) return;
    // Only the first selected line is removed, and deleting the item takes it out of the list; a
    // line marked -1 disappears without disabling any slot.
    QListWidgetItem* item = selected.first();
    const int slot = LineSlot(item);
    delete item;
    if (slot < 0 || slot >= core::kTimerCount) return;
    core::AppState& s = core::App();
    // The slot is cleared in memory and in the settings file, which frees it for the next
    // AddEvent.
    s.TimerSystem[slot].bEnable = 0;
    timer::WriteTimerDisabled(s.SettingIniPath, slot);
}

void TForm26::CheckBox1Click() {
    core::AppState& s = core::App();
    // Stored at once, both in memory and in the settings file.
    s.TimerSystemEnabled = CheckBox1->isChecked();
    timer::WriteTimerSystemEnabled(s.SettingIniPath, s.TimerSystemEnabled);
}
