/*
 * Checks the keypad members SMTH3 and AC6800, which switch by sending key events instead of a
 * crosspoint frame. Each key is sent as a press and then a release. An event is "*8", a two-digit
 * address, "K0,", the key number and 1 or 0, and AC6800 adds a carriage return; the type's delay
 * follows every event. A switch has an input part (key 73, the input's digit keys, key 76) and an
 * output part (key 61, the output's digit keys, key 76). SMTH3 sends the input part once and then
 * one output part per wired screen, while AC6800 sends the output part and then the input part for
 * each screen.
 */
#include "matrix/protocols/KeypadSequenceCommand.h"

#include <QString>
#include <functional>

#include "CommandTestSupport.h"

namespace {

using namespace matrixtest;
using core::MatrixAV;
using core::MatrixDVI;

class KeypadCommands : public MatrixTest {};

// Each key as a press and a release event on `link`, each followed by `delay`.
std::string Keys(const char* prefix, std::initializer_list<int> keys, bool cr, int delay = 100, int link = 1) {
    std::string out;
    for (int key : keys)
        for (const char* state : {"1", "0"})
            out += QString::asprintf("L%d: \"%s%02d,%s%s\"\nsleep %d\n", link, prefix, key, state, cr ? "\\r" : "",
                                     delay)
                       .toStdString();
    return out;
}

// The member code comes first and the delay last: 13 is SMTH3 on DVI and 95 is AC6800 on AV.
void Smth3(core::AppState& s) { s.Matrix[MatrixDVI] = {13, 0, 1, 16, 100}; }
void Ac6800(core::AppState& s) { s.Matrix[MatrixAV] = {95, 0, 1, 16, 100}; }

struct LiveCase {
    const char* name;
    std::function<void(core::AppState&)> setup;
    matrix::SwitchRequest request;
    std::string expected;
};

TEST_F(KeypadCommands, LiveSwitch) {
    const LiveCase cases[] = {
        {"SMTH3, address 1, input 12, one screen on output 3: fourteen events",
         [](core::AppState& s) {
             Smth3(s);
             // SMTH3 maps digit d to key 61 + d, so input 12 gives 62, 63 and output 3 gives 64.
             Wire(MatrixDVI, {3});
         },
         WholeWall(core::SrcDVI, 12, 1, 1, 1),
         "map DVI[0] = 12\n"
         "L1: \"*801K0,73,1\"\nsleep 100\nL1: \"*801K0,73,0\"\nsleep 100\n"
         "L1: \"*801K0,62,1\"\nsleep 100\nL1: \"*801K0,62,0\"\nsleep 100\n"
         "L1: \"*801K0,63,1\"\nsleep 100\nL1: \"*801K0,63,0\"\nsleep 100\n"
         "L1: \"*801K0,76,1\"\nsleep 100\nL1: \"*801K0,76,0\"\nsleep 100\n"
         "L1: \"*801K0,61,1\"\nsleep 100\nL1: \"*801K0,61,0\"\nsleep 100\n"
         "L1: \"*801K0,64,1\"\nsleep 100\nL1: \"*801K0,64,0\"\nsleep 100\n"
         "L1: \"*801K0,76,1\"\nsleep 100\nL1: \"*801K0,76,0\"\nsleep 100\n"},
        {"SMTH3, input 105: digits 62 61 66",
         [](core::AppState& s) {
             Smth3(s);
             // Input 105 spells 1, 0, 5 as 62, 61, 66, and output 7 is 68.
             Wire(MatrixDVI, {7});
         },
         WholeWall(core::SrcDVI, 105, 1, 1, 1),
         "map DVI[0] = 105\n" + Keys("*801K0,", {73, 62, 61, 66, 76}, false) + Keys("*801K0,", {61, 68, 76}, false)},
        {"SMTH3, two screens on one output: keyed twice, no duplicate test",
         [](core::AppState& s) {
             Smth3(s);
             // Outputs 3, 3 and 10 are each keyed, so the duplicate 3 repeats its output part; the
             // unwired screen is skipped.
             Wire(MatrixDVI, {3, 0, 3, 10});
         },
         WholeWall(core::SrcHDMI, 2, 1, 2, 2),
         "map DVI[0] = 2\nmap DVI[2..3] = 2\n" + Keys("*801K0,", {73, 63, 76}, false) +
             Keys("*801K0,", {61, 64, 76}, false) + Keys("*801K0,", {61, 64, 76}, false) +
             Keys("*801K0,", {61, 62, 61, 76}, false)},
        {"SMTH3, no selected wired screen: only the input part",
         [](core::AppState& s) {
             Smth3(s);
             // Only the unwired screen is selected, yet the input part is still sent.
             Wire(MatrixDVI, {3, 0});
         },
         PartOfWall(core::SrcDVI, 4, 1, 2, 0, 1, 0, 1), Keys("*801K0,", {73, 65, 76}, false)},
        {"SMTH3 with the DVI flag goes to link 2",
         [](core::AppState& s) {
             Smth3(s);
             s.Matrix[MatrixDVI].DelayTime = 30;
             // The flag moves every event to link 2, and DelayTime 30 becomes the wait after each
             // one.
             s.Links.DVIMatrixUseComOnly = 1;
             Wire(MatrixDVI, {1});
         },
         WholeWall(core::SrcDVI, 2, 1, 1, 1),
         "map DVI[0] = 2\n" + Keys("*801K0,", {73, 63, 76}, false, 30, 2) + Keys("*801K0,", {61, 62, 76}, false, 30, 2)},
        {"SMTH3, address 0: \"00\"",
         [](core::AppState& s) {
             Smth3(s);
             Wire(MatrixDVI, {1});
         },
         WholeWall(core::SrcDVI, 2, 0, 1, 1),
         "map DVI[0] = 2\n" + Keys("*800K0,", {73, 63, 76}, false) + Keys("*800K0,", {61, 62, 76}, false)},
        {"SMTH3, address 100: nothing at all",
         [](core::AppState& s) {
             // Address 100 would need three digits, so nothing is sent and no map line is written.
             Smth3(s);
             Wire(MatrixDVI, {1});
         },
         WholeWall(core::SrcDVI, 2, 100, 1, 1), ""},
        {"SMTH3, input 1000: nothing at all",
         [](core::AppState& s) {
             // Input 1000 has four digits and cancels the whole switch.
             Smth3(s);
             Wire(MatrixDVI, {1});
         },
         WholeWall(core::SrcDVI, 1000, 1, 1, 1), ""},
        {"SMTH3, a screen on output 1000 is skipped and keeps its entry",
         [](core::AppState& s) {
             Smth3(s);
             // Output 1000 cannot be keyed, so that screen is left out of the map and only output
             // 5 is sent.
             Wire(MatrixDVI, {1000, 5});
         },
         WholeWall(core::SrcDVI, 2, 1, 1, 2),
         "map DVI[1] = 2\n" + Keys("*801K0,", {73, 63, 76}, false) + Keys("*801K0,", {61, 66, 76}, false)},
        {"AC6800, address 2, input 10, output 5: fourteen events ending in CR",
         [](core::AppState& s) {
             Ac6800(s);
             // AC6800 maps digits 1-3 to keys 62-64, 4-6 to 66-68, 7-9 to 70-72 and 0 to 75, so
             // output 5 is 67 and input 10 is 62, 75.
             Wire(MatrixAV, {5});
         },
         WholeWall(core::SrcAV, 10, 2, 1, 1),
         "map AV[0] = 10\n"
         "L1: \"*802K0,61,1\\r\"\nsleep 100\nL1: \"*802K0,61,0\\r\"\nsleep 100\n"
         "L1: \"*802K0,67,1\\r\"\nsleep 100\nL1: \"*802K0,67,0\\r\"\nsleep 100\n"
         "L1: \"*802K0,76,1\\r\"\nsleep 100\nL1: \"*802K0,76,0\\r\"\nsleep 100\n"
         "L1: \"*802K0,73,1\\r\"\nsleep 100\nL1: \"*802K0,73,0\\r\"\nsleep 100\n"
         "L1: \"*802K0,62,1\\r\"\nsleep 100\nL1: \"*802K0,62,0\\r\"\nsleep 100\n"
         "L1: \"*802K0,75,1\\r\"\nsleep 100\nL1: \"*802K0,75,0\\r\"\nsleep 100\n"
         "L1: \"*802K0,76,1\\r\"\nsleep 100\nL1: \"*802K0,76,0\\r\"\nsleep 100\n"},
        {"AC6800 on a 2 x 2 wall: every wired screen, duplicates included, output then input",
         [](core::AppState& s) {
             Ac6800(s);
             // Address 12 gives *812. The screens wired to 4, 4 and 9 each send their output part
             // followed by the whole input part for 78 (keys 70, 71), which is the shared string
             // in.
             Wire(MatrixAV, {4, 4, 0, 9});
         },
         WholeWall(core::SrcAV3, 78, 12, 2, 2),
         [] {
             const std::string in = Keys("*812K0,", {73, 70, 71, 76}, true);
             return "map AV[0..1] = 78\nmap AV[3] = 78\n" + Keys("*812K0,", {61, 66, 76}, true) + in +
                    Keys("*812K0,", {61, 66, 76}, true) + in + Keys("*812K0,", {61, 72, 76}, true) + in;
         }()},
        {"AC6800 with the AV flag goes to link 2; model 9 keeps one entry per screen",
         [](core::AppState& s) {
             Ac6800(s);
             s.BoardSel = 9;
             s.Setting.Col = 1;
             // On board 9 each screen still takes one wiring entry, so output 3 (key 64) and input
             // 6 (key 68) go to link 2.
             s.Links.AVMatrixUseComOnly = 1;
             Wire(MatrixAV, {3});
         },
         Model9(WholeWall(core::SrcAV, 6, 1, 1, 1), 2, core::SrcAV2),
         "map AV[0] = 6\n" + Keys("*801K0,", {61, 64, 76}, true, 100, 2) + Keys("*801K0,", {73, 68, 76}, true, 100, 2)},
    };
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh AppState, so the settings made by one setup do not carry
        // into the next.
        core::App() = core::AppState();
        c.setup(core::App());
        EXPECT_EQ(Plan(c.request), c.expected);
    }
}

