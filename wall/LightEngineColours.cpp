#include "wall/LightEngineColours.h"

#include <array>

namespace wall {

namespace {

// By option: white, red, green, blue, cyan, magenta, yellow.
constexpr std::array<std::array<uint8_t, 3>, kDlpColourCount> kCodes = {{
    {0xE2, 0xE3, 0xE4},
    {0xD0, 0xD1, 0xD2},
    {0xD3, 0xD4, 0xD5},
    {0xD6, 0xD7, 0xD8},
    {0xD9, 0xDA, 0xDB},
    {0xDC, 0xDD, 0xDE},
    {0xDF, 0xE0, 0xE1},
}};
constexpr std::array<int, kDlpColourCount> kSlots = {6, 0, 1, 2, 3, 4, 5};

}  // namespace

uint8_t DlpColourCode(int option, int component) {
    if (option < 0 || option >= kDlpColourCount || component < 0 || component > 2) return 0;
    return kCodes[option][component];
}

int DlpColourSlot(int option) { return option >= 0 && option < kDlpColourCount ? kSlots[option] : -1; }

}  // namespace wall
