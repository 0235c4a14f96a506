#pragma once
// The page 光机控制: the projection direction and, for the colour chosen in
// "基色调整", its x, y and gain rows. The page remembers the last value
// written or read of every colour in DlpColorValues.

#include <QObject>
#include <array>

#include "windows/rows/PageRows.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class TForm1;

class LightEnginePage : public QObject {
    Q_OBJECT
public:
    explicit LightEnginePage(TForm1& form);

    // The chosen colour's position in the option group (0 白 .. 6 黄).
    int ChosenColour() const;
    // Shows the remembered values of the colour at option position option.
    void ColourChosen(int option);

    QGroupBox* GroupBox1 = nullptr;
    std::array<QRadioButton*, 7> RadioButtons{};   // suiRadioButton1..7
    QButtonGroup* Colours = nullptr;
    std::array<PageRow, 3> ColourRows;              // x, y, gain

private:
    void ConnectColourRow(int component);

    TForm1& form_;
};
