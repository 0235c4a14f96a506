/*
 * Builds and sends the power-on frames. With no delay setting a single ButtonIncDec(CmdPower, 1)
 * call does it; with one, a frame per screen goes out on link 1 with a pause after each, then a
 * message in the set language.
 */
#include "wall/WallPower.h"

#include "core/AppState.h"
#include "core/BoardCommands.h"
#include "core/Links.h"
#include "platform/ProgramEnd.h"
#include "platform/Seams.h"

namespace wall {

std::vector<QByteArray> PowerOnFrames(int cmdForm, const core::ScreenRect& sel, bool perScreen) {
    using core::FrameAddress;
    // Whole-selection form: one frame addressed from the selection rectangle, value 1.
    if (!perScreen) return {core::BoardFrame(cmdForm, core::KindStep, FrameAddress::FromSelection(sel), CmdPower, 1)};
    std::vector<QByteArray> frames;
    // Each screen gets a one-cell rectangle; a 2x2 selection gives four frames, top row left to
    // right, then bottom row.
    for (int row = sel.Top; row <= sel.Bottom; ++row)
        for (int col = sel.Left; col <= sel.Right; ++col)
            frames.push_back(core::BoardFrame(cmdForm, core::KindStep, FrameAddress::FromSelection({col, row, col, row}),
                                              CmdPower, 1));
    return frames;
}

PowerOnMessage PowerOnMessageFor(int language) {
    // Language 0 picks the Chinese text; any other value gives English.
    if (language == 0) return {QStringLiteral("完成开机!"), QStringLiteral("信息提示框")};
    return {QStringLiteral("Power On Good!"), QStringLiteral("Tips")};
}

void PowerOnSelection() {
    const core::AppState& s = core::App();
    const int delay = s.Setting.PowerDelayTime10Ms;
    // A zero or negative delay takes the single-call path and shows no message.
    if (delay <= 0) {
        core::ButtonIncDec(CmdPower, 1);
        return;
    }
    for (const QByteArray& frame : PowerOnFrames(s.Setting.CmdForm, core::CurrentSelection(), true)) {
        // Once the program ends nothing more is sent.
        if (!platform::ProgramEnd::StepsGoOn()) return;
        core::SendOnLink(1, frame);
        // The delay counts 10 ms units: a setting of 5 waits 50 ms after each frame, the last
        // included.
        if (!platform::PauseStep(delay * 10)) return;
    }
    const PowerOnMessage m = PowerOnMessageFor(s.Setting.Language);
    platform::messages().Show(m.text, m.caption, platform::MsgButtons::Ok, platform::MsgIcon::Information);
}

}  // namespace wall
