/*
 * Drives the serial monitor window (Form24) through a pseudo-terminal pair whose slave end is set
 * as COM 1. The tests check its on/off and character/hex modes, its line budget, the one-time
 * notice for packages the link dropped, and the main timer's clock panel. Each test builds a
 * Monitor, feeds bytes from the wall end and waits for the main tick to turn them into lines. The
 * results are compared as whole lists, so the marker lines the window adds, such as <Open>,
 * <Char>, <Hex> and <Close>, are part of every expectation.
 */
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "core/LinkTexts.h"
#include "core/Links.h"
#include "tests/support/Hex.h"
#include "tests/support/LineRest.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/NoticesOnScreen.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"
#include "windows/serial/TForm24.h"

namespace {

using testsupport::FromHex;
using testsupport::NoticesOnScreen;
using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

// Members are built in declaration order, so the folder and the pty exist before the constructor
// points COM 1 at the slave path and starts the run; the run, declared last, is destroyed first.
struct Monitor {
    TestFolder folder;
    PtyPair wall;
    std::unique_ptr<ProgramRun> run;
    Monitor() {
        // This must come before ProgramRun is made, or the program would open its link without the
        // pty.
        folder.PointComAt(1, wall.SlavePath());
        run = std::make_unique<ProgramRun>(folder);
    }
    // Sends a package to the wall link and lets the 100 ms tick take it.
    bool Receive(const QByteArray& bytes) {
        // Taking the count first lets the wait succeed on any growth; qWaitFor gives up after 20 s
        // and returns false, which the callers assert on.
        const qsizetype lines = Form24->Lines().size();
        wall.Write(bytes);
        return QTest::qWaitFor([&] { return Form24->Lines().size() > lines; }, 20000);
    }
};

TEST(SerialMonitor, StartsOnInCharacterMode) {
    Monitor m;
    EXPECT_TRUE(core::App().SerialMonitorOn);
    EXPECT_TRUE(core::App().SerialMonitorText);
    EXPECT_TRUE(Form24->Memo1->isEnabled());
    // A fresh start adds exactly the two start markers and no received line.
    EXPECT_EQ(Form24->Lines(), QStringList({"<Open>", "<Char>"}));
}

TEST(SerialMonitor, OneLinePerPackageInBothModesWithTheMenuItems) {
    Monitor m;
    // In character mode CR and LF show as the control pictures U+240D and U+240A, so one package
    // stays on one line.
    ASSERT_TRUE(m.Receive("AB\r\n"));
    Form24->N3->trigger();   // 十六进制
    // Hex mode writes each byte as two digits and a trailing space, so 41 0D becomes "41 0D ".
    ASSERT_TRUE(m.Receive(FromHex("41 0D")));
    Form24->N4->trigger();   // 字符
    // The explicit length 3 is needed because the data begins with a NUL; the NUL shows as U+2400
    // and byte 0xB5 as U+00B5.
    ASSERT_TRUE(m.Receive(QByteArray("\x00\xB5z", 3)));
    EXPECT_EQ(Form24->Lines(), QStringList({"<Open>", "<Char>", QString::fromUtf8("AB\u240D\u240A"), "<Hex>", "41 0D ",
                                            "<Char>", QString::fromUtf8("\u2400\u00B5z")}));
    // 清空, then the next package starts the text with its own line.
    Form24->N2->trigger();
    // Clearing also removes the marker lines, not only the received text.
    EXPECT_EQ(Form24->Lines(), QStringList());
    ASSERT_TRUE(m.Receive("x"));
    EXPECT_EQ(Form24->Lines(), QStringList({"x"}));
    // The memo holds just "x", with no empty first line left over from the clear.
    EXPECT_EQ(Form24->Memo1->toPlainText(), "x");
}

TEST(SerialMonitor, NothingIsReadWhileOff) {
    Monitor m;
    Form24->N1->trigger();   // 关闭
    EXPECT_FALSE(core::App().SerialMonitorOn);
    EXPECT_FALSE(Form24->Memo1->isEnabled());
    // The package is handed to link 1 while the monitor is off, so a reading tick would have
    // something to take.
    ASSERT_TRUE(testsupport::GiveWholePackage(m.wall, core::YbCommDevice(1), "quiet"));
    // Four ticks in a row, each of which could take one package if the monitor read while off.
    for (int tick = 0; tick < 4; ++tick) Form1->Timer1Timer();
    EXPECT_EQ(Form24->Lines(), QStringList({"<Open>", "<Char>", "<Close>"}));
    // The package is still waiting on the link.
    char buf[32];
    // 5 is the length of "quiet": the whole package is still queued, so no tick consumed it.
    EXPECT_EQ(core::YbCommDevice(1).ReadPackage(buf, sizeof buf), 5);
    Form24->N0->trigger();   // 打开
    EXPECT_TRUE(core::App().SerialMonitorOn);
    EXPECT_TRUE(Form24->Memo1->isEnabled());
    ASSERT_TRUE(m.Receive("on"));
    // Turning the monitor back on adds <Open> but no mode marker, since the mode did not change.
    EXPECT_EQ(Form24->Lines(), QStringList({"<Open>", "<Char>", "<Close>", "<Open>", "on"}));
}

TEST(SerialMonitor, KeepsTheNewestWholeLinesWithinItsSizeBudget) {
    Monitor m;
    // Lines as long as a full package in hex, each starting with its number.
    const int length = 3 * platform::SerialLink::kMaxPackage;
    auto line = [&](int i) { return QString::number(i).leftJustified(length, u'.'); };
    // Twenty lines more than the budget could hold even at this length, so the oldest ones must
    // leave.
    const int count = int(core::MonitorBudget::kBudget / length) + 20;
    for (int i = 0; i < count; ++i) Form24->AddLine(line(i));
    const QStringList lines = Form24->Lines();
    ASSERT_EQ(lines.size(), Form24->Budget().Lines());
    ASSERT_LT(lines.size(), count) << "the oldest have left";
    EXPECT_LE(Form24->Budget().Used(), core::MonitorBudget::kBudget);
    const int first = count - int(lines.size());
    for (int k = 0; k < lines.size(); ++k) ASSERT_EQ(lines[k], line(first + k)) << "whole, newest, in order";

    // One short line more makes room by whole lines only.
    Form24->AddLine("short");
    EXPECT_EQ(Form24->Lines().back(), "short");
    // The lines dropped to make room are lines.size()+1 minus the new count; e.g. with 100 lines
    // kept and 100 left afterwards, one more old line left and the front is line(first+1).
    EXPECT_EQ(Form24->Lines().front(), line(first + int(lines.size() + 1 - Form24->Budget().Lines())));
}

// One full package more than the wall link keeps: the oldest is dropped.
void Overfill(Monitor& m) {
    platform::SerialLink& link = core::YbCommDevice(1);
    // One package more than the receive queue holds; with room for four full packages, five are
    // written.
    const int packages = platform::SerialLink::kReceiveQueueBytes / platform::SerialLink::kMaxPackage + 1;
    for (int i = 0; i < packages; ++i)
        ASSERT_TRUE(testsupport::GiveWholePackage(m.wall, link, QByteArray(platform::SerialLink::kMaxPackage, 'x')));
    // Exactly one package was dropped by the link itself, before any tick ran.
    ASSERT_EQ(link.ReceiveDrops(), 1u);
}

TEST(SerialMonitor, TheTickTellsOnceWhenTheLinkDroppedReceivedPackages) {
    Monitor m;
    // With the timer stopped, only the manual ticks below read from the link.
    Form1->Timer1->stop();
    Overfill(m);

    Form1->Timer1Timer();
    // The second tick checks that the same drop is not reported twice.
    Form1->Timer1Timer();
    const auto& notices = m.run->seams.messages.notices;
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, core::LinkReceiveDroppedText(core::App().Setting.Language, 1, 1));
    // The notice is recorded as a non-blocking notice, and no message box is shown from inside the
    // tick.
    EXPECT_TRUE(m.run->seams.messages.shown.empty()) << "no box waits inside the tick";
    // Two start markers plus one package for each of the two ticks give 4.
    EXPECT_EQ(Form24->Lines().size(), 4) << "the markers and one whole package a tick";
}

