/*
 * Sets up the board address window. An address panel has two buttons that send a horizontal or
 * vertical address frame on link 1. A second panel lies over it and is shown only when BoardSel is
 * 3, for boards with random ID codes. Showing the window with that model sends the Enter ID
 * command with the wall's rows and columns, and FormClose sends Leave. The code panel renews a
 * board's code from the number in MaskEdit1, or gives the board with that code a row and column.
 */
#include "windows/boards/TForm28.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "core/AppState.h"
#include "core/BoardAddressing.h"
#include "core/BoardCommands.h"
#include "core/DecimalDigits.h"
#include "core/Links.h"
#include "platform/Seams.h"
#include "windows/wall/TForm4.h"
#include "windows/texts/WindowTextApplier.h"

TForm28* Form28 = nullptr;

using core::App;

namespace {

QComboBox* AddressList(QWidget* parent, const char* name, int x, int y) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    // Items are 1..30, so the index is the shown address minus one: "7" is index 6.
    for (int n = 1; n <= 30; ++n) list->addItem(QString::number(n));
    list->setGeometry(x, y, 80, 22);
    return list;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(x, y, 80, 22);
    return label;
}

}  // namespace

TForm28::TForm28(QWidget* parent) : platform::Form("Form28", parent) {
    resize(300, 150);
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, 0, 300, 150);
    AddLabel(Panel1, "Label1", {}, 16, 24);
    suiComboBox2 = AddressList(Panel1, "suiComboBox2", 100, 24);
    suiButton1 = new QPushButton(Panel1);
    suiButton1->setObjectName("suiButton1");
    suiButton1->setGeometry(196, 22, 80, 26);
    AddLabel(Panel1, "Label2", {}, 16, 72);
    suiComboBox1 = AddressList(Panel1, "suiComboBox1", 100, 72);
    suiButton2 = new QPushButton(Panel1);
    suiButton2->setObjectName("suiButton2");
    suiButton2->setGeometry(196, 70, 80, 26);
    connect(suiButton1, &QPushButton::clicked, this, &TForm28::suiButton1Click);
    connect(suiButton2, &QPushButton::clicked, this, &TForm28::suiButton2Click);

    // The panel covers Panel1 exactly and fills its background, so when shown it hides the address
    // rows.
    pl_dunra = new QFrame(this);
    pl_dunra->setObjectName("pl_dunra");
    pl_dunra->setGeometry(0, 0, 300, 150);
    pl_dunra->setAutoFillBackground(true);
    AddLabel(pl_dunra, "Label3", "随机码   ", 16, 12);
    MaskEdit1 = new QLineEdit(pl_dunra);
    MaskEdit1->setObjectName("MaskEdit1");
    // The mask admits digits only, at most five.
    MaskEdit1->setInputMask("00000");
    MaskEdit1->setGeometry(100, 12, 80, 22);
    suiButton3 = new QPushButton("生成随机码", pl_dunra);
    suiButton3->setObjectName("suiButton3");
    suiButton3->setGeometry(196, 10, 90, 26);
    AddLabel(pl_dunra, "Label4", "水平地址", 16, 48);
    suiComboBox3 = AddressList(pl_dunra, "suiComboBox3", 100, 48);
    AddLabel(pl_dunra, "Label5", "垂直地址", 16, 80);
    suiComboBox4 = AddressList(pl_dunra, "suiComboBox4", 100, 80);
    suiButton4 = new QPushButton("设置", pl_dunra);
    suiButton4->setObjectName("suiButton4");
    suiButton4->setGeometry(196, 78, 90, 26);
    pl_dunra->hide();
    connect(MaskEdit1, &QLineEdit::textChanged, this, &TForm28::MaskEdit1Change);
    connect(suiButton3, &QPushButton::clicked, this, &TForm28::suiButton3Click);
    connect(suiButton4, &QPushButton::clicked, this, &TForm28::suiButton4Click);
    ui::SetInitialTexts(this, 28);
}

void TForm28::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    // Shows that come from the window system skip FormShow, so only a show by the program sends
    // Enter again.
    if (!event->spontaneous()) FormShow();
}

void TForm28::FormShow() {
    // Any other board model hides the code panel and sends nothing.
    if (App().BoardSel != 3) {
        pl_dunra->hide();
        return;
    }
    pl_dunra->show();
    // The wall size as the wall size window's lists show it.
    const int rows = Form4 ? Form4->ComboBox1->currentIndex() + 1 : App().Setting.Row;
    const int cols = Form4 ? Form4->ComboBox2->currentIndex() + 1 : App().Setting.Col;
    core::ButtonWriteDunraIDSet(0, core::Enter, 0, 0, uint8_t(rows), uint8_t(cols));
}

void TForm28::FormClose() { core::ButtonWriteDunraIDSet(0, core::Leave, 0, 0, 0, 0); }

void TForm28::suiButton1Click() {
    // Sends the list index itself: choosing "1" sends 0.
    core::SendOnLink(1, core::AddressFrame(App().Setting.CmdForm, core::CmdHAddress, suiComboBox2->currentIndex()));
}

void TForm28::suiButton2Click() {
    core::SendOnLink(1, core::AddressFrame(App().Setting.CmdForm, core::CmdVAddress, suiComboBox1->currentIndex()));
}

void TForm28::MaskEdit1Change() {
    // With no digits RandomCode keeps its old value; a number above 99999 beeps but is still
    // stored.
    const core::DigitsNumber n = core::ReadDigits(MaskEdit1->text(), uint32_t(INT32_MAX));
    if (!n.Any) return;
    if (n.Value > 99999) platform::beeper().Beep();
    RandomCode = int(n.Value);
}

// Sends whatever RandomCode holds, 0 if nothing has been typed yet.
void TForm28::suiButton3Click() { core::ButtonWriteDunraIDSet(uint32_t(RandomCode), core::NewCode, 0, 0, 0, 0); }

void TForm28::suiButton4Click() {
    // Unlike the address buttons this sends index + 1, so choosing "1" sends 1.
    core::ButtonWriteDunraIDSet(uint32_t(RandomCode), core::SetPosition, uint8_t(suiComboBox3->currentIndex() + 1),
                                uint8_t(suiComboBox4->currentIndex() + 1), 0, 0);
}
