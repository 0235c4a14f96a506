/*
 * An on-screen PTZ keyboard whose target choice (AV, VGA, DVI or YPbPr) is kept as 1..4 under
 * [System] PTZ in the settings file. A typed entry goes into the site, monitor, camera or speed
 * label through TakeValue, and those labels are later read back as the command inputs. The monitor
 * key, the camera key and the ten-ish command keys each build a command from the AV matrix's
 * protocol and send it through RunTranscript on its link, but only while the AV radio is checked.
 * The command keys are driven by the event filter, which turns mouse down into a press and mouse
 * up into a release.
 */
#include "windows/camera/TForm31.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>

#include "camera/PtzEntry.h"
#include "camera/PtzSend.h"
#include "core/AppState.h"
#include "core/BuiltInMessage.h"
#include "core/Links.h"
#include "matrix/TranscriptRunner.h"
#include "platform/Seams.h"
#include "platform/SettingsFile.h"
#include "windows/rows/PageRows.h"
#include "windows/texts/WindowTextApplier.h"

TForm31* Form31 = nullptr;

using camera::PtzKey;
using core::App;

namespace {

// Settings section and key of the stored target; the default 1 is the id given to the AV radio.
const char kSection[] = "System";
const char kKey[] = "PTZ";
constexpr int kTargetAV = 1;

QLabel* CentredLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect) {
    QLabel* label = MakeLabel(parent, name, text, rect);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton* MakeKey(QWidget* parent, const char* name, const QString& caption, const QRect& rect) {
    QPushButton* key = MakeButton(parent, name, caption, rect);
    key->setAutoDefault(false);
    return key;
}

QFont LargeBold(const QWidget* w) {
    QFont f = w->font();
    f.setPointSize(16);
    f.setBold(true);
    return f;
}

// QString::toInt gives 0 for text that is not a number, so an empty label reads as 0.
int LabelValue(const QLabel* label) { return label->text().toInt(); }

// The entry's key filter: digits pass; every other typed character, backspace
// and pasting among them, is dropped with a beep. Keys that type nothing pass.
bool EntryKeyRefused(QKeyEvent* event) {
    // Paste is tested first so Ctrl+V is refused whatever text the event carries; Tab and Delete
    // pass although Tab types a character, while a letter such as "a" gets a beep and is
    // swallowed.
    if (!event->matches(QKeySequence::Paste)) {
        const int key = event->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
        const QString text = event->text();
        if (text.isEmpty()) return false;
        if (text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9')) return false;
    }
    platform::beeper().Beep();
    return true;
}

// Empty-entry messages: Chinese text, English text.
struct EmptyEntryText {
    const char* chinese;
    const char* english;
};
// Indexed by ValueKey (Site, Monitor, Camera, Speed), so the order must match that enum's order.
const EmptyEntryText kEmptyEntry[] = {
    {"请输入ID号!", "Input ID number pleass!"},
    {"请输入监视器号!", "Input MON number pleass!"},
    {"请输入摄像机号!", "Input CAM number pleass!"},
    {"请输入速度!", "Input Speed number pleass!"},
};

// ShowBuiltInMessage picks the Chinese or the English text and caption by the language setting.
void ShowMessage(const char* chinese, const char* english) {
    core::ShowBuiltInMessage(App().Setting.Language, QString::fromUtf8(chinese), QStringLiteral("提示"),
                             QString::fromUtf8(english), QStringLiteral("Tips"));
}

void Send(const std::optional<camera::PtzCommand>& command) {
    matrix::RunTranscript(camera::PtzSend(App(), command), core::SendOnLink);
}

}  // namespace

// The target radios are restored by FormCreate before the texts are applied; the window is centred
// only when a primary screen exists.
TForm31::TForm31(QWidget* parent) : platform::Form("Form31", parent) {
    resize(489, 362);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    BuildTarget();
    BuildValues();
    BuildKeypad();
    BuildCommandKeys();
    FormCreate();
    ui::SetInitialTexts(this, 31);
}

// ---- Layout

void TForm31::BuildTarget() {
    // The radios sit 72 pixels apart, at y 40, 112, 184 and 256.
    suiGroupBox4 = MakeGroupBox(this, "suiGroupBox4", {}, QRect(8, 8, 90, 346));
    TargetGroup = new QButtonGroup(this);
    const char* const names[4] = {"suiRadioButton1", "suiRadioButton2", "suiRadioButton3", "suiRadioButton4"};
    const char* const captions[4] = {"AV", "VGA", "DVI", "YPbPr"};
    QRadioButton** radios[4] = {&suiRadioButton1, &suiRadioButton2, &suiRadioButton3, &suiRadioButton4};
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(captions[i], suiGroupBox4);
        radio->setObjectName(names[i]);
        radio->setGeometry(12, 40 + i * 72, 72, 24);
        // Ids 1..4 match the stored setting, so FormCreate can find the radio with
        // TargetGroup->button(target).
        TargetGroup->addButton(radio, i + 1);
        *radios[i] = radio;
    }
    // Written only on the operator's click, not when restored at creation.
    connect(TargetGroup, &QButtonGroup::idClicked, this, &TForm31::TargetClick);
}

