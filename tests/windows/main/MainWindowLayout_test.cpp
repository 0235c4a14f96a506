// The main window at any size, in the three languages of the shipped language
// file: every control lies whole inside its parent and the window, nothing
// under the status bar, and grid, plan list, side buttons, pages and logo do
// not cover each other.

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "tests/ui/LanguageFixture.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"

namespace {

constexpr QSize kDefaultSize(856, 611);

QRect InWindow(const QWidget* w) { return QRect(w->mapTo(Form1, QPoint(0, 0)), w->size()); }

QString Name(const QWidget* w) {
    return QString("%1 %2").arg(w->metaObject()->className(), w->objectName());
}

QString Text(const QRect& r) { return QString("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// Shown widgets that stick out of their parent or lie under the status bar.
void CollectCut(const QWidget* parent, const QRect& statusBar, QStringList& problems) {
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisible()) continue;
        if (!parent->rect().contains(w->geometry()))
            problems << Name(w) + " " + Text(w->geometry()) + " out of " + Name(parent) + " " + Text(parent->rect());
        if (w != Form1->statusBar() && parent != Form1->statusBar() && InWindow(w).intersects(statusBar))
            problems << Name(w) + " " + Text(InWindow(w)) + " under the status bar";
        // The inner parts of lists, grids and option lists are their own.
        if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QComboBox*>(w)) continue;
        CollectCut(w, statusBar, problems);
    }
}

// The blocks of the window in window coordinates, shown ones only.
std::vector<std::pair<QString, QRect>> Blocks() {
    std::vector<std::pair<QString, QRect>> blocks = {{"StringGrid1", InWindow(Form1->StringGrid1)},
                                                     {"ListBox1", InWindow(Form1->ListBox1)},
                                                     {"PageControl1", InWindow(Form1->PageControl1)},
                                                     {"Image1", InWindow(Form1->Image1)}};
    for (QPushButton* b : {Form1->btn2, Form1->btn3, Form1->BitBtn8, Form1->BitBtn9, Form1->Button1, Form1->suiButton97})
        if (b->isVisible()) blocks.emplace_back(b->objectName(), InWindow(b));
    return blocks;
}

QStringList LayoutProblems() {
    QStringList problems;
    const QRect statusBar = Form1->statusBar()->geometry();
    if (!Form1->rect().contains(statusBar)) problems << "status bar " + Text(statusBar) + " out of the window";
    CollectCut(Form1, statusBar, problems);
    const auto blocks = Blocks();
    for (size_t i = 0; i < blocks.size(); ++i)
        for (size_t j = i + 1; j < blocks.size(); ++j)
            if (blocks[i].second.intersects(blocks[j].second))
                problems << blocks[i].first + " covers " + blocks[j].first;
    // Pages and logo end just above the status bar; grid and plan list fill the height above the pages.
    const QRect pages = InWindow(Form1->PageControl1);
    for (const QRect& r : {pages, InWindow(Form1->Image1)})
        if (r.bottom() >= statusBar.top() || r.bottom() < statusBar.top() - 12)
            problems << Text(r) + " does not end just above the status bar";
    for (const QWidget* w : {static_cast<QWidget*>(Form1->StringGrid1), static_cast<QWidget*>(Form1->ListBox1)})
        if (InWindow(w).bottom() < pages.top() - 20) problems << Name(w) + " leaves the height above the pages";
    return problems;
}

struct Case {
    int language;
    const char* readBack;
    const char* model;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << "language " << c.language << ", read-back " << c.readBack << ", model " << c.model;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    const char* const languages[] = {"Chinese", "English", "Taiwan"};
    return std::string(languages[info.param.language]) + "ReadBack" + info.param.readBack + "Model" + info.param.model;
}

class MainWindowLayout : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::PlaceShippedLanguageFile(folder.Path()));
        folder.SetKey("SETTING", "Language", QString::number(GetParam().language));
        folder.SetKey("SETTING", "bReadEn", GetParam().readBack);
        folder.SetKey("System", "BoardSel", GetParam().model);
        run = std::make_unique<testsupport::ProgramRun>(folder);
        run->Activate();
        // Every page, as the logins and the models can show them.
        for (int i = 0; i < Form1->PageControl1->count(); ++i) Form1->PageControl1->setTabVisible(i, true);
        Form1->LayoutMainWindow();
        Form1->show();
    }

    // Resizes the window and checks every page at the size it takes.
    void ExpectWholeAt(const QSize& request, const QSize& expected, const char* what) {
        SCOPED_TRACE(what);
        Form1->resize(request);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Form1->size() == expected; }, 5000))
            << Form1->width() << "x" << Form1->height();
        for (int page = 0; page < Form1->PageControl1->count(); ++page) {
            Form1->PageControl1->setCurrentIndex(page);
            const bool whole = QTest::qWaitFor([] { return LayoutProblems().isEmpty(); }, 5000);
            EXPECT_TRUE(whole) << "page " << page << ":\n" << LayoutProblems().join("\n").toStdString();
        }
    }

    testsupport::TestFolder folder;
    std::unique_ptr<testsupport::ProgramRun> run;
};

TEST_P(MainWindowLayout, EveryControlWholeAtEverySize) {
    // With every tab shown the window may have to be wider than its design
    // width to show them all whole: it grows by itself.
    Form1->resize(kDefaultSize);
    const QSize minimum = Form1->minimumSize();
    const QSize atStart = kDefaultSize.expandedTo(minimum);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form1->size() == atStart; }, 5000))
        << Form1->width() << "x" << Form1->height();
    EXPECT_LE(atStart.width(), kDefaultSize.width() + 100) << "grows by what the tabs need only";

    ExpectWholeAt(kDefaultSize, atStart, "default");
    const auto atDefault = Blocks();
    ExpectWholeAt({1600, 1000}, {1600, 1000}, "maximised");
    ExpectWholeAt(kDefaultSize, atStart, "restored");
    EXPECT_EQ(Blocks(), atDefault) << "restored as it was";
    ExpectWholeAt({1100, 780}, {1100, 780}, "larger");
    ExpectWholeAt({kDefaultSize.width(), 520}, {atStart.width(), 520}, "lower");

    EXPECT_TRUE(minimum.width() <= atStart.width() && minimum.height() <= 520)
        << minimum.width() << "x" << minimum.height();
    EXPECT_GT(minimum.height(), 0);
    ExpectWholeAt({300, 200}, minimum, "smallest");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndModels, MainWindowLayout,
                         ::testing::Values(Case{0, "1", "5"}, Case{1, "1", "5"}, Case{2, "1", "5"}, Case{1, "0", "12"},
                                           Case{2, "1", "3"}),
                         CaseName);

}  // namespace
