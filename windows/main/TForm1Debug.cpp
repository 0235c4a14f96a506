// The main window's debug page: a key pad for the selected screens, the
// boards' LVDS standard, and frames typed as hexadecimal digits.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/AppState.h"
#include "core/BoardCommands.h"
#include "core/FreeSendFrame.h"
#include "core/Links.h"
#include "platform/Seams.h"
#include "windows/main/TForm1.h"

namespace {

// Command byte for the key pad; ButtonIncDec gets it with the key's index, 0 to 7.
constexpr uint8_t CmdKeyPad = 0x21;
constexpr uint8_t CmdLvdsStandard = 0xDA;

// Creates a named button at a fixed place, 60 by 26 unless given; the parent widget owns it.
QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, int x, int y, int w = 60,
                       int h = 26) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(x, y, w, h);
    return b;
}

}  // namespace

void TForm1::BuildDebugPage() {
    // Panels must hold at least seven entries; the seventh is the debug page's frame.
    QFrame* page = Panels[6];   // Panel56

    Panel18 = new QFrame(page);
    Panel18->setObjectName("Panel18");
    Panel18->setGeometry(8, 8, 220, 148);
    Panel18->setFrameShape(QFrame::StyledPanel);
    // Each row pairs the member that receives the button with its handler, so one loop creates,
    // places and connects all nine keys in a three-column grid.
    struct Key {
        QPushButton** button;
        const char* name;
        int x, y;
        void (TForm1::*slot)();
    } const keys[] = {
        {&BitBtn66, "BitBtn66", 8, 8, &TForm1::BitBtn66Click},
        {&BitBtn67, "BitBtn67", 152, 8, &TForm1::BitBtn67Click},
        {&BitBtn62, "BitBtn62", 80, 40, &TForm1::BitBtn62Click},
        {&BitBtn63, "BitBtn63", 8, 72, &TForm1::BitBtn63Click},
        {&BitBtn68, "BitBtn68", 80, 72, &TForm1::BitBtn68Click},
        {&BitBtn65, "BitBtn65", 152, 72, &TForm1::BitBtn65Click},
        {&BitBtn64, "BitBtn64", 80, 104, &TForm1::BitBtn64Click},
        {&BitBtn69, "BitBtn69", 8, 104, &TForm1::BitBtn69Click},
        {&BitBtn71, "BitBtn71", 152, 104, &TForm1::BitBtn71Click},
    };
    for (const Key& k : keys) {
        *k.button = AddButton(Panel18, k.name, QString(), k.x, k.y);
        connect(*k.button, &QPushButton::clicked, this, k.slot);
    }

    auto* lvds = new QGroupBox("LVDS信号标准", page);
    lvds->setGeometry(236, 8, 150, 64);
    // Both buttons sit in the LVDS group box, which is not kept in a member.
    suiButton134 = AddButton(lvds, "suiButton134", "JEIDA", 8, 24);
    suiButton135 = AddButton(lvds, "suiButton135", "VESA", 80, 24);
    connect(suiButton134, &QPushButton::clicked, this, &TForm1::suiButton134Click);
    connect(suiButton135, &QPushButton::clicked, this, &TForm1::suiButton135Click);

    ComboBox1 = new QComboBox(page);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    // Typing never adds entries by itself; BitBtn61Click decides what joins the list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItem("F5 B0 11 FF 40 01 AE");
    ComboBox1->setGeometry(236, 88, 300, 24);
    BitBtn61 = AddButton(page, "BitBtn61", {}, 544, 87);
    connect(BitBtn61, &QPushButton::clicked, this, &TForm1::BitBtn61Click);

    // Repeated sending was never wired: kept hidden.
    auto* repeat = new QCheckBox("连续发送", page);
    repeat->setGeometry(236, 124, 90, 22);
    repeat->hide();
    auto* delayLabel = new QLabel("延时时间    ", page);
    delayLabel->setGeometry(330, 124, 70, 22);
    delayLabel->hide();
    Edit2 = new QLineEdit(page);
    Edit2->setObjectName("Edit2");
    Edit2->setGeometry(400, 124, 60, 22);
    Edit2->hide();
    auto* msLabel = new QLabel("ms   ", page);
    msLabel->setGeometry(464, 124, 40, 22);
    msLabel->hide();
}

// Key indices follow the command's order, not the pad layout: the top-left key sends 0, the
// top-right 1.
void TForm1::BitBtn66Click() { core::ButtonIncDec(CmdKeyPad, 0); }
void TForm1::BitBtn67Click() { core::ButtonIncDec(CmdKeyPad, 1); }
void TForm1::BitBtn68Click() { core::ButtonIncDec(CmdKeyPad, 2); }
void TForm1::BitBtn69Click() { core::ButtonIncDec(CmdKeyPad, 3); }
void TForm1::BitBtn62Click() { core::ButtonIncDec(CmdKeyPad, 4); }
void TForm1::BitBtn64Click() { core::ButtonIncDec(CmdKeyPad, 5); }
void TForm1::BitBtn63Click() { core::ButtonIncDec(CmdKeyPad, 6); }
void TForm1::BitBtn65Click() { core::ButtonIncDec(CmdKeyPad, 7); }

// JEIDA sends 0 and VESA sends 1 with the LVDS standard command.
void TForm1::suiButton134Click() { core::ButtonIncDec(CmdLvdsStandard, 0); }
void TForm1::suiButton135Click() { core::ButtonIncDec(CmdLvdsStandard, 1); }

void TForm1::BitBtn61Click() {
    // A text that differs from the chosen entry joins the history; the first
    // entry is chosen and the typed text stays in the edit.
    const QString text = ComboBox1->currentText();
    const int index = ComboBox1->currentIndex();
    // With no chosen entry the index is -1 and the comparison is against an empty text, so an
    // empty edit is never added.
    const QString selected = index >= 0 ? ComboBox1->itemText(index) : QString();
    if (text != selected) {
        ComboBox1->addItem(text);
        // Choosing entry 0 replaces the edit text, so the typed text is written back right after;
        // it was appended at the end of the list.
        ComboBox1->setCurrentIndex(0);
        ComboBox1->setEditText(text);
    }

    // Parses the text just restored, which is the one the operator typed or chose.
    const core::FreeSendFrame frame = core::ParseFreeSendText(ComboBox1->currentText());
    if (frame.NoDigits) {
        // This message is always Chinese; only the too-long one follows the language setting.
        platform::messages().Show(QStringLiteral("命令不能为空!"), QStringLiteral("命令提示信息框"),
                                  platform::MsgButtons::Ok, platform::MsgIcon::Information);
        return;
    }
    if (frame.TooLong) {
        // Language 0 picks the Chinese texts; any other value picks the English ones.
        const bool chinese = core::App().Setting.Language == 0;
        platform::messages().Show(
            chinese ? QStringLiteral("命令太长: 最多%1个字节!").arg(core::kFreeSendMaxBytes)
                    : QStringLiteral("The command is too long: at most %1 bytes!").arg(core::kFreeSendMaxBytes),
            chinese ? QStringLiteral("命令提示信息框") : QStringLiteral("Command prompt message box"),
            platform::MsgButtons::Ok, platform::MsgIcon::Information);
        return;
    }
    // Reached only when the text has digits and fits the maximum length; the bytes go out on link
    // 1.
    core::SendOnLink(1, frame.Bytes);
}
