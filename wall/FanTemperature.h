#pragma once
// The fan temperatures of the boards: the fan-on temperature must lie at
// least FanTempMinGap degrees above the fan-off one before either is written.

#include <QString>
#include <cstdint>

namespace wall {

// Codes shared with light-engine colour registers of other models; here
// the fan-on and fan-off temperatures.
enum : uint8_t {
    CmdDlpColorRy = 0xD1,
    CmdDlpColorRg = 0xD2,
};

constexpr int FanTempMinGap = 10;

enum class FanGap {
    Ok,
    Empty,         // an edit holds no number
    OffAboveOn,    // fan off above fan on
    TooSmall,      // closer than FanTempMinGap
};

// The check of the two edits' texts (digits only; others are skipped).
FanGap CheckFanGap(const QString& fanOnText, const QString& fanOffText);

// The message for an edit left empty, by Language.
QString EmptyTemperatureMessage(int language);

}  // namespace wall
