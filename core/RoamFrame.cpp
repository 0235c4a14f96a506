/*
 * Builds the roaming frame byte by byte and turns a rectangle's place in its area into the move
 * and size percentages it carries.
 */
#include "core/RoamFrame.h"

namespace core {

namespace {

// Widened to 64 bits before multiplying; left 30 in an area 200 wide with width 80 gives 30 * 100
// / 120 = 25.
int Percent(int part, int whole) { return whole > 0 ? int(int64_t(part) * 100 / whole) : 0; }

}  // namespace

QByteArray RoamFrame(uint8_t start, uint8_t end, uint8_t sub, int p1, int p2, bool nibbles) {
    QByteArray f;
    f.append(char(0xF0)).append(char(0xB3));
    // Each ScreenCode is split into its high and low four bits, one byte each.
    if (nibbles)
        f.append(char(start >> 4)).append(char(start & 0x0F)).append(char(end >> 4)).append(char(end & 0x0F));
    else
        f.append(char(start)).append(char(end));
    f.append(char(sub)).append(char(p1 & 0xFF)).append(char(p2 & 0xFF)).append(char(0xA0));
    return f;
}

RoamPercent RoamMovePercent(const RoamRect& r, int areaWidth, int areaHeight) {
    return {Percent(r.left, areaWidth - r.width), Percent(r.top, areaHeight - r.height)};
}

RoamPercent RoamSizePercent(const RoamRect& r, int areaWidth, int areaHeight) {
    return {Percent(r.width, areaWidth - r.left), Percent(r.height, areaHeight - r.top)};
}

}  // namespace core
