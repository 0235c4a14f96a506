/*
 * Dialog for choosing how many rows and columns the wall has, using two drop-downs that each hold
 * 1 to core::kMaxRows. The constructor preselects the counts stored in the shared app state.
 * Clicking the button stores the chosen counts back into that state and lays out the main window's
 * grid again. It then writes the counts to the settings file, reloads wall colours and screen
 * sources from it, rewrites the cells and closes the dialog.
 */
#include "windows/wall/TForm4.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "core/AppState.h"
#include "core/StartupSettings.h"
#include "platform/SettingsFile.h"
#include "windows/main/TForm1.h"
#include "windows/texts/WindowTextApplier.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* parent) : platform::Form("Form4", parent) {
    resize(260, 150);
    // Label2 names the rows and Label1 the columns, as the language keys do.
    auto* rowsLabel = new QLabel(this);
    rowsLabel->setObjectName("Label2");
    rowsLabel->setGeometry(16, 16, 100, 22);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setGeometry(130, 16, 100, 22);
    auto* colsLabel = new QLabel(this);
    colsLabel->setObjectName("Label1");
    colsLabel->setGeometry(16, 48, 100, 22);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->setGeometry(130, 48, 100, 22);
    // Both lists are filled the same way, so index i holds the value i+1: index 2 means 3.
    for (int n = 1; n <= core::kMaxRows; ++n) {
        ComboBox1->addItem(QString::number(n));
        ComboBox2->addItem(QString::number(n));
    }
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(80, 96, 100, 28);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm4::suitempBitBtn1Click);

    const core::AppState& s = core::App();
    // A stored Row of 3 selects index 2.
    ComboBox1->setCurrentIndex(s.Setting.Row - 1);
    ComboBox2->setCurrentIndex(s.Setting.Col - 1);
    ui::SetInitialTexts(this, 4);
}

void TForm4::suitempBitBtn1Click() {
    core::AppState& s = core::App();
    s.Setting.Row = ComboBox1->currentIndex() + 1;
    s.Setting.Col = ComboBox2->currentIndex() + 1;
    if (Form1) Form1->LayoutWallGrid();
    {
        platform::SettingsFile ini(s.SettingIniPath);
        ini.WriteInteger("SETTING", "Row", s.Setting.Row);
        ini.WriteInteger("SETTING", "Col", s.Setting.Col);
        core::LoadWallColors(ini, s);
        core::LoadScreenSources(ini, s);
    }
    // Cells are rewritten only after the colours and sources have been reloaded.
    if (Form1) Form1->RewriteCells();
    close();
}