// Headings on y 10 and values on y 34, in columns 46 pixels apart starting at x 106; the speed
// column lbl2 lands at x 244, and every value starts as "0".
void TForm31::BuildValues() {
    const int x0 = 106;
    const int step = 46;
    Label1 = CentredLabel(this, "Label1", {}, QRect(x0, 10, 44, 20));
    Label2 = CentredLabel(this, "Label2", {}, QRect(x0 + step, 10, 44, 20));
    Label3 = CentredLabel(this, "Label3", {}, QRect(x0 + 2 * step, 10, 44, 20));
    lbl1 = CentredLabel(this, "lbl1", {}, QRect(x0 + 3 * step, 10, 44, 20));
    Label4 = CentredLabel(this, "Label4", "0", QRect(x0, 34, 44, 20));
    Label5 = CentredLabel(this, "Label5", "0", QRect(x0 + step, 34, 44, 20));
    Label6 = CentredLabel(this, "Label6", "0", QRect(x0 + 2 * step, 34, 44, 20));
    lbl2 = CentredLabel(this, "lbl2", "0", QRect(x0 + 3 * step, 34, 44, 20));
}

void TForm31::BuildKeypad() {
    suiEdit1 = MakeEdit(this, "suiEdit1", QRect(106, 66, 89, 49));
    suiEdit1->setFont(LargeBold(suiEdit1));
    // Pasted or dropped text brings no non-digit either.
    suiEdit1->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), suiEdit1));
    // Key presses in the entry reach eventFilter, which refuses them through EntryKeyRefused.
    suiEdit1->installEventFilter(this);
    suiButton13 = MakeKey(this, "suiButton13", {}, QRect(200, 66, 84, 49));
    connect(suiButton13, &QPushButton::clicked, this, &TForm31::suiButton13Click);

    // Three columns of keys 49 x 41, five rows.
    auto cell = [](int row, int col) { return QRect(106 + col * 60, 126 + row * 46, 49, 41); };
    struct DigitKey {
        QPushButton** key;
        const char* name;
        int digit, row, col;
    } digits[] = {
        {&suiButton1, "suiButton1", 1, 0, 0}, {&suiButton2, "suiButton2", 2, 0, 1}, {&suiButton3, "suiButton3", 3, 0, 2},
        {&suiButton4, "suiButton4", 4, 1, 0}, {&suiButton5, "suiButton5", 5, 1, 1}, {&suiButton6, "suiButton6", 6, 1, 2},
        {&suiButton7, "suiButton7", 7, 2, 0}, {&suiButton8, "suiButton8", 8, 2, 1}, {&suiButton9, "suiButton9", 9, 2, 2},
        {&suiButton11, "suiButton11", 0, 3, 1},
    };
    for (const DigitKey& d : digits) {
        QPushButton* key = MakeKey(this, d.name, QString::number(d.digit), cell(d.row, d.col));
        key->setFont(LargeBold(key));
        // The digit is copied into the lambda, so each key appends its own digit.
        const int digit = d.digit;
        connect(key, &QPushButton::clicked, this, [this, digit] { DigitClick(digit); });
        *d.key = key;
    }
    // Row 3 holds monitor, 0 and camera; row 4 holds ID, a blank key and SD.
    suiButton10 = MakeKey(this, "suiButton10", {}, cell(3, 0));
    connect(suiButton10, &QPushButton::clicked, this, &TForm31::suiButton10Click);
    suiButton12 = MakeKey(this, "suiButton12", {}, cell(3, 2));
    connect(suiButton12, &QPushButton::clicked, this, &TForm31::suiButton12Click);
    btn1 = MakeKey(this, "btn1", "ID", cell(4, 0));
    connect(btn1, &QPushButton::clicked, this, &TForm31::btn1Click);
    // btn3 has no click handler.
    btn3 = MakeKey(this, "btn3", QString(), cell(4, 1));
    btn2 = MakeKey(this, "btn2", "SD", cell(4, 2));
    connect(btn2, &QPushButton::clicked, this, &TForm31::btn2Click);
}

