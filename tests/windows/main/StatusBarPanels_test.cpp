// Status panels 0 to 3 show every text they may show whole, in each window
// language: every baud rate, COM numbers of one to three digits, the link
// open and lost, every read state, as the language switch and the serial
// settings window write them. Each is at least as wide as first made; the
// free panel takes the rest.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/AppState.h"
#include "core/Links.h"
#include "core/ReadBack.h"
#include "platform/SerialLink.h"
#include "platform/SerialLineSettings.h"
#include "platform/SerialPortMap.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/Languages.h"
#include "tests/support/windows/ProgramRun.h"
#include "tests/support/windows/TextFit.h"
#include "tests/ui/LanguageFixture.h"
#include "windows/main/TForm1.h"
#include "windows/serial/TForm27.h"

namespace {

using testsupport::ProgramRun;
using testsupport::TestFolder;

constexpr int kDesignWidths[4] = {100, 100, 120, 130};

using testsupport::ChooseLanguage;

class PanelTexts {
public:
    void Take() {
        for (int i = 0; i < 4; ++i)
            if (!texts_[i].contains(Form1->StatusText(i))) texts_[i] << Form1->StatusText(i);
    }
    QList<QStringList> Texts() const { return {texts_[0], texts_[1], texts_[2], texts_[3]}; }

private:
    QStringList texts_[4];
};

std::array<int, 6> Widths() {
    std::array<int, 6> widths{};
    for (int i = 0; i < 6; ++i)
        widths[i] = Form1->statusBar()->findChild<QLabel*>(QString("suiStatusBar1Panel%1").arg(i))->width();
    return widths;
}

void SettleStatusBar() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

TEST(StatusBarPanels, EveryTextEachPanelMayShowShowsWholeInEveryLanguage) {
    TestFolder folder;
    ASSERT_TRUE(testsupport::PlaceShippedLanguageFile(folder.Path()));
    ProgramRun run(folder);
    run.Activate();
    Form1->show();
    platform::SerialLink& link = core::YbCommDevice(1);
    core::AppState& s = core::App();
    // Chinese, English, Traditional Chinese, and Chinese again after the others.
    for (const int language : {0, 1, 2, 0}) {
        SCOPED_TRACE(language);
        PanelTexts shown;
        s.Setting.bReadEn = 1;   // the language switch writes "reading" into panel 3
        ASSERT_TRUE(link.SetActive(true));
        ChooseLanguage(language);
        SettleStatusBar();
        const std::array<int, 6> widths = Widths();
        shown.Take();

        // The language switch: every baud rate, the link open and not, port numbers.
        for (int baud = 0; baud < platform::kBaudCount; ++baud) {
            link.SetBaud(baud);
            ChooseLanguage(language);
            shown.Take();
        }
        ASSERT_TRUE(link.SetActive(false));
        ChooseLanguage(language);
        shown.Take();
        for (const int port : {0, 9, 100, platform::kLastPortNo}) {
            link.SetPortNo(port);
            ChooseLanguage(language);
            shown.Take();
        }
        link.SetPortNo(1);

        // The main tick tells a lost link.
        ASSERT_TRUE(link.SetActive(true));
        Form1->Timer1Timer();
        ASSERT_TRUE(link.SetActive(false));
        Form1->Timer1Timer();
        shown.Take();

        // "保  存" of the serial settings window writes its own texts, for every baud rate.
        for (int baud = 0; baud < platform::kBaudCount; ++baud) {
            link.SetBaud(baud);
            Form1->N7Click();
            QTest::mouseClick(Form27->BitBtn6, Qt::LeftButton);
            shown.Take();
        }
        ASSERT_TRUE(link.SetActive(false));
        Form1->N7Click();
        run.dialogAnswers.push_back([](platform::SerialLink& l) {
            l.SetPortNo(platform::kLastPortNo);
            return false;
        });
        folder.PointComAt(platform::kLastPortNo, folder.Path() + "/missing-device");
        link.SetPortNo(platform::kLastPortNo);
        QTest::mouseClick(Form27->BitBtn6, Qt::LeftButton);
        shown.Take();
        link.SetPortNo(1);

        // The read states: reading, success, failure.
        Form1->SetStatusText(3, core::ReadStatusText(language, std::nullopt));
        shown.Take();
        for (const bool ok : {true, false}) {
            Form1->SetReadStatus(ok);
            shown.Take();
        }

        SettleStatusBar();
        EXPECT_EQ(Widths(), widths) << "the panels keep their widths whatever they show";
        for (int i = 0; i < 4; ++i) EXPECT_GE(widths[i], kDesignWidths[i]) << "panel " << i;
        EXPECT_EQ(widths[5], 300);
        const QList<QStringList> texts = shown.Texts();
        for (const QStringList& panel : texts) EXPECT_GE(panel.size(), 2) << panel.join(" | ").toStdString();
        for (const testsupport::TextFitProblem& p : testsupport::StatusBarTextProblems(Form1->statusBar(), texts))
            ADD_FAILURE() << p.control.toStdString() << " \"" << p.text.toStdString() << "\": " << p.what.toStdString();

        // The free panel takes what the others leave.
        QLabel* free = Form1->statusBar()->findChild<QLabel*>("suiStatusBar1Panel4");
        QLabel* clock = Form1->statusBar()->findChild<QLabel*>("suiStatusBar1Panel5");
        EXPECT_GT(free->width(), 0);
        EXPECT_LE(clock->geometry().right(), Form1->statusBar()->width());
        EXPECT_GE(clock->geometry().right() + 40, Form1->statusBar()->width());
    }
}

// A panel is no wider than its longest text needs, and its width comes back
// with a language whose texts are shorter.
TEST(StatusBarPanels, APanelIsAsWideAsItsLongestTextAndNoWider) {
    TestFolder folder;
    ASSERT_TRUE(testsupport::PlaceShippedLanguageFile(folder.Path()));
    ProgramRun run(folder);
    run.Activate();
    Form1->show();
    SettleStatusBar();
    const std::array<int, 6> chinese = Widths();
    ChooseLanguage(1);
    SettleStatusBar();
    const std::array<int, 6> english = Widths();
    // "Baud rate: 115200" and "Port status: open failed" need more than 100 and 120.
    EXPECT_GT(english[1], 100);
    EXPECT_GT(english[2], 120);
    QLabel* baud = Form1->statusBar()->findChild<QLabel*>("suiStatusBar1Panel1");
    QLabel* state = Form1->statusBar()->findChild<QLabel*>("suiStatusBar1Panel2");
    int longest = 0;
    for (const char* rate : {"115200", "128000", "256000"})
        longest = std::max(longest, baud->fontMetrics().size(0, QString("Baud rate: ") + rate).width());
    EXPECT_EQ(english[1], longest);
    EXPECT_EQ(english[2], state->fontMetrics().size(0, "Port status: open failed").width());
    ChooseLanguage(0);
    SettleStatusBar();
    EXPECT_EQ(Widths(), chinese);
}

}  // namespace
