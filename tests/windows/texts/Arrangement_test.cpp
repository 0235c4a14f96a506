// Every window keeps the arrangement it was made with once its texts got
// room, in each language, at a fresh start and after switching languages:
// neighbours in a row keep their gaps, columns stay columns. The main window
// with every page, read-back on and off; the others with each page of their
// page controls.

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <map>

#include "tests/support/TestFolder.h"
#include "tests/support/windows/Arrangement.h"
#include "tests/support/windows/Languages.h"
#include "tests/support/windows/ProgramRun.h"
#include "tests/ui/LanguageFixture.h"
#include "windows/main/TForm1.h"
#include "windows/texts/WindowTextApplier.h"

namespace {

using testsupport::ChooseLanguage;
using testsupport::kWindowLanguages;

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

class Tears {
public:
    void Collect(QWidget* window, const testsupport::Arrangement& made, const QString& when) {
        Settle();
        for (const testsupport::TextFitProblem& p : testsupport::ArrangementProblems(window, made)) {
            const QString key = p.window + " " + p.control + " " + p.what;
            if (!found_.contains(key)) found_[key] = key + " [" + when + "]";
        }
    }
    // Each page of the window's page controls in turn.
    void CollectPages(QWidget* window, const testsupport::Arrangement& made, const QString& when) {
        Collect(window, made, when);
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            const int before = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i)) continue;
                tabs->setCurrentIndex(i);
                Collect(window, made, when + ", page " + tabs->tabText(i));
            }
            tabs->setCurrentIndex(before);
        }
    }
    QStringList All() const { return found_.values(); }

private:
    QMap<QString, QString> found_;
};

TEST(Arrangement, EveryWindowKeepsItsArrangementInEveryLanguage) {
    Tears tears;
    for (int start = 0; start < kWindowLanguages; ++start) {
        testsupport::TestFolder folder;
        ASSERT_TRUE(testsupport::PlaceShippedLanguageFile(folder.Path()));
        folder.SetKey("SETTING", "Language", QString::number(start));
        testsupport::ProgramRun run(folder);
        // The windows as made, before any language gave their texts room.
        std::map<int, testsupport::Arrangement> made;
        for (int n = 1; n <= 39; ++n)
            if (QWidget* window = ui::TextWindow(n)) made[n] = testsupport::RecordArrangement(window);
        run.Activate();
        Form1->show();
        // Every page of the main window shows.
        Form1->ShowAccessItems(20);
        for (int i = 0; i < Form1->PageControl1->count(); ++i) Form1->PageControl1->setTabVisible(i, true);
        Form1->LayoutMainWindow();
        const auto collect = [&](int language, const QString& route) {
            for (const auto& [n, arrangement] : made) {
                QWidget* window = ui::TextWindow(n);
                window->show();
                const QString when = QString("language %1, %2").arg(language).arg(route);
                if (window != Form1) {
                    tears.CollectPages(window, arrangement, when);
                    window->hide();
                    continue;
                }
                for (const bool readBack : {true, false}) {
                    Form1->ReadEnable(readBack);
                    tears.CollectPages(window, arrangement, when + (readBack ? ", read-back on" : ", read-back off"));
                }
            }
        };
        collect(start, "fresh start");
        for (int other = 0; other < kWindowLanguages; ++other) {
            if (other == start) continue;
            ChooseLanguage(other);
            collect(other, QString("switched from %1").arg(start));
            ChooseLanguage(start);
        }
    }
    const QStringList found = tears.All();
    EXPECT_TRUE(found.isEmpty()) << found.size() << " tears:\n" << found.join("\n").toStdString();
}

// The checker itself: a row whose neighbours moved apart, a column whose
// left edges parted and one whose centres parted; and the same window moved
// only where it keeps its arrangement.
TEST(Arrangement, TheCheckerFindsTornRowsAndColumns) {
    for (const bool torn : {true, false}) {
        QDialog window;
        window.setObjectName("Sample");
        window.resize(400, 300);
        const auto make = [&](const char* name, const QRect& r) {
            auto* b = new QPushButton(name, &window);
            b->setObjectName(name);
            b->setGeometry(r);
            return b;
        };
        QPushButton* left = make("Left", QRect(10, 10, 49, 49));
        QPushButton* centre = make("Centre", QRect(64, 10, 49, 49));
        QPushButton* below = make("Below", QRect(64, 64, 49, 49));
        QPushButton* field = make("Field", QRect(200, 10, 80, 20));
        QPushButton* under = make("Under", QRect(220, 200, 40, 20));   // centred under Field
        window.show();
        const testsupport::Arrangement made = testsupport::RecordArrangement(&window);
        if (torn) {
            centre->move(80, 10);                      // 21 px from Left, made 5
            below->move(64, 64);                       // Centre's column left behind
            under->move(260, 200);                     // no longer centred
        } else {
            left->resize(60, 49);                      // Left widens, Centre and Below move along
            centre->move(75, 10);
            below->move(75, 64);
            field->setGeometry(200, 10, 120, 20);      // Field widens, Under stays centred
            under->move(240, 200);
        }
        QStringList found;
        for (const testsupport::TextFitProblem& p : testsupport::ArrangementProblems(&window, made))
            found << p.control + " " + p.what.section(' ', 0, 1);
        found.sort();
        if (torn)
            EXPECT_EQ(found, (QStringList{"Centre and Below", "Field and Under", "Left and Centre"}))
                << found.join("\n").toStdString();
        else
            EXPECT_EQ(found, QStringList{}) << found.join("\n").toStdString();
    }
}

}  // namespace
