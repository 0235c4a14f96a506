/*
 * Checks the per-output text members that send one text for each distinct wired output: VSS, TECH,
 * SWI, SMTH, QB, XIE, KEDI, ZD, IFB, Cir2, SWIT, DET and others. Each test resets core::App(),
 * picks a member with Choose and wires screens with Wire. The switch is then planned through the
 * matrixtest helpers, and the transcript of map lines, link sends and waits is compared. Field
 * width, address source, link choice and the SWITCHER whole-wall form are covered separately. One
 * test runs MatrixControl with a recording send callback to show that the input map is left
 * untouched.
 */
#include "matrix/protocols/AsciiOtherCommand.h"

#include <QByteArray>
#include <map>

#include "TextFieldTestSupport.h"
#include "matrix/TranscriptRunner.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;

class PerOutputTextCommands : public MatrixTest {};

// Address is the stored ID given to Choose as well as the address passed to the plan. A null text
// means any field out of range cancels the switch entirely.
struct MemberCase {
    int type, code, switchType, address, input, output;
    const char* text;  // nullptr: nothing sent at all
};

// One screen, address = the stored ID, InputMax 4, a 3 x 3 wall (Row, Col).
const MemberCase kMembers[] = {
    {MatrixVGA, 74, 1, 1, 2, 1, "\"A2\\r\\n\""},  // VSS
    {MatrixVGA, 74, 0, 1, 9, 63, "\"\\x7F9\\r\\n\""},
    {MatrixVGA, 74, 1, 1, 2, 64, nullptr},
    {MatrixVGA, 74, 1, 1, 10, 1, nullptr},
    {MatrixVGA, 49, 0, 1, 12, 5, "\"0512C\""},  // TECH
    {MatrixVGA, 49, 1, 1, 12, 5, "\"0512V\""},
    {MatrixVGA, 49, 2, 1, 12, 5, "\"0512A\""},
    {MatrixVGA, 49, 1, 1, 100, 5, nullptr},
    {MatrixAV, 66, 1, 1, 12, 5, "\"0512V\""},
    {MatrixAV, 66, 2, 1, 99, 99, "\"9999A\""},
    {MatrixVGA, 84, 1, 1, 5, 12, "\"^SWI005012$\""},  // SWI
    {MatrixVGA, 84, 0, 1, 999, 999, "\"^SWI999999$\""},
    {MatrixVGA, 84, 1, 1, 1000, 12, nullptr},
    {MatrixVGA, 102, 1, 1, 5, 12, "\"<m01#05v12>\""},  // SMTH8
    {MatrixVGA, 102, 1, 100, 5, 12, nullptr},
    {MatrixVGA, 102, 1, 1, 100, 12, nullptr},
    {MatrixVGA, 102, 1, 1, 5, 100, nullptr},
    {MatrixAV, 106, 0, 1, 5, 12, "\"12Ma5#a\""},
    {MatrixAV, 106, 2, 1, 999, 100, "\"100Ma999#a\""},
    {MatrixAV, 106, 2, 1, 1000, 100, nullptr},
    {MatrixVGA, 46, 0, 1, 12, 3, "\"S03<12\\r\""},  // QB
    {MatrixVGA, 46, 1, 1, 12, 3, "\"G03<12\\r\""},
    {MatrixVGA, 46, 2, 1, 12, 3, "\"G03<12\\r\""},
    {MatrixAV, 60, 0, 1, 12, 3, "\"S03<12\\r\""},
    {MatrixAV, 60, 1, 1, 12, 3, "\"V03<12\\r\""},
    {MatrixAV, 60, 2, 1, 12, 3, "\"A03<12\\r\""},
    {MatrixAV, 60, 2, 1, 12, 100, nullptr},
    {MatrixVGA, 24, 0, 7, 12, 3, "\"#105G0312\""},  // XIE
    {MatrixVGA, 24, 1, 7, 12, 3, "\"#105V0312\""},
    {MatrixVGA, 24, 2, 255, 12, 3, "\"#305A0312\""},
    {MatrixAV, 32, 0, 7, 12, 3, "\"#105V0312\""},
    {MatrixAV, 32, 2, 6, 12, 3, "\"#005V0312\""},
    {MatrixAV, 32, 2, 6, 100, 3, nullptr},
    {MatrixVGA, 26, 0, 1, 12, 3, "\"*12N03#\""},  // KEDI
    {MatrixVGA, 26, 1, 1, 12, 3, "\"*12R03#\""},
    {MatrixVGA, 26, 2, 1, 99, 3, "\"*99A03#\""},
    {MatrixAV, 34, 0, 1, 12, 3, "\"*12N03#\""},
    {MatrixAV, 34, 1, 1, 12, 3, "\"*12V03#\""},
    {MatrixAV, 34, 2, 1, 96, 3, "\"*96A03#\""},
    {MatrixAV, 34, 1, 1, 97, 3, nullptr},
    {MatrixVGA, 32, 1, 2, 5, 12, "\"L2005>012R#\""},  // ZD
    {MatrixVGA, 32, 1, 0, 5, 12, "\"L*005>012R#\""},
    {MatrixVGA, 32, 1, 10, 5, 12, nullptr},
    {MatrixAV, 42, 1, 0, 5, 12, "\"L*005>012V#\""},
    {MatrixAV, 42, 2, 9, 999, 999, "\"L9999>999V#\""},
    {MatrixAV, 42, 2, 9, 1000, 999, nullptr},
    {MatrixVGA, 56, 1, 1, 5, 12, "\"01V05V12\""},  // SMTH5
    {MatrixVGA, 56, 0, 100, 5, 12, nullptr},
    {MatrixVGA, 56, 0, 1, 5, 100, nullptr},
    {MatrixDVI, 27, 1, 1, 2, 3, "\"IFBF203P\""},  // IFB
    {MatrixDVI, 27, 1, 1, 9, 9, "\"IFBF909P\""},
    {MatrixDVI, 27, 1, 1, 2, 10, nullptr},
    {MatrixDVI, 27, 1, 1, 10, 3, nullptr},
    {MatrixDVI, 55, 1, 1, 3, 2, "\"cir 12\\r\\n\""},  // Cir2
    {MatrixDVI, 55, 0, 1, 10, 10, "\"cir 99\\r\\n\""},
    {MatrixDVI, 55, 0, 1, 3, 11, nullptr},
    {MatrixDVI, 35, 1, 1, 5, 12, "\"<swit,12,5>\""},  // SWIT
    {MatrixDVI, 35, 2, 1, 999, 100, "\"<swit,100,999>\""},
    {MatrixAV, 57, 0, 1, 5, 12, "\"@1:5>12!#\""},  // DET
    {MatrixAV, 57, 1, 1, 5, 12, "\"@1:5>12&#\""},
    {MatrixAV, 57, 2, 255, 5, 12, "\"@255:5>12$#\""},
    {MatrixAV, 38, 1, 1, 5, 12, "\"**Y12,5!!\""},  // SIERRA
    {MatrixAV, 38, 1, 1, 5, 1000, nullptr},
    {MatrixAV, 51, 1, 1, 5, 12, "\"SWITCH5,12\\r\""},  // ADEMCO
    {MatrixAV, 69, 1, 1, 5, 12, "\"A012005031000000B\""},  // PE5051K
    {MatrixAV, 69, 1, 1, 2005, 1012, "\"A012005031000000B\""},
    {MatrixAV, 41, 1, 1, 5, 12, "\"A012005031000000B\""},  // LQAD
    {MatrixAV, 41, 1, 1, 5, 1012, nullptr},
    {MatrixAV, 63, 1, 1, 5, 12, "\"A010120005031000000B\""},  // PE5052K
    {MatrixAV, 63, 1, 1, 12345, 1012, "\"A010122345031000000B\""},
    {MatrixAV, 63, 1, 100, 5, 12, nullptr},
    {MatrixAV, 44, 1, 1, 5, 12, "\"N010010120005031000000B\""},  // PE5052NTK
    {MatrixAV, 44, 1, 255, 5, 12, "\"N012550120005031000000B\""},
};

