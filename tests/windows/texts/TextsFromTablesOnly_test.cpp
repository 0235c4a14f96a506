#include <gtest/gtest.h>

#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "tests/windows/texts/TextTableCheck.h"
#include "ui/WindowTexts.h"
#include "windows/texts/WindowTextApplier.h"

namespace {

using testsupport::ProgramRun;
using testsupport::RowShownText;
using testsupport::TestFolder;
using ui::TextRow;

QString Where(int window, const TextRow& row) {
    return QString("Form%1 %2 %3%4")
        .arg(window)
        .arg(row.key)
        .arg(row.object)
        .arg(row.kind == ui::TextKind::Item ? QString(" item %1").arg(row.item) : QString());
}

// Built by their own code alone, without their tables, the windows leave every
// text of a table row empty: no window's code writes a text its table gives.
TEST(TextsFromTablesOnly, WindowCodeSetsNoTextItsTableSets) {
    TestFolder folder;
    ProgramRun run(folder, {}, false);
    {
        const ui::WithoutInitialTexts codeOnly;
        run.Start();
    }
    QStringList written;
    int rows = 0;
    for (const ui::WindowTextTable& t : ui::WindowTextTables())
        for (const TextRow& row : t.rows) {
            ++rows;
            // "<none>": no control takes the row's text (the structural check
            // names rows without a control), or the code made no such item.
            const QString shown = RowShownText(t.window, row);
            if (!shown.isEmpty() && shown != "<none>") written << Where(t.window, row) + ": \"" + shown + "\"";
        }
    EXPECT_GT(rows, 600);
    EXPECT_TRUE(written.isEmpty()) << written.join("\n").toStdString();
}

// Created as the program creates them, the windows show each row's first
// text before any language is applied: nothing is left empty.
TEST(TextsFromTablesOnly, EveryTableTextShowsFromCreation) {
    TestFolder folder;
    ProgramRun run(folder);
    QStringList wrong;
    int shownRows = 0;
    for (const ui::WindowTextTable& t : ui::WindowTextTables())
        for (const TextRow& row : t.rows) {
            // A row without any control of its name is the structural check's.
            if (ui::TextRowTargets(ui::TextWindow(t.window), row).isEmpty()) continue;
            ++shownRows;
            const QString shown = RowShownText(t.window, row);
            const QString first = QString::fromUtf8(row.initial ? row.initial : row.builtIn);
            if (shown != first) wrong << Where(t.window, row) + ": \"" + shown + "\", not \"" + first + "\"";
        }
    EXPECT_GT(shownRows, 600);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

}  // namespace
