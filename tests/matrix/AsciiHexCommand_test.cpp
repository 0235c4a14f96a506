/*
 * Checks the text commands of the hex-field matrix members (HRCMS, Quintar, KEDI1 and KEDI2)
 * against the planned send transcript. Most tests reset the global core::App() state and then
 * build a one-screen or whole-wall switch through the shared matrixtest helpers. The rendered plan
 * lists the input-map changes first, then each quoted command on its link with the matrix delay
 * after it. The rest checks the field builders directly: hex digit pairs, the KEDI1 check byte and
 * the kind letter.
 */
#include "matrix/protocols/AsciiHexCommand.h"

#include "TextFieldTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixVGA;

class HexTextCommands : public MatrixTest {};

// One row of the member table: the matrix type and protocol code, the switch type (0, 1 or 2), and
// the input and output numbers of a one-screen switch.
struct MemberCase {
    int type, code, switchType, input, output;
    const char* text;  // nullptr: nothing sent at all
};

// Traced from the rows, HRCMS sends 'A', then the output and the input as two hex digits, whatever
// the switch type: input 10 to output 18 gives "A120A". Input 256 has no two-digit form, so
// nothing is sent, not even a map line. KEDI1 and KEDI2 carry output−1 and input−1 (input 12 to
// output 16 gives x0F y0B).
const MemberCase kMembers[] = {
    {MatrixVGA, 5, 1, 10, 18, "\"A120A\""},  // HRCMS
    {MatrixVGA, 5, 0, 255, 1, "\"A01FF\""},
    {MatrixVGA, 5, 1, 256, 1, nullptr},
    {MatrixVGA, 86, 1, 10, 18, "\"\\x0200F0A12\\x03\""},  // Quintar
    {MatrixAV, 18, 2, 255, 255, "\"\\x0200FFFFF\\x03\""},
    {MatrixVGA, 38, 1, 1, 2, "\"\\x01WRVx01y0053\\x04\""},  // KEDI1
    {MatrixVGA, 38, 0, 12, 16, "\"\\x01WRNx0Fy0B4E\\x04\""},
    {MatrixVGA, 38, 2, 1, 1, "\"\\x01WRAx00y0045\\x04\""},
    {MatrixAV, 52, 1, 1, 2, "\"\\x01WRVx01y0053\\x04\""},
    {MatrixAV, 52, 0, 256, 256, "\"\\x01WRNxFFyFF4A\\x04\""},
    {MatrixAV, 52, 1, 257, 1, nullptr},
    {MatrixVGA, 40, 1, 3, 12, "\"*WRVx0By02--#\""},  // KEDI2: VGA always "V"
    {MatrixVGA, 40, 0, 3, 12, "\"*WRVx0By02--#\""},
    {MatrixVGA, 40, 2, 3, 17, "\"*WRVxy02--#\""},
    {MatrixVGA, 40, 1, 16, 1, "\"*WRVx00y0F--#\""},
    {MatrixAV, 53, 2, 16, 1, "\"*WRAx00y0F--#\""},
    {MatrixAV, 53, 0, 17, 17, "\"*WRNxy--#\""},
    {MatrixAV, 53, 1, 10, 11, "\"*WRVx0Ay09--#\""},
};

TEST_F(HexTextCommands, EveryMember) {
    for (const MemberCase& c : kMembers) {
        SCOPED_TRACE(testing::Message() << TypeName(c.type) << " " << c.code << " switch type " << c.switchType
                                        << " in " << c.input << " out " << c.output);
        // Each row starts from a fresh AppState, so links, delays and maps set by an earlier row
        // cannot leak into the next plan.
        core::App() = core::AppState();
        EXPECT_EQ(OneScreenPlan(c.type, c.code, 1, c.switchType, c.input, c.output),
                  c.text ? OneText(c.type, c.input, c.text) : "");
    }
}

// The check is the XOR of the nine characters between the frame bytes. Traced over "WRVx01y00",
// the running XOR ends at 0x53, which is sent as the two characters "53" before the closing 0x04.
TEST_F(HexTextCommands, Kedi1CheckIsTheXorOfTheNineCharacters) {
    const std::optional<QByteArray> text = matrix::Kedi1Text('V', 1, 2);
    ASSERT_TRUE(text);
    EXPECT_EQ(matrix::HexBytes(*text).toStdString(), "01 57 52 56 78 30 31 79 30 30 35 33 04");
    EXPECT_EQ(matrix::Kedi1Check("WRVx01y00"), 0x53);
}

// Input 266 is reduced to 266 − 256 = 10 (0x0A), and the map records 10, not 266. The duplicate
// output 18 is sent once. The unwired third screen gets neither a map entry nor a command.
TEST_F(HexTextCommands, QuintarReducesTheInputAndRecordsTheReducedValue) {
    Choose(MatrixVGA, 86, 1, 1);
    Wire(MatrixVGA, {18, 18, 0, 4});
    EXPECT_EQ(Plan(WholeWall(core::SrcVGA, 266, 1, 2, 2)),
              "map VGA[0..1] = 10\n"
              "map VGA[3] = 10\n"
              "L1: \"\\x0200F0A12\\x03\"\nsleep 100\n"
              "L1: \"\\x0200F0A04\\x03\"\nsleep 100\n");

    // AV input 512 reduces to 0. Screen 0 (output 256) gets no map entry and no text, while screen
    // 1 (output 7) does.
    core::App() = core::AppState();
    Choose(MatrixAV, 18, 1, 1);
    Wire(MatrixAV, {256, 7});  // output 256 has no pair
    EXPECT_EQ(Plan(WholeWall(core::SrcAV, 512, 1, 1, 2)),
              "map AV[1] = 0\n"
              "L1: \"\\x0200F0007\\x03\"\nsleep 100\n");
}

