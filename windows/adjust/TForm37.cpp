/*
 * Builds the colour-correction palette window: a group box holding a fixed-size panel, a refresh
 * button and three labels. Each click of refresh lays one more set of palette cells on the panel,
 * with this window as their event filter. The filter turns a mouse press on any cell into the red,
 * green and blue numbers of its display colour.
 */
#include "windows/adjust/TForm37.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "wall/ColourPalette.h"
#include "windows/adjust/PaletteShapes.h"
#include "windows/rows/PageRows.h"

TForm37* Form37 = nullptr;

namespace {

constexpr int kPanelWidth = 953;
constexpr int kPanelHeight = 265;

}  // namespace

TForm37::TForm37(QWidget* parent) : platform::Form("Form37", "色差修正", parent) {
    GroupBox1 =
        MakeGroupBox(this, "GroupBox1", QStringLiteral("调色板"), QRect(8, 8, kPanelWidth + 16, kPanelHeight + 28));
    Panel1 = new QFrame(GroupBox1);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(8, 18, kPanelWidth, kPanelHeight);
    // The button and labels sit 8 pixels below the group box.
    const int y = GroupBox1->geometry().bottom() + 8;
    suiButton2 = MakeButton(this, "suiButton2", QStringLiteral("刷新"), QRect(8, y, 80, 26));
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Label1"), QRect(100, y + 4, 60, 18));
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Label2"), QRect(170, y + 4, 60, 18));
    Label3 = MakeLabel(this, "Label3", QStringLiteral("Label3"), QRect(240, y + 4, 60, 18));
    connect(suiButton2, &QPushButton::clicked, this, &TForm37::suiButton2Click);
    resize(kPanelWidth + 32, y + 34);
}

void TForm37::suiButton2Click() {
    // Earlier layers stay in place; widgets created later sit above their older siblings, so
    // presses reach the newest layer.
    const std::vector<QFrame*> layer = CreatePaletteShapes(Panel1, this);
    Shapes.insert(Shapes.end(), layer.begin(), layer.end());
}

bool TForm37::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const std::optional<wall::PaletteCell> at = wall::PaletteCellOfTag(PaletteShapeTag(watched));
        if (at) {
            const wall::PaletteRgb c = wall::PaletteDisplayColour(at->row, at->column);
            Label1->setText(QString::number(c.red));
            Label2->setText(QString::number(c.green));
            Label3->setText(QString::number(c.blue));
            // The press is consumed only for palette cells; other objects and events go on to the
            // base filter.
            return true;
        }
    }
    return platform::Form::eventFilter(watched, event);
}
