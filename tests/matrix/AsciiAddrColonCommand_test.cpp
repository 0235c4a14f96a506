/*
 * Checks the matrix protocol whose ASCII commands read '!', an address, ':', a letter, the input,
 * '*' and an output, usually ending in CR. Each case plans a switch on a fixture wall and compares
 * a trace of the map entries written, the bytes sent on each link and the waits taken. The members
 * differ in several ways: the letter chosen by switch type, an optional NUL before each number, a
 * trailing tilde, a lone '!' CR sent first, a stored ID in the address's place and a whole-wall
 * form.
 */
#include "matrix/protocols/AsciiAddrColonCommand.h"

#include "TextCommandTestSupport.h"

namespace {

using namespace matrixtest;
using namespace texttest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;
using core::MatrixYUV;

// Takes all of its setup from MatrixTest unchanged.
class AsciiAddrColonCommand : public MatrixTest {};

TEST_F(AsciiAddrColonCommand, LiveSwitchOfEveryMember) {
    // Each case names a member by type and code. The wait after each command is 10 for AV, 20 for
    // VGA, 30 for DVI and 40 for YPbPr. Link 1 is used unless the flags choose another.
    const LiveCase cases[] = {
        {"AV 13 AC: lone start, fixed V",
         {.type = MatrixAV, .code = 13, .switchType = 0, .input = 3, .address = 1, .rows = 1, .cols = 2,
          .wiring = {12, 5}},
         "map AV[0..1] = 3\n"
         "L1: \"!\\r\"\n"
         "L1: \"!1:V3*12\\r\"\n"
         "sleep 10\n"
         "L1: \"!1:V3*5\\r\"\n"
         "sleep 10\n"},
        {"AV 59 EXTA: the stored AV_ID, not the call's address; video only is W",
         {.type = MatrixAV, .code = 59, .switchType = 1, .input = 2, .address = 1, .wiring = {4}, .storedId = 7},
         "map AV[0] = 2\n"
         "L1: \"!7:W2*4\\r\"\n"
         "sleep 10\n"},
        {"AV 80 AC002: NUL bytes",
         {.type = MatrixAV, .code = 80, .switchType = 2, .input = 3, .address = 1, .wiring = {12}},
         "map AV[0] = 3\n"
         "L1: \"!\\x001:V\\x003*\\x0012\\r\"\n"
         "sleep 10\n"},
        {"AV 90 AC003: part of the wall, per-output commands with CR",
         {.type = MatrixAV, .code = 90, .switchType = 0, .input = 3, .address = 1, .rows = 1, .cols = 2,
          .wiring = {12, 5}, .selection = Rect(0, 1, 0, 1)},
         "map AV[1] = 3\n"
         "L1: \"!1:V3*5\\r\"\n"
         "sleep 10\n"},
        {"AV 119 ANT: NUL bytes, video and audio is L",
         {.type = MatrixAV, .code = 119, .switchType = 0, .input = 5, .address = 2, .wiring = {6}},
         "map AV[0] = 5\n"
         "L1: \"!\\x002:L\\x005*\\x006\\r\"\n"
         "sleep 10\n"},
        {"VGA 11 AC: lone start, then outputs 12 and 5",
         {.type = MatrixVGA, .code = 11, .switchType = 1, .input = 3, .address = 1, .rows = 1, .cols = 2,
          .wiring = {12, 5}},
         "map VGA[0..1] = 3\n"
         "L1: \"!\\r\"\n"
         "L1: \"!1:G3*12\\r\"\n"
         "sleep 20\n"
         "L1: \"!1:G3*5\\r\"\n"
         "sleep 20\n"},
        {"VGA 43 EXTA: VGA_ID 3, audio only, link 3 with MatrixUseComOnly alone",
         {.type = MatrixVGA, .code = 43, .switchType = 2, .input = 2, .address = 1, .wiring = {9},
          .flags = {1, 0, 0, 0, 0}, .storedId = 3},
         "map VGA[0] = 2\n"
         "L3: \"!3:L2*9\\r\"\n"
         "sleep 20\n"},
        {"VGA 61 AC_VR: lone start, fixed R",
         {.type = MatrixVGA, .code = 61, .switchType = 0, .input = 4, .address = 0, .wiring = {1}},
         "map VGA[0] = 4\n"
         "L1: \"!\\r\"\n"
         "L1: \"!0:R4*1\\r\"\n"
         "sleep 20\n"},
        {"VGA 62 AC002_VR: NUL bytes, fixed R",
         {.type = MatrixVGA, .code = 62, .switchType = 0, .input = 4, .address = 255, .wiring = {16}},
         "map VGA[0] = 4\n"
         "L1: \"!\\x00255:R\\x004*\\x0016\\r\"\n"
         "sleep 20\n"},
        {"VGA 64 AC002: the 12 bytes of address 1, input 3, output 12",
         {.type = MatrixVGA, .code = 64, .switchType = 2, .input = 3, .address = 1, .wiring = {12}},
         "map VGA[0] = 3\n"
         "L1: \"!\\x001:G\\x003*\\x0012\\r\"\n"
         "sleep 20\n"},
        {"VGA 72 AC003: lone start, fixed G",
         {.type = MatrixVGA, .code = 72, .switchType = 2, .input = 3, .address = 1, .wiring = {12}},
         "map VGA[0] = 3\n"
         "L1: \"!\\r\"\n"
         "L1: \"!1:G3*12\\r\"\n"
         "sleep 20\n"},
        {"VGA 89 AC004: tilde before the CR",
         {.type = MatrixVGA, .code = 89, .switchType = 1, .input = 10, .address = 2, .wiring = {4}},
         "map VGA[0] = 10\n"
         "L1: \"!2:G10*4~\\r\"\n"
         "sleep 20\n"},
        {"DVI 42 AC with only the DVI flag: lone start and commands on link 2",
         {.type = MatrixDVI, .code = 42, .switchType = 1, .input = 3, .address = 1, .rows = 1, .cols = 2,
          .wiring = {7, 7}, .flags = {0, 0, 0, 1, 0}},
         "map DVI[0..1] = 3\n"
         "L2: \"!\\r\"\n"
         "L2: \"!1:H3*7\\r\"\n"
         "sleep 30\n"},
        {"YPbPr 3 AC002_VR: NUL bytes, nothing after the CR",
         {.type = MatrixYUV, .code = 3, .switchType = 1, .input = 3, .address = 1, .wiring = {12}},
         "map YUV[0] = 3\n"
         "L1: \"!\\x001:R\\x003*\\x0012\\r\"\n"
         "sleep 40\n"},
    };
    // Each output is sent once: the DVI case wires both screens to 7 and sends one command with
    // one wait, though both map entries are written.
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanSwitch(c.sw), c.expected);
    }
}

