#pragma once
// The sub-window rows of the pages 画中画 and 漫游: position and size bars,
// the 画中画 page's one-shot buttons, and the roaming page's size, position
// and sub-source lists with their read buttons. On 画中画 a position write
// or step locks the matching size write (and the other way round) until a
// read of that row succeeds; the roaming page's 垂直位置 steps share that.

#include <QObject>
#include <cstdint>

class QLineEdit;
class QPushButton;
class QScrollBar;
class TForm1;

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

    TForm1& form_;
};
