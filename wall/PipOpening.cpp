/*
 * Opens a picture-in-picture sub-window. OpenSubWindow makes room in the record table, records the
 * new window with a first rectangle and pauses. It then calls openPopWin and writes the pop
 * configuration. openPopWin can switch the matrix input, sends the layout and source frames, and
 * gives a new window its rectangle in the view and in [Wall]. Every pause can end the sequence,
 * which then returns false and skips the remaining steps.
 */
#include "wall/PipOpening.h"

#include "core/BoardCommands.h"
#include "core/BuiltInMessage.h"
#include "core/Links.h"
#include "core/SourceTables.h"
#include "matrix/MatrixSwitch.h"
#include "matrix/ProtocolCatalogue.h"
#include "platform/IniFile.h"
#include "platform/ProgramEnd.h"
#include "platform/Seams.h"
#include "wall/PopRoom.h"

namespace wall {

core::RoamRect PipRect(int sizeMode, int posMode, int previewWidth, int previewHeight, int placeWidth, int placeHeight) {
    core::RoamRect r;
    // sizeMode 4 on an 800 x 600 preview gives 400 x 300; sizeMode 9 gives the whole preview.
    r.width = (sizeMode + 1) * previewWidth / 10;
    r.height = (sizeMode + 1) * previewHeight / 10;
    // The free space is negative when the placed rectangle is larger than the preview; nothing
    // clamps it.
    const int freeX = previewWidth - placeWidth;
    const int freeY = previewHeight - placeHeight;
    switch (posMode) {
        case 1: r.left = freeX; break;
        case 2: r.top = freeY; break;
        case 3:
            r.left = freeX;
            r.top = freeY;
            break;
        case 4:
            // Centre: an 800-wide preview with a 400-wide window leaves 400 free, so left is 200.
            r.left = freeX / 2;
            r.top = freeY / 2;
            break;
        // posMode 0 and any unknown mode keep r's initial left and top.
        default: break;
    }
    return r;
}

void WriteRoamGeometry(platform::IniFile& ini, const core::RoamRect& r) {
    const QString wall = QStringLiteral("Wall");
    ini.WriteInteger(wall, QStringLiteral("IntPIPHPos"), r.left);
    ini.WriteInteger(wall, QStringLiteral("IntPIPVPos"), r.top);
    ini.WriteInteger(wall, QStringLiteral("IntPIPHSize"), r.width);
    ini.WriteInteger(wall, QStringLiteral("IntPIPVSize"), r.height);
}

bool openPopWin(core::AppState& s, RoamView& view, platform::IniFile& ini, const PipChoice& choice, bool newWindow,
                const SwitchRequestFor& requestFor) {
    if (choice.useMatrix) {
        // Video only, and so it stays.
        s.MatrixSwitchType = 1;
        const std::optional<core::MatrixSignalType> type = matrix::MatrixTypeOfSource(choice.source);
        // No input chosen: no matrix command.
        if (type && choice.input[*type] >= 0 && requestFor)
            matrix::MatrixControl(requestFor(choice.source, choice.input[*type] + 1, s.Matrix[*type].ID),
                                  core::SendOnLink);
    }
    // The program ends: nothing more is sent.
    if (!platform::ProgramEnd::StepsGoOn()) return false;
    if (newWindow) {
        // Position and size share one value: posMode 3 with sizeMode 4 gives 3 * 16 + 4 = 52.
        core::ButtonWrite(CmdPIPLayout, uint32_t(choice.posMode * 16 + choice.sizeMode));
        if (!platform::PauseStep(200)) return false;
    }
    core::ButtonWrite(CmdPIPSource, core::SourceToBoardCode(choice.source));
    // An existing window only changes its source; its rectangle and the ini stay as they are.
    if (!newWindow) return true;
    const int w = view.PreviewWidth();
    const int h = view.PreviewHeight();
    // The first call gives only the size, and the second places a rectangle of that size. The free
    // space is therefore the preview minus this window.
    const core::RoamRect size = PipRect(choice.sizeMode, 0, w, h, 0, 0);
    const core::RoamRect r = PipRect(choice.sizeMode, choice.posMode, w, h, size.width, size.height);
    view.SetWindowRect(r);
    WriteRoamGeometry(ini, r);
    return platform::PauseStep(200);
}

bool OpenSubWindow(core::AppState& s, RoamView& view, platform::IniFile& ini, const PipChoice& choice, uint8_t start,
                   uint8_t end, const SwitchRequestFor& requestFor) {
    // Only when MakeRoomFor cannot free enough records does the operator see the message; nothing
    // is sent then.
    if (!MakeRoomFor(s, ini, start, end)) {
        core::ShowBuiltInMessage(s.Setting.Language, QStringLiteral("子窗口记录已满,不能再打开子窗口!"),
                                 QStringLiteral("信息提示框"), QStringLiteral("No room for another sub-window record!"),
                                 QStringLiteral("Tips"), platform::MsgIcon::Information);
        return false;
    }
    // This first placement uses the view's current window size for the free space; openPopWin
    // later places the window again by its new size.
    const core::RoamRect current = view.WindowRect();
    OpenNewPop(s, view, ini, start, end,
               PipRect(choice.sizeMode, choice.posMode, view.PreviewWidth(), view.PreviewHeight(), current.width,
                       current.height));
    // If the program ends during this pause, the steps after OpenNewPop are skipped and no pop
    // configuration is written.
    if (!platform::PauseStep(300)) return false;
    if (!openPopWin(s, view, ini, choice, true, requestFor)) return false;
    WritePopConfig(s, view, ini, start, end);
    return true;
}

}  // namespace wall
