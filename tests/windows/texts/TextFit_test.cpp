// Every text shows whole in its control and every control lies inside its
// window, in the three languages: the built-in Chinese texts and the English
// and Traditional Chinese texts of the shipped language file. Every window
// is shown; the main window with each of its pages in turn, for every
// controller model, with read-back on and off; other windows with each page
// of their page controls in turn.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "tests/support/windows/TextFit.h"
#include "tests/ui/LanguageFixture.h"
#include "windows/main/TForm1.h"
#include "windows/texts/WindowTextApplier.h"

namespace {

using testsupport::TextFitProblem;

// A language section together with a pointer to the TForm1 menu action that selects it, called as
// (Form1->*item)->trigger().
struct Language {
    const char* name;
    QAction* TForm1::*item;
};
const Language kLanguages[] = {
    {"CHINESE", &TForm1::N17},
    {"ENGLISH", &TForm1::N18},
    {"TAIWAN", &TForm1::N64},
};

// Each of these pages of PageControl1 is checked in turn.
constexpr int kMainPages = 10;
constexpr int kHiddenAtFactoryLevel = 8;   // TabSheet9

using Key = std::tuple<QString, QString, QString>;   // window, control, language

class TextFitRun {
public:
    void Collect(QWidget* window, const QString& language, const QString& state) {
        // Queued events are handled first, so that geometry changed by a page switch, a model
        // change or a language switch is in place before it is measured.
        QApplication::processEvents();
        for (const TextFitProblem& p : testsupport::TextFitProblems(window)) {
            const Key key{p.window, p.control, language};
            // Only the first state that shows a problem is reported. For example, a button clipped
            // on every page of ENGLISH gives one line, "Form1 Button [ENGLISH, model …, page …]
            // …".
            if (found_.count(key)) continue;
            found_[key] = QString("%1 %2 [%3%4] \"%5\": %6")
                              .arg(p.window, p.control, language, state.isEmpty() ? "" : ", " + state, p.text, p.what);
        }
    }

    // Each page of each of the window's page controls in turn.
    void CollectPages(QWidget* window, const QString& language, const QString& state) {
        // The current page is checked first; then every visible tab of every tab widget, nested
        // ones included, with the tab widget's own index restored afterwards.
        Collect(window, language, state);
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            const int before = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i)) continue;
                tabs->setCurrentIndex(i);
                Collect(window, language, state + ", page " + tabs->tabText(i));
            }
            tabs->setCurrentIndex(before);
        }
    }

    // Every page with read-back on and off, the tabs of the factory level.
    void CollectMainWindow(const QString& language, const QString& model) {
        TForm1* form = Form1;
        form->ShowAccessItems(20);
        // Each page is checked with read-back on and with it off, which makes twenty collections
        // for each model and language.
        for (bool readBack : {true, false}) {
            form->ReadEnable(readBack);
            for (int page = 0; page < kMainPages; ++page) {
                for (int i = 0; i < kMainPages; ++i)
                    form->PageControl1->setTabVisible(i, i != kHiddenAtFactoryLevel || i == page);
                form->PageControl1->setCurrentIndex(page);
                Collect(form, language,
                        QString("model %1, read-back %2, page %3")
                            .arg(model, readBack ? "on" : "off", form->PageControl1->tabText(page).trimmed()));
            }
        }
    }

    std::map<Key, QString> found_;
};

