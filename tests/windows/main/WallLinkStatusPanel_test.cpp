// Status panel 2 tells the wall link's real state: lost or closed, it says
// so at the main tick after the change; opened again, it says open, in the
// window language.
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "core/AppState.h"
#include "core/Links.h"
#include "core/WallLinkStatus.h"
#include "platform/SerialLink.h"
#include "tests/support/PtyPair.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "tests/ui/LanguageFixture.h"
#include "windows/main/TForm1.h"
#include "windows/serial/TForm27.h"

namespace {

using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

// What panel 2 says once the main tick has run after the link came to be
// as it is now (the counter runs after the tick's own handler).
QString Panel2AfterTheNextTick() {
    int ticks = 0;
    const QMetaObject::Connection counting =
        QObject::connect(Form1->Timer1, &QTimer::timeout, Form1, [&] { ++ticks; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 20000)) << "the main tick runs";
    QObject::disconnect(counting);
    return Form1->StatusText(2);
}

TEST(WallLinkStatusPanel, FollowsTheLinkLostClosedAndOpenedAgain) {
    struct Case {
        int language;
        const char* open;      // keys 10052 and 10051 of the shipped language file
        const char* notOpen;
    } cases[] = {
        {0, "串口状态: 打开", "串口状态: 打开失败"},
        {1, "Port status: open", "Port status: open failed"},
        {2, "序列埠狀態: 開啟", "序列埠狀態: 開啟失敗"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        TestFolder folder;
        ASSERT_TRUE(testsupport::PlaceShippedLanguageFile(folder.Path()));
        folder.SetKey("SETTING", "Language", QString::number(c.language));
        auto wall = std::make_unique<PtyPair>();
        folder.PointComAt(1, wall->SlavePath());
        ProgramRun run(folder);
        run.Activate();
        platform::SerialLink& link = core::YbCommDevice(1);
        ASSERT_TRUE(link.Active());
        EXPECT_EQ(Form1->StatusText(2), c.open);
        const QString panels[3] = {Form1->StatusText(0), Form1->StatusText(1), Form1->StatusText(3)};

        // The adapter is pulled: the link sees it go.
        wall->CloseMaster();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !link.Active(); }, 20000));
        EXPECT_EQ(Panel2AfterTheNextTick(), QString::fromUtf8(c.notOpen));

        // Plugged in again: the link opens as the Port Settings window opens it.
        wall = std::make_unique<PtyPair>();
        folder.PointComAt(1, wall->SlavePath());
        ASSERT_TRUE(link.SetActive(true));
        EXPECT_EQ(Panel2AfterTheNextTick(), QString::fromUtf8(c.open));

        // Closed by the program: not open.
        ASSERT_TRUE(link.SetActive(false));
        EXPECT_EQ(Panel2AfterTheNextTick(), QString::fromUtf8(c.notOpen));
        EXPECT_EQ(Form1->StatusText(0), panels[0]);
        EXPECT_EQ(Form1->StatusText(1), panels[1]);
        EXPECT_EQ(Form1->StatusText(3), panels[2]);

        // "保  存" of the Port Settings window opens it and writes its own
        // texts; the tick leaves them, as they tell the link's state.
        Form1->N7Click();
        QTest::mouseClick(Form27->BitBtn6, Qt::LeftButton);
        ASSERT_TRUE(link.Active());
        const QString saved = core::WallLinkStatusTexts(c.language, 1, link.Baud(), true)[2];
        EXPECT_EQ(Form1->StatusText(2), saved);
        Form1->Timer1Timer();
        EXPECT_EQ(Form1->StatusText(2), saved);
        EXPECT_TRUE(run.events.isEmpty()) << run.events.join("\n").toStdString();
    }
}

}  // namespace
