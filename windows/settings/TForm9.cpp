/*
 * Builds a settings window with three delay edits, two lists, six check boxes and OK and cancel
 * buttons. Key presses and text changes in the edits are filtered through core::FilterDelayEdit.
 * Two edits feed CmdDelayEdit and PowerDelayEdit, and the third writes MatrixToScreenTime into the
 * app setting directly. OK copies the held values and list indexes into the setting and writes
 * five keys. Each check box writes its own key as soon as its state changes, whether by click or
 * by code. LoadFromSettings fills the controls, and activation resyncs boxes 5 and 6.
 */
#include "windows/settings/TForm9.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/AppState.h"
#include "core/DelayEdit.h"
#include "platform/Autostart.h"
#include "platform/Seams.h"
#include "platform/SettingsFile.h"
#include "windows/main/TForm1.h"
#include "windows/texts/WindowTextApplier.h"

TForm9* Form9 = nullptr;

using core::App;

namespace {

// A function-local static behind the two static accessors; it starts empty.
QString& AutostartFolderSetting() {
    static QString folder;
    return folder;
}

// One key of [SETTING], each in its own settings operation.
void WriteSetting(const QString& key, int value) {
    platform::SettingsFile ini(App().SettingIniPath);
    ini.WriteInteger("SETTING", key, value);
}

// Used by boxes 5 and 6, whose settings are bools rather than 0/1 integers.
void WriteSettingBool(const QString& key, bool value) {
    platform::SettingsFile ini(App().SettingIniPath);
    ini.WriteBool("SETTING", key, value);
}

}  // namespace

void TForm9::SetAutostartFolder(const QString& folder) { AutostartFolderSetting() = folder; }
QString TForm9::AutostartFolder() { return AutostartFolderSetting(); }

TForm9::TForm9(QWidget* parent) : platform::Form("Form9", parent) {
    resize(420, 330);
    // A null name leaves the label without an object name, which is how the unnamed unit labels
    // are made.
    auto label = [this](const char* name, const QString& text, int x, int y, int w = 120) {
        auto* l = new QLabel(text, this);
        if (name) l->setObjectName(name);
        l->setGeometry(x, y, w, 22);
        return l;
    };
    auto edit = [this](const char* name, int y) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setGeometry(140, y, 90, 22);
        // The form filters its own edits, so eventFilter sees their key presses before the edits
        // do.
        e->installEventFilter(this);
        return e;
    };
    label("Label1", {}, 16, 16);
    Edit1 = edit("Edit1", 16);
    label("Label2", "* 10 (ms)", 240, 16, 80);
    label("Label3", {}, 16, 46);
    Edit2 = edit("Edit2", 46);
    label("Label4", "* 10 (ms)", 240, 46, 80);
    label("Label5", {}, 16, 76);
    suiComboBox1 = new QComboBox(this);
    suiComboBox1->setObjectName("suiComboBox1");
    // Four empty items, so CmdForm indexes 0 to 3 exist before any text is set.
    suiComboBox1->addItems(QStringList(4));
    suiComboBox1->setGeometry(140, 76, 90, 22);
    label("Label6", {}, 16, 106);
    Edit3 = edit("Edit3", 106);
    label("Label7", "* 10 (ms)", 240, 106, 80);
    label("Label8", {}, 16, 136);
    suiComboBox2 = new QComboBox(this);
    suiComboBox2->setObjectName("suiComboBox2");
    suiComboBox2->addItems(QStringList(2));
    suiComboBox2->setGeometry(140, 136, 160, 22);

    auto box = [this](const char* name, int x, int y, void (TForm9::*slot)()) {
        auto* b = new QCheckBox(this);
        b->setObjectName(name);
        b->setGeometry(x, y, 180, 22);
        // Connected to toggled, not clicked, so setChecked from LoadFromSettings or FormActivate
        // also runs the slot and writes the key.
        connect(b, &QCheckBox::toggled, this, slot);
        return b;
    };
    suiCheckBox1 = box("suiCheckBox1", 16, 170, &TForm9::suiCheckBox1Click);
    suiCheckBox2 = box("suiCheckBox2", 210, 170, &TForm9::suiCheckBox2Click);
    suiCheckBox3 = box("suiCheckBox3", 16, 198, &TForm9::suiCheckBox3Click);
    suiCheckBox4 = box("suiCheckBox4", 210, 198, &TForm9::suiCheckBox4Click);
    // Although hidden and disabled, box 4 is still set by LoadFromSettings, and its slot still
    // runs on a change.
    suiCheckBox4->hide();
    suiCheckBox4->setEnabled(false);
    suiCheckBox5 = box("suiCheckBox5", 16, 226, &TForm9::suiCheckBox5Click);
    suiCheckBox6 = box("suiCheckBox6", 210, 226, &TForm9::suiCheckBox6Click);

    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(100, 276, 90, 28);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm9::BitBtn1Click);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setGeometry(220, 276, 90, 28);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm9::BitBtn2Click);

    // textChanged also fires on the setText calls in LoadFromSettings and FilterEdit.
    connect(Edit1, &QLineEdit::textChanged, this, &TForm9::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TForm9::Edit2Change);
    connect(Edit3, &QLineEdit::textChanged, this, &TForm9::Edit3Change);
    ui::SetInitialTexts(this, 9);
}

