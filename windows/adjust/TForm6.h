#pragma once
// The colour-difference window: six white-balance rows and a palette whose
// cells tint the selected screens.

#include <QColor>
#include <vector>

#include "windows/adjust/AdjustmentWindow.h"

class QFrame;
class QLabel;

class TForm6 : public AdjustmentWindow {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    QGroupBox* GroupBox2 = nullptr;   // 调色板
    QFrame* Panel7 = nullptr;
    QLabel* lbClor = nullptr;
    std::vector<QFrame*> PaletteShapes;
    QColor PaletteSavedColour;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaletteMouseDown(QFrame* cell, int tag);
    void PaletteMouseUp(QFrame* cell);
    void PaletteMouseMove(int tag);
};

extern TForm6* Form6;
