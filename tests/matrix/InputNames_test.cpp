/*
 * Checks how matrix input names are keyed, defaulted and read from the settings file. A name that
 * is not stored becomes the language's prefix followed by its one-based number, and a stored value
 * is used even when it is empty.
 */
#include "matrix/InputNames.h"

#include <QFile>
#include <gtest/gtest.h>

#include "platform/IniFile.h"
#include "tests/matrix/MatrixTestSupport.h"
#include "tests/support/TestFolder.h"

namespace {

using matrixtest::Numbered;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;
using core::MatrixYUV;

TEST(InputNames, KeysNameTheTypeAndTheIndexFromZero) {
    EXPECT_EQ(matrix::InputNameKey(MatrixAV, 0), "AV_InputName0");
    EXPECT_EQ(matrix::InputNameKey(MatrixVGA, 15), "VGA_InputName15");
    EXPECT_EQ(matrix::InputNameKey(MatrixDVI, 999), "DVI_InputName999");
    EXPECT_EQ(matrix::InputNameKey(MatrixYUV, 2), "YUV_InputName2");
}

// Language 0 has its own prefix, padded with three spaces when spaced is set. Every other language
// gives MatrixInput and ignores spacing.
TEST(InputNames, DefaultPrefixFollowsTheLanguage) {
    const struct {
        int language;
        bool spaced;
        const char* prefix;
    } cases[] = {{0, false, "矩阵输入"}, {0, true, "矩阵输入   "}, {1, false, "MatrixInput"},
                 {2, false, "MatrixInput"}, {1, true, "MatrixInput"}};
    for (const auto& c : cases) EXPECT_EQ(matrix::DefaultInputNamePrefix(c.language, c.spaced), c.prefix);
}

TEST(InputNames, UnnamedInputsTakeTheDefaultName) {
    testsupport::TestFolder folder;
    // The file does not exist, so every name falls back to the prefix numbered from 1.
    platform::IniFile ini(folder.SettingIniPath());   // no file: every read gives its default
    EXPECT_EQ(matrix::InputNameList(ini, MatrixAV, 16, matrix::DefaultInputNamePrefix(1)),
              Numbered("MatrixInput", 16));
    EXPECT_EQ(matrix::InputNameList(ini, MatrixAV, 16, matrix::DefaultInputNamePrefix(0)), Numbered("矩阵输入", 16));
    // A count of zero or less gives an empty list instead of an error.
    EXPECT_TRUE(matrix::InputNameList(ini, MatrixAV, 0, "x").isEmpty());
    EXPECT_TRUE(matrix::InputNameList(ini, MatrixAV, -3, "x").isEmpty());
    // Reading the names must not create the settings file.
    EXPECT_FALSE(QFile::exists(folder.SettingIniPath()));
}

TEST(InputNames, AStoredNameWinsEvenWhenEmpty) {
    testsupport::TestFolder folder;
    folder.SetKey("Matrix", "YUV_InputName2", "Camera 3");
    folder.SetKey("Matrix", "YUV_InputName0", "");
    // Only YUV keys count here, so the AV name is ignored. Index 0 reads as its stored empty
    // string, and the unnamed indexes 1 and 3 become MatrixInput2 and MatrixInput4.
    folder.SetKey("Matrix", "AV_InputName1", "not YPbPr");
    platform::IniFile ini(folder.SettingIniPath());
    EXPECT_EQ(matrix::InputNameList(ini, MatrixYUV, 4, "MatrixInput"),
              (QStringList{"", "MatrixInput2", "Camera 3", "MatrixInput4"}));
}

}  // namespace
