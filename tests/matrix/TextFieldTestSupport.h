#pragma once
// Helpers of the text-command family tests: one member switched on a small
// wall, the transcript it is expected to give, and the link flag settings.

#include <string>

#include "MatrixTestSupport.h"
#include "matrix/MatrixSwitch.h"
#include "matrix/Transcript.h"

namespace matrixtest {

inline std::string TypeName(int type) { return matrix::MatrixTypeName(type).toStdString(); }

// Protocol `code` of `type` chosen, with its stored address and switch type.
inline void Choose(int type, int code, int address, int switchType) {
    core::App().Matrix[type].Company = code;
    core::App().Matrix[type].ID = address;
    core::App().MatrixSwitchType = uint8_t(switchType);
}

// Switches `input` on a one-screen wall wired to `output`; the plan's text.
inline std::string OneScreenPlan(int type, int code, int address, int switchType, int input, int output) {
    Choose(type, code, address, switchType);
    core::App().MatrixOutputMap[type][0] = output;
    return Plan(WholeWall(SourceOf(type), input, address, 1, 1));
}

// The whole transcript of one text command to a one-screen wall.
inline std::string OneText(int type, int input, const std::string& quoted, int link = 1, int delay = 100) {
    return "map " + TypeName(type) + "[0] = " + std::to_string(input) + "\nL" + std::to_string(link) + ": " +
           quoted + "\nsleep " + std::to_string(delay) + "\n";
}

// The link flags: none, MatrixUseComOnly alone, the type's own flag alone.
enum class Flags { None, Common, Own };
inline void SetFlags(int type, Flags flags) {
    core::LinkFlags& l = core::App().Links;
    l = core::LinkFlags();
    if (flags == Flags::Common) l.MatrixUseComOnly = 1;
    if (flags == Flags::Own) l = OwnFlag(type);
}

// The one-output command of the current state's protocol of `type`, as plan
// recall asks for it; "none" when the protocol has no command.
inline std::string CommandText(int type, int address, int input, int output) {
    const matrix::CommandContext ctx = matrix::MakeCommandContext(core::App(), core::MatrixSignalType(type),
                                                                  core::App().Matrix[type].Company, address,
                                                                  SourceOf(type));
    const std::optional<matrix::Transcript> steps = matrix::MatrixSwitchCommand(ctx, input, output);
    return steps ? steps->Text().toStdString() : "none";
}

}  // namespace matrixtest
