#pragma once
// The boards' plan frames: a write frame (B1) to the whole wall with the
// command CA (recall plan n) or C9 (save as plan n), n = p + 1, in the layout
// of CmdForm: FB B1 11 FF C n AE, FB B1 11 FF C n 00 AE (1), or
// FB B1 01 01 FF FF C n AE (2).

#include <QByteArray>
#include <cstdint>

namespace plans {

constexpr uint8_t kCmdPlanRecall = 0xCA;
constexpr uint8_t kCmdPlanSave = 0xC9;

// The frame for plan p (0 .. 15).
QByteArray BoardPlanFrame(int cmdForm, uint8_t command, int plan);

}  // namespace plans