TEST_F(PerOutputTextCommands, EveryMember) {
    for (const MemberCase& c : kMembers) {
        SCOPED_TRACE(testing::Message() << TypeName(c.type) << " " << c.code << " switch type " << c.switchType
                                        << " address " << c.address << " in " << c.input << " out " << c.output);
        // The fresh AppState also restores the default 3 x 3 wall and InputMax 4, which the TECH
        // two-digit fields in the table depend on.
        core::App() = core::AppState();
        EXPECT_EQ(OneScreenPlan(c.type, c.code, c.address, c.switchType, c.input, c.output),
                  c.text ? OneText(c.type, c.input, c.text) : "");
    }
}

// From the cases, the TECH output field has at least two digits, and three once Row·Col reaches
// 100 (99 keeps two, 100 and 900 give three). The input field likewise has three digits once
// InputMax reaches 100.
TEST_F(PerOutputTextCommands, TechWidthsFollowTheWallSizeAndInputCount) {
    struct Case {
        int type, rows, cols, inputMax;
        const char* text;
    } cases[] = {
        {MatrixVGA, 3, 3, 16, "\"0512V\""},     {MatrixVGA, 10, 10, 16, "\"00512V\""},
        {MatrixVGA, 3, 3, 128, "\"05012V\""},   {MatrixVGA, 9, 11, 99, "\"0512V\""},
        {MatrixVGA, 30, 30, 100, "\"005012V\""}, {MatrixAV, 10, 10, 16, "\"00512V\""},
        {MatrixAV, 3, 3, 128, "\"05012V\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << TypeName(c.type) << " " << c.rows << "x" << c.cols << " " << c.inputMax);
        core::App() = core::AppState();
        core::App().Setting.Row = c.rows;
        core::App().Setting.Col = c.cols;
        core::App().Matrix[c.type].InputMax = c.inputMax;
        EXPECT_EQ(OneScreenPlan(c.type, c.type == MatrixVGA ? 49 : 66, 1, 1, 12, 5), OneText(c.type, 12, c.text));
    }
    // Three digits on the larger wall, still no form for 1000.
    core::App() = core::AppState();
    // On a 10 x 10 wall the output field has three digits, so output 1000 has no form and nothing
    // is planned.
    core::App().Setting.Row = 10;
    core::App().Setting.Col = 10;
    EXPECT_EQ(OneScreenPlan(MatrixVGA, 49, 1, 1, 12, 1000), "");
}

// VGA ZD and AV DET put the stored ID from Choose in the text and ignore the address in the
// request. AV ZD uses the request's address, where 0 becomes '*'. A stored ID of 12 does not fit
// the one-digit VGA ZD field, so nothing is sent.
TEST_F(PerOutputTextCommands, ZdVgaAndDetTakeTheStoredId) {
    struct Case {
        int type, code, storedId, address;
        std::string expected;
    } cases[] = {
        {MatrixVGA, 32, 2, 5, OneText(MatrixVGA, 5, "\"L2005>012R#\"")},
        {MatrixVGA, 32, 0, 5, OneText(MatrixVGA, 5, "\"L*005>012R#\"")},
        {MatrixVGA, 32, 12, 5, ""},  // one digit character at most
        {MatrixAV, 42, 7, 0, OneText(MatrixAV, 5, "\"L*005>012V#\"")},  // AV ZD takes the call's address
        {MatrixAV, 57, 1, 9, OneText(MatrixAV, 5, "\"@1:5>12!#\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << TypeName(c.type) << " " << c.code << " " << c.storedId);
        core::App() = core::AppState();
        Choose(c.type, c.code, c.storedId, 0);
        Wire(c.type, {12});
        EXPECT_EQ(Plan(WholeWall(SourceOf(c.type), 5, c.address, 1, 1)), c.expected);
    }
}

TEST_F(PerOutputTextCommands, LinkOfEveryMember) {
    struct Case {
        int type, code;
        int common, own;
        const char* text;  // address 1, video, input 5, output 3
    } cases[] = {
        {MatrixVGA, 74, 3, 3, "\"C5\\r\\n\""},
        {MatrixVGA, 49, 2, 3, "\"0305V\""},
        {MatrixAV, 66, 2, 2, "\"0305V\""},
        {MatrixVGA, 84, 3, 3, "\"^SWI005003$\""},
        {MatrixVGA, 102, 2, 2, "\"<m01#05v03>\""},
        {MatrixAV, 106, 2, 2, "\"3Ma5#a\""},
        {MatrixVGA, 46, 3, 3, "\"G03<05\\r\""},
        {MatrixAV, 60, 2, 2, "\"V03<05\\r\""},
        {MatrixVGA, 24, 2, 3, "\"#105V0305\""},
        {MatrixAV, 32, 2, 2, "\"#105V0305\""},
        {MatrixVGA, 26, 2, 3, "\"*05R03#\""},
        {MatrixAV, 34, 2, 2, "\"*05V03#\""},
        {MatrixVGA, 32, 2, 3, "\"L1005>003R#\""},
        {MatrixAV, 42, 2, 2, "\"L1005>003V#\""},
        {MatrixVGA, 56, 2, 3, "\"01V05V03\""},
        {MatrixDVI, 27, 2, 4, "\"IFBF503P\""},
        {MatrixDVI, 55, 2, 4, "\"cir 24\\r\\n\""},
        {MatrixDVI, 35, 2, 4, "\"<swit,3,5>\""},
        {MatrixAV, 57, 2, 2, "\"@1:5>3&#\""},
        {MatrixAV, 38, 2, 2, "\"**Y3,5!!\""},
        {MatrixAV, 51, 2, 2, "\"SWITCH5,3\\r\""},
        {MatrixAV, 69, 2, 2, "\"A003005031000000B\""},
        {MatrixAV, 41, 2, 2, "\"A003005031000000B\""},
        {MatrixAV, 63, 2, 2, "\"A010030005031000000B\""},
        {MatrixAV, 44, 2, 2, "\"N010010030005031000000B\""},
    };
    for (const Case& c : cases)
        for (auto [flags, link] : {std::pair{Flags::None, 1}, {Flags::Common, c.common}, {Flags::Own, c.own}}) {
            SCOPED_TRACE(testing::Message() << TypeName(c.type) << " " << c.code << " flags " << int(flags));
            core::App() = core::AppState();
            SetFlags(c.type, flags);
            EXPECT_EQ(OneScreenPlan(c.type, c.code, 1, 1, 5, 3), OneText(c.type, 5, c.text, link));
        }
    // SWITCHER, per output (not the whole wall) and whole wall.
    for (auto [type, code, own] : {std::tuple{MatrixVGA, 15, 3}, {MatrixAV, 67, 2}})
        for (auto [flags, link] : {std::pair{Flags::None, 1}, {Flags::Common, 2}, {Flags::Own, own}}) {
            SCOPED_TRACE(testing::Message() << TypeName(type) << " SWITCHER flags " << int(flags));
            core::App() = core::AppState();
            SetFlags(type, flags);
            Choose(type, code, 1, 1);
            Wire(type, {3, 4});
            // SWITCHER covers the whole wall with one "ALL" text that carries no map line and no
            // wait. Narrowing the selection to one screen switches to the per-output "B" text with
            // its map line and wait.
            matrix::SwitchRequest r = WholeWall(SourceOf(type), 5, 1, 1, 2);
            const std::string l = 'L' + std::to_string(link) + ": ";
            EXPECT_EQ(Plan(r), l + "\"@01,05ALL!\"\n");
            r.selection = Rect(0, 0, 0, 0);
            EXPECT_EQ(Plan(r), "map " + TypeName(type) + "[0] = 5\n" + l + "\"@01,05B03!\"\nsleep 100\n");
        }
}

// Cir2 sends output−1 then input−1 as one digit each. With input 3, output 2 gives "cir 12".
// Output 11 has no digit, so its screens are neither sent nor remapped, while every other wired
// screen is mapped.
TEST_F(PerOutputTextCommands, LiveSwitchOnWallsWithDuplicateAndUnwiredOutputs) {
    struct Case {
        const char* name;
        int rows, cols;
        std::initializer_list<int> wiring;
        core::ScreenRect selection;
        std::string expected;
    } cases[] = {
        {"outputs 2, 3, 2: two commands", 1, 3, {2, 3, 2}, Rect(0, 0, 0, 2),
         "map DVI[0..2] = 3\n"
         "L1: \"cir 12\\r\\n\"\nsleep 100\n"
         "L1: \"cir 22\\r\\n\"\nsleep 100\n"},
        {"3 x 3, the middle row, an unwired screen", 3, 3, {1, 1, 1, 4, 0, 4, 1, 1, 1}, Rect(1, 0, 1, 2),
         "map DVI[3] = 3\n"
         "map DVI[5] = 3\n"
         "L1: \"cir 32\\r\\n\"\nsleep 100\n"},
        {"2 x 5 whole wall; output 11 has no digit: its screens keep their entries", 2, 5,
         {11, 2, 3, 11, 2, 5, 6, 0, 8, 10}, Rect(0, 0, 1, 4),
         "map DVI[1..2] = 3\n"
         "map DVI[4..6] = 3\n"
         "map DVI[8..9] = 3\n"
         "L1: \"cir 12\\r\\n\"\nsleep 100\n"
         "L1: \"cir 22\\r\\n\"\nsleep 100\n"
         "L1: \"cir 42\\r\\n\"\nsleep 100\n"
         "L1: \"cir 52\\r\\n\"\nsleep 100\n"
         "L1: \"cir 72\\r\\n\"\nsleep 100\n"
         "L1: \"cir 92\\r\\n\"\nsleep 100\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::App() = core::AppState();
        Choose(MatrixDVI, 55, 1, 1);
        Wire(MatrixDVI, c.wiring);
        matrix::SwitchRequest r = WholeWall(core::SrcDVI, 3, 1, c.rows, c.cols);
        r.selection = c.selection;
        EXPECT_EQ(Plan(r), c.expected);
    }
}

// The whole-wall text goes out even with nothing wired, but an address or input of 100 cancels it.
// With a partial selection SWITCHER falls back to per-output texts. In that case output 100 is not
// sent and its screen is not mapped, and unwired screens are skipped.
TEST_F(PerOutputTextCommands, SwitcherSendsOneWholeWallTextWithoutDelayOrMapChange) {
    struct Case {
        const char* name;
        int type, code;
        int rows, cols;
        std::initializer_list<int> wiring;
        core::ScreenRect selection;
        int address, input;
        std::string expected;
    } cases[] = {
        {"1 x 1 wall", MatrixVGA, 15, 1, 1, {3}, Rect(0, 0, 0, 0), 1, 5, "L1: \"@01,05ALL!\"\n"},
        {"2 x 3 wall, unwired and repeated outputs", MatrixAV, 67, 2, 3, {3, 3, 0, 4, 5, 3}, Rect(0, 0, 1, 2), 12,
         40, "L1: \"@12,40ALL!\"\n"},
        {"3 x 3 wall, nothing wired: still the whole-wall text", MatrixVGA, 15, 3, 3, {}, Rect(0, 0, 2, 2), 0, 99,
         "L1: \"@00,99ALL!\"\n"},
        {"address 100: nothing at all", MatrixVGA, 15, 2, 2, {1, 2, 3, 4}, Rect(0, 0, 1, 1), 100, 5, ""},
        {"input 100: nothing at all", MatrixAV, 67, 2, 2, {1, 2, 3, 4}, Rect(0, 0, 1, 1), 1, 100, ""},
        {"2 x 3 wall, one row: per output", MatrixAV, 67, 2, 3, {3, 3, 0, 4, 5, 3}, Rect(1, 0, 1, 2), 12, 40,
         "map AV[3..5] = 40\n"
         "L1: \"@12,40B04!\"\nsleep 100\n"
         "L1: \"@12,40B05!\"\nsleep 100\n"
         "L1: \"@12,40B03!\"\nsleep 100\n"},
        {"3 x 3 wall, all but the last column: per output; output 100 not sent", MatrixVGA, 15, 3, 3,
         {1, 100, 9, 2, 1, 9, 0, 2, 9}, Rect(0, 0, 2, 1), 1, 5,
         "map VGA[0] = 5\n"
         "map VGA[3..4] = 5\n"
         "map VGA[7] = 5\n"
         "L1: \"@01,05B01!\"\nsleep 100\n"
         "L1: \"@01,05B02!\"\nsleep 100\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::App() = core::AppState();
        Choose(c.type, c.code, c.address, 1);
        Wire(c.type, c.wiring);
        matrix::SwitchRequest r = WholeWall(SourceOf(c.type), c.input, c.address, c.rows, c.cols);
        r.selection = c.selection;
        EXPECT_EQ(Plan(r), c.expected);
    }
}

TEST_F(PerOutputTextCommands, SwitcherWholeWallLeavesTheInputMapAsItWas) {
    Choose(MatrixVGA, 15, 1, 1);
    Wire(MatrixVGA, {3, 4});
    core::App().MatrixInputMap[MatrixVGA][0] = 7;
    core::App().MatrixInputMap[MatrixVGA][1] = 8;
    // Collects bytes per link from the send callback. Returning true reports each send as done.
    std::map<int, QByteArray> sent;
    matrix::MatrixControl(WholeWall(core::SrcVGA, 5, 1, 1, 2),
                          [&](int link, const QByteArray& bytes) {
                              sent[link] += bytes;
                              return true;
                          });
    EXPECT_EQ(sent[1], QByteArray("@01,05ALL!"));
    // Screens 0 and 1 keep their earlier inputs 7 and 8 rather than taking input 5.
    EXPECT_EQ(core::App().MatrixInputMap[MatrixVGA][0], 7);
    EXPECT_EQ(core::App().MatrixInputMap[MatrixVGA][1], 8);
}

// Input 97 yields no text, no map change and no wait. Input 96 is the highest AV KEDI input that
// is sent.
TEST_F(PerOutputTextCommands, KediAvAboveInput96DoesNothingAtAll) {
    Choose(MatrixAV, 34, 1, 1);
    Wire(MatrixAV, {1, 2, 3, 4});
    core::App().MatrixInputMap[MatrixAV][0] = 7;
    EXPECT_EQ(Plan(WholeWall(core::SrcAV, 97, 1, 2, 2)), "");
    EXPECT_EQ(Plan(WholeWall(core::SrcAV, 96, 1, 2, 2)),
              "map AV[0..3] = 96\n"
              "L1: \"*96V01#\"\nsleep 100\n"
              "L1: \"*96V02#\"\nsleep 100\n"
              "L1: \"*96V03#\"\nsleep 100\n"
              "L1: \"*96V04#\"\nsleep 100\n");
}

TEST_F(PerOutputTextCommands, OneOutputCommandAsTheLiveSwitchSendsIt) {
    // SWITCHER: always the per-output text, whatever the selection.
    Choose(MatrixAV, 67, 1, 1);
    // With AVMatrixUseComOnly set, the AV SWITCHER single output goes to link 2 with the 60 ms
    // delay, always in the per-output form.
    core::App().Links.AVMatrixUseComOnly = 1;
    core::App().Matrix[MatrixAV].DelayTime = 60;
    EXPECT_EQ(CommandText(MatrixAV, 1, 5, 3), "L2: \"@01,05B03!\"\nsleep 60\n");
    Choose(MatrixAV, 34, 1, 1);
    EXPECT_EQ(CommandText(MatrixAV, 1, 97, 3), "");
    Choose(MatrixVGA, 84, 1, 1);
    core::App().Links.MatrixUseComOnly = 1;
    EXPECT_EQ(CommandText(MatrixVGA, 1, 5, 12), "L3: \"^SWI005012$\"\nsleep 100\n");
    // VGA ZD: the stored ID, not the address asked for.
    Choose(MatrixVGA, 32, 2, 1);
    // The address 7 passed here does not appear in the text; the stored ID 2 does.
    EXPECT_EQ(CommandText(MatrixVGA, 7, 5, 12), "L2: \"L2005>012R#\"\nsleep 100\n");
    // SwitcherWholeWallText returns no value once the input reaches 100.
    EXPECT_EQ(matrix::SwitcherWholeWallText(1, 5), QByteArray("@01,05ALL!"));
    EXPECT_FALSE(matrix::SwitcherWholeWallText(1, 100));
}

}  // namespace
