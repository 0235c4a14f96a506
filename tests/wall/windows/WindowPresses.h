#pragma once
// Presses on the controls of one window and the frames they send on the wall
// link, for the window tests of this folder.

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Hex.h"
#include "tests/support/PtyPair.h"
#include "tests/support/windows/MainWindowTest.h"

namespace testsupport {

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
            expected.empty() ? wall.ReadUntilSilence(80) : wall.ReadCount(int(FromHex(expected).size()), 2000);
        EXPECT_EQ(Hex(sent), expected) << window->objectName().toStdString() << "." << p.control;
    }
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "") << "nothing more";
}

}  // namespace testsupport
