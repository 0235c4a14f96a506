#include "core/BoardParameters.h"

#include <array>

namespace core {

namespace {

// The parameter file's names in its order; the position-and-size byte after
// the source, as the roaming page reads them; the defog level last.
constexpr std::array kParameters = {
    param::CmdVidoBrightness, param::CmdVidoContrast, param::CmdVidoSharpness, param::CmdVidoSaturation,
    param::CmdVido3DNR, param::CmdVidoHue, param::CmdHPosition, param::CmdVPosition, param::CmdRGBClock,
    param::CmdRGBPhase, param::CmdSysHscale, param::CmdSysVscale, param::CmdSysRedisplay, param::CmdPIPHPos,
    param::CmdPIPVPos, param::CmdPIPHSize, param::CmdPIPVSize, param::CmdBackLight, param::CmdFanRun,
    param::CmdNosignalMode, param::CmdImageOrientaionFLip, param::CmdDlpColorWx, param::CmdDlpColorRx,
    param::CmdDlpColorGx, param::CmdDlpColorBx, param::CmdDlpColorCx, param::CmdDlpColorMx, param::CmdDlpColorYx,
    param::CmdDlpColorWy, param::CmdDlpColorRy, param::CmdDlpColorGy, param::CmdDlpColorBy, param::CmdDlpColorCy,
    param::CmdDlpColorMy, param::CmdDlpColorYy, param::CmdDlpColorWg, param::CmdDlpColorRg, param::CmdDlpColorGg,
    param::CmdDlpColorBg, param::CmdDlpColorCg, param::CmdDlpColorMg, param::CmdDlpColorYg, param::CmdPIPSource,
    param::CmdPIPLayout, param::CmdDefogLevel,
};

}  // namespace

std::span<const BoardParameter> BoardParameters() { return kParameters; }

}  // namespace core
