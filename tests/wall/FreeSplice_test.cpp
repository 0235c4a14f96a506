/*
 * Checks the free splice: six typed texts become four board writes of percentages or a refusal,
 * the error message follows the language, and the raw texts round-trip through the [Anomaly]
 * section of the settings file.
 */
#include "wall/FreeSplice.h"

#include <gtest/gtest.h>

#include "platform/IniFile.h"
#include "tests/support/TestFolder.h"

namespace {

using wall::AnomalyTexts;
using wall::WriteOp;

// Renders the writes as "CC=v" pairs: command in two hex digits, value in decimal, joined by
// blanks. No writes gives "refused".
std::string Text(const std::optional<std::array<wall::BoardOp, 4>>& writes) {
    if (!writes) return "refused";
    std::string out;
    for (const wall::BoardOp& op : *writes) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s%02X=%u", out.empty() ? "" : " ", op.command, op.value);
        out += buf;
    }
    return out;
}

TEST(FreeSplice, ApplyWritesPercentagesOrRefuses) {
    struct Case {
        AnomalyTexts texts;   // Hs Vs Hst Vst Hsc Vsc
        const char* expected;
    };
    // From the first case: A8 = Hst*100/Hs (1600/3200 = 50), AA = Hsc/Hs (25), A9 = Vst/Vs (0), AB
    // = Vsc/Vs (100). A comma in "3,200" is accepted. 2000/3200 truncates to 62, and a start plus
    // size past the total still passes. A start or size above its total, an empty or non-numeric
    // text, a zero total, or 4294967296 refuses.
    const Case cases[] = {
        {{"3200", "1800", "1600", "0", "800", "1800"}, "A8=50 AA=25 A9=0 AB=100"},
        {{"3,200", "1800", "1600", "0", "800", "1800"}, "A8=50 AA=25 A9=0 AB=100"},
        {{"3200", "1800", "2000", "0", "2000", "900"}, "A8=62 AA=62 A9=0 AB=50"},   // overrun accepted
        {{"3200", "1800", "4000", "0", "800", "1800"}, "refused"},
        {{"3200", "1800", "0", "0", "3201", "0"}, "refused"},
        {{"3200", "1800", "0", "1801", "0", "0"}, "refused"},
        {{"3200", "1800", "0", "0", "0", "1801"}, "refused"},
        {{"3200", "", "0", "0", "0", "0"}, "refused"},
        {{"3200", "1800", "abc", "0", "0", "0"}, "refused"},
        {{"0", "1800", "0", "0", "0", "0"}, "refused"},
        {{"3200", "0", "0", "0", "0", "0"}, "refused"},
        {{"4294967296", "1800", "0", "0", "0", "0"}, "refused"},
        // Above 42,949,672 a 32-bit product would wrap.
        {{"4294967295", "100", "4294967295", "100", "42949673", "1"}, "A8=100 AA=1 A9=100 AB=1"},
    };
    // Each failure is labelled with the case's Hs text.
    for (const Case& c : cases) EXPECT_EQ(Text(wall::FreeSpliceWrites(c.texts)), c.expected) << c.texts[0].toStdString();
}

TEST(FreeSplice, ErrorMessageByLanguage) {
    // Language 0 gives Chinese; 1 and 2 both give English, as the text and caption checks show.
    EXPECT_EQ(wall::FreeSpliceErrorFor(0).text, "数据输入错误!");
    EXPECT_EQ(wall::FreeSpliceErrorFor(0).caption, "命令提示信息框");
    EXPECT_EQ(wall::FreeSpliceErrorFor(2).text, "Data entry errors!");
    EXPECT_EQ(wall::FreeSpliceErrorFor(1).caption, "Command prompt message box");
}

TEST(FreeSplice, AnomalyKeysHoldTheRawTexts) {
    testsupport::TestFolder folder;
    const AnomalyTexts texts = {"3,200", "1800", "1600", "0", "800", " 18 00"};
    {
        platform::IniFile ini(folder.SettingIniPath());
        wall::StoreAnomalyTexts(ini, texts);
    }
    platform::IniFile ini(folder.SettingIniPath());
    // The keys keep the text as typed, comma included.
    EXPECT_EQ(ini.ReadString("Anomaly", "Hs", "-"), "3,200");
    EXPECT_EQ(ini.ReadString("Anomaly", "Vst", "-"), "0");
    EXPECT_EQ(ini.ReadString("Anomaly", "Hsc", "-"), "800");
    const AnomalyTexts back = wall::LoadAnomalyTexts(ini);
    EXPECT_EQ(back[0], "3,200");
    // The inner blank of " 18 00" stays.
    EXPECT_EQ(back[5], "18 00") << "blanks around a value are dropped by the file's rules";
}

}  // namespace
