/*
 * Extends the adjustment window with six white-balance rows in a group box and a palette panel
 * below it. The palette cells report their mouse events to this window's filter. A press greys the
 * cell and writes that cell's RGB write values to the selected screens, and the release restores
 * the colour saved at the press. Moving over a cell shows its write values in lbClor.
 */
#include "windows/adjust/TForm6.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "core/BoardCommands.h"
#include "wall/ColourPalette.h"
#include "windows/adjust/PaletteShapes.h"
#include "windows/texts/WindowTextApplier.h"

TForm6* Form6 = nullptr;

namespace {

AdjustmentLayout Layout() {
    AdjustmentLayout l;
    l.rows = {
        {{nullptr, "Label1", "BitBtn1", "BitBtn2", "suiEdit1", "suiScrollBar1", "suiButton2", "suiButton1"}, 0x86, 255},
        {{nullptr, "Label2", "BitBtn3", "BitBtn4", "suiEdit2", "suiScrollBar2", "suiButton4", "suiButton3"}, 0x87, 255},
        {{nullptr, "Label3", "BitBtn5", "BitBtn6", "suiEdit3", "suiScrollBar3", "suiButton6", "suiButton5"}, 0x88, 255},
        {{nullptr, "Label6", "BitBtn7", "BitBtn8", "suiEdit6", "suiScrollBar6", "suiButton12", "suiButton11"}, 0x89, 255},
        {{nullptr, "Label5", "BitBtn9", "BitBtn10", "suiEdit5", "suiScrollBar5", "suiButton10", "suiButton9"}, 0x8A, 255},
        {{nullptr, "Label4", "BitBtn11", "BitBtn12", "suiEdit4", "suiScrollBar4", "suiButton8", "suiButton7"}, 0x8B, 255},
    };
    // The group name makes the base constructor create RowGroup, which this constructor then
    // dereferences.
    l.groupName = "GroupBox1";
    return l;
}

constexpr int kPanelWidth = 953;
constexpr int kPanelHeight = 265;

}  // namespace

TForm6::TForm6(QWidget* parent) : AdjustmentWindow("Form6", Layout(), parent) {
    // The palette group starts 8 pixels below the rows' group box.
    const int top = RowGroup->geometry().bottom() + 8;
    GroupBox2 =
        MakeGroupBox(this, "GroupBox2", QString(), QRect(8, top, kPanelWidth + 16, kPanelHeight + 48));
    Panel7 = new QFrame(GroupBox2);
    Panel7->setObjectName("Panel7");
    Panel7->setGeometry(8, 18, kPanelWidth, kPanelHeight);
    lbClor = new QLabel(QStringLiteral("00000"), GroupBox2);
    lbClor->setObjectName("lbClor");
    lbClor->setGeometry(8, kPanelHeight + 24, 200, 18);
    // Panel7 must already have its geometry, since each cell's rect is computed from the panel's
    // size.
    PaletteShapes = CreatePaletteShapes(Panel7, this);
    // The width never shrinks below what the base constructor gave the rows.
    resize(std::max(width(), GroupBox2->geometry().right() + 9), GroupBox2->geometry().bottom() + 9);
    ui::SetInitialTexts(this, 6);
}

bool TForm6::eventFilter(QObject* watched, QEvent* event) {
    const int tag = PaletteShapeTag(watched);
    // PaletteShapeTag gives a non-negative tag only for QFrames, which is what the cast below
    // depends on.
    if (tag >= 0) {
        auto* cell = static_cast<QFrame*>(watched);
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                PaletteMouseDown(cell, tag);
                return true;
            case QEvent::MouseButtonRelease:
                PaletteMouseUp(cell);
                return true;
            case QEvent::MouseMove:
                PaletteMouseMove(tag);
                return true;
            default:
                break;
        }
    }
    // Other events on cells, and all events on other objects, go on to the base filter.
    return AdjustmentWindow::eventFilter(watched, event);
}

void TForm6::PaletteMouseDown(QFrame* cell, int tag) {
    const std::optional<wall::PaletteCell> at = wall::PaletteCellOfTag(tag);
    if (!at) return;
    // One saved colour is shared by all cells, so a release repaints the released cell with the
    // colour of the last cell pressed.
    PaletteSavedColour = PaletteShapeColour(cell);
    PaintPaletteShape(cell, QColor(0x80, 0x80, 0x80));
    const wall::PaletteRgb rgb = wall::PaletteWriteValues(at->row, at->column);
    // Sends PaletteWriteValues, which are computed apart from the display colour the cell is
    // painted with.
    core::ButtonWriteRGB(rgb.red, rgb.green, rgb.blue);
}

void TForm6::PaletteMouseUp(QFrame* cell) {
    // Before the first press the saved colour is invalid, and a release leaves the cell unchanged.
    if (PaletteSavedColour.isValid()) PaintPaletteShape(cell, PaletteSavedColour);
}

void TForm6::PaletteMouseMove(int tag) {
    const std::optional<wall::PaletteCell> at = wall::PaletteCellOfTag(tag);
    if (at) lbClor->setText(wall::PaletteHoverText(wall::PaletteWriteValues(at->row, at->column)));
}
