/*
 * Chooses which serial links are used and opens them. A core::LinkRoutingRules object over
 * App().Links decides each row's check and whether its button is enabled, and Mirror copies those
 * decisions onto the widgets. Row 1 has only a settings button, and rows 2 to 6 have a check box
 * and a button. Showing the window loads the stored flags. OK saves ports and flags, opens links
 * and updates the main window's status bar.
 */
#include "windows/serial/TForm27.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "core/AppState.h"
#include "core/Links.h"
#include "core/WallLinkStatus.h"
#include "platform/SettingsFile.h"
#include "windows/main/TForm1.h"
#include "windows/texts/WindowTextApplier.h"

TForm27* Form27 = nullptr;

using core::App;
using core::LinkRoutingRules;

TForm27::TForm27(QWidget* parent)
    : platform::Form("Form27", parent),
      rules_(App().Links, [](int link) { core::YbCommDevice(link).SetPortNo(0); }) {
    resize(360, 300);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(16, 16, 200, 24);
    // Row 0 stays empty so that a row number indexes this table, boxes_ and buttons_ directly.
    struct Row {
        QCheckBox** box;
        const char* boxName;
        void (TForm27::*boxSlot)();
        QPushButton** button;
        const char* buttonName;
        void (TForm27::*buttonSlot)();
    } const rows[7] = {
        {},
        {nullptr, nullptr, nullptr, &BitBtn1, "BitBtn1", &TForm27::suitempBitBtn1Click},
        {&CheckBox1, "CheckBox1", &TForm27::suitempCheckBox1Click, &BitBtn2, "BitBtn2",
         &TForm27::suitempBitBtn2Click},
        {&CheckBox2, "CheckBox2", &TForm27::suitempCheckBox2Click, &BitBtn3, "BitBtn3",
         &TForm27::suitempBitBtn3Click},
        {&CheckBox3, "CheckBox3", &TForm27::suitempCheckBox3Click, &BitBtn4, "BitBtn4",
         &TForm27::suitempBitBtn4Click},
        {&CheckBox4, "CheckBox4", &TForm27::suitempCheckBox4Click, &BitBtn7, "BitBtn7",
         &TForm27::suitempBitBtn7Click},
        {&CheckBox5, "CheckBox5", &TForm27::CheckBox5Click, &BitBtn8, "BitBtn8",
         &TForm27::BitBtn8Click},
    };
    for (int r = 1; r <= 6; ++r) {
        // Rows are 36 pixels apart: row 1 sits at y 16 and row 6 at y 196.
        const int y = 16 + (r - 1) * 36;
        if (rows[r].box) {
            auto* b = new QCheckBox(this);
            b->setObjectName(rows[r].boxName);
            b->setGeometry(16, y, 200, 24);
            connect(b, &QCheckBox::toggled, this, rows[r].boxSlot);
            *rows[r].box = b;
            boxes_[r] = b;
        }
        auto* button = new QPushButton(this);
        button->setObjectName(rows[r].buttonName);
        button->setGeometry(240, y, 96, 26);
        connect(button, &QPushButton::clicked, this, rows[r].buttonSlot);
        *rows[r].button = button;
        buttons_[r] = button;
    }
    BitBtn6 = new QPushButton(this);
    BitBtn6->setObjectName("BitBtn6");
    BitBtn6->setGeometry(70, 240, 96, 30);
    connect(BitBtn6, &QPushButton::clicked, this, &TForm27::suitempBitBtn6Click);
    BitBtn5 = new QPushButton(this);
    BitBtn5->setObjectName("BitBtn5");
    BitBtn5->setGeometry(190, 240, 96, 30);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm27::suitempBitBtn5Click);
    Mirror();
    ui::SetInitialTexts(this, 27);
}

// A row out of range gives null, and so does row 1 for a box.
QCheckBox* TForm27::RowBox(int row) const { return row >= 2 && row <= 6 ? boxes_[row] : nullptr; }
QPushButton* TForm27::RowButton(int row) const { return row >= 1 && row <= 6 ? buttons_[row] : nullptr; }

void TForm27::Mirror() {
    for (int r = 2; r <= 6; ++r) {
        // Signals are blocked so that setting a check does not run BoxClicked and feed the value
        // back into the rules.
        const QSignalBlocker block(boxes_[r]);
        boxes_[r]->setChecked(rules_.Checked(r));
    }
    for (int r = 1; r <= 6; ++r) buttons_[r]->setEnabled(rules_.ButtonEnabled(r));
}

void TForm27::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimizing. Only
    // shows the program requests reload the stored flags.
    if (!event->spontaneous()) FormShow();
}

void TForm27::FormShow() {
    const core::LinkFlags stored = core::ReadLinkFlags(platform::SettingsFile(App().SettingIniPath));
    rules_.Show(stored);
    Mirror();
}

void TForm27::BoxClicked(int row) {
    // Mirror then redraws every row and button from what the rules now hold.
    rules_.SetChecked(row, boxes_[row]->isChecked());
    Mirror();
}

void TForm27::suitempCheckBox1Click() { BoxClicked(2); }
void TForm27::suitempCheckBox2Click() { BoxClicked(3); }
void TForm27::suitempCheckBox3Click() { BoxClicked(4); }
void TForm27::suitempCheckBox4Click() { BoxClicked(5); }
void TForm27::CheckBox5Click() { BoxClicked(6); }

// The row is turned into a link number through LinkOfRow before that link's settings are asked
// for.
void TForm27::RowDialog(int row) { core::AskLinkSettings(LinkRoutingRules::LinkOfRow(row), this); }

void TForm27::suitempBitBtn1Click() { RowDialog(1); }
void TForm27::suitempBitBtn2Click() { RowDialog(2); }
void TForm27::suitempBitBtn3Click() { RowDialog(3); }
void TForm27::suitempBitBtn4Click() { RowDialog(4); }
void TForm27::suitempBitBtn7Click() { RowDialog(5); }
void TForm27::BitBtn8Click() { RowDialog(6); }

void TForm27::suitempBitBtn6Click() {
    {
        platform::SettingsFile ini(App().SettingIniPath);
        // Only links 2 to 5 have their port numbers written here, and the settings file's block
        // ends before any link opens.
        for (int link = 2; link <= 5; ++link) core::WriteComPortNo(ini, link, core::YbCommDevice(link).PortNo());
        core::WriteLinkFlags(ini, App().Links);
    }
    // Link 1 is always opened; links 2 to 5 are opened only when they have a nonzero port number.
    core::OpenLinkOrAsk(1, this);
    for (int link = 2; link <= 5; ++link)
        if (core::YbCommDevice(link).PortNo() != 0) core::OpenLinkOrAsk(link, this);
    if (Form1) {
        const platform::SerialLink& wall = core::YbCommDevice(1);
        const bool open = wall.Active();
        // texts[0] and texts[1] fill the first two status parts, and texts[2] goes to
        // SetWallLinkStatus together with the open state.
        const auto texts = core::WallLinkStatusTexts(App().Setting.Language, wall.PortNo(), wall.Baud(), open);
        Form1->SetStatusText(0, texts[0]);
        Form1->SetStatusText(1, texts[1]);
        Form1->SetWallLinkStatus(open, texts[2]);
    }
    close();
}

// Cancel writes nothing to the settings file and opens no link.
void TForm27::suitempBitBtn5Click() { close(); }
