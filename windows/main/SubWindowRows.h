#pragma once
// The sub-window rows of the pages 画中画 and 漫游: position and size bars,
// the 画中画 page's one-shot buttons, and the roaming page's size, position
// and sub-source lists with their read buttons. On 画中画 a position write
// or step locks the matching size write (and the other way round) until a
// read of that row succeeds; the roaming page's 垂直位置 steps share that.

#include <QObject>
#include <array>
#include <cstdint>

#include "windows/main/PageRowTables.h"

class QLineEdit;
class QWidget;
class QPushButton;
class QScrollBar;
class TForm1;

// The four sub-window rows of the roaming page (水平位置, 垂直位置, 水平尺寸,
// 垂直尺寸 with commands 0x65..0x68 in this order); the roaming window's
// fine-tune rows carry the same names.
const std::array<BarRowDef, 4>& RoamBarRowDefs();

class SubWindowRows : public QObject {
    Q_OBJECT
public:
    explicit SubWindowRows(TForm1& form);

    // "-"/"+" (value 0/1) and "写" of a 画中画 row, command 0x65..0x68.
    void PipStep(uint8_t command, uint8_t value);
    void PipWrite(uint8_t command);
    void PipRead(uint8_t command);

    void suiButton91Click();   // reads the position-and-size byte
    void suiButton92Click();   // reads the sub-window source

private:
    // A 画中画 row's bar, edit and write button, and the write it locks.
    struct PipControls {
        QScrollBar* bar = nullptr;
        QLineEdit* edit = nullptr;
        QPushButton* write = nullptr;
        QPushButton* partnerWrite = nullptr;
    };
    PipControls ControlsOf(uint8_t command) const;
    void BuildPipPage();
    void BuildRoamPage();
    // Matrix input lists and the buttons of the roaming page.
    void BuildPanel(QWidget* page);

    TForm1& form_;
};
