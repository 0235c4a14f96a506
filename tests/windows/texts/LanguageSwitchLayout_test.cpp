// A language switch gives every window the layout it has when the program
// starts in that language: the same size, every control in the same place.
// One program per start language records the geometry of every window and
// control, then switches to each other language and back and records again;
// each recording is compared with the start in its language.

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "tests/support/windows/TextFit.h"
#include "tests/ui/LanguageFixture.h"
#include "windows/main/TForm1.h"
#include "windows/texts/WindowTextApplier.h"
#include "windows/timer/TForm26.h"

namespace {

constexpr int kLanguages = 3;

// Object path ("Form31/suiGroupBox1/suiButton14") to geometry and whether
// the control shows; a window's own entry holds its size.
using Geometry = std::map<QString, std::pair<QRect, bool>>;

QString PathPart(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    int index = 0;
    if (const QObject* parent = w->parent())
        for (const QObject* o : parent->children()) {
            if (o == w) break;
            if (o->metaObject() == w->metaObject()) ++index;
        }
    return QString("%1#%2").arg(w->metaObject()->className()).arg(index);
}

// The parts of lists, tab bars, menu bars, edits and scroll areas are
// placed by their owner.
bool PlacesItsOwnParts(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QTabBar*>(w) || qobject_cast<const QMenuBar*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

void Record(const QWidget* w, const QString& path, const QWidget* window, Geometry& into) {
    for (const QObject* o : w->children()) {
        const auto* child = qobject_cast<const QWidget*>(o);
        if (!child || child->isWindow()) continue;
        const QString childPath = path + "/" + PathPart(child);
        // A layout places only the controls that show.
        const bool shown = child->isVisibleTo(window);
        if (shown || !w->layout()) into[childPath] = {child->geometry(), shown};
        if (!PlacesItsOwnParts(child)) Record(child, childPath, window, into);
    }
}

// Posted layouts and resizes run until the windows rest.
void Settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// Every window as it shows: shown, laid out, recorded and hidden again.
Geometry RecordWindows() {
    Geometry g;
    Settle();
    g["Form1"] = {QRect(QPoint(), Form1->size()), true};
    Record(Form1, "Form1", Form1, g);
    for (int n = 2; n <= 39; ++n) {
        QWidget* window = ui::TextWindow(n);
        if (!window) continue;
        window->show();
        Settle();
        g[window->objectName()] = {QRect(QPoint(), window->size()), true};
        Record(window, window->objectName(), window, g);
        window->hide();
    }
    return g;
}

QString Text(const std::pair<QRect, bool>& place) {
    const QRect& r = place.first;
    return QString("%1,%2 %3x%4%5")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(place.second ? "" : " hidden");
}

QStringList Differences(const Geometry& atStart, const Geometry& switched) {
    QStringList found;
    for (const auto& [path, place] : atStart) {
        const auto other = switched.find(path);
        if (other == switched.end())
            found << path + " missing after the switch";
        else if (other->second != place)
            found << path + ": " + Text(other->second) + " after the switch, " + Text(place) + " at start";
    }
    for (const auto& [path, place] : switched)
        if (!atStart.count(path)) found << path + " only after the switch";
    return found;
}

void Choose(int language) {
    QAction* const items[kLanguages] = {Form1->N17, Form1->N18, Form1->N64};
    items[language]->trigger();
}

struct Switched {
    QString route;   // "0 > 1 > 0"
    int language;
    Geometry geometry;
};

// Programs started in each language, then brought to the same state
// (afterStart), switched to each other language and back.
void ExpectSwitchesAsStarts(const std::function<void()>& afterStart) {
    Geometry atStart[kLanguages];
    std::vector<Switched> switched;
    for (int start = 0; start < kLanguages; ++start) {
        testsupport::TestFolder folder;
        ASSERT_TRUE(testsupport::PlaceShippedLanguageFile(folder.Path()));
        folder.SetKey("SETTING", "Language", QString::number(start));
        testsupport::ProgramRun run(folder);
        run.Activate();
        Form1->show();
        if (afterStart) afterStart();
        atStart[start] = RecordWindows();
        QString route = QString::number(start);
        for (int other = 0; other < kLanguages; ++other) {
            if (other == start) continue;
            for (int to : {other, start}) {
                Choose(to);
                route += QString(" > %1").arg(to);
                switched.push_back({route, to, RecordWindows()});
            }
        }
        Form1->hide();
    }
    ASSERT_GT(atStart[0].size(), 1000u);
    for (const Switched& s : switched) {
        const QStringList found = Differences(atStart[s.language], s.geometry);
        EXPECT_TRUE(found.isEmpty()) << "languages " << s.route.toStdString() << ": " << found.size()
                                     << " differences:\n" << found.mid(0, 40).join("\n").toStdString();
    }
}

TEST(LanguageSwitchLayout, EveryWindowAsWhenStartedInThatLanguage) { ExpectSwitchesAsStarts({}); }

// Every page of the main window shown: its tabs need more room in some
// languages than in others, and the window grows and comes back.
TEST(LanguageSwitchLayout, AfterAFactoryLoginToo) {
    ExpectSwitchesAsStarts([] {
        Form1->ShowAccessItems(20);
        for (int i = 0; i < Form1->PageControl1->count(); ++i) Form1->PageControl1->setTabVisible(i, true);
        Form1->LayoutMainWindow();
    });
}

// A size the operator gave the main window outlasts language switches; a
// window the operator made as small as it goes grows for a language whose
// texts need more and comes back.
TEST(LanguageSwitchLayout, TheMainWindowKeepsTheOperatorsSize) {
    testsupport::TestFolder folder;
    ASSERT_TRUE(testsupport::PlaceShippedLanguageFile(folder.Path()));
    testsupport::ProgramRun run(folder);
    run.Activate();
    Form1->ShowAccessItems(20);
    for (int i = 0; i < Form1->PageControl1->count(); ++i) Form1->PageControl1->setTabVisible(i, true);
    Form1->show();
    Settle();

    Form1->resize(1100, 780);
    Settle();
    for (int language : {1, 2, 0}) {
        Choose(language);
        Settle();
        EXPECT_EQ(Form1->size(), QSize(1100, 780)) << "language " << language;
    }

    Form1->resize(300, 200);
    Settle();
    const QSize smallest = Form1->size();
    Choose(1);
    Settle();
    const QSize english = Form1->size();
    EXPECT_GT(english.width(), smallest.width()) << "English tabs need more room";
    EXPECT_EQ(english, smallest.expandedTo(Form1->minimumSize()));
    Choose(0);
    Settle();
    EXPECT_EQ(Form1->size(), smallest);
}

// Every plan name shows whole in the field of the timer window's plan list.
void ExpectEveryPlanFits(const QString& languages) {
    Form26->show();
    Settle();
    QComboBox* plans = Form26->ComboBox7;
    QStyleOptionComboBox opt;
    opt.initFrom(plans);
    opt.subControls = QStyle::SC_All;
    const QRect field = plans->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, plans);
    ASSERT_EQ(plans->count(), 16);
    for (int i = 0; i < plans->count(); ++i) {
        // The style draws an item one pixel in from each side of the field.
        const int needs = plans->fontMetrics().horizontalAdvance(plans->itemText(i)) + 2;
        EXPECT_LE(needs, field.width()) << "languages " << languages.toStdString() << " \""
                                        << plans->itemText(i).toStdString() << "\"";
    }
    for (const testsupport::TextFitProblem& p : testsupport::TextFitProblems(Form26))
        ADD_FAILURE() << "languages " << languages.toStdString() << " " << p.control.toStdString() << " \""
                      << p.text.toStdString() << "\": " << p.what.toStdString();
    Form26->hide();
}

TEST(LanguageSwitchLayout, EveryPlanOfTheTimerWindowFitsItsField) {
    for (int start = 0; start < kLanguages; ++start) {
        testsupport::TestFolder folder;
        ASSERT_TRUE(testsupport::PlaceShippedLanguageFile(folder.Path()));
        folder.SetKey("SETTING", "Language", QString::number(start));
        testsupport::ProgramRun run(folder);
        run.Activate();
        ExpectEveryPlanFits(QString::number(start));
        for (int other = 0; other < kLanguages; ++other) {
            if (other == start) continue;
            Choose(other);
            ExpectEveryPlanFits(QString("%1 > %2").arg(start).arg(other));
        }
    }
}

}  // namespace
