#pragma once
// The program's shared state: one process-wide object, read and changed in
// place by the windows, loaded at start from "Setting.ini".

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace core {

// Largest legal wall, and the per-screen table sizes it needs.
constexpr int kMaxRows = 30;
constexpr int kMaxCols = 30;
constexpr int kMaxScreens = kMaxRows * kMaxCols;      // 900
constexpr int kMapEntries = 4 * kMaxScreens;          // model 9: four AV entries per screen
constexpr int kPlanCount = 16;                        // PlanCount
constexpr int kTimerCount = 50;
constexpr int kPopWindowCount = 1024;
constexpr int kMaxDelay = 10000;
constexpr int kMaxMatrixInputs = 1000;              // inputs of one matrix

// Signal types of the external matrices, in the order of every per-type table.
enum MatrixSignalType { MatrixAV = 0, MatrixVGA = 1, MatrixDVI = 2, MatrixYUV = 3 };
constexpr int kMatrixTypes = 4;

// SignalSource of a wall board.
enum SignalSource : uint8_t {
    SrcVGA = 0, SrcRGB = 1, SrcAV = 2, SrcAV2 = 3, SrcAV3 = 4, SrcAV4 = 5, SrcAV5 = 6,
    SrcSVideo = 7, SrcYPbPr = 8, SrcYPbPr2 = 9, SrcDVI = 10, SrcHDMI = 11, SrcNone = 12
};

// Values of section "SETTING".
struct AppSetting {
    int Language = 0;
    int CmdDelayTime10Ms = 0;
    int MatrixToScreenTime = 200;
    int SwitchOrder = 0;
    bool bAutoAutoAdjEn = false;
    bool Began = false;
    int PowerDelayTime10Ms = 0;
    uint8_t AutoPowerOn = 1;
    uint8_t bLogin = 0;
    int Pifu = 0;
    int Row = 3;
    int Col = 3;
    QString ImageFile;
    uint8_t bReadEn = 0;
    uint8_t bManYou = 1;
    int CmdForm = 0;
    QString Caption;
};

// MatrixConfig of one signal type; Company is the MatrixCompany (protocol code).
struct MatrixConfig {
    int Company = 0;
    int Type = 0;       // size model (AV and VGA only)
    int ID = 1;         // device address
    int InputMax = 4;
    int DelayTime = 100;  // ms after each command to this matrix
};

struct TimerEntry {
    uint16_t bEnable = 0;
    uint16_t wIndex = 0;
    uint16_t wYear = 0;
    uint16_t wMonth = 0;
    uint16_t wDayOfWeek = 0;
    uint16_t wDay = 0;
    uint16_t wHour = 0;
    uint16_t wMinute = 0;
    uint16_t wSecond = 0;
    int8_t RepeatTimeSel = 0;
    uint8_t ucWallStartH = 0;
    uint8_t ucWallStartL = 0;
    uint8_t ucWallEndH = 0;
    uint8_t ucWallEndL = 0;
    uint8_t ucCommand = 0;
    uint8_t ucCommandParameter = 0;
};

// One sub-window (pop window) record (wall/PopWindows.h): a window's
// (PopStart..PopEnd) or a screen's (PopStart == PopEnd, the screen's code).
// A screen's record names the window that covered it last, its covering
// window, by that window's start and end in PopCoorS/PopCoorE; a window's
// record names itself there.
struct PopWindowEntry {
    bool Enable = false;
    uint8_t PopStart = 0;
    uint8_t PopEnd = 0;
    int IntPIPHPos = 0;
    int IntPIPVPos = 0;
    int IntPIPHSize = 0;
    int IntPIPVSize = 0;
    uint8_t PopCoorS = 0;
    uint8_t PopCoorE = 0;
};

// Routing flags of section "YbCommDevice".
struct LinkFlags {
    int MatrixUseComOnly = 0;
    int AVMatrixUseComOnly = 0;
    int VGAMatrixUseComOnly = 0;
    int DVIMatrixUseComOnly = 0;
    int YUVMatrixUseComOnly = 0;
};

using MatrixMap = std::array<int, kMapEntries>;

struct AppState {
    AppState();

    AppSetting Setting;
    uint8_t BoardSel = 5;
    int AccessLevel = 0;
    // Logins, in memory only: the user login succeeded; failed
    // advanced-functions logins of this run.
    bool UserLoginPassed = false;
    int LoginFailCount = 0;

    LinkFlags Links;
    std::array<MatrixConfig, kMatrixTypes> Matrix{};
    int Matrix_Use = 1;
    uint8_t MatrixSwitchType = 1;
    std::array<MatrixMap, kMatrixTypes> MatrixOutputMap{};
    std::array<MatrixMap, kMatrixTypes> MatrixInputMap{};
    int AvOutputsPerScreen = 1;
    uint8_t InputListsBuilt = 0;
    int SelectedSource = SrcNone;
    uint8_t RoamInputControl = 0;
    uint8_t CurPopStart = 0;
    uint8_t CurPopEnd = 0;
    // The input-control window's roaming confirm re-sends the roaming
    // window's position and size after the source command.
    uint8_t RoamResendGeometry = 0;
    // SignalSource of the sub-window (sub-source list of the roaming page).
    int PipSource = SrcNone;

    std::array<uint8_t, kMaxScreens> ScreenSource{};

    uint8_t CurrentPlan = 0;
    std::array<uint8_t, kPlanCount> PlanSaved{};

    bool TimerSystemEnabled = false;
    std::array<TimerEntry, kTimerCount> TimerSystem{};
    // Edge triggers of the timed events, in memory only: 1 while an event
    // waits for its moment, 0 once it has fired.
    std::array<uint8_t, kTimerCount> TimerArmed{};
    // The second an event last fired (TimerSecondStamp), so that it is not
    // re-armed within that second; 0 = never.
    std::array<int64_t, kTimerCount> TimerFiredSecond{};

    bool MatrixRollOnOff = false;

    int WallCustomColors = 0;
    // Colours (0x00BBGGRR) by [column][row], for every cell of the largest wall.
    std::array<std::array<uint32_t, kMaxRows>, kMaxCols> WallColors{};

    // The sub-window (pop window) records and how many are in use: what
    // they hold, how they are looked up and which go when the table is
    // short of room, in wall/PopWindows.h.
    int ListLeng = 0;
    std::array<PopWindowEntry, kPopWindowCount> PopWindows{};

    bool SerialMonitorOn = false;
    bool SerialMonitorText = true;

    // Read-back.
    int LastReadValue = -1;
    uint8_t LastReadOk = 0;
    uint8_t StopRead = 0;

    // Light-engine colours: 7 colours (R G B C M Y W) by x, y, gain.
    std::array<std::array<int, 3>, 7> DlpColorValues{};
    int FreezeToggle = 0;

    QString SettingIniPath;
    QString ExeDir;

    // The main window's creation and first activation run their bodies once.
    bool FormCreateDone = false;
    bool FormActivateDone = false;
};

// The one instance.
AppState& App();

// Screen index of a cell: row * columns + column.
inline int ScreenIndex(int row, int col, int cols) { return row * cols + col; }

}  // namespace core