void TForm31::BuildCommandKeys() {
    // Direction pad: keys 49 x 49 around the panel.
    const int px = 365;
    const int py = 62;
    // The pad sits around Panel1 at (365, 62), with each key 54 pixels away, a 49-pixel key plus a
    // 5-pixel gap; UP therefore starts at y 8.
    BitBtn1 = MakeKey(this, "BitBtn1", "UP", QRect(px, py - 54, 49, 49));
    BitBtn2 = MakeKey(this, "BitBtn2", "LEFT", QRect(px - 54, py, 49, 49));
    BitBtn3 = MakeKey(this, "BitBtn3", "RIGHT", QRect(px + 54, py, 49, 49));
    BitBtn4 = MakeKey(this, "BitBtn4", "DOWN", QRect(px, py + 54, 49, 49));
    Panel1 = CentredLabel(this, "Panel1", {}, QRect(px, py, 49, 49));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);

    // Lens groups side by side, each with two keys one above the other.
    auto group = [this](const char* name, int index) {
        // The groups start at x 292, 357 and 422.
        return MakeGroupBox(this, name, QString(), QRect(292 + index * 65, 176, 62, 136));
    };
    suiGroupBox1 = group("suiGroupBox1", 0);
    suiGroupBox2 = group("suiGroupBox2", 1);
    suiGroupBox3 = group("suiGroupBox3", 2);
    const QRect upper(6, 24, 49, 49);
    const QRect lower(6, 80, 49, 49);
    suiButton14 = MakeKey(suiGroupBox1, "suiButton14", {}, upper);
    suiButton17 = MakeKey(suiGroupBox1, "suiButton17", {}, lower);
    suiButton15 = MakeKey(suiGroupBox2, "suiButton15", {}, upper);
    suiButton18 = MakeKey(suiGroupBox2, "suiButton18", {}, lower);
    suiButton16 = MakeKey(suiGroupBox3, "suiButton16", {}, upper);
    suiButton19 = MakeKey(suiGroupBox3, "suiButton19", {}, lower);

    // Keys by operation, not by position.
    commandKeys_[int(PtzKey::Up)] = BitBtn1;
    commandKeys_[int(PtzKey::Down)] = BitBtn4;
    commandKeys_[int(PtzKey::Left)] = BitBtn2;
    commandKeys_[int(PtzKey::Right)] = BitBtn3;
    commandKeys_[int(PtzKey::IrisClose)] = suiButton14;
    commandKeys_[int(PtzKey::IrisOpen)] = suiButton17;
    commandKeys_[int(PtzKey::FocusNear)] = suiButton15;
    commandKeys_[int(PtzKey::FocusFar)] = suiButton18;
    commandKeys_[int(PtzKey::ZoomTele)] = suiButton16;
    commandKeys_[int(PtzKey::ZoomWide)] = suiButton19;
    // Any mouse button presses a key; the keyboard never does.
    for (QPushButton* key : commandKeys_) {
        // With no focus, Space or Enter cannot click a command key, so every press and release
        // comes from the mouse through eventFilter.
        key->setFocusPolicy(Qt::NoFocus);
        key->installEventFilter(this);
    }
}

// ---- Target

void TForm31::FormCreate() {
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while every radio is cleared.
    TargetGroup->setExclusive(false);
    for (QAbstractButton* b : TargetGroup->buttons()) b->setChecked(false);
    TargetGroup->setExclusive(true);
    const core::AppState& s = App();
    int target = 0;
    {
        platform::SettingsFile ini(s.SettingIniPath);
        target = ini.ReadInteger(kSection, kKey, kTargetAV);
    }
    // A stored value outside 1..4 finds no radio, leaving none checked; AvTarget is then false and
    // no command is sent.
    if (QAbstractButton* b = TargetGroup->button(target)) b->setChecked(true);
}

// Stores the clicked radio's id, 1..4, as the new target.
void TForm31::TargetClick(int target) {
    const core::AppState& s = App();
    platform::SettingsFile ini(s.SettingIniPath);
    ini.WriteInteger(kSection, kKey, target);
}

// Only the AV radio allows monitor, camera and command-key sends.
bool TForm31::AvTarget() const { return suiRadioButton1->isChecked(); }

// ---- Entry and value keys

