/*
 * Asks each screen inside the selection for its main source, one screen at a time in row order,
 * and stores each answer in memory and in the settings file. Each ask sends a request frame on the
 * channel, then polls for a reply that is accepted only for that row and column. A pause of the
 * command delay separates screens, and halting the channel, StopRead or a cut pause ends the read
 * with false.
 */
#include "core/MainSourceRead.h"

#include "core/AppState.h"
#include "core/Links.h"
#include "core/SourceTables.h"
#include "platform/Seams.h"
#include "platform/SettingsFile.h"

namespace core {

bool ReadMainSources(ReadChannel& channel, AppState& state, const ScreenRect& selection,
                     const std::function<void(int row, int col)>& cellChanged) {
    bool result = true;
    platform::SettingsFile ini(state.SettingIniPath);
    const int rows = state.Setting.Row;
    const int cols = state.Setting.Col;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            // The loops cover the whole wall and skip cells outside the selection, so a narrow
            // selection is still read row by row.
            if (row < selection.Top || row > selection.Bottom || col < selection.Left || col > selection.Right) continue;
            // Once the program ends no screen is asked and no wait made.
            if (channel.Halted()) return false;
            // Read once per screen, so the request and the reply check below use the same form.
            const int cmdForm = state.Setting.CmdForm;
            const ScreenRect screen{col, row, col, row};
            channel.Send(ReadRequestFrame(cmdForm, FrameAddress::FromSelection(screen), CmdMainSource));
            const std::optional<int> code = PollForReply<int>(
                channel, state.Setting.CmdDelayTime10Ms,
                [&](const QByteArray& package) { return AcceptMainSourceReply(cmdForm, row, col, package); });
            // No accepted reply gives -1; the check below also rejects any negative source and any
            // index outside the screen table.
            const int source = code ? BoardCodeToSource(*code) : -1;
            const int k = ScreenIndex(row, col, cols);
            if (source >= 0 && k >= 0 && k < kMaxScreens) {
                state.ScreenSource[k] = uint8_t(source);
                // Screen index 5, for example, is stored as key "Source5" of section "Unit1".
                ini.WriteInteger("Unit1", "Source" + QString::number(k), source);
                if (cellChanged) cellChanged(row, col);
            } else {
                // A failed screen does not stop the read: the remaining screens are still asked,
                // and the result becomes false.
                result = false;
            }
            // Checked after storing, so an answer already received is kept when the read stops.
            if (state.StopRead || channel.Halted()) return false;
            // The pause also follows the last screen, so the return comes only after the delay.
            if (!platform::PauseStep(state.Setting.CmdDelayTime10Ms)) return false;
        }
    }
    return result;
}

}  // namespace core
