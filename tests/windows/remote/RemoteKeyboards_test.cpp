/*
 * Checks the two on-screen remote keyboards through the whole program: each button click must send
 * one seven-byte frame on the wall link whose sixth byte is the key's code. The newer keyboard
 * looks up the code at each press, taking the model-3 code when App().BoardSel is 3 and the other
 * code otherwise. The older keyboard has a single code per key. Reads of exactly seven bytes keep
 * presses apart, and the closing silence checks show that no key sent more.
 */
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "tests/support/Hex.h"
#include "tests/support/windows/WallWindowTest.h"
#include "wall/RemoteKeys.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"
#include "windows/remote/TForm23.h"
#include "windows/remote/TForm38.h"

namespace {

using testsupport::Control;
using testsupport::Hex;

class RemoteKeyboards : public testsupport::WallWindowTest {
protected:
    std::string Press(const QObject* window, const char* name) {
        Control<QPushButton>(window, name)->click();
        return Hex(wall.ReadCount(7));
    }
    // %02X gives the two upper-case hex digits that Hex uses: code 0x19 gives "FB B0 11 11 20 19
    // AE".
    static std::string Frame(int code) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "FB B0 11 11 20 %02X AE", code);
        return buf;
    }
};

TEST_F(RemoteKeyboards, EveryKeySendsItsModelsCode) {
    for (int model : {3, 5, 0}) {
        core::App().BoardSel = uint8_t(model);
        for (const wall::ModelRemoteKey& k : wall::ModelRemoteKeys()) {
            EXPECT_EQ(Press(Form38, k.name), Frame(model == 3 ? k.model3 : k.other)) << k.name << " model " << model;
            EXPECT_EQ(Control<QPushButton>(Form38, k.name)->text(), QString::fromUtf8(k.caption));
        }
    }
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

// BoardSel changes between presses without reopening the window. btnDisplay sends 0F under model 5
// and 0E after ChangeBoardSel(3).
TEST_F(RemoteKeyboards, TheModelIsReadAtEachPress) {
    Form1->N21->trigger();
    ASSERT_TRUE(Form38->isVisible());
    core::App().BoardSel = 5;
    EXPECT_EQ(Press(Form38, "btnOk"), "FB B0 11 11 20 19 AE");
    EXPECT_EQ(Press(Form38, "btnDisplay"), "FB B0 11 11 20 0F AE");
    Form1->ChangeBoardSel(3);
    EXPECT_EQ(Press(Form38, "btnDisplay"), "FB B0 11 11 20 0E AE");
    EXPECT_EQ(Press(Form38, "btn0"), "FB B0 11 11 20 0F AE");
    Form38->hide();
}

// Showing both windows must still leave 6 of the 35 keys and 4 of the 25 keys hidden.
TEST_F(RemoteKeyboards, HiddenKeysAreNeverShown) {
    Form38->show();
    Form23->show();
    int hidden38 = 0, hidden23 = 0;
    for (QPushButton* b : Form38->Keys) hidden38 += b->isVisible() ? 0 : 1;
    for (QPushButton* b : Form23->Keys) hidden23 += b->isVisible() ? 0 : 1;
    EXPECT_EQ(Form38->Keys.size(), 35u);
    EXPECT_EQ(hidden38, 6);
    EXPECT_FALSE(Control<QPushButton>(Form38, "btnDVI")->isVisible());
    EXPECT_EQ(Form23->Keys.size(), 25u);
    EXPECT_EQ(hidden23, 4);
    EXPECT_FALSE(Control<QPushButton>(Form23, "BitBtn24")->isVisible());
    Form38->hide();
    Form23->hide();
}

TEST_F(RemoteKeyboards, OlderKeyboardHasOneCodePerKey) {
    for (int model : {3, 5}) {
        core::App().BoardSel = uint8_t(model);
        for (const wall::RemoteKey& k : wall::OlderRemoteKeys())
            EXPECT_EQ(Press(Form23, k.name), Frame(k.code)) << k.name << " model " << model;
    }
    EXPECT_EQ(Control<QPushButton>(Form23, "BitBtn16")->text(), "7");
    EXPECT_EQ(Hex(wall.ReadUntilSilence(80)), "");
}

}  // namespace
