#pragma once
// Wall colours: custom colours for the selected cells of the wall grid.

#include "platform/windows/Form.h"

class QCheckBox;
namespace platform {
class ColorGrid;
}

class TForm30 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm30(QWidget* parent = nullptr);

    QCheckBox* CheckBox1 = nullptr;
    platform::ColorGrid* CColorGrid1 = nullptr;

public slots:
    void suitempCheckBox1Click();
    void CColorGrid1MouseDown();
    void CColorGrid1Change();

private:
    void PaintSelection();
};

extern TForm30* Form30;
