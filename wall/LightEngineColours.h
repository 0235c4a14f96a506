#pragma once
// The light engine's colour commands: for each colour of the option group
// "基色调整" (白 红 绿 蓝 青 紫 黄) the codes of x, y and gain, and the slot
// of DlpColorValues (red, green, blue, cyan, magenta, yellow, white) that
// remembers them.

#include <cstdint>

#include "core/BoardParameters.h"

namespace wall {

constexpr int kDlpColourCount = 7;       // options, white first
enum DlpComponent { DlpX = 0, DlpY = 1, DlpGain = 2 };

// Code of a component of the colour at option position 0..6; 0 outside.
uint8_t DlpColourCode(int option, int component);
// The DlpColorValues row of the colour at option position 0..6; -1 outside.
int DlpColourSlot(int option);

// The projection direction list's command.
constexpr uint8_t CmdImageOrientaionFLip = core::param::CmdImageOrientaionFLip.Code;

}  // namespace wall