TEST(SerialMonitor, KeepsAddingLinesWhileTheReceiveNoticeIsUp) {
    Monitor m;
    NoticesOnScreen screen(m.run->seams.messages);
    Form1->Timer1->stop();
    Overfill(m);
    Form1->Timer1Timer();
    const QString notice = core::LinkReceiveDroppedText(core::App().Setting.Language, 1, 1);
    ASSERT_EQ(NoticesOnScreen::Open(), QStringList{notice});
    // The notice does not make a modal widget, so the timer and the window keep running.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The 100 ms tick goes on, a package a tick, while no one closes the notice.
    Form1->Timer1->start();
    const qsizetype lines = Form24->Lines().size();
    // Five more lines arrive from the queued backlog while the notice stays open.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form24->Lines().size() >= lines + 5; }, 20000));
    EXPECT_EQ(NoticesOnScreen::Open(), QStringList{notice});
    EXPECT_EQ(m.run->seams.messages.notices.size(), 1u) << "one notice for the backlog";
    EXPECT_TRUE(m.run->seams.messages.shown.empty());
}

TEST(MainTimer, ClockInPanelFive) {
    Monitor m;
    m.run->seams.clock.now = QDateTime(QDate(2026, 5, 17), QTime(13, 4, 5));
    Form1->Timer1Timer();
    EXPECT_EQ(Form1->StatusText(5), "2026-05-17 13:04:05");
    m.run->seams.clock.now = QDateTime(QDate(2026, 5, 18), QTime(0, 0));
    Form1->Timer1Timer();
    // At midnight the panel shows the date alone, without a time part.
    EXPECT_EQ(Form1->StatusText(5), "2026-05-18");
}

}  // namespace
