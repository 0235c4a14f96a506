/*
 * Builds a window with one output list and two buttons. Confirming passes the list's index to
 * Form10's StoreCellOutput and closes; cancelling only closes.
 */
#include "windows/matrix/TForm19.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "matrix/OutputWiring.h"
#include "windows/matrix/TForm10.h"
#include "windows/rows/PageRows.h"
#include "windows/texts/WindowTextApplier.h"

TForm19* Form19 = nullptr;

TForm19::TForm19(QWidget* parent) : platform::Form("Form19", parent) {
    resize(300, 150);
    Label1 = MakeLabel(this, "Label1", {}, QRect(24, 16, 250, 20));
    ComboBox1 = MakeList(this, "ComboBox1", QRect(24, 44, 250, 24));
    {
        // Blocked while filling and resetting, so setup fires no change signal.
        const QSignalBlocker block(ComboBox1);
        QStringList items = matrix::OutputChoiceList(matrix::kOutputChoices);
        items[0].clear();   // its text comes from the window's text table
        ComboBox1->addItems(items);
        ComboBox1->setCurrentIndex(-1);
    }
    BitBtn1 = MakeButton(this, "BitBtn1", {}, QRect(40, 96, 100, 30));
    BitBtn2 = MakeButton(this, "BitBtn2", {}, QRect(160, 96, 100, 30));
    connect(BitBtn1, &QPushButton::clicked, this, &TForm19::suitempBitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm19::suitempBitBtn2Click);
    // Called last, so every widget it names already exists.
    ui::SetInitialTexts(this, 19);
}

// Never chosen: -1, which the switch treats as not wired like 0.
void TForm19::suitempBitBtn1Click() {
    // Without Form10 the choice is dropped, but the window still closes.
    if (Form10) Form10->StoreCellOutput(ComboBox1->currentIndex());
    close();
}

void TForm19::suitempBitBtn2Click() { close(); }