TEST_F(KeypadCommands, OneOutputCommand) {
    Smth3(core::App());
    Ac6800(core::App());
    // This Command takes the type, member code, input, output and address.
    EXPECT_EQ(Command(MatrixDVI, 13, 12, 3, 1),
              Keys("*801K0,", {73, 62, 63, 76}, false) + Keys("*801K0,", {61, 64, 76}, false))
        << "SMTH3: the input, then the output";
    EXPECT_EQ(Command(MatrixAV, 95, 10, 5, 2),
              Keys("*802K0,", {61, 67, 76}, true) + Keys("*802K0,", {73, 62, 75, 76}, true))
        << "AC6800: the output, then the input";
    // An input or output above 999, or an address outside 0..99, yields an empty command.
    EXPECT_EQ(Command(MatrixAV, 95, 1000, 5, 2), "");
    EXPECT_EQ(Command(MatrixAV, 95, 10, 1000, 2), "");
    EXPECT_EQ(Command(MatrixDVI, 13, 10, 5, 100), "");
    EXPECT_EQ(Command(MatrixDVI, 13, 10, 5, -1), "");
}

TEST_F(KeypadCommands, DigitKeysAndEvents) {
    using matrix::Keypad;
    // 789 becomes 68, 69, 70 because SMTH3 digit d is key 61 + d.
    EXPECT_EQ(matrix::NumberKeys(Keypad::Smth3, 789), (std::vector<int>{68, 69, 70}));
    EXPECT_EQ(matrix::NumberKeys(Keypad::Smth3, 0), (std::vector<int>{61}));
    EXPECT_EQ(matrix::NumberKeys(Keypad::Ac6800, 450), (std::vector<int>{66, 67, 75}));
    EXPECT_EQ(matrix::NumberKeys(Keypad::Ac6800, 123), (std::vector<int>{62, 63, 64}));
    EXPECT_EQ(matrix::NumberKeys(Keypad::Ac6800, 789), (std::vector<int>{70, 71, 72}));
    // A four-digit or negative number yields no keys at all.
    EXPECT_FALSE(matrix::NumberKeys(Keypad::Ac6800, 1000));
    EXPECT_FALSE(matrix::NumberKeys(Keypad::Smth3, -1));
    // Only AC6800 events end in a carriage return, and address 100 yields no event.
    EXPECT_EQ(matrix::KeyEvent(Keypad::Ac6800, 5, 76, false), QByteArray("*805K0,76,0\r"));
    EXPECT_EQ(matrix::KeyEvent(Keypad::Smth3, 99, 61, true), QByteArray("*899K0,61,1"));
    EXPECT_FALSE(matrix::KeyEvent(Keypad::Smth3, 100, 61, true));
}

TEST_F(KeypadCommands, Links) {
    ExpectLinks({{MatrixDVI, {13}, 2, 2}, {MatrixAV, {95}, 2, 2}});
}

}  // namespace
