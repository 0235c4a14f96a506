#include "ui/ComposedTexts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/QtPrint.h"
#include "tests/ui/LanguageFixture.h"
#include "ui/LanguageFile.h"

namespace {

using ui::LanguageFile;

TEST(ComposedTexts, BuiltInLists) {
    QTemporaryDir dir;
    const LanguageFile texts(dir.path(), 0);
    EXPECT_EQ(ui::NoSignalItemsModel3(texts), QStringList({"黑屏", "蓝屏", " ", " "}));
    const QStringList outputs = ui::OutputItems(texts);
    ASSERT_EQ(outputs.size(), 256);
    EXPECT_EQ(outputs[0], "不接矩阵");
    EXPECT_EQ(outputs[1], "矩阵输出1");
    EXPECT_EQ(outputs[255], "矩阵输出255");
    const QStringList plans = ui::TimerPlanNames(texts);
    ASSERT_EQ(plans.size(), 16);
    EXPECT_EQ(plans.first(), "模式1");
    EXPECT_EQ(plans.last(), "模式16");
}

TEST(ComposedTexts, ListsFromAFile) {
    QTemporaryDir dir;
    testsupport::WriteLanguageFile(dir.path(),
                                   "[ENGLISH]\n10108=Blue\n10109=Black\n190005=None\n190006=Out \n260027.1=Plan-\n"
                                   "[Wall]\nWall_Mode3=Evening\n");
    const LanguageFile texts(dir.path(), 1);
    EXPECT_EQ(ui::NoSignalItemsModel3(texts), QStringList({"Black", "Blue", " ", " "}));
    const QStringList outputs = ui::OutputItems(texts);
    EXPECT_EQ(outputs[0], "None");
    EXPECT_EQ(outputs[7], "Out7");   // blanks around a value are dropped
    const QStringList plans = ui::TimerPlanNames(texts);
    EXPECT_EQ(plans[2], "Plan-3");
    EXPECT_EQ(plans[3], "Evening");
}

TEST(ComposedTexts, NumberedItemsAndMemoText) {
    EXPECT_EQ(ui::NumberedItems(1, 3, " Day"), QStringList({"1 Day", "2 Day", "3 Day"}));
    EXPECT_EQ(ui::NumberedItems(0, 60, " Sec").last(), "59 Sec");
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a;\n\r", "a;\n"}, {"a\r\nb", "a\nb"}, {"a\rb", "a\nb"}, {"a\nb", "a\nb"}, {"plain", "plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::MemoText(c.in), c.out) << c.in;
}

}  // namespace
