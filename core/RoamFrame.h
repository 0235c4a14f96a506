#pragma once
// The roaming frame of the wall boards: where a sub-window stands in its
// area and how large it is, as percentages. Pure builders.

#include <QByteArray>
#include <cstdint>

namespace core {

enum RoamSub : uint8_t { RoamMove = 0x70, RoamSize = 0x71 };

// F0 B3 S E sub p1 p2 A0; with nibbles (CmdForm 2) F0 B3 Sr Sc Er Ec sub p1 p2 A0,
// the rows and columns of the two ScreenCodes counted from 1. The low byte
// of p1 and p2 is sent.
QByteArray RoamFrame(uint8_t start, uint8_t end, uint8_t sub, int p1, int p2, bool nibbles = false);

// A rectangle in its area (the preview grid), in pixels.
struct RoamRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct RoamPercent {
    int x = 0;
    int y = 0;
};

// Move: left x 100 div (area width - width), top likewise. A denominator of
// 0 or less gives 0 for that percentage.
RoamPercent RoamMovePercent(const RoamRect& r, int areaWidth, int areaHeight);
// Size: width x 100 div (area width - left), height likewise; same rule.
RoamPercent RoamSizePercent(const RoamRect& r, int areaWidth, int areaHeight);

}  // namespace core