// Each number field holds 0 to 999, so an input, address or output of 1000 or -1 drops the command
// it belongs to, while a member with a lone start still sends that start. Screens wired to 0 get
// no command or map entry. The exception is AV 90's whole-wall form, which goes out even when
// nothing is wired.
TEST_F(AsciiAddrColonCommand, DigitsLoneStartsAndWholeWall) {
    // In the 3 x 2 case, the selection covers rows 1 to 2 and columns 0 to 1, which is screens 2
    // to 5 wired 6, 6, 0 and 9. Screens 2, 3 and 5 are mapped, output 6 is sent once and screen 4
    // is skipped.
    const LiveCase cases[] = {
        {"VGA 64: address 120 with output 45, address 5 with output 150",
         {.type = MatrixVGA, .code = 64, .switchType = 0, .input = 3, .address = 120, .wiring = {45}},
         "map VGA[0] = 3\n"
         "L1: \"!\\x00120:G\\x003*\\x0045\\r\"\n"
         "sleep 20\n"},
        {"VGA 64: address 5 with output 150",
         {.type = MatrixVGA, .code = 64, .switchType = 0, .input = 3, .address = 5, .wiring = {150}},
         "map VGA[0] = 3\n"
         "L1: \"!\\x005:G\\x003*\\x00150\\r\"\n"
         "sleep 20\n"},
        {"VGA 11, no selected screen wired: the lone start alone, no wait",
         {.type = MatrixVGA, .code = 11, .input = 3, .rows = 2, .cols = 2, .wiring = {0, 0, 0, 4},
          .selection = Rect(0, 0, 0, 1)},
         "L1: \"!\\r\"\n"},
        {"AV 13, a duplicate, an unwired screen and a selection in the second row of a 3 x 2 wall",
         {.type = MatrixAV, .code = 13, .switchType = 0, .input = 8, .address = 3, .rows = 3, .cols = 2,
          .wiring = {1, 2, 6, 6, 0, 9}, .selection = Rect(1, 0, 2, 1)},
         "map AV[2..3] = 8\n"
         "map AV[5] = 8\n"
         "L1: \"!\\r\"\n"
         "L1: \"!3:V8*6\\r\"\n"
         "sleep 10\n"
         "L1: \"!3:V8*9\\r\"\n"
         "sleep 10\n"},
        {"AV 90 AC003, whole 2 x 2 wall: one text ending in *L, no CR, no wait; wired screens record",
         {.type = MatrixAV, .code = 90, .switchType = 0, .input = 3, .address = 1, .rows = 2, .cols = 2,
          .wiring = {5, 5, 0, 8}},
         "map AV[0..1] = 3\n"
         "map AV[3] = 3\n"
         "L1: \"!1:V3*L\"\n"},
        {"AV 90 AC003, a one-screen wall",
         {.type = MatrixAV, .code = 90, .switchType = 1, .input = 12, .address = 4, .wiring = {2}},
         "map AV[0] = 12\n"
         "L1: \"!4:V12*L\"\n"},
        {"AV 90 AC003, whole wall with nothing wired: the text still goes out",
         {.type = MatrixAV, .code = 90, .input = 12, .address = 4, .rows = 1, .cols = 3, .wiring = {0, 0, 0}},
         "L1: \"!4:V12*L\"\n"},
        {"input 1000 cannot be carried: only the lone start",
         {.type = MatrixVGA, .code = 72, .input = 1000, .address = 1, .wiring = {12}}, "L1: \"!\\r\"\n"},
        {"an address the field cannot carry: nothing",
         {.type = MatrixVGA, .code = 64, .input = 3, .address = -1, .wiring = {12}}, ""},
        {"AV 90 whole wall, input 1000: nothing, no map entry",
         {.type = MatrixAV, .code = 90, .input = 1000, .address = 1, .wiring = {2}}, ""},
        {"output 1000 cannot be carried: its screen records nothing",
         {.type = MatrixVGA, .code = 89, .switchType = 1, .input = 2, .address = 2, .rows = 1, .cols = 2,
          .wiring = {1000, 999}},
         "map VGA[1] = 2\n"
         "L1: \"!2:G2*999~\\r\"\n"
         "sleep 20\n"},
    };
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanSwitch(c.sw), c.expected);
    }
}