// Links: VGA KEDI2 on link 3 and VGA Quintar on link 2 for either flag.
TEST_F(HexTextCommands, LinkOfEveryMember) {
    struct Case {
        int type, code;
        int common, own;
        const char* text;  // video, input 3, output 12
    } cases[] = {
        {MatrixVGA, 5, 2, 3, "\"A0C03\""},
        {MatrixVGA, 86, 2, 2, "\"\\x0200F030C\\x03\""},
        {MatrixAV, 18, 2, 2, "\"\\x0200F030C\\x03\""},
        {MatrixVGA, 38, 2, 3, "\"\\x01WRVx0By0222\\x04\""},
        {MatrixAV, 52, 2, 2, "\"\\x01WRVx0By0222\\x04\""},
        {MatrixVGA, 40, 3, 3, "\"*WRVx0By02--#\""},
        {MatrixAV, 53, 2, 2, "\"*WRVx0By02--#\""},
    };
    // With no flag the command goes to link 1, with the common flag to the case's common link, and
    // with the type's own flag to its own link.
    for (const Case& c : cases)
        for (auto [flags, link] : {std::pair{Flags::None, 1}, {Flags::Common, c.common}, {Flags::Own, c.own}}) {
            SCOPED_TRACE(testing::Message() << TypeName(c.type) << " " << c.code << " flags " << int(flags));
            core::App() = core::AppState();
            SetFlags(c.type, flags);
            EXPECT_EQ(OneScreenPlan(c.type, c.code, 1, 1, 3, 12), OneText(c.type, 3, c.text, link));
        }
}

// Outputs are sent once each, in first-seen order across the wall. For outputs above 16 the x
// field is left empty, but their screens are still mapped. In the 3 x 3 case, outputs 20, 5, 17
// and 1 give x "", 04, "" and 00.
TEST_F(HexTextCommands, LiveSwitchOnWallsWithDuplicateAndUnwiredOutputs) {
    struct Case {
        const char* name;
        int rows, cols;
        std::initializer_list<int> wiring;
        core::ScreenRect selection;
        std::string expected;
    } cases[] = {
        {"1 x 2 on one output", 1, 2, {2, 2}, Rect(0, 0, 0, 1),
         "map AV[0..1] = 1\n"
         "L1: \"*WRAx01y00--#\"\nsleep 100\n"},
        {"3 x 3 whole wall, unwired corners, outputs beyond 16 shrink", 3, 3, {0, 20, 5, 5, 17, 20, 1, 0, 0},
         Rect(0, 0, 2, 2),
         "map AV[1..6] = 1\n"
         "L1: \"*WRAxy00--#\"\nsleep 100\n"
         "L1: \"*WRAx04y00--#\"\nsleep 100\n"
         "L1: \"*WRAxy00--#\"\nsleep 100\n"
         "L1: \"*WRAx00y00--#\"\nsleep 100\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::App() = core::AppState();
        Choose(MatrixAV, 53, 1, 2);
        Wire(MatrixAV, c.wiring);
        matrix::SwitchRequest r = WholeWall(core::SrcAV2, 1, 1, c.rows, c.cols);
        r.selection = c.selection;
        EXPECT_EQ(Plan(r), c.expected);
    }
}

// Kedi2Field yields output−1 as two hex digits for 1..16, an empty field from 17 on, and no value
// at all for 0.
TEST_F(HexTextCommands, Fields) {
    EXPECT_EQ(matrix::Kedi2Field(1), QByteArray("00"));
    EXPECT_EQ(matrix::Kedi2Field(16), QByteArray("0F"));
    EXPECT_EQ(matrix::Kedi2Field(17), QByteArray(""));
    EXPECT_FALSE(matrix::Kedi2Field(0));
    EXPECT_EQ(matrix::HexKindLetter(0), 'N');
    EXPECT_EQ(matrix::HexKindLetter(1), 'V');
    EXPECT_EQ(matrix::HexKindLetter(2), 'A');
    EXPECT_FALSE(matrix::HrcmsText(1, -1));
    EXPECT_FALSE(matrix::Kedi1Text('V', 0, 1));
}

// CommandText sends a single output as the live switch would. MatrixUseComOnly moves KEDI2 to link
// 3 and Quintar to link 2, and DelayTime sets the wait. Input 266 is still reduced to 0A, while
// output 256 yields no text at all.
TEST_F(HexTextCommands, OneOutputCommandAsTheLiveSwitchSendsIt) {
    Choose(MatrixVGA, 40, 1, 0);
    core::App().Links.MatrixUseComOnly = 1;
    core::App().Matrix[MatrixVGA].DelayTime = 75;
    EXPECT_EQ(CommandText(MatrixVGA, 1, 3, 17), "L3: \"*WRVxy02--#\"\nsleep 75\n");
    Choose(MatrixVGA, 86, 1, 0);
    EXPECT_EQ(CommandText(MatrixVGA, 1, 266, 18), "L2: \"\\x0200F0A12\\x03\"\nsleep 75\n");
    EXPECT_EQ(CommandText(MatrixVGA, 1, 10, 256), "");
}

}  // namespace
