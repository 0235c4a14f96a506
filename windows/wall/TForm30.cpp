/*
 * Applies custom colours to the wall grid. The check box turns custom colours on or off: it
 * enables the colour grid, stores the switch in the settings and repaints Form1's grid. Pressing
 * or changing the colour grid paints the main selection with its foreground colour, stores that
 * and repaints.
 */
#include "windows/wall/TForm30.h"

#include <QCheckBox>

#include "core/AppState.h"
#include "platform/SettingsFile.h"
#include "platform/windows/ColorGrid.h"
#include "wall/WallColors.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"
#include "windows/texts/WindowTextApplier.h"

TForm30* Form30 = nullptr;

namespace {

void RepaintWallGrid() {
    // Repaints only the viewport, and does nothing without Form1 or its grid.
    if (Form1 && Form1->StringGrid1) Form1->StringGrid1->viewport()->update();
}

}  // namespace

TForm30::TForm30(QWidget* parent) : platform::Form("Form30", parent) {
    resize(180, 200);
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(16, 8, 150, 22);
    CColorGrid1 = new platform::ColorGrid(this);
    CColorGrid1->setObjectName("CColorGrid1");
    CColorGrid1->setGeometry(16, 40, 128, 128);
    CColorGrid1->setEnabled(false);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm30::suitempCheckBox1Click);
    connect(CColorGrid1, &platform::ColorGrid::MouseDown, this, &TForm30::CColorGrid1MouseDown);
    connect(CColorGrid1, &platform::ColorGrid::Changed, this, &TForm30::CColorGrid1Change);
    // toggled fires only on a change from unchecked. So a stored flag runs the handler, which
    // enables the colour grid and writes the setting. With no stored flag, the grid stays
    // disabled.
    CheckBox1->setChecked(core::App().WallCustomColors != 0);
    ui::SetInitialTexts(this, 30);
}

void TForm30::suitempCheckBox1Click() {
    core::AppState& s = core::App();
    const bool on = CheckBox1->isChecked();
    CColorGrid1->setEnabled(on);
    platform::SettingsFile ini(s.SettingIniPath);
    wall::SetCustomColors(ini, s, on);
    RepaintWallGrid();
}

void TForm30::CColorGrid1MouseDown() { PaintSelection(); }
void TForm30::CColorGrid1Change() { PaintSelection(); }

void TForm30::PaintSelection() {
    if (!Form1) return;
    core::AppState& s = core::App();
    {
        platform::SettingsFile ini(s.SettingIniPath);
        // The selection is passed with the grid's column and row counts and the chosen colour.
        // This block closes the settings file before the repaint.
        wall::PaintSelection(ini, s, Form1->Selection(), Form1->StringGrid1->columnCount(),
                             Form1->StringGrid1->rowCount(), CColorGrid1->ForegroundColor());
    }
    RepaintWallGrid();
}
