/*
 * Tests the lists of texts that the windows build from a LanguageFile: the no-signal choices,
 * matrix outputs, timer plans, numbered items, memo text and the texts the four status panels can
 * show. Each list uses built-in Chinese texts when the folder has no language file, and keys of
 * the chosen language's section when it does.
 */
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
    // There are 256 outputs: index 0 is the no-matrix text, and index n is the output prefix
    // followed by n, so index 255 ends in 255.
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
    // Key 10109 fills item 0 and key 10108 fills item 1, so the file's Black comes before Blue.
    EXPECT_EQ(ui::NoSignalItemsModel3(texts), QStringList({"Black", "Blue", " ", " "}));
    const QStringList outputs = ui::OutputItems(texts);
    EXPECT_EQ(outputs[0], "None");
    EXPECT_EQ(outputs[7], "Out7");   // blanks around a value are dropped
    const QStringList plans = ui::TimerPlanNames(texts);
    // Plan 2 is the prefix from key 260027.1 plus its number 3, while Wall_Mode3 in the [Wall]
    // section replaces the name of plan index 3 outright.
    EXPECT_EQ(plans[2], "Plan-3");
    EXPECT_EQ(plans[3], "Evening");
}

TEST(ComposedTexts, NumberedItemsAndMemoText) {
    // The second argument is a count: (1, 3) gives 1 to 3, and (0, 60) ends at 59.
    EXPECT_EQ(ui::NumberedItems(1, 3, " Day"), QStringList({"1 Day", "2 Day", "3 Day"}));
    EXPECT_EQ(ui::NumberedItems(0, 60, " Sec").last(), "59 Sec");
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a;\n\r", "a;\n"}, {"a\r\nb", "a\nb"}, {"a\rb", "a\nb"}, {"a\nb", "a\nb"}, {"plain", "plain"},
    };
    // Every line break becomes a single LF: CR LF and a lone CR both turn into LF, and a CR after
    // a final LF is dropped.
    for (const auto& c : cases) EXPECT_EQ(ui::MemoText(c.in), c.out) << c.in;
}

// Every text of the status panels 0 to 3: from the language file as the
// language switch writes them, and the serial settings window's own.
TEST(ComposedTexts, StatusPanelTextsHoldEveryPortRateStateAndReadState) {
    QTemporaryDir dir;
    testsupport::WriteLanguageFile(dir.path(),
                                   "[ENGLISH]\n10049=Port: COM\n10050=\"Baud rate: \"\n10051=Port status: open failed\n"
                                   "10052=Port status: open\n10053=Read status:\n");
    struct Case {
        int language;
        int port;
        QStringList some[4];
        int counts[4];
    } cases[] = {
        {0, 1,
         {{"串口: COM0", "串口: COM1", "串口: COM256"},
          // The built-in text drops its trailing blank; the serial settings window keeps it.
          {"波特率:110", "波特率:115200", "波特率: 256000", "波特率:"},
          {"串口状态: 打开", "串口状态: 打开失败"},
          {"读取状态:", "读取状态: ", "读取状态: 成功", "读取状态: 失败"}},
         {257, 32, 2, 4}},
        {1, 1000,
         {{"Port: COM0", "Port: COM256", "Port: COM1000", "Serial: COM256", "Serial: COM1000"},
          {"Baud rate: 115200", "Baud: 115200", "Baud rate: ", "Baud: "},
          {"Port status: open", "Port status: open failed", "Com Satus: Open", "Com Satus: failure"},
          {"Read status:", "Read State: ", "Read State: Success", "Read State: Failure"}},
         {2 * 258, 2 * 16, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const LanguageFile texts(dir.path(), c.language);
        // Panel 0 holds COM0 to COM256 for each port prefix, plus the current port when it lies
        // beyond that range. Chinese with port 1 gives 257 entries. English with port 1000 gives 2
        // × 258, because the file's "Port: COM" and the serial window's "Serial: COM" each add
        // COM1000. Panel 1 holds two sets of 16 rate texts, one of them with no rate.
        const std::array<QStringList, 4> panels = ui::StatusPanelTexts(texts, c.language, c.port);
        for (int i = 0; i < 4; ++i) {
            for (const QString& text : c.some[i]) EXPECT_TRUE(panels[i].contains(text)) << i << " " << text.toStdString();
            EXPECT_EQ(panels[i].size(), c.counts[i]) << "panel " << i;
        }
    }
}

}  // namespace
