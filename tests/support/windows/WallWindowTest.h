#pragma once
// The window tests of this folder: the program on a 5 x 5 wall with the
// top-left screen selected, and presses on the controls of one window
// compared with the frames they send on the wall link.

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppState.h"
#include "tests/support/Hex.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedWallBoard.h"
#include "tests/support/windows/MainWindowTest.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"

namespace testsupport {

class WallWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        folder.SetKey("SETTING", "Row", "5");
        folder.SetKey("SETTING", "Col", "5");
        BeforeStart();
        Start();
        Form1->StringGrid1->SetSelection({0, 0, 0, 0});
    }
    // Settings keys a test needs at start-up.
    virtual void BeforeStart() {}
    // Reads answered by a simulated board: each poll waits until the line
    // rests, 40 polls a read.
    void AnsweredReads() {
        RealPollWaits();
        core::App().Setting.CmdDelayTime10Ms = 40;
    }
};

// The command byte of every read request the board saw (7-byte layout).
inline std::vector<std::string> RequestedCommands(const SimulatedWallBoard& board) {
    std::vector<std::string> out;
    for (const QByteArray& r : board.Requests()) out.push_back(Hex(r.mid(4, 1)));
    return out;
}

// Press a button, or choose an item of a list; preset first sets a bar's
// position or a list's item from code.
struct Press {
    const char* control;
    const char* frame;   // "" when nothing is sent
    const char* preset = nullptr;
    int value = 0;       // the preset's value, or the item a list is given
};

inline void RunPresses(PtyPair& wall, const QObject* window, const std::vector<Press>& presses) {
    for (const Press& p : presses) {
        if (p.preset) {
            QObject* preset = Control<QObject>(window, p.preset);
            if (auto* bar = qobject_cast<QScrollBar*>(preset)) bar->setValue(p.value);
            if (auto* list = qobject_cast<QComboBox*>(preset)) list->setCurrentIndex(p.value);
        }
        QObject* control = Control<QObject>(window, p.control);
        if (auto* list = qobject_cast<QComboBox*>(control))
            Choose(list, p.value);
        else if (auto* button = qobject_cast<QPushButton*>(control))
            button->click();
        const std::string expected = p.frame;
        const QByteArray sent =
            expected.empty() ? wall.ReadUntilSilence(80) : wall.ReadCount(int(FromHex(expected).size()));
        EXPECT_EQ(Hex(sent), expected) << window->objectName().toStdString() << "." << p.control;
    }
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "") << "nothing more";
}

}  // namespace testsupport