TEST(TextFit, EveryTextShowsWholeAndEveryControlLiesInsideItsWindow) {
    TextFitRun fit;
    QStringList covered;
    // Each language in a program of its own, chosen from the language menu
    // after every window was shown in the built-in texts; then every
    // controller model in turn, the language chosen again with it.
    for (const Language& language : kLanguages) {
        testsupport::TestFolder folder;
        ASSERT_TRUE(testsupport::PlaceShippedLanguageFile(folder.Path()));
        testsupport::ProgramRun run(folder);
        run.Activate();
        // The list of covered windows is filled only in the first program; the later runs would
        // find the same windows.
        if (covered.isEmpty())
            for (int n = 1; n <= 39; ++n)
                if (QWidget* window = ui::TextWindow(n)) covered << window->objectName();
        Form1->ShowAccessItems(20);
        for (int n = 1; n <= 39; ++n)
            if (QWidget* window = ui::TextWindow(n)) window->show();
        QApplication::processEvents();
        for (int position = 0; position < 12; ++position) {
            // The model is chosen first and the language after it, so that the texts are applied
            // to the controls that this model shows.
            Form1->ModelItemClick(position);
            (Form1->*language.item)->trigger();
            // Messages name the model by its value from kModelValues, not by its position in the
            // menu.
            const QString model = QString::number(TForm1::kModelValues[position]);
            fit.CollectMainWindow(language.name, model);
            // Window 1 is the main window, which CollectMainWindow has already checked. Each other
            // window is shown only while it is checked, then hidden again.
            for (int n = 2; n <= 39; ++n) {
                QWidget* window = ui::TextWindow(n);
                if (!window) continue;
                window->show();
                fit.CollectPages(window, language.name, "model " + model);
                window->hide();
            }
        }
    }
    std::cout << "Windows covered: " << covered.join(" ").toStdString() << "\n";
    // 37 of the 39 numbers are expected to give a window.
    EXPECT_EQ(covered.size(), 37);
    QStringList problems;
    // The std::map is ordered by its tuple key, so the messages come out sorted by window, then
    // control, then language.
    for (const auto& [key, message] : fit.found_) problems << message;
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " texts or controls do not fit:\n"
                                    << problems.join("\n").toStdString();
}

// The checker itself: one window with a problem of every kind, and the same
// controls with room enough.
TEST(TextFit, TheCheckerFindsEveryKindOfProblem) {
    // In the pass without room every control is too small or lies outside the window. In the pass
    // with room, the same controls must give no problem at all.
    for (const bool room : {false, true}) {
        QDialog window;
        window.setObjectName("Sample");
        window.setWindowTitle("Sample window caption");
        // In the narrow pass the window is 150 wide, too narrow for its caption, so the window
        // "Sample" itself is reported.
        window.resize(room ? 600 : 150, 300);
        const int w = room ? 200 : 30;
        auto* button = new QPushButton("Focus Near", &window);
        button->setObjectName("Button");
        button->setGeometry(4, 4, w, 24);
        auto* check = new QCheckBox("Use matrix", &window);
        check->setObjectName("Check");
        check->setGeometry(4, 32, w, 22);
        auto* label = new QLabel("User name:", &window);
        label->setObjectName("Label");
        // In the narrow pass the label spans 4 to 84 and the edit starts at 74, so the two
        // overlap. With room, the label ends at 104 and the edit starts at 110.
        label->setGeometry(4, 60, room ? 100 : 80, 20);
        auto* edit = new QLineEdit(&window);
        edit->setObjectName("Edit");
        edit->setGeometry(room ? 110 : 74, 60, 30, 20);
        auto* list = new QComboBox(&window);
        list->setObjectName("List");
        list->addItems({"On", "Normal"});
        list->setGeometry(4, 88, room ? 200 : 50, 22);
        auto* box = new QGroupBox("Primary Colors", &window);
        box->setObjectName("Box");
        box->setGeometry(4, 116, room ? 200 : 40, 40);
        auto* plans = new QListWidget(&window);
        plans->setObjectName("Plans");
        plans->addItems({"Plan 1", "Plan 10"});
        plans->setGeometry(4, 160, room ? 200 : 30, 60);
        auto* tabs = new QTabWidget(&window);
        tabs->setObjectName("Tabs");
        for (const char* tab : {"Picture", "Geometry", "Light Engine"}) tabs->addTab(new QWidget, tab);
        // In the narrow pass three tab texts share 120 pixels; that problem is named "Tabs tabs",
        // apart from the tab widget itself.
        tabs->setGeometry(room ? 250 : 4, 4, room ? 340 : 120, 100);
        auto* outside = new QLabel("x", &window);
        outside->setObjectName("Outside");
        // In the narrow pass this label spans 140 to 160, past the window's width of 150.
        outside->setGeometry(room ? 4 : 140, 230, 20, 20);
        window.show();
        QApplication::processEvents();

        QStringList found;
        for (const TextFitProblem& p : testsupport::TextFitProblems(&window)) found << p.control;
        // A control can have several problems, so the names are made unique and sorted before they
        // are compared with the expected list; "Edit" is not in that list.
        found.removeDuplicates();
        found.sort();
        if (room) {
            EXPECT_EQ(found, QStringList{}) << found.join(" ").toStdString();
        } else {
            EXPECT_EQ(found, (QStringList{"Box", "Button", "Check", "Label", "List", "Outside", "Plans", "Sample", "Tabs tabs"}));
        }
    }
}

