/*
 * Checks the program's window registry from three sides. WindowTable() must list each window
 * number once, in a fixed creation order, with a class named after the number, a header in its
 * subject folder and the same text table the text module gives. Each row's description must begin
 * with the window's English title. A program run must create every window's instance, and the end
 * of the run must clear them. WindowRowOf is checked to return the row itself, and nothing for
 * numbers without a window.
 */
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "ui/LanguageFile.h"
#include "ui/WindowTexts.h"
#include "windows/WindowTable.h"

namespace {

TEST(WindowTable, EveryWindowOnceInCreationOrderWithItsClassFolderAndTexts) {
    // The main window first; the order in which the windows were always created.
    const std::vector<int> order = {1,  2,  3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 18, 19, 20, 21, 22, 23, 24,
                                    26, 27, 29, 30, 31, 8,  9,  16, 28, 25, 33, 34, 35, 17, 36, 37, 38, 39};
    std::vector<int> numbers;
    // A window's subject is the folder its files are in.
    const QDir windows = QFileInfo(TESSALINE_SHIPPED_LANGUAGE_FILE).dir().filePath("../windows");
    for (const WindowRow& row : WindowTable()) {
        SCOPED_TRACE(row.number);
        numbers.push_back(row.number);
        // The meta-object's class name must be "TForm" plus the row number, e.g. row 13 gives
        // "TForm13".
        EXPECT_EQ(std::string(row.window.type->className()), "TForm" + std::to_string(row.number));
        EXPECT_TRUE(windows.exists(QString("%1/TForm%2.h").arg(row.subject).arg(row.number))) << row.subject;
        // Window 1 must have the subject "main", and no other window may have it.
        EXPECT_EQ(std::string(row.subject) == "main", row.number == 1);
        // Comparing addresses requires WindowRowOf to hand back the table's own element for each
        // listed number.
        EXPECT_EQ(WindowRowOf(row.number), &row);
        // The window's own text table, or none when the window takes no texts.
        const ui::WindowTextTable* texts = ui::WindowTextTableOf(row.number);
        ASSERT_EQ(row.texts != nullptr, texts != nullptr);
        if (texts) {
            EXPECT_EQ(row.texts->window, row.number);
            // Equal data pointers mean the row refers to the very rows WindowTextTableOf returns,
            // not to an equal copy.
            EXPECT_EQ(row.texts->rows.data(), texts->rows.data());
        }
    }
    EXPECT_EQ(numbers, order);
    // Numbers 15 and 32 are absent from the order above, so the lookup yields null for them.
    EXPECT_EQ(WindowRowOf(15), nullptr);
    EXPECT_EQ(WindowRowOf(32), nullptr);
}

TEST(WindowTable, EveryRowSaysWhatItsWindowIsByItsEnglishTitle) {
    const QString shippedDir = QFileInfo(TESSALINE_SHIPPED_LANGUAGE_FILE).absolutePath();
    // Language 1 is the English file; Text falls back to the row's built-in text when the key has
    // no entry.
    const ui::LanguageFile english(shippedDir, 1);
    for (const WindowRow& row : WindowTable()) {
        SCOPED_TRACE(row.number);
        ASSERT_NE(row.what, nullptr);
        const QString what = QString::fromUtf8(row.what);
        EXPECT_FALSE(what.trimmed().isEmpty());
        // A window whose title has a key begins with its English title.
        if (!row.texts) continue;
        for (const ui::TextRow& text : row.texts->rows) {
            if (text.kind != ui::TextKind::Title) continue;
            const QString title = english.Text(text.key, QString::fromUtf8(text.builtIn));
            EXPECT_TRUE(what.startsWith(title)) << what.toStdString();
        }
    }
    // Two descriptions are pinned to fixed English beginnings, independent of the language file.
    EXPECT_EQ(std::string(WindowRowOf(14)->what).rfind("Input Control", 0), 0u);
    EXPECT_EQ(std::string(WindowRowOf(27)->what).rfind("Port Settings", 0), 0u);
}

TEST(WindowTable, CreatesEveryInstanceAndClearsThemAtTheEnd) {
    testsupport::TestFolder folder;
    {
        testsupport::ProgramRun run(folder);
        for (const WindowRow& row : WindowTable()) {
            // Instances are read inside the ProgramRun's scope; each must exist and have exactly
            // the row's meta-object.
            QWidget* window = row.window.instance();
            ASSERT_NE(window, nullptr) << row.number;
            EXPECT_EQ(window->metaObject(), row.window.type) << row.number;
        }
    }
    // Once the run is destroyed, every instance accessor must report null again.
    for (const WindowRow& row : WindowTable()) EXPECT_EQ(row.window.instance(), nullptr) << row.number;
}

}  // namespace