// Letters are listed for switch types 0, 1 and 2. Where all three match, the switch type does not
// change the command.
TEST_F(AsciiAddrColonCommand, LettersBySwitchType) {
    struct Case {
        int type, code;
        const char* letters;  // for switch types 0, 1, 2
    } cases[] = {
        {MatrixAV, 59, "VWA"},  {MatrixAV, 119, "LVA"}, {MatrixVGA, 43, "GML"}, {MatrixAV, 13, "VVV"},
        {MatrixVGA, 11, "GGG"}, {MatrixVGA, 61, "RRR"}, {MatrixDVI, 42, "HHH"}, {MatrixYUV, 3, "RRR"},
    };
    for (const Case& c : cases)
        for (int st = 0; st < 3; ++st) {
            // ASSERT ends the test on a member missing from the table before the pointer is
            // dereferenced.
            const matrix::AddrColonMember* m = matrix::FindAddrColonMember(c.type, c.code);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(matrix::AddrColonLetter(*m, st), c.letters[st]) << c.type << " " << c.code << " " << st;
        }
}

// With no flag, every member uses link 1. The common flag moves most members to link 2, and the
// type's own flag moves them to that type's link: 2 for AV and DVI, 3 for VGA, 5 for YPbPr. VGA 43
// uses link 3 under both flags.
TEST_F(AsciiAddrColonCommand, LinkOfEveryMemberUnderTheFlags) {
    struct Case {
        int type, code;
        const char* command;  // address 1, input 3, output 12, video only; stored ID 1
        bool loneStart;
        int none, common, own;
    } cases[] = {
        {MatrixAV, 13, "!1:V3*12\\r", true, 1, 2, 2},
        {MatrixAV, 59, "!1:W3*12\\r", false, 1, 2, 2},
        {MatrixAV, 80, "!\\x001:V\\x003*\\x0012\\r", false, 1, 2, 2},
        {MatrixAV, 90, "!1:V3*12\\r", false, 1, 2, 2},
        {MatrixAV, 119, "!\\x001:V\\x003*\\x0012\\r", false, 1, 2, 2},
        {MatrixVGA, 11, "!1:G3*12\\r", true, 1, 2, 3},
        {MatrixVGA, 43, "!1:M3*12\\r", false, 1, 3, 3},
        {MatrixVGA, 61, "!1:R3*12\\r", true, 1, 2, 3},
        {MatrixVGA, 62, "!\\x001:R\\x003*\\x0012\\r", false, 1, 2, 3},
        {MatrixVGA, 64, "!\\x001:G\\x003*\\x0012\\r", false, 1, 2, 3},
        {MatrixVGA, 72, "!1:G3*12\\r", true, 1, 2, 3},
        {MatrixVGA, 89, "!1:G3*12~\\r", false, 1, 2, 3},
        {MatrixDVI, 42, "!1:H3*12\\r", true, 1, 2, 2},
        {MatrixYUV, 3, "!\\x001:R\\x003*\\x0012\\r", false, 1, 2, 5},
    };
    for (const Case& c : cases) {
        const std::string t = matrix::MatrixTypeName(c.type).toStdString();
        const std::string delay = std::to_string(kDelay[c.type]);
        const std::pair<core::LinkFlags, int> combos[] = {
            {NoFlags(), c.none}, {CommonFlag(), c.common}, {OwnFlag(c.type), c.own}};
        for (const auto& [flags, link] : combos) {
            SCOPED_TRACE(t + " " + std::to_string(c.code) + " link " + std::to_string(link));
            // A part of the wall, so AV 90 sends per output too.
            Switch sw{.type = c.type, .code = c.code, .switchType = 1, .input = 3, .address = 1, .rows = 1,
                      .cols = 2, .wiring = {12, 3}, .selection = Rect(0, 0, 0, 0), .flags = flags};
            // L? stands for the link; WithLink fills it in with the link each flag combination
            // expects.
            const std::string command = "L?: \"" + std::string(c.command) + "\"\nsleep " + delay + "\n";
            // Only screen 0, wired to 12, is selected, so one entry is mapped and one command is
            // sent, after the lone start for members that have one.
            EXPECT_EQ(PlanSwitch(sw),
                      WithLink("map " + t + "[0] = 3\n" + (c.loneStart ? "L?: \"!\\r\"\n" : "") + command, link));
            // The one-output command: never the lone start.
            EXPECT_EQ(OneOutput(sw, 12), WithLink(command, link));
        }
    }
}

