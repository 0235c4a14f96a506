/*
 * Wears down a wall's pop-window records. For each multi-screen rectangle of the wall, in order,
 * it opens a sub-window with cycling size and position choices and closes it again. It stops once
 * the records have no room or an opening fails. Links are reset before and after the run, and all
 * settings go through a single IniFile in a temporary folder.
 */
#include "tests/support/wall/WornTable.h"

#include <QTemporaryDir>

#include "core/Links.h"
#include "platform/IniFile.h"
#include "platform/ProgramEnd.h"
#include "platform/RecordingSeams.h"
#include "tests/support/wall/FakeRoamView.h"
#include "wall/PipOpening.h"
#include "wall/PopRoom.h"

namespace poptest {

namespace {

// The panel's choices: sizes 10 % .. 100 %, and five positions.
constexpr int kSizes = 10;
constexpr int kPositions = 5;

}  // namespace

std::vector<Key> Rectangles(int rows, int cols) {
    std::vector<Key> out;
    for (int r1 = 1; r1 <= rows; ++r1)
        for (int c1 = 1; c1 <= cols; ++c1)
            for (int r2 = r1; r2 <= rows; ++r2)
                for (int c2 = c1; c2 <= cols; ++c2)
                    if (r2 > r1 || c2 > c1) out.emplace_back(uint8_t(r1 << 4 | c1), uint8_t(r2 << 4 | c2));
    return out;
}

bool WornTable(core::AppState& s, int rows, int cols) {
    platform::ProgramEnd::BeginRun();
    core::ResetLinks();
    platform::ScopedSeams seams;
    QTemporaryDir folder;
    s = core::AppState();
    FakeRoamView view;
    bool whole = folder.isValid();
    {
        // One settings operation for the whole wear: one write of the file.
        platform::IniFile ini(folder.filePath(QStringLiteral("Setting.ini")));
        int opening = 0;
        for (const Key& k : Rectangles(rows, cols)) {
            // As far as the records reach: no opening makes room.
            if (!whole || !wall::HasRoomFor(s, k.first, k.second)) break;
            wall::PipChoice choice;
            choice.source = core::SrcVGA;
            // Example: opening 23 gives size choice 23%10 = 3 and position 23/10%5 = 2.
            choice.sizeMode = opening % kSizes;
            choice.posMode = opening / kSizes % kPositions;
            ++opening;
            whole = wall::OpenSubWindow(s, view, ini, choice, k.first, k.second, nullptr);
            wall::SendCloseCmd(s, ini, k.first, k.second);
        }
    }
    // Resets the links again so the next test starts without the links of this run.
    core::ResetLinks();
    return whole;
}

}  // namespace poptest
