/*
 * Builds the login and logout frames and turns them into transcripts for the AV link. DisplayLogin
 * sends at most one frame. DisplayLogout walks the wall row by row and sends one frame per
 * selected screen, each followed by a pause. A screen whose frame cannot be built adds no step,
 * and it adds no pause either.
 */
#include "camera/DisplayFrames.h"

#include <algorithm>

#include "camera/PtzSend.h"
#include "matrix/protocols/TextFields.h"

namespace camera {

namespace {
constexpr char kStx = '\x02';
constexpr char kEtx = '\x03';
constexpr int kMaxLogoutScreen = 99;

bool Printable(const QByteArray& text) {
    // Only bytes 0x20..0x7E pass, so control bytes such as STX and ETX can never appear inside the
    // argument.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}
}  // namespace

std::optional<QByteArray> DisplayLoginFrame(const QByteArray& argument) {
    if (argument.size() != kDisplayLoginArgumentLength || !Printable(argument)) return std::nullopt;
    return kStx + QByteArray("CMD:") + argument + kEtx;
}

std::optional<QByteArray> DisplayLogoutFrame(int screen) {
    if (screen < 1 || screen > kMaxLogoutScreen) return std::nullopt;
    return matrix::FieldText().Add(kStx).Add("CMD:H").Digits(screen, 2).Add("LG").Add(kEtx).Result();
}

matrix::Transcript DisplayLogin(const core::AppState& state, const QByteArray& argument) {
    matrix::Transcript steps;
    if (const std::optional<QByteArray> frame = DisplayLoginFrame(argument)) steps.Send(AvLink(state.Links), *frame);
    return steps;
}

matrix::Transcript DisplayLogout(const core::AppState& state, int rows, int cols, const core::ScreenRect& selection) {
    matrix::Transcript steps;
    const int link = AvLink(state.Links);
    // Rows and columns are capped before the walk. Screen numbers are then computed with the
    // capped column count.
    rows = std::min(rows, core::kMaxRows);
    cols = std::min(cols, core::kMaxCols);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            // The selection bounds are inclusive, so a cell on the selection's edge is still sent
            // a frame.
            if (row < selection.Top || row > selection.Bottom || col < selection.Left || col > selection.Right)
                continue;
            const std::optional<QByteArray> frame = DisplayLogoutFrame(core::ScreenIndex(row, col, cols) + 1);
            // With 30 columns, row 3 column 9 is screen 100. Its frame is nullopt, so that screen
            // gets neither a send nor a pause.
            if (!frame) continue;
            steps.SendText(link, *frame);
            steps.Sleep(kDisplayLogoutPauseMs);
        }
    return steps;
}

}  // namespace camera