void TForm9::LoadFromSettings() {
    const core::AppSetting& s = App().Setting;
    // Each box runs its rule when its state changes.
    suiCheckBox1->setChecked(s.AutoPowerOn != 0);
    suiCheckBox2->setChecked(s.bLogin != 0);
    suiCheckBox3->setChecked(App().Setting.bReadEn != 0);
    suiCheckBox4->setChecked(App().Setting.bManYou != 0);
    // Setting the edit text below fires Edit1Change, which may replace this value with the
    // filtered number.
    CmdDelayEdit = s.CmdDelayTime10Ms;
    PowerDelayEdit = s.PowerDelayTime10Ms;
    Edit1->setText(QString::number(CmdDelayEdit));
    Edit2->setText(QString::number(PowerDelayEdit));
    Edit3->setText(QString::number(App().Setting.MatrixToScreenTime));
    suiComboBox2->setCurrentIndex(App().Setting.SwitchOrder);
    suiComboBox1->setCurrentIndex(App().Setting.CmdForm);
}

bool TForm9::event(QEvent* e) {
    // Runs on every activation, not only the first showing.
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return platform::Form::event(e);
}

void TForm9::FormActivate() {
    suiCheckBox5->setChecked(App().Setting.bAutoAutoAdjEn);
    suiCheckBox6->setChecked(App().Setting.Began);
}

bool TForm9::eventFilter(QObject* watched, QEvent* e) {
    // Only the first character of a key's text counts. For example, "a" beeps and is swallowed,
    // and "7" passes. Backspace and other non-printable keys pass, as do keys with empty text such
    // as the arrows.
    if (e->type() == QEvent::KeyPress && (watched == Edit1 || watched == Edit2 || watched == Edit3)) {
        // Typed characters: digits and backspace only.
        const QString text = static_cast<QKeyEvent*>(e)->text();
        if (!text.isEmpty()) {
            const QChar ch = text.front();
            const bool digit = ch >= u'0' && ch <= u'9';
            if (!digit && ch.isPrint()) {
                platform::beeper().Beep();
                return true;
            }
        }
    }
    return platform::Form::eventFilter(watched, e);
}

void TForm9::FilterEdit(QLineEdit* edit, int& target) {
    const core::DelayEditResult r = core::FilterDelayEdit(edit->text());
    if (r.Beep) platform::beeper().Beep();
    // Without a value, the target keeps its previous number.
    if (r.Value) target = *r.Value;
    // Writing back only on a difference stops the textChanged chain after one round.
    if (edit->text() != r.Text) edit->setText(r.Text);
}

void TForm9::Edit1Change() { FilterEdit(Edit1, CmdDelayEdit); }
void TForm9::Edit2Change() { FilterEdit(Edit2, PowerDelayEdit); }
// The target is the setting itself, so typing changes it before OK is pressed.
void TForm9::Edit3Change() { FilterEdit(Edit3, App().Setting.MatrixToScreenTime); }

void TForm9::BitBtn1Click() {
    core::AppSetting& s = App().Setting;
    // MatrixToScreenTime is not copied here, since typing already set it; it is only written
    // below.
    s.CmdDelayTime10Ms = CmdDelayEdit;
    s.PowerDelayTime10Ms = PowerDelayEdit;
    s.CmdForm = suiComboBox1->currentIndex();
    s.SwitchOrder = suiComboBox2->currentIndex();
    {
        // All five keys go through one settings object.
        platform::SettingsFile ini(App().SettingIniPath);
        ini.WriteInteger("SETTING", "CmdDelayTime10Ms", s.CmdDelayTime10Ms);
        ini.WriteInteger("SETTING", "PowerDelayTime10Ms", s.PowerDelayTime10Ms);
        ini.WriteInteger("SETTING", "CmdForm", s.CmdForm);
        ini.WriteInteger("SETTING", "MatrixToScreenTime", s.MatrixToScreenTime);
        ini.WriteInteger("SETTING", "SwitchOrder", s.SwitchOrder);
    }
    close();
}

// Values typed into the two held fields stay in the form until the next LoadFromSettings.
void TForm9::BitBtn2Click() { close(); }

void TForm9::suiCheckBox1Click() {
    const bool on = suiCheckBox1->isChecked();
    App().Setting.AutoPowerOn = on ? 1 : 0;
    const platform::Autostart autostart(AutostartFolder());
    QString error;
    // The autostart entry points at the running executable. Enable or Disable fills the error text
    // when it fails.
    const bool done = on ? autostart.Enable(QCoreApplication::applicationFilePath(), &error) : autostart.Disable(&error);
    if (!done) {
        // The settings file keeps its old value.
        platform::messages().Show(error, QStringLiteral("Tessaline"), platform::MsgButtons::Ok, platform::MsgIcon::Error);
        return;
    }
    // The key is written only after the autostart change succeeded.
    WriteSetting("AutoPowerOn", App().Setting.AutoPowerOn);
}

void TForm9::suiCheckBox2Click() {
    App().Setting.bLogin = suiCheckBox2->isChecked() ? 1 : 0;
    WriteSetting("bLogin", App().Setting.bLogin);
}

void TForm9::suiCheckBox3Click() {
    App().Setting.bReadEn = suiCheckBox3->isChecked() ? 1 : 0;
    WriteSetting("bReadEn", App().Setting.bReadEn);
    // The main window is refreshed only when it exists, and only after the key is written.
    if (Form1) Form1->SetBoard();
}

void TForm9::suiCheckBox4Click() {
    App().Setting.bManYou = suiCheckBox4->isChecked() ? 1 : 0;
    WriteSetting("bManYou", App().Setting.bManYou);
    if (Form1) Form1->SetBoard();
}

void TForm9::suiCheckBox5Click() {
    // Stored as a bool, unlike the 0/1 integers of boxes 1 to 4.
    App().Setting.bAutoAutoAdjEn = suiCheckBox5->isChecked();
    WriteSettingBool("bAutoAutoAdjEn", App().Setting.bAutoAutoAdjEn);
}

void TForm9::suiCheckBox6Click() {
    App().Setting.Began = suiCheckBox6->isChecked();
    WriteSettingBool("Began", App().Setting.Began);
}
