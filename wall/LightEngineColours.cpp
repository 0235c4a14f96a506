/*
 * Maps a colour's position in the option group to its three command codes and to its row in
 * DlpColorValues. Any position outside 0 to 6 gives code 0 or slot -1.
 */
#include "wall/LightEngineColours.h"

#include <array>

#include "core/BoardParameters.h"

namespace wall {

namespace {

using namespace core::param;

// By option: white, red, green, blue, cyan, magenta, yellow.
constexpr std::array<std::array<uint8_t, 3>, kDlpColourCount> kCodes = {{
    {CmdDlpColorWx.Code, CmdDlpColorWy.Code, CmdDlpColorWg.Code},
    {CmdDlpColorRx.Code, CmdDlpColorRy.Code, CmdDlpColorRg.Code},
    {CmdDlpColorGx.Code, CmdDlpColorGy.Code, CmdDlpColorGg.Code},
    {CmdDlpColorBx.Code, CmdDlpColorBy.Code, CmdDlpColorBg.Code},
    {CmdDlpColorCx.Code, CmdDlpColorCy.Code, CmdDlpColorCg.Code},
    {CmdDlpColorMx.Code, CmdDlpColorMy.Code, CmdDlpColorMg.Code},
    {CmdDlpColorYx.Code, CmdDlpColorYy.Code, CmdDlpColorYg.Code},
}};
// White is option 0 but row 6. Every other colour moves down by one, so red, option 1, is row 0.
constexpr std::array<int, kDlpColourCount> kSlots = {6, 0, 1, 2, 3, 4, 5};

}  // namespace

uint8_t DlpColourCode(int option, int component) {
    // Component 0 is x, 1 is y and 2 is gain; option 1 with component 2 gives red's gain code.
    if (option < 0 || option >= kDlpColourCount || component < 0 || component > 2) return 0;
    return kCodes[option][component];
}

int DlpColourSlot(int option) { return option >= 0 && option < kDlpColourCount ? kSlots[option] : -1; }

}  // namespace wall
