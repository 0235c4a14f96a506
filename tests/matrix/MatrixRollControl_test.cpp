/*
 * Checks the transcript that MatrixRollControl builds for one switching entry and that
 * RollGroupTranscript builds for a whole group. Each transcript is rendered as text: one "L<link>:
 * <bytes>" line per send, followed by a "sleep <n>" line, so a command and its pause are compared
 * as one string. The tables cover the three makers and their kinds, entries that produce nothing,
 * how the link flags choose the link, and how a group's Count bounds the entries sent.
 */
#include "matrix/MatrixRollControl.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/matrix/MatrixTestSupport.h"

namespace {

using matrix::MatrixRollControl;
using matrix::RollCreatek5;
using matrix::RollExtron;
using matrix::RollMainvan;

// Arguments run maker, kind, address, input, output; the flags default to none, which puts every
// maker on link 1.
std::string Steps(int name, int type, int addr, int in, int out, const core::LinkFlags& flags = {}) {
    return MatrixRollControl(name, type, addr, in, out, flags).Text().toStdString();
}

// The Links cases show the common flag acting as both the AV flag and the VGA flag.
core::LinkFlags Flags(int common, int av, int vga) {
    core::LinkFlags f;
    f.MatrixUseComOnly = common;
    f.AVMatrixUseComOnly = av;
    f.VGAMatrixUseComOnly = vga;
    return f;
}

TEST(MatrixRollControl, CommandOfEachMakerAndKind) {
    struct Case {
        const char* name;
        int maker, type, addr, in, out;
        std::string expected;
    };
    // In the MAINVAN rows the second byte is the low byte of the input, so 300 (0x12C) sends 2C
    // and 511 sends FF; the sixth byte turns from 00 to 21 once the input passes 255. EXTRON ends
    // video, audio and both with %, $ and !, and CREATEK5 uses V, A and B with a longer pause of
    // 100. The address never appears in any command.
    const Case cases[] = {
        {"MAINVAN", RollMainvan, 0, 0, 3, 5, "L1: F4 03 21 05 00 00 29\nsleep 21\n"},
        {"MAINVAN ignores the kind", RollMainvan, -1, 0, 3, 5, "L1: F4 03 21 05 00 00 29\nsleep 21\n"},
        {"MAINVAN input 300: low byte 2C, X 21", RollMainvan, 2, 0, 300, 5, "L1: F4 2C 21 05 00 21 73\nsleep 21\n"},
        {"MAINVAN input 511", RollMainvan, 0, 0, 511, 255, "L1: F4 FF 21 FF 00 21 40\nsleep 21\n"},
        {"MAINVAN address never sent", RollMainvan, 0, 200, 3, 5, "L1: F4 03 21 05 00 00 29\nsleep 21\n"},
        {"EXTRON video", RollExtron, 0, 0, 12, 7, "L1: \"12*7%\"\nsleep 21\n"},
        {"EXTRON audio", RollExtron, 1, 0, 12, 7, "L1: \"12*7$\"\nsleep 21\n"},
        {"EXTRON audio and video", RollExtron, 2, 0, 12, 7, "L1: \"12*7!\"\nsleep 21\n"},
        {"EXTRON address never sent", RollExtron, 2, 99, 999, 0, "L1: \"999*0!\"\nsleep 21\n"},
        {"CREATEK5 video", RollCreatek5, 0, 0, 4, 16, "L1: \"4V16.\\r\"\nsleep 100\n"},
        {"CREATEK5 audio", RollCreatek5, 1, 0, 4, 16, "L1: \"4A16.\\r\"\nsleep 100\n"},
        {"CREATEK5 audio and video", RollCreatek5, 2, 7, 120, 3, "L1: \"120B3.\\r\"\nsleep 100\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Steps(c.maker, c.type, c.addr, c.in, c.out), c.expected) << c.name;
}

TEST(MatrixRollControl, EntriesThatCannotBeSentSendNothingAndTakeNoPause) {
    struct Case {
        const char* name;
        int maker, type, in, out;
    };
    // Each of these gives an empty transcript, with no send and no sleep: an unknown maker, an
    // EXTRON or CREATEK5 kind outside 0..2, MAINVAN input above 511 or output above 255, any
    // negative value, and 1000 for EXTRON or CREATEK5. MAINVAN accepts kind -1, but the other two
    // makers do not.
    const Case cases[] = {
        {"no maker chosen", -1, 0, 1, 1},
        {"unknown maker", 3, 0, 1, 1},
        {"EXTRON without a kind", RollExtron, -1, 1, 1},
        {"EXTRON kind 3", RollExtron, 3, 1, 1},
        {"CREATEK5 without a kind", RollCreatek5, -1, 1, 1},
        {"CREATEK5 kind 3", RollCreatek5, 3, 1, 1},
        {"MAINVAN input 512", RollMainvan, 0, 512, 1},
        {"MAINVAN output 256", RollMainvan, 0, 1, 256},
        {"MAINVAN negative input", RollMainvan, 0, -1, 1},
        {"EXTRON input 1000", RollExtron, 0, 1000, 1},
        {"EXTRON negative output", RollExtron, 0, 1, -5},
        {"CREATEK5 output 1000", RollCreatek5, 0, 1, 1000},
    };
    for (const Case& c : cases) EXPECT_EQ(Steps(c.maker, c.type, 0, c.in, c.out), "") << c.name;
}

TEST(MatrixRollControl, Links) {
    struct Case {
        const char* name;
        core::LinkFlags flags;
        int mainvanAndExtron, createk5;
    };
    const Case cases[] = {
        {"no flag", Flags(0, 0, 0), 1, 1},
        {"AV flag", Flags(0, 1, 0), 2, 1},
        {"VGA flag", Flags(0, 0, 1), 1, 3},
        {"common flag", Flags(1, 0, 0), 2, 3},
        {"common flag with the others", Flags(1, 1, 1), 2, 3},
    };
    for (const Case& c : cases) {
        // l is the link expected for MAINVAN and EXTRON, and k the link for CREATEK5; the command
        // bytes stay the same whatever the link.
        const std::string l = 'L' + std::to_string(c.mainvanAndExtron) + ": ";
        const std::string k = 'L' + std::to_string(c.createk5) + ": ";
        EXPECT_EQ(Steps(RollMainvan, 0, 0, 3, 5, c.flags), l + "F4 03 21 05 00 00 29\nsleep 21\n") << c.name;
        EXPECT_EQ(Steps(RollExtron, 2, 0, 12, 7, c.flags), l + "\"12*7!\"\nsleep 21\n") << c.name;
        EXPECT_EQ(Steps(RollCreatek5, 0, 0, 4, 16, c.flags), k + "\"4V16.\\r\"\nsleep 100\n") << c.name;
    }
}

TEST(MatrixRollControl, GroupSendsEveryEntryInOrderWhateverItsEn) {
    auto group = std::make_unique<matrix::MatrixRollGroup>();
    group->Count = 4;
    group->Entries[0] = {0, 0, RollMainvan, 0, 9, 3, 5};      // En 0, as loaded from a file
    group->Entries[1] = {1, 1, RollExtron, 1, 0, 12, 7};
    group->Entries[2] = {1, 2, -1, 0, 0, 1, 1};               // no maker: nothing, no pause
    group->Entries[3] = {256, 3, RollCreatek5, 2, 0, 4, 16};  // En's low byte 0
    group->Entries[4] = {1, 4, RollExtron, 0, 0, 1, 1};       // beyond Count
    // With the AV and VGA flags set, MAINVAN and EXTRON go to link 2 and CREATEK5 to link 3. En
    // plays no part, entry 2 adds nothing, and entry 4 lies past Count, so it is never sent.
    EXPECT_EQ(matrix::RollGroupTranscript(*group, Flags(0, 1, 1)).Text().toStdString(),
              "L2: F4 03 21 05 00 00 29\nsleep 21\n"
              "L2: \"12*7$\"\nsleep 21\n"
              "L3: \"4B16.\\r\"\nsleep 100\n");
}

TEST(MatrixRollControl, GroupCountBeyondTheTableStopsAtItsEnd) {
    auto group = std::make_unique<matrix::MatrixRollGroup>();
    for (auto& e : group->Entries) e = {1, 0, RollExtron, 0, 0, 1, 2};
    group->Count = 5000;
    // Count is clamped to the table: 5000 sends each of the kRollEntries entries once, and a
    // negative Count sends nothing.
    EXPECT_EQ(matrix::RollGroupTranscript(*group, {}).SendCount(), matrix::kRollEntries);
    group->Count = -3;
    EXPECT_TRUE(matrix::RollGroupTranscript(*group, {}).Empty());
}

}  // namespace