// OneOutput sends to the given output even for AV 90, which otherwise uses its whole-wall form. An
// output or stored ID that cannot be carried gives no text.
TEST_F(AsciiAddrColonCommand, OneOutputCommand) {
    Switch sw{.type = MatrixAV, .code = 90, .switchType = 0, .input = 3, .address = 1};
    EXPECT_EQ(OneOutput(sw, 7), "L1: \"!1:V3*7\\r\"\nsleep 10\n") << "never the whole-wall form";
    EXPECT_EQ(OneOutput(sw, 1000), "");
    // The stored ID 3 takes the address's place, and switch type 2 picks L for this member.
    Switch exta{.type = MatrixVGA, .code = 43, .switchType = 2, .input = 2, .address = 1, .storedId = 3};
    EXPECT_EQ(OneOutput(exta, 9), "L1: \"!3:L2*9\\r\"\nsleep 20\n");
    exta.storedId = 1000;
    EXPECT_EQ(OneOutput(exta, 9), "") << "stored ID not carried";
}

// Builds commands from bare fields. With nul set, each number is preceded by 00, so address 1,
// letter G, input 3 and output 12 take 12 bytes instead of 9.
TEST(AsciiAddrColonBuilders, Bytes) {
    matrix::AddrColonFields f;
    f.address = 1;
    f.letter = 'G';
    f.input = 3;
    f.nul = true;
    EXPECT_EQ(matrix::HexBytes(*matrix::AddrColonCommand(f, 12)).toStdString(), "21 00 31 3A 47 00 33 2A 00 31 32 0D");
    f.nul = false;
    EXPECT_EQ(matrix::HexBytes(*matrix::AddrColonCommand(f, 12)).toStdString(), "21 31 3A 47 33 2A 31 32 0D");
    f.letter = 'V';
    // The whole-wall form ends in *L with no output number and no CR.
    EXPECT_EQ(*matrix::AddrColonWholeWallCommand(f), QByteArray("!1:V3*L"));
    f.tilde = true;
    // The tilde goes between the output and the CR.
    EXPECT_EQ(*matrix::AddrColonCommand(f, 4), QByteArray("!1:V3*4~\r"));
    // Both builders return an empty result, checked with EXPECT_FALSE, when a field cannot be
    // carried.
    EXPECT_FALSE(matrix::AddrColonCommand(f, 1000));
    f.address = 1000;
    // Address 1000 fails both builders, while the lone start takes no fields at all.
    EXPECT_FALSE(matrix::AddrColonCommand(f, 4));
    EXPECT_FALSE(matrix::AddrColonWholeWallCommand(f));
    EXPECT_EQ(matrix::HexBytes(matrix::AddrColonLoneStart()).toStdString(), "21 0D");
}

}  // namespace
