/*
 * Checks how a link's nine serial settings and the five matrix routing flags move between the
 * settings file, their defaults and a serial link object. The helpers render each struct as one
 * string, so a whole record compares in one expectation and a swapped field shows up as a moved
 * number. Section names carry the link number, so one link's keys must not reach another link.
 */
#include "core/LinkSettings.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

#include "platform/IniFile.h"
#include "platform/SerialLink.h"
#include "tests/support/TestFolder.h"

namespace {

// Puts the separator only between values, never before the first: {1, 2} with " " gives "1 2", and
// an empty separator packs the flags into a string such as "01001".
std::string Join(std::initializer_list<int> values, const char* separator) {
    std::string text;
    for (int v : values) text += (text.empty() ? "" : separator) + std::to_string(v);
    return text;
}

std::string Text(const core::ComSettings& c) {
    return Join({c.PortNo, c.Baud, c.Parity, c.ByteSize, c.StopBits, c.FlowControl, c.AutoAnswer, c.InBufSize,
                 c.OutBufSize},
                " ");
}

std::string Flags(const core::LinkFlags& f) {
    return Join({f.MatrixUseComOnly, f.AVMatrixUseComOnly, f.VGAMatrixUseComOnly, f.DVIMatrixUseComOnly,
                 f.YUVMatrixUseComOnly},
                "");
}

TEST(LinkSettings, MissingKeysTakeTheDefaultsOfTheirLink) {
    struct Case {
        int link;
        const char* settings;
    } const cases[] = {
        {1, "1 6 0 8 0 0 0 8192 8192"},
        {2, "0 6 0 8 0 0 0 8192 8192"},
        {5, "0 6 0 8 0 0 0 8192 8192"},
    };
    testsupport::TestFolder folder;
    folder.SetKey("YbCommDevice1 Com Set", "Baud", "12");   // another link's key
    const platform::IniFile ini(folder.SettingIniPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(Text(core::DefaultComSettings(c.link)), c.settings);
        // Link 1 is skipped here because its Baud key was written above; its read is checked on
        // its own below, where only Baud differs from its default.
        if (c.link != 1) {
            EXPECT_EQ(Text(core::ReadComSettings(ini, c.link)), c.settings);
        }
    }
    EXPECT_EQ(Text(core::ReadComSettings(ini, 1)), "1 12 0 8 0 0 0 8192 8192");
}

TEST(LinkSettings, TheNineKeysAreWrittenInOrderAndReadBack) {
    const core::ComSettings stored{3, 12, 2, 7, 2, 1, 1, 4096, 2048};
    testsupport::TestFolder folder;
    {
        // The block ends this IniFile before the file's text is read back, so what is checked is
        // what it left in the file.
        platform::IniFile ini(folder.SettingIniPath());
        core::WriteComSettings(ini, 4, stored);
        // Writing only PortNo for link 2 gives a second section holding that one key, placed after
        // link 4's section in call order.
        core::WriteComPortNo(ini, 2, 0);
    }
    // Expects CRLF line ends and the keys in the same order as the ComSettings fields.
    EXPECT_EQ(folder.SettingIniText(),
              "[YbCommDevice4 Com Set]\r\nPortNo=3\r\nBaud=12\r\nParity=2\r\nByteSize=7\r\nStopBits=2\r\n"
              "FlowControl=1\r\nAutoAnswer=1\r\nInBufSize=4096\r\nOutBufSize=2048\r\n"
              "[YbCommDevice2 Com Set]\r\nPortNo=0\r\n");
    const platform::IniFile ini(folder.SettingIniPath());
    EXPECT_EQ(Text(core::ReadComSettings(ini, 4)), Text(stored));
}

TEST(LinkSettings, ALinkTakesEverySettingAndGivesItBack) {
    // One record has unlike values in every field, the other is link 1's defaults, so a setter
    // that is ignored or a getter reading the wrong member fails for at least one of them.
    const core::ComSettings settings[] = {
        {7, 14, 4, 5, 1, 4, 3, 100, 65536},
        core::DefaultComSettings(1),
    };
    platform::SerialLink link;
    for (const core::ComSettings& s : settings) {
        SCOPED_TRACE(Text(s));
        core::ApplyComSettings(link, s);
        EXPECT_EQ(Text(core::ComSettingsOf(link)), Text(s));
    }
}

TEST(LinkSettings, RoutingFlagsAreWrittenInOrderAndReadBack) {
    testsupport::TestFolder folder;
    {
        platform::IniFile ini(folder.SettingIniPath());
        // With no [YbCommDevice] section yet, every flag reads as 0.
        EXPECT_EQ(Flags(core::ReadLinkFlags(ini)), "00000");
        core::WriteLinkFlags(ini, core::LinkFlags{0, 1, 0, 0, 1});
    }
    EXPECT_EQ(folder.SettingIniText(),
              "[YbCommDevice]\r\nMatrixUseComOnly=0\r\nAVMatrixUseComOnly=1\r\nVGAMatrixUseComOnly=0\r\n"
              "DVIMatrixUseComOnly=0\r\nYUVMatrixUseComOnly=1\r\n");
    const platform::IniFile ini(folder.SettingIniPath());
    EXPECT_EQ(Flags(core::ReadLinkFlags(ini)), "01001");
}

}  // namespace
