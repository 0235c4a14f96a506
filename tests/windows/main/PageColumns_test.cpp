// The value boxes of a page column stand at one left edge in every language,
// at a fresh start and after switching languages, with read-back on from the
// start and after it is ticked at run time: the column moves by the room its
// widest caption needs, and every caption ends its gap before its box. The
// columns are found on the pages: rows by their page and their left edge.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "core/AppState.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/Languages.h"
#include "tests/support/windows/TextFit.h"
#include "windows/main/TForm1.h"
#include "windows/settings/TForm9.h"
#include "windows/texts/TextRoom.h"

namespace {

// Where a row's value box stands in its row as made.
constexpr int kBoxAsMade = 62;

struct RowBox {
    QLineEdit* box;
    QLabel* caption;
};

// Where a label's text ends, in its parent's coordinates.
int TextEnd(const QLabel* label) {
    const QSize text = label->fontMetrics().size(0, label->text());
    const QRect drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, label->contentsRect());
    return label->x() + drawn.right() + 1;
}

// The shown value boxes of a page's rows (panels that lay themselves out),
// by the panel's container and left edge: one entry per column.
std::map<std::pair<const QWidget*, int>, std::vector<RowBox>> Columns(const QWidget* page) {
    std::map<std::pair<const QWidget*, int>, std::vector<RowBox>> columns;
    for (QLineEdit* box : page->findChildren<QLineEdit*>()) {
        QWidget* row = box->parentWidget();
        if (!dynamic_cast<FitsOwnTexts*>(row) || box->isHidden() || row->isHidden()) continue;
        auto* caption = row->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        if (!caption) continue;
        columns[{row->parentWidget(), row->x()}].push_back({box, caption});
    }
    return columns;
}

QStringList ColumnProblems(const QString& route) {
    QStringList problems;
    int columns = 0;
    for (const QWidget* page : Form1->TabSheets) {
        for (const auto& [where, rows] : Columns(page)) {
            ++columns;
            const QString column = QString("%1 column at %2 [%3]").arg(page->objectName()).arg(where.second).arg(route);
            int widest = 0;
            for (const RowBox& r : rows) widest = std::max(widest, TextEnd(r.caption));
            const int edge = std::max(kBoxAsMade, widest + testsupport::kLabelGap);
            for (const RowBox& r : rows) {
                if (r.box->x() != edge)
                    problems << QString("%1: %2 at %3, the column's widest caption puts it at %4")
                                    .arg(column, r.box->objectName())
                                    .arg(r.box->mapTo(page, QPoint(0, 0)).x())
                                    .arg(r.box->mapTo(page, QPoint(edge - r.box->x(), 0)).x());
                if (TextEnd(r.caption) + testsupport::kLabelGap > r.box->x())
                    problems << QString("%1: \"%2\" ends at %3, %4 starts at %5")
                                    .arg(column, r.caption->text())
                                    .arg(TextEnd(r.caption))
                                    .arg(r.box->objectName())
                                    .arg(r.box->x());
            }
        }
    }
    if (columns < 10) problems << QString("only %1 columns of value boxes [%2]").arg(columns).arg(route);
    return problems;
}

struct Case {
    const char* name;
    const char* model;
    const char* readBackAtStart;
    bool tickAtRunTime;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PageColumns : public ::testing::TestWithParam<Case> {};

TEST_P(PageColumns, ValueBoxesOfAColumnShareOneLeftEdgeAndCaptionsKeepTheirGap) {
    const Case c = GetParam();
    QStringList problems;
    testsupport::InEveryLanguageAndSwitched(
        [&](const testsupport::TestFolder& folder) {
            folder.SetKey("System", "BoardSel", c.model);
            folder.SetKey("SETTING", "bReadEn", c.readBackAtStart);
        },
        [&] {
            if (!c.tickAtRunTime) return;
            Form1->N8->trigger();
            Form9->suiCheckBox3->setChecked(true);
            Form9->hide();
        },
        [&](const QString& route) {
            ASSERT_EQ(core::App().Setting.bReadEn, 1);
            problems << ColumnProblems(route);
        });
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n" << problems.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(ReadBack, PageColumns,
                         ::testing::Values(Case{"OnAtStart", "5", "1", false}, Case{"TickedAtRunTime", "5", "0", true},
                                           Case{"OnAtStartWithTheSizeRowsOfModel11", "11", "1", false}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
