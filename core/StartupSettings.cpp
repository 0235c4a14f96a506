/*
 * Fills AppState and the five link settings from the settings file at startup, clamping or
 * replacing each value that would leave its range. LoadStartupSettings reads Row, Col and BoardSel
 * before LoadOutputMaps and LoadWallColors, which depend on them, and bounds ListLeng, which
 * LoadPopWindows loops over later; LoadScreenSources also needs Row and Col.
 */
#include "core/StartupSettings.h"

#include <algorithm>

#include "platform/IniFile.h"

namespace core {

namespace {

// Keeps the low 8 bits: 300 becomes 44, and -1 becomes 255.
uint8_t Byte(int v) { return uint8_t(v & 0xFF); }

// Key stems, indexed by the same type number that indexes s.Matrix and MatrixOutputMap.
const char* const kTypeKey[kMatrixTypes] = {"AV", "VGA", "DVI", "YUV"};

void LoadMatrixConfig(const platform::IniFile& ini, AppState& s) {
    // AV and VGA carry a size model; DVI and YPbPr do not.
    for (int t : {MatrixAV, MatrixVGA, MatrixDVI, MatrixYUV}) {
        const QString name = kTypeKey[t];
        MatrixConfig& m = s.Matrix[t];
        m.Company = ini.ReadInteger("Matrix", name + "_Company", 0);
        // Only AV and VGA read a Type; the others keep whatever m.Type held before.
        if (t == MatrixAV || t == MatrixVGA) m.Type = ini.ReadInteger("Matrix", name + "_Type", 0);
        m.ID = ini.ReadInteger("Matrix", name + "_ID", 1);
        // Count and delay keys carry a "Matrix_" prefix, as in Matrix_VGA_InputMax, while Company,
        // Type and ID use the bare stem, as in VGA_ID.
        m.InputMax = ClampInputMax(ini.ReadInteger("Matrix", "Matrix_" + name + "_InputMax", 4));
        m.DelayTime = ClampDelay(ini.ReadInteger("Matrix", "Matrix_" + name + "_DelayTime", 100));
    }
}

void LoadOutputMaps(const platform::IniFile& ini, AppState& s) {
    const int screens = s.Setting.Row * s.Setting.Col;
    const bool model9 = s.BoardSel == 9;
    s.AvOutputsPerScreen = model9 ? 4 : 1;
    for (int t = 0; t < kMatrixTypes; ++t) {
        // Only model 9 maps several outputs per screen: 4 for AV, 2 for DVI, 1 for the other
        // types. With e = perScreen * k + j, a 3 by 3 model-9 wall reads AV entries 0..35, and
        // each entry of screen k defaults to k + 1.
        const int perScreen = !model9 ? 1 : t == MatrixAV ? 4 : t == MatrixDVI ? 2 : 1;
        for (int k = 0; k < screens; ++k)
            for (int j = 0; j < perScreen; ++j) {
                const int e = perScreen * k + j;
                s.MatrixOutputMap[t][e] = ini.ReadInteger("Matrix", OutputMapKey(t, e), k + 1);
            }
    }
}

void LoadTimers(const platform::IniFile& ini, AppState& s) {
    for (int n = 0; n < kTimerCount; ++n) {
        const QString sec = QString("NO.%1").arg(n);
        auto get = [&](const char* field, int def) { return ini.ReadInteger(sec, QString("TimerSystem.") + field, def); };
        // A slot whose bEnable is not exactly 1 is skipped and keeps what TimerSystem[n] held
        // before.
        if (get("bEnable", 0) != 1) continue;
        TimerEntry& e = s.TimerSystem[n];
        e.bEnable = uint16_t(get("bEnable", 0));
        // The slot number, whatever the file says: the window's delete finds
        // the event by the number its line shows.
        e.wIndex = uint16_t(n);
        e.wYear = uint16_t(get("wYear", 2010));
        e.wMonth = uint16_t(get("wMonth", 1));
        e.wDay = uint16_t(get("wDay", 1));
        e.wDayOfWeek = uint16_t(get("wDayOfWeek", 0));
        e.wHour = uint16_t(get("wHour", 0));
        e.wMinute = uint16_t(get("wMinute", 0));
        e.wSecond = uint16_t(get("wSecond", 0));
        e.RepeatTimeSel = int8_t(get("RepeatTimeSel", 3));
        e.ucWallStartH = Byte(get("ucWallStartH", 1));
        e.ucWallStartL = Byte(get("ucWallStartL", 1));
        e.ucWallEndH = Byte(get("ucWallEndH", 1));
        e.ucWallEndL = Byte(get("ucWallEndL", 1));
        e.ucCommand = Byte(get("ucCommand", 16));
        e.ucCommandParameter = Byte(get("ucCommandParameter", 1));
    }
}

}  // namespace

// Rows and columns both clamp to 1..kMaxRows.
int ClampWallSize(int n) { return std::clamp(n, 1, kMaxRows); }
int ClampDelay(int ms) { return std::clamp(ms, 0, kMaxDelay); }
int ClampInputMax(int count) { return std::clamp(count, 1, kMaxMatrixInputs); }

// The type stem and the entry number, with nothing between them: AV entry 12 gives
// Matrix_AV_OutputStr12.
QString OutputMapKey(int type, int entry) {
    return QString("Matrix_%1_OutputStr").arg(kTypeKey[type]) + QString::number(entry);
}

void LoadStartupSettings(const platform::IniFile& ini, AppState& s, std::array<ComSettings, 5>& links) {
    AppSetting& a = s.Setting;
    a.Language = ini.ReadInteger("SETTING", "Language", kLanguageDefault);
    // Delays clamp to 0..kMaxDelay, so a negative value becomes 0.
    a.CmdDelayTime10Ms = ClampDelay(ini.ReadInteger("SETTING", "CmdDelayTime10Ms", 0));
    a.MatrixToScreenTime = ClampDelay(ini.ReadInteger("SETTING", "MatrixToScreenTime", 200));
    a.SwitchOrder = ini.ReadInteger("SETTING", "SwitchOrder", 0);
    a.bAutoAutoAdjEn = ini.ReadBool("SETTING", "bAutoAutoAdjEn", false);
    a.Began = ini.ReadBool("SETTING", "Began", false);
    a.PowerDelayTime10Ms = ClampDelay(ini.ReadInteger("SETTING", "PowerDelayTime10Ms", 0));
    a.AutoPowerOn = Byte(ini.ReadInteger("SETTING", "AutoPowerOn", 1));
    a.bLogin = Byte(ini.ReadInteger("SETTING", "bLogin", 0));
    a.Pifu = ini.ReadInteger("SETTING", "Pifu", 0);
    const int switchType = ini.ReadInteger("Unit14", "suiRadioGroup1", 1);
    // A switch type outside 0..2 falls back to 1, the same as its default.
    s.MatrixSwitchType = uint8_t(switchType >= 0 && switchType <= 2 ? switchType : 1);
    a.Row = ClampWallSize(ini.ReadInteger("SETTING", "Row", 3));
    a.Col = ClampWallSize(ini.ReadInteger("SETTING", "Col", 3));
    a.ImageFile = ini.ReadString("SETTING", "ImageFile", s.ExeDir + "/bmp/default.bmp");

    // Link n goes to links[n - 1], so links 1..5 fill slots 0..4.
    for (int n = 1; n <= 5; ++n) links[n - 1] = ReadComSettings(ini, n);

    s.Links = ReadLinkFlags(ini);

    LoadMatrixConfig(ini, s);

    s.TimerSystemEnabled = ini.ReadBool("TimerSystem", "Enable", false);
    s.MatrixRollOnOff = ini.ReadBool("MatrixRoll", "OnOff", kMatrixRollOnOffDefault);
    // Only the low byte of BoardSel is kept; it must be read before bReadEn, CmdForm and
    // LoadOutputMaps, which all depend on it.
    s.BoardSel = Byte(ini.ReadInteger("System", "BoardSel", 5));
    // Models 4, 8, 9, 11 and 12 default to reading enabled; models 11 and 12 also default CmdForm
    // to 1.
    const bool readDefault = s.BoardSel == 4 || s.BoardSel == 8 || s.BoardSel == 9 || s.BoardSel == 11 ||
                             s.BoardSel == 12;
    a.bReadEn = Byte(ini.ReadInteger("SETTING", "bReadEn", readDefault ? 1 : 0));
    a.bManYou = Byte(ini.ReadInteger("SETTING", "bManYou", 1));
    a.CmdForm = ini.ReadInteger("SETTING", "CmdForm", s.BoardSel == 11 || s.BoardSel == 12 ? 1 : 0);

    LoadOutputMaps(ini, s);

    const uint8_t plan = Byte(ini.ReadInteger("Wall", "Wall_Mode", 0));
    // A plan number at or above kPlanCount falls back to plan 0.
    s.CurrentPlan = plan < kPlanCount ? plan : 0;
    for (int i = 0; i < kPlanCount; ++i)
        s.PlanSaved[i] = Byte(ini.ReadInteger("Wall", QString("Wall_Mode%1_En").arg(i), 0));
    s.Matrix_Use = ini.ReadInteger("Matrix", "Matrix_Use", 1);

    LoadTimers(ini, s);

    s.WallCustomColors = ini.ReadInteger("Wall", "WallCustomColors", 0);
    // The colours are read after Row and Col are set, and whatever WallCustomColors holds.
    LoadWallColors(ini, s);

    // Bounded here so that LoadPopWindows, run later, loops over at most kListLengMax entries.
    s.ListLeng = std::clamp(ini.ReadInteger("WallPopList", "ListLeng", kListLengDefault), kListLengMin, kListLengMax);
}

void LoadPopWindows(const platform::IniFile& ini, AppState& s) {
    // The keys are the index joined to the field name, as in 3PopStart.
    for (int i = 0; i < s.ListLeng; ++i) {
        PopWindowEntry& p = s.PopWindows[i];
        const QString n = QString::number(i);
        p.Enable = ini.ReadBool("WallPop", n + "Enable", false);
        p.PopStart = Byte(ini.ReadInteger("WallPop", n + "PopStart", 0));
        p.PopEnd = Byte(ini.ReadInteger("WallPop", n + "PopEnd", 0));
        p.IntPIPHPos = ini.ReadInteger("WallPop", n + "IntPIPHPos", 0);
        p.IntPIPVPos = ini.ReadInteger("WallPop", n + "IntPIPVPos", 0);
        p.IntPIPHSize = ini.ReadInteger("WallPop", n + "IntPIPHSize", 0);
        p.IntPIPVSize = ini.ReadInteger("WallPop", n + "IntPIPVSize", 0);
        p.PopCoorS = Byte(ini.ReadInteger("WallPop", n + "PopCoorS", 0));
        p.PopCoorE = Byte(ini.ReadInteger("WallPop", n + "PopCoorE", 0));
    }
}

// Column before row: column 2, row 1 gives H2V1.
QString WallColorKey(int col, int row) { return QString("H%1V%2").arg(col).arg(row); }

void LoadWallColors(const platform::IniFile& ini, AppState& s) {
    for (int c = 0; c < s.Setting.Col; ++c)
        for (int r = 0; r < s.Setting.Row; ++r)
            s.WallColors[c][r] = uint32_t(ini.ReadInteger("WallColor", WallColorKey(c, r), 16777215));
}

void LoadScreenSources(const platform::IniFile& ini, AppState& s) {
    const int screens = s.Setting.Row * s.Setting.Col;
    // One key per screen index k, from Source0 to Source(Row * Col - 1).
    for (int k = 0; k < screens; ++k) {
        const int source = ini.ReadInteger("Unit1", QString("Source%1").arg(k), SrcNone);
        // Any value outside 0..SrcNone, negative ones included, becomes SrcNone before it is
        // narrowed to a byte.
        s.ScreenSource[k] = uint8_t(source >= 0 && source <= SrcNone ? source : SrcNone);
    }
}

}  // namespace core
