/*
 * Checks how the startup load turns a settings file into program state. It covers defaults for an
 * empty file, defaults that depend on the model, per-screen output maps, names read without regard
 * to case, the timer sections and the clamping of out-of-range values. Each test writes the file
 * text into a throwaway folder and reads it through IniFile, as the program does.
 */
#include "core/StartupSettings.h"

#include <QFile>
#include <gtest/gtest.h>

#include "platform/IniFile.h"
#include "tests/support/TestFolder.h"

namespace {

using core::AppState;

// Holds what one load produces: the program state and the five link settings read beside it.
struct Loaded {
    AppState state;
    std::array<core::ComSettings, 5> links;
};

// The file is written and closed by the end of the inner scope before IniFile opens it, so the
// reader sees the whole text. ExeDir is set first because defaults such as the image path are
// built from it.
Loaded Load(const QString& fileText) {
    testsupport::TestFolder folder;
    {
        QFile f(folder.SettingIniPath());
        f.open(QIODevice::WriteOnly);
        f.write(fileText.toUtf8());
    }
    Loaded l;
    l.state.ExeDir = folder.Path();
    platform::IniFile ini(folder.SettingIniPath());
    core::LoadStartupSettings(ini, l.state, l.links);
    core::LoadPopWindows(ini, l.state);
    return l;
}

// Returns the first n entries of an output map, the part a small wall uses.
std::vector<int> Head(const core::MatrixMap& map, int n) { return {map.begin(), map.begin() + n}; }

TEST(StartupSettings, EmptyFileGivesEveryDefault) {
    const Loaded l = Load("");
    const AppState& s = l.state;
    EXPECT_EQ(s.Setting.Language, 0);
    EXPECT_EQ(s.BoardSel, 5);
    EXPECT_EQ(s.Setting.Row, 3);
    EXPECT_EQ(s.Setting.Col, 3);
    EXPECT_EQ(l.links[0].PortNo, 1);
    EXPECT_EQ(l.links[0].Baud, 6);
    EXPECT_EQ(l.links[0].ByteSize, 8);
    EXPECT_EQ(l.links[0].InBufSize, 8192);
    // Only the first link gets port 1 by default; the others stay at 0.
    for (int n = 1; n < 5; ++n) EXPECT_EQ(l.links[n].PortNo, 0) << n;
    for (const core::MatrixConfig& m : s.Matrix) {
        EXPECT_EQ(m.Company, 0);
        EXPECT_EQ(m.ID, 1);
        EXPECT_EQ(m.InputMax, 4);
        EXPECT_EQ(m.DelayTime, 100);
    }
    EXPECT_EQ(s.Matrix_Use, 1);
    EXPECT_EQ(s.MatrixSwitchType, 1);
    EXPECT_EQ(s.Setting.bReadEn, 0);
    EXPECT_EQ(s.Setting.bManYou, 1);
    EXPECT_EQ(s.Setting.AutoPowerOn, 1);
    EXPECT_EQ(s.Setting.CmdForm, 0);
    EXPECT_EQ(s.Setting.MatrixToScreenTime, 200);
    EXPECT_EQ(s.CurrentPlan, 0);
    for (uint8_t saved : s.PlanSaved) EXPECT_EQ(saved, 0);
    EXPECT_FALSE(s.TimerSystemEnabled);
    EXPECT_FALSE(s.MatrixRollOnOff);
    EXPECT_EQ(s.WallColors[2][2], 16777215u);
    EXPECT_EQ(s.ListLeng, 0);
    EXPECT_EQ(s.AvOutputsPerScreen, 1);
    EXPECT_EQ(s.Setting.ImageFile, s.ExeDir + "/bmp/default.bmp");
    // Every screen is wired to the output of its own number.
    EXPECT_EQ(Head(s.MatrixOutputMap[core::MatrixVGA], 10), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
}

// Models 4, 8, 9, 11 and 12 read back by default, and 11 and 12 also take CmdForm 1. The last case
// shows that stored values win over the model's defaults.
TEST(StartupSettings, ModelDecidesReadBackAndLayoutDefaults) {
    struct Case {
        int model;
        const char* extra;
        int bReadEn;
        int cmdForm;
    } cases[] = {
        {5, "", 0, 0},  {4, "", 1, 0},  {8, "", 1, 0}, {9, "", 1, 0},
        {11, "", 1, 1}, {12, "", 1, 1}, {3, "", 0, 0}, {11, "[SETTING]\nCmdForm=2\nbReadEn=0\n", 0, 2},
    };
    for (const Case& c : cases) {
        const Loaded l = Load(QString("[System]\nBoardSel=%1\n").arg(c.model) + c.extra);
        EXPECT_EQ(l.state.Setting.bReadEn, c.bReadEn) << c.model;
        EXPECT_EQ(l.state.Setting.CmdForm, c.cmdForm) << c.model;
    }
}

// Model 9 gives each screen four AV entries and two DVI entries, all holding the screen's number.
// A 2 x 2 wall fills 16 AV entries, so entry 16 is 0, and a key ending in 5 or 3 overwrites only
// that entry.
TEST(StartupSettings, ModelNineReadsFourAvAndTwoDviEntriesPerScreen) {
    const Loaded l = Load(
        "[System]\nBoardSel=9\n[SETTING]\nRow=2\nCol=2\n"
        "[Matrix]\nMatrix_AV_OutputStr5=17\nMatrix_DVI_OutputStr3=23\nMatrix_VGA_OutputStr3=31\n");
    const AppState& s = l.state;
    EXPECT_EQ(s.AvOutputsPerScreen, 4);
    EXPECT_EQ(Head(s.MatrixOutputMap[core::MatrixAV], 17),
              (std::vector<int>{1, 1, 1, 1, 2, 17, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 0}));
    EXPECT_EQ(Head(s.MatrixOutputMap[core::MatrixDVI], 9), (std::vector<int>{1, 1, 2, 23, 3, 3, 4, 4, 0}));
    EXPECT_EQ(Head(s.MatrixOutputMap[core::MatrixVGA], 5), (std::vector<int>{1, 2, 3, 31, 0}));
}

// At 30 x 30, the 900 screens need 3600 AV and 1800 DVI entries, and the last entry of each holds
// 900.
TEST(StartupSettings, ModelNineMapsHoldTheLargestWall) {
    const Loaded l = Load("[System]\nBoardSel=9\n[SETTING]\nRow=30\nCol=30\n");
    EXPECT_EQ(l.state.MatrixOutputMap[core::MatrixAV][3599], 900);
    EXPECT_EQ(l.state.MatrixOutputMap[core::MatrixDVI][1799], 900);
}

TEST(StartupSettings, NamesIgnoreCase) {
    const Loaded l = Load("[setting]\nbegan=1\nROW=5\n[system]\nboardsel=7\n");
    EXPECT_TRUE(l.state.Setting.Began);
    EXPECT_EQ(l.state.Setting.Row, 5);
    EXPECT_EQ(l.state.BoardSel, 7);
}

// Sections 1 to 3 have bEnable 0, 2 or missing, so their wHour stays 0. Section 0 also shows the
// defaults taken by keys it leaves out.
TEST(StartupSettings, TimerSectionReadOnlyWhenEnabledIsExactlyOne) {
    const Loaded l = Load(
        "[NO.0]\nTimerSystem.bEnable=1\nTimerSystem.wHour=7\n"
        "[NO.1]\nTimerSystem.bEnable=0\nTimerSystem.wHour=8\n"
        "[NO.2]\nTimerSystem.bEnable=2\nTimerSystem.wHour=9\n"
        "[NO.3]\nTimerSystem.wHour=10\n"
        "[NO.4]\nTimerSystem.bEnable=1\nTimerSystem.wIndex=12\n");
    const auto& t = l.state.TimerSystem;
    EXPECT_EQ(t[0].bEnable, 1);
    EXPECT_EQ(t[0].wHour, 7);
    EXPECT_EQ(t[0].wIndex, 0);
    EXPECT_EQ(t[0].wYear, 2010);
    EXPECT_EQ(t[0].RepeatTimeSel, 3);
    EXPECT_EQ(t[0].ucCommand, 16);
    // An event's number is its slot, whatever the file says.
    EXPECT_EQ(t[4].wIndex, 4);
    for (int n : {1, 2, 3}) {
        EXPECT_EQ(t[n].bEnable, 0) << n;
        EXPECT_EQ(t[n].wHour, 0) << n;
    }
}

// Row and Col clamp to 1..30, the delays to 0..10000 and ListLeng to 1024. Unreadable numbers
// become 0, and an out-of-range plan or switch type falls back to its default.
TEST(StartupSettings, HostileValuesAreBroughtIntoRange) {
    const Loaded l = Load(
        "[SETTING]\nRow=0\nCol=99\nCmdDelayTime10Ms=-5\nPowerDelayTime10Ms=x\nMatrixToScreenTime=999999\n"
        "Language=abc\n[System]\nBoardSel=200\n[WallPopList]\nListLeng=5000\n[Wall]\nWall_Mode=40\n"
        "[Unit14]\nsuiRadioGroup1=7\n[Matrix]\nMatrix_AV_DelayTime=-100\nMatrix_VGA_DelayTime=20000\n");
    const AppState& s = l.state;
    EXPECT_EQ(s.Setting.Row, 1);
    EXPECT_EQ(s.Setting.Col, 30);
    EXPECT_EQ(s.Setting.CmdDelayTime10Ms, 0);
    EXPECT_EQ(s.Setting.PowerDelayTime10Ms, 0);
    EXPECT_EQ(s.Setting.MatrixToScreenTime, 10000);
    EXPECT_EQ(s.Setting.Language, 0);
    EXPECT_EQ(s.BoardSel, 200) << "kept as stored";
    EXPECT_EQ(s.ListLeng, 1024);
    EXPECT_EQ(s.CurrentPlan, 0);
    EXPECT_EQ(s.MatrixSwitchType, 1);
    EXPECT_EQ(s.Matrix[core::MatrixAV].DelayTime, 0);
    EXPECT_EQ(s.Matrix[core::MatrixVGA].DelayTime, 10000);
    // Byte-sized values keep their low eight bits: 268 is model 12.
    EXPECT_EQ(Load("[System]\nBoardSel=268\n").state.BoardSel, 12);
}

// Counts below 1, including 0 and -7, become 1, and counts above 1000 become 1000. A missing key
// keeps the default 4.
TEST(StartupSettings, InputCountsAreBroughtIntoOneToOneThousand) {
    const Loaded l = Load(
        "[Matrix]\nMatrix_AV_InputMax=0\nMatrix_VGA_InputMax=5000\nMatrix_DVI_InputMax=-7\nMatrix_YUV_InputMax=1000\n");
    const AppState& s = l.state;
    EXPECT_EQ(s.Matrix[core::MatrixAV].InputMax, 1);
    EXPECT_EQ(s.Matrix[core::MatrixVGA].InputMax, 1000);
    EXPECT_EQ(s.Matrix[core::MatrixDVI].InputMax, 1);
    EXPECT_EQ(s.Matrix[core::MatrixYUV].InputMax, 1000);
    EXPECT_EQ(Load("").state.Matrix[core::MatrixAV].InputMax, 4);
}

// Source 10 is valid and stays; 77, -3 and an unreadable value all become 12. Only the screen
// sources are loaded here, from keys set through the folder.
TEST(StartupSettings, ScreenSourcesOutsideTheSourcesCountAsNone) {
    testsupport::TestFolder folder;
    folder.SetKey("Unit1", "Source0", "10");
    folder.SetKey("Unit1", "Source1", "77");
    folder.SetKey("Unit1", "Source2", "-3");
    folder.SetKey("Unit1", "Source3", "junk");
    AppState s;
    platform::IniFile ini(folder.SettingIniPath());
    core::LoadScreenSources(ini, s);
    EXPECT_EQ(s.ScreenSource[0], 10);
    EXPECT_EQ(s.ScreenSource[1], 12);
    EXPECT_EQ(s.ScreenSource[2], 12);
    EXPECT_EQ(s.ScreenSource[3], 12);
}

}  // namespace
