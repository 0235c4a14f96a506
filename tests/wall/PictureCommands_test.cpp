/*
 * Checks the board operations picture commands pick per model (step or write, command code,
 * value), the freeze toggle, the light-engine colour codes, and the power-on frames and messages
 * per command form and language.
 */
#include "wall/PictureCommands.h"

#include <gtest/gtest.h>

#include "tests/support/Hex.h"
#include "wall/LightEngineColours.h"
#include "wall/WallPower.h"

namespace {

using wall::BoardOp;
using wall::StepOp;
using wall::WriteOp;

// Prints kind, command and value in decimal, so 0xB2 reads as 178 and ops compare as strings.
std::string Text(const BoardOp& op) {
    return std::string(op.kind == BoardOp::Write ? "write " : "step ") + std::to_string(op.command) + " " +
           std::to_string(op.value);
}

// Model 3 gets writes where other models step. No-signal uses B8 on model 3 and BC elsewhere.
// Image flip uses BB on model 3 and D7 on model 0. On models 10 and 11 the test-pattern value has
// 128 added (0 or 1 becomes 128 or 129).
TEST(PictureCommands, ModelVariants) {
    struct Case {
        const char* what;
        BoardOp op;
        BoardOp expected;
    } cases[] = {
        {"frame switch, model 5", wall::StepOrWriteOnModel3(5, 0x9A, 1), StepOp(0x9A, 1)},
        {"frame switch, model 3", wall::StepOrWriteOnModel3(3, 0x9A, 1), WriteOp(0x9A, 1)},
        {"no signal, model 3", wall::NoSignalListChange(3, 1), WriteOp(0xB8, 1)},
        {"no signal, model 5", wall::NoSignalListChange(5, 2), StepOp(0xBC, 2)},
        {"no signal, model 11", wall::NoSignalListChange(11, 3), StepOp(0xBC, 3)},
        {"image flip, model 3", wall::ImageFlipListChange(3, 1), WriteOp(0xBB, 1)},
        {"image flip, model 0", wall::ImageFlipListChange(0, 3), WriteOp(0xD7, 3)},
        {"test pattern -, model 5", wall::TestPatternStep(5, false), StepOp(0xB1, 0)},
        {"test pattern +, model 12", wall::TestPatternStep(12, true), StepOp(0xB1, 1)},
        {"test pattern -, model 10", wall::TestPatternStep(10, false), StepOp(0xB1, 128)},
        {"test pattern +, model 11", wall::TestPatternStep(11, true), StepOp(0xB1, 129)},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.op), Text(c.expected)) << c.what;
}

TEST(PictureCommands, FreezeAlternatesOnModel3Only) {
    // The toggle is passed by reference.
    int toggle = 0;
    std::vector<std::string> presses;
    for (int i = 0; i < 3; ++i) presses.push_back(Text(wall::FreezePress(3, toggle)));
    // On model 3, each press writes the toggle's low bit and counts it up: 0, 1, 0, leaving 3.
    EXPECT_EQ(presses, (std::vector<std::string>{"write 178 0", "write 178 1", "write 178 0"}));
    EXPECT_EQ(toggle, 3);
    // Other models step 178 by 1 and leave the toggle alone.
    EXPECT_EQ(Text(wall::FreezePress(5, toggle)), "step 178 1");
    EXPECT_EQ(toggle, 3) << "other models do not count";
}

TEST(LightEngineColours, CodesBySlotAndOption) {
    // Option order 白 红 绿 蓝 青 紫 黄; slots R G B C M Y W.
    const int rows[7] = {6, 0, 1, 2, 3, 4, 5};
    const uint8_t x[7] = {0xE2, 0xD0, 0xD3, 0xD6, 0xD9, 0xDC, 0xDF};
    for (int option = 0; option < 7; ++option) {
        EXPECT_EQ(wall::DlpColourSlot(option), rows[option]);
        EXPECT_EQ(wall::DlpColourCode(option, wall::DlpX), x[option]);
        EXPECT_EQ(wall::DlpColourCode(option, wall::DlpY), x[option] + 1);
        EXPECT_EQ(wall::DlpColourCode(option, wall::DlpGain), x[option] + 2);
    }
    // An option out of range has slot -1, and a bad option or selector gives code 0.
    EXPECT_EQ(wall::DlpColourSlot(7), -1);
    EXPECT_EQ(wall::DlpColourCode(-1, 0), 0);
    EXPECT_EQ(wall::DlpColourCode(0, 3), 0);
}

TEST(WallPower, PowerOnFramesWholeSelectionOrScreenByScreen) {
    using testsupport::Hex;
    // Hex text of each frame, in order.
    auto all = [](const std::vector<QByteArray>& frames) {
        std::vector<std::string> out;
        for (const QByteArray& f : frames) out.push_back(Hex(f));
        return out;
    };
    // Rect is left column, top row, right column, bottom row, from 0. Screen codes are row then
    // column, from 1, one nibble each: 11 and 22 here.
    const core::ScreenRect twoByTwo{0, 0, 1, 1};
    // Form 0 sends 7 bytes, form 1 adds 00 before AE, and form 2 carries start row, column, end
    // row, column as whole bytes.
    EXPECT_EQ(all(wall::PowerOnFrames(0, twoByTwo, false)), std::vector<std::string>{"FB B0 11 22 10 01 AE"});
    EXPECT_EQ(all(wall::PowerOnFrames(1, twoByTwo, false)), std::vector<std::string>{"FB B0 11 22 10 01 00 AE"});
    EXPECT_EQ(all(wall::PowerOnFrames(2, twoByTwo, false)), std::vector<std::string>{"FB B0 01 01 02 02 10 01 AE"});
    // Screen by screen, each frame has start equal to end, in 11, 12, 21, 22 order.
    EXPECT_EQ(all(wall::PowerOnFrames(0, twoByTwo, true)),
              (std::vector<std::string>{"FB B0 11 11 10 01 AE", "FB B0 12 12 10 01 AE", "FB B0 21 21 10 01 AE",
                                        "FB B0 22 22 10 01 AE"}));
    // Rows outer, columns inner; 9 bytes carry row, column, row, column.
    EXPECT_EQ(all(wall::PowerOnFrames(2, {1, 2, 2, 3}, true)),
              (std::vector<std::string>{"FB B0 03 02 03 02 10 01 AE", "FB B0 03 03 03 03 10 01 AE",
                                        "FB B0 04 02 04 02 10 01 AE", "FB B0 04 03 04 03 10 01 AE"}));
    // Column 2, row 0 is screen 13.
    EXPECT_EQ(all(wall::PowerOnFrames(1, {2, 0, 2, 0}, true)), std::vector<std::string>{"FB B0 13 13 10 01 00 AE"});
    // Language 0 gives Chinese; 1 and 2 give English.
    EXPECT_EQ(wall::PowerOnMessageFor(0).text, "完成开机!");
    EXPECT_EQ(wall::PowerOnMessageFor(0).caption, "信息提示框");
    EXPECT_EQ(wall::PowerOnMessageFor(1).text, "Power On Good!");
    EXPECT_EQ(wall::PowerOnMessageFor(2).caption, "Tips");
}

}  // namespace
