#pragma once
// The board parameters of the picture pages: each one's command code, the
// name of its parameter-file line, the range of its bar, and the pages whose
// page read asks for it. The table's order is the parameter file's search
// order and, page by page, the order of the page read.

#include <cstdint>
#include <span>

#include "core/BoardFrame.h"

namespace core {

// Pages of the main window that a page read reads (their tab index).
enum ReadPage : int {
    kImagePage = 0,         // 图像处理
    kWindowPage = 1,        // 视窗处理
    kPipPage = 2,           // 画中画
    kSystemPage = 3,        // 系统
    kLightEnginePage = 5,   // 光机控制
    kRoamPage = 7,          // 漫游
    kAdjustPage = 8,        // 图像调整
};

// A bar (ButtonRead) or an option list (ButtonRead1).
enum class ParameterKind : uint8_t { Bar, List };

struct BoardParameter {
    uint8_t Code = 0;
    const char* FileName = nullptr;   // the name of its parameter-file line; none: no line
    ParameterKind Kind = ParameterKind::Bar;
    int Minimum = 0;                  // the bar's range; 0 for lists
    int Maximum = 0;
    uint16_t ReadPages = 0;           // bit p: page p's page read asks for it

    constexpr bool ReadOn(int page) const { return page >= 0 && page < 16 && ((ReadPages >> page) & 1u) != 0; }
};

constexpr uint16_t OnPage(int page) { return uint16_t(1u << page); }

constexpr BoardParameter BarParameter(uint8_t code, const char* name, int minimum, int maximum, uint16_t pages) {
    return {code, name, ParameterKind::Bar, minimum, maximum, pages};
}
constexpr BoardParameter ListParameter(uint8_t code, const char* name, uint16_t pages) {
    return {code, name, ParameterKind::List, 0, 0, pages};
}

namespace param {

constexpr uint16_t kImageAndAdjust = OnPage(kImagePage) | OnPage(kAdjustPage);
constexpr uint16_t kWindowAndAdjust = OnPage(kWindowPage) | OnPage(kAdjustPage);
constexpr uint16_t kPipAndRoam = OnPage(kPipPage) | OnPage(kRoamPage);
constexpr uint16_t kLightEngine = OnPage(kLightEnginePage);

// The names keep their historic spellings ("Vido", "Orientaion").
inline constexpr BoardParameter CmdVidoBrightness = BarParameter(0x41, "CmdVidoBrightness", 0, 100, kImageAndAdjust);
inline constexpr BoardParameter CmdVidoContrast = BarParameter(0x40, "CmdVidoContrast", 0, 100, kImageAndAdjust);
inline constexpr BoardParameter CmdVidoSharpness = BarParameter(0x44, "CmdVidoSharpness", 0, 100, kImageAndAdjust);
inline constexpr BoardParameter CmdVidoSaturation = BarParameter(0x42, "CmdVidoSaturation", 0, 100, kImageAndAdjust);
inline constexpr BoardParameter CmdVido3DNR = ListParameter(0x45, "CmdVido3DNR", OnPage(kImagePage));
inline constexpr BoardParameter CmdVidoHue = BarParameter(0x43, "CmdVidoHue", 0, 100, OnPage(kImagePage));
inline constexpr BoardParameter CmdHPosition = BarParameter(0x80, "CmdHPosition", 0, 100, kWindowAndAdjust);
inline constexpr BoardParameter CmdVPosition = BarParameter(0x81, "CmdVPosition", 0, 100, kWindowAndAdjust);
inline constexpr BoardParameter CmdRGBClock = BarParameter(0x52, "CmdRGBClock", 0, 100, kWindowAndAdjust);
inline constexpr BoardParameter CmdRGBPhase = BarParameter(0x53, "CmdRGBPhase", 0, 63, OnPage(kWindowPage));
inline constexpr BoardParameter CmdSysHscale = BarParameter(0x9B, "CmdSysHscale", 0, 100, OnPage(kWindowPage));
inline constexpr BoardParameter CmdSysVscale = BarParameter(0x9C, "CmdSysVscale", 0, 100, OnPage(kWindowPage));
inline constexpr BoardParameter CmdSysRedisplay = ListParameter(0x9A, "CmdSysRedisplay", OnPage(kWindowPage));
// Sub-window position and size (the 画中画 page's position bars start at 1).
inline constexpr BoardParameter CmdPIPHPos = BarParameter(0x65, "CmdPIPHPos", 0, 100, kPipAndRoam);
inline constexpr BoardParameter CmdPIPVPos = BarParameter(0x66, "CmdPIPVPos", 0, 100, kPipAndRoam);
inline constexpr BoardParameter CmdPIPHSize = BarParameter(0x67, "CmdPIPHSize", 0, 100, kPipAndRoam);
inline constexpr BoardParameter CmdPIPVSize = BarParameter(0x68, "CmdPIPVSize", 0, 100, kPipAndRoam);
inline constexpr BoardParameter CmdBackLight = BarParameter(0xB3, "CmdBackLight", 0, 254, OnPage(kSystemPage));
inline constexpr BoardParameter CmdFanRun = ListParameter(0xB4, "CmdFanRun", OnPage(kSystemPage));
inline constexpr BoardParameter CmdNosignalMode = ListParameter(0xBC, "CmdNosignalMode", OnPage(kSystemPage));
inline constexpr BoardParameter CmdImageOrientaionFLip = ListParameter(0x70, "CmdImageOrientaionFLip", kLightEngine);
// Light-engine colours: x, y and gain of white, red, green, blue, cyan,
// magenta and yellow.
inline constexpr BoardParameter CmdDlpColorWx = BarParameter(0xE2, "CmdDlpColorWx", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorRx = BarParameter(0xD0, "CmdDlpColorRx", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorGx = BarParameter(0xD3, "CmdDlpColorGx", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorBx = BarParameter(0xD6, "CmdDlpColorBx", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorCx = BarParameter(0xD9, "CmdDlpColorCx", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorMx = BarParameter(0xDC, "CmdDlpColorMx", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorYx = BarParameter(0xDF, "CmdDlpColorYx", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorWy = BarParameter(0xE3, "CmdDlpColorWy", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorRy = BarParameter(0xD1, "CmdDlpColorRy", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorGy = BarParameter(0xD4, "CmdDlpColorGy", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorBy = BarParameter(0xD7, "CmdDlpColorBy", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorCy = BarParameter(0xDA, "CmdDlpColorCy", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorMy = BarParameter(0xDD, "CmdDlpColorMy", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorYy = BarParameter(0xE0, "CmdDlpColorYy", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorWg = BarParameter(0xE4, "CmdDlpColorWg", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorRg = BarParameter(0xD2, "CmdDlpColorRg", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorGg = BarParameter(0xD5, "CmdDlpColorGg", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorBg = BarParameter(0xD8, "CmdDlpColorBg", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorCg = BarParameter(0xDB, "CmdDlpColorCg", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorMg = BarParameter(0xDE, "CmdDlpColorMg", 0, 100, kLightEngine);
inline constexpr BoardParameter CmdDlpColorYg = BarParameter(0xE1, "CmdDlpColorYg", 0, 100, kLightEngine);
// The roaming page reads the sub-window's source into a hidden list of
// "0".."255", then its position-and-size byte. That byte has no line:
// applying a file must never write it to another command.
inline constexpr BoardParameter CmdPIPSource = ListParameter(core::CmdPIPSource, "CmdPIPSource", OnPage(kRoamPage));
inline constexpr BoardParameter CmdPIPLayout = ListParameter(core::CmdPIPLayout, nullptr, OnPage(kRoamPage));
// Read by its own row only.
inline constexpr BoardParameter CmdDefogLevel = BarParameter(0xE5, nullptr, 0, 255, 0);

}  // namespace param

// Every parameter, in table order.
std::span<const BoardParameter> BoardParameters();

}  // namespace core
