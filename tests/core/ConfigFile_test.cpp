/*
 * Checks the configuration file helpers: the table from command names to codes, and the planning
 * of writes from name:value lines. It also covers the split of a line at its first colon, the
 * conversion between file bytes and lines, and the choice of a file name to save to. In a plan, a
 * line whose name part is not in the table yields no write and is counted as skipped. That
 * includes a line without a colon, whose name part is empty. Lines survive a write and read back
 * unchanged, including characters above 0x7F.
 */
#include "core/ConfigFile.h"

#include <gtest/gtest.h>

#include "tests/support/Hex.h"

namespace {

// Lookup is exact. Another spelling, a different letter case or a trailing blank all give 0, and
// so does the empty name. ConfigNames keeps the table order, from CmdVidoBrightness to
// CmdPIPSource.
TEST(ConfigFile, GetCmdCodeKnowsTheFortyThreeNamesExactly) {
    struct Case {
        const char* name;
        int code;
    } cases[] = {
        {"CmdVidoBrightness", 0x41}, {"CmdVidoContrast", 0x40},      {"CmdVidoSharpness", 0x44},
        {"CmdVidoSaturation", 0x42}, {"CmdVido3DNR", 0x45},          {"CmdVidoHue", 0x43},
        {"CmdHPosition", 0x80},      {"CmdVPosition", 0x81},         {"CmdRGBClock", 0x52},
        {"CmdRGBPhase", 0x53},       {"CmdSysHscale", 0x9B},         {"CmdSysVscale", 0x9C},
        {"CmdSysRedisplay", 0x9A},   {"CmdPIPHPos", 0x65},           {"CmdPIPVPos", 0x66},
        {"CmdPIPHSize", 0x67},       {"CmdPIPVSize", 0x68},          {"CmdBackLight", 0xB3},
        {"CmdFanRun", 0xB4},         {"CmdNosignalMode", 0xBC},      {"CmdImageOrientaionFLip", 0x70},
        {"CmdDlpColorWx", 0xE2},     {"CmdDlpColorRx", 0xD0},        {"CmdDlpColorGx", 0xD3},
        {"CmdDlpColorBx", 0xD6},     {"CmdDlpColorCx", 0xD9},        {"CmdDlpColorMx", 0xDC},
        {"CmdDlpColorYx", 0xDF},     {"CmdDlpColorWy", 0xE3},        {"CmdDlpColorRy", 0xD1},
        {"CmdDlpColorGy", 0xD4},     {"CmdDlpColorBy", 0xD7},        {"CmdDlpColorCy", 0xDA},
        {"CmdDlpColorMy", 0xDD},     {"CmdDlpColorYy", 0xE0},        {"CmdDlpColorWg", 0xE4},
        {"CmdDlpColorRg", 0xD2},     {"CmdDlpColorGg", 0xD5},        {"CmdDlpColorBg", 0xD8},
        {"CmdDlpColorCg", 0xDB},     {"CmdDlpColorMg", 0xDE},        {"CmdDlpColorYg", 0xE1},
        {"CmdPIPSource", 0x61},
        // Not in the table: other spellings, case, blanks.
        {"CmdVideoBrightness", 0},   {"cmdvidobrightness", 0},       {"CmdImageOrientationFlip", 0},
        {"CmdVidoHue ", 0},          {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(core::GetCmdCode(c.name), c.code) << c.name;
    EXPECT_EQ(core::ConfigNames().size(), core::kConfigNameCount);
    EXPECT_EQ(core::ConfigNames().front(), "CmdVidoBrightness");
    EXPECT_EQ(core::ConfigNames().back(), "CmdPIPSource");
}

// The value is built only from the digits of the value text, in order; signs, blanks, letters and
// further colons are dropped. So " 1 2x3" gives 123 and "1:2" gives 12. Text without digits gives
// 0. A number past 4294967295 stays at that maximum however many digits follow.
TEST(ConfigFile, ApplyPlanTakesTheDigitsAndSkipsUnknownNames) {
    struct Case {
        const char* line;
        bool sent;
        int code;
        uint32_t value;
    } cases[] = {
        {"CmdVidoHue:37", true, 0x43, 37},
        {"CmdVidoHue:-5", true, 0x43, 5},
        {"CmdVidoHue:", true, 0x43, 0},
        {"CmdVidoHue: 1 2x3", true, 0x43, 123},
        {"CmdPIPSource:4", true, 0x61, 4},
        {"CmdVidoHue:4294967295", true, 0x43, 4294967295u},
        {"CmdVidoHue:4294967296", true, 0x43, 4294967295u},               // saturates
        {"CmdVidoHue:99999999999999999999999", true, 0x43, 4294967295u},  // however long
        {"CmdVidoHue:1:2", true, 0x43, 12},                               // split at the first colon
        {"Unknown:5", false, 0, 0},
        {"CmdVidoHue37", false, 0, 0},   // no colon: empty name
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        // Each line is planned alone, so Writes and Skipped describe that one line only.
        const core::ConfigApplyPlan plan = core::PlanConfigApply({c.line});
        if (c.sent) {
            ASSERT_EQ(plan.Writes.size(), 1u) << c.line;
            EXPECT_EQ(plan.Writes[0].Code, c.code) << c.line;
            EXPECT_EQ(plan.Writes[0].Value, c.value) << c.line;
            EXPECT_EQ(plan.Skipped, 0) << c.line;
        } else {
            EXPECT_TRUE(plan.Writes.empty()) << c.line;
            EXPECT_EQ(plan.Skipped, 1) << c.line;
        }
    }
    // Writes keep the order of their lines: the second write is CmdFanRun, code 0xB4. "x:2" is
    // skipped for its unknown name and ":3" for its empty one.
    const core::ConfigApplyPlan mixed = core::PlanConfigApply({"CmdVidoHue:1", "x:2", "CmdFanRun:1", ":3"});
    ASSERT_EQ(mixed.Writes.size(), 2u);
    EXPECT_EQ(mixed.Writes[1].Code, 0xB4);
    EXPECT_EQ(mixed.Skipped, 2);
    EXPECT_TRUE(core::PlanConfigApply({}).Writes.empty());
}

TEST(ConfigFile, SplitAtTheFirstColon) {
    // Only the first colon splits; everything after it stays in ValueText.
    EXPECT_EQ(core::SplitConfigLine("a:b:c").Name, "a");
    EXPECT_EQ(core::SplitConfigLine("a:b:c").ValueText, "b:c");
    // Without a colon the whole line goes to ValueText and Name is left empty.
    EXPECT_EQ(core::SplitConfigLine("abc").Name, "");
    EXPECT_EQ(core::SplitConfigLine("abc").ValueText, "abc");
}

// Every line, the last included, is written with CR LF after it, so an empty last line becomes a
// second CR LF. Reading accepts CR, LF or CR LF as one break. A break at the very end adds no
// empty line, but a blank line between two breaks is kept.
TEST(ConfigFile, FileBytesAndLinesRoundTrip) {
    const QStringList lines = {"CmdVidoBrightness:50", "CmdVidoHue:37", ""};
    EXPECT_EQ(core::ConfigFileBytes(lines), QByteArray("CmdVidoBrightness:50\r\nCmdVidoHue:37\r\n\r\n"));
    EXPECT_EQ(core::ConfigFileLines(core::ConfigFileBytes(lines)), lines);
    struct Case {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\xB5x", {QString(QChar(0xB5)) + "x"}},   // any byte survives unchanged
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::ConfigFileLines(c.bytes), c.lines) << testsupport::Hex(c.bytes);
    }
    // Each character is written as one byte, so the character 0xB5 goes out as the single byte
    // 0xB5 and reads back as the same character.
    EXPECT_EQ(core::ConfigFileBytes({QString(QChar(0xB5)) + "x"}), QByteArray("\xB5x\r\n"));
}

// The .cfg ending is matched without regard to case and only at the very end, so my.cfg.txt still
// gets one appended.
TEST(ConfigFile, TargetGetsTheExtensionOnlyWhenMissing) {
    EXPECT_EQ(core::ConfigFileTarget("/tmp/myFile"), "/tmp/myFile.cfg");
    EXPECT_EQ(core::ConfigFileTarget("/tmp/myFile.cfg"), "/tmp/myFile.cfg");
    EXPECT_EQ(core::ConfigFileTarget("/tmp/myFile.CFG"), "/tmp/myFile.CFG");
    EXPECT_EQ(core::ConfigFileTarget("/tmp/my.cfg.txt"), "/tmp/my.cfg.txt.cfg");
}

}  // namespace