void TForm31::suiButton13Click() { suiEdit1->clear(); }

// Appends the digit to whatever the entry already holds; clearing it is left to the clear key and
// to TakeValue.
void TForm31::DigitClick(int digit) { suiEdit1->setText(suiEdit1->text() + QString::number(digit)); }

void TForm31::ShowTooLarge() { ShowMessage("数值超出范围!", "Number out of range!"); }

// On an empty or too-large entry the entry is kept and -1 is returned after the message; otherwise
// KeyValue converts the number, the entry is cleared and the value is written to the key's label.
int TForm31::TakeValue(ValueKey key) {
    const camera::EntryValue entry = camera::ReadEntry(suiEdit1->text());
    if (entry.kind == camera::EntryValue::Kind::Empty) {
        const EmptyEntryText& t = kEmptyEntry[int(key)];
        ShowMessage(t.chinese, t.english);
        return -1;
    }
    if (entry.kind == camera::EntryValue::Kind::TooLarge) {
        ShowTooLarge();
        return -1;
    }
    int value = camera::KeyValue(entry.number);
    suiEdit1->clear();
    // Every ValueKey case sets the label; the initial value only keeps the pointer defined.
    QLabel* label = Label4;
    switch (key) {
    case ValueKey::Site: label = Label4; break;
    case ValueKey::Monitor: label = Label5; break;
    case ValueKey::Camera: label = Label6; break;
    case ValueKey::Speed:
        label = lbl2;
        // Speed is capped by CappedSpeed from the target and the AV matrix's protocol, so the
        // label shows the capped value.
        value = camera::CappedSpeed(value, AvTarget(), App().Matrix[core::MatrixAV].Company);
        break;
    }
    label->setText(QString::number(value));
    return value;
}

void TForm31::btn1Click() { TakeValue(ValueKey::Site); }

void TForm31::btn2Click() { TakeValue(ValueKey::Speed); }

void TForm31::suiButton10Click() {
    const int monitor = TakeValue(ValueKey::Monitor);
    // The monitor label is updated even when AV is not the target; only the send is skipped.
    if (monitor < 0 || !AvTarget()) return;
    Send(camera::PtzMonitorCommand(App().Matrix[core::MatrixAV].Company, monitor));
}

void TForm31::suiButton12Click() {
    const int cameraNo = TakeValue(ValueKey::Camera);
    if (cameraNo < 0 || !AvTarget()) return;
    // The camera command also carries the monitor currently shown in Label5, which is 0 until a
    // monitor has been set.
    Send(camera::PtzCameraCommand(App().Matrix[core::MatrixAV].Company, cameraNo, LabelValue(Label5)));
}

// ---- Command keys

void TForm31::CommandKeyDown(PtzKey key) { SendKey(key, true); }

void TForm31::CommandKeyUp(PtzKey key) { SendKey(key, false); }

// Site and speed come from their labels; the entry is read only when ReadsEntry says this
// protocol, key and direction use it.
void TForm31::SendKey(PtzKey key, bool press) {
    if (!AvTarget()) return;
    const int protocol = App().Matrix[core::MatrixAV].Company;
    camera::PtzKeyInputs in;
    in.site = LabelValue(Label4);
    in.speed = LabelValue(lbl2);
    if (camera::ReadsEntry(protocol, key, press)) {
        in.entry = camera::ReadEntry(suiEdit1->text());
        // A too-large entry sends nothing and leaves the entry as typed.
        if (in.entry.kind == camera::EntryValue::Kind::TooLarge) {
            ShowTooLarge();
            return;
        }
    }
    Send(camera::PtzKeyCommand(protocol, key, press, in));
}

// The event is still passed on, so the button keeps its own pressed look and click.
bool TForm31::eventFilter(QObject* watched, QEvent* event) {
    if (watched == suiEdit1) {
        if (event->type() == QEvent::KeyPress && EntryKeyRefused(static_cast<QKeyEvent*>(event))) return true;
        return platform::Form::eventFilter(watched, event);
    }
    for (int k = 0; k < camera::kPtzKeyCount; ++k) {
        if (watched != commandKeys_[k]) continue;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // A double-click arrives as press, release, double-click, release, so it sends down, up,
        // down and up.
        case QEvent::MouseButtonDblClick: CommandKeyDown(PtzKey(k)); break;
        case QEvent::MouseButtonRelease: CommandKeyUp(PtzKey(k)); break;
        default: break;
        }
    }
    return platform::Form::eventFilter(watched, event);
}
