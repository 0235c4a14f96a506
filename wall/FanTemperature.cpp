/*
 * Checks the fan-on and fan-off texts before either is written. Both must hold a number, and fan
 * on must exceed fan off by at least FanTempMinGap. Also gives the empty-value message by
 * language.
 */
#include "wall/FanTemperature.h"

#include "core/DecimalDigits.h"

namespace wall {

FanGap CheckFanGap(const QString& fanOnText, const QString& fanOffText) {
    const core::DigitsNumber on = core::ReadDigits(fanOnText);
    const core::DigitsNumber off = core::ReadDigits(fanOffText);
    if (!on.Any || !off.Any) return FanGap::Empty;
    // On 45 and off 40 gives a gap of 5, below 10, so TooSmall. On 40 and off 45 gives -5, so
    // OffAboveOn.
    const int64_t gap = int64_t(on.Value) - int64_t(off.Value);
    if (gap < 0) return FanGap::OffAboveOn;
    if (gap < FanTempMinGap) return FanGap::TooSmall;
    return FanGap::Ok;
}

QString EmptyTemperatureMessage(int language) {
    // Language 0 gives the Chinese text; any other value gives English.
    return language == 0 ? QStringLiteral("温度值不能为空,请重新设置!")
                         : QStringLiteral("Temperature value is empty, please set it again!");
}

}  // namespace wall