// The checker on grids: a column beyond its view, a header or a cell that its
// column clips; and the same grids with room.
TEST(TextFit, TheCheckerFindsColumnsOutsideTheirViewAndClippedHeadersAndCells) {
    for (const bool room : {false, true}) {
        QDialog window;
        window.setObjectName("Grids");
        window.resize(720, 660);
        // Three columns of 100 pixels each, 300 in all: in the narrow pass they sit in a table 200
        // wide, and with room in one 360 wide.
        auto* columns = new QTableWidget(3, 3, &window);
        columns->setObjectName("Columns");
        columns->horizontalHeader()->hide();
        for (int col = 0; col < 3; ++col) columns->setColumnWidth(col, 100);
        columns->setGeometry(4, 4, room ? 360 : 200, 150);
        auto* headers = new QTableWidget(2, 2, &window);
        headers->setObjectName("Headers");
        headers->setHorizontalHeaderLabels({"No.", "Polling interval"});
        // At 40 pixels "No." still fits but "Polling interval" does not, so only the header of
        // column 1 is expected.
        for (int col = 0; col < 2; ++col) headers->setColumnWidth(col, room ? 150 : 40);
        headers->setGeometry(4, 160, 360, 150);
        auto* cells = new QTableWidget(2, 1, &window);
        cells->setObjectName("Cells");
        cells->horizontalHeader()->hide();
        // Only cell 1,0 has a text; row 0 stays empty, so only that cell can be reported.
        cells->setItem(1, 0, new QTableWidgetItem("AUDIO+VIDEO"));
        cells->setColumnWidth(0, room ? 150 : 30);
        cells->setGeometry(4, 316, 360, 150);
        auto* tree = new QTreeWidget(&window);
        tree->setObjectName("Tree");
        tree->setHeaderLabels({"Maker", "Type"});
        tree->addTopLevelItem(new QTreeWidgetItem(QStringList{"CREATEK5", "AUDIO+VIDEO"}));
        // At 30 pixels, column 0 of the tree clips both its header "Maker" and its cell
        // "CREATEK5".
        tree->setColumnWidth(0, room ? 150 : 30);
        tree->setGeometry(4, 472, 360, 150);
        window.show();
        QApplication::processEvents();

        QStringList found;
        for (const TextFitProblem& p : testsupport::TextFitProblems(&window)) found << p.control + ": " + p.what;
        if (room) {
            EXPECT_EQ(found, QStringList{}) << found.join("\n").toStdString();
            // With room, the empty list is the whole check.
            continue;
        }
        // A problem matches when it belongs to the named control and its message contains the
        // given words.
        const auto has = [&](const QString& control, const QString& what) {
            return std::any_of(found.begin(), found.end(), [&](const QString& f) {
                return f.startsWith(control + ": ") && f.contains(what);
            });
        };
        EXPECT_TRUE(has("Columns", "column 1 lies outside the view")) << found.join("\n").toStdString();
        EXPECT_TRUE(has("Columns", "needs a horizontal scroll bar"));
        EXPECT_TRUE(has("Headers", "header of column 1"));
        EXPECT_FALSE(has("Headers", "header of column 0"));
        EXPECT_TRUE(has("Cells", "cell 1,0"));
        EXPECT_TRUE(has("Tree", "header of column 0"));
        EXPECT_TRUE(has("Tree", "cell 0,0"));
    }
}

}  // namespace
