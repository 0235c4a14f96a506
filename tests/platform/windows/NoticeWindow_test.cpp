// The production notice: a modeless warning window that never waits for the
// operator, one per text, shown again at the next incident.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include <thread>

#include "platform/windows/WidgetSeams.h"

namespace {

// Collects every top-level message box named "NoticeWindow", hidden ones included, so a test can
// tell a window that was closed and kept from one that is gone.
QList<QMessageBox*> NoticeWindows() {
    QList<QMessageBox*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->objectName() == "NoticeWindow") found << box;
    return found;
}

// Only the visible notices' texts, sorted so that comparisons do not depend on the order Qt lists
// top-level widgets in.
QStringList OpenTexts() {
    QStringList texts;
    for (const QMessageBox* box : NoticeWindows())
        if (box->isVisible()) texts << box->text();
    texts.sort();
    return texts;
}

TEST(NoticeWindow, ShowsAModelessWarningAndReturnsAtOnce) {
    platform::WidgetMessages messages;
    messages.Notify("Commands were not sent on matrix link 2 (COM0).", "Tessaline");
    ASSERT_EQ(NoticeWindows().size(), 1);
    const QMessageBox* box = NoticeWindows()[0];
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), "Tessaline");
    EXPECT_EQ(box->text(), "Commands were not sent on matrix link 2 (COM0).");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(box->parent(), nullptr) << "outlives the window that was active";
}

TEST(NoticeWindow, OneWindowPerTextShownAgainAtTheNextIncident) {
    platform::WidgetMessages messages;
    messages.Notify("link 2", "Tessaline");
    // The same text twice must still leave one window, as the comparison below shows with one
    // "link 2".
    messages.Notify("link 2", "Tessaline");
    messages.Notify("link 3", "Tessaline");
    EXPECT_EQ(OpenTexts(), (QStringList{"link 2", "link 3"}));
    EXPECT_EQ(NoticeWindows().size(), 2);

    // The operator closes one when convenient; the next incident shows it again.
    QMessageBox* link2 = nullptr;
    for (QMessageBox* box : NoticeWindows())
        if (box->text() == "link 2") link2 = box;
    ASSERT_NE(link2, nullptr);
    // Clicking Ok hides the window without removing it: NoticeWindows still counts it, which is
    // what lets the last check tell reuse from a second window.
    link2->button(QMessageBox::Ok)->click();
    EXPECT_EQ(OpenTexts(), QStringList{"link 3"});
    messages.Notify("link 2", "Tessaline");
    EXPECT_EQ(OpenTexts(), (QStringList{"link 2", "link 3"}));
    EXPECT_EQ(NoticeWindows().size(), 2) << "windows are reused, never stacked";
}

TEST(NoticeWindow, ANoticeFromAnotherThreadIsShownByTheUserInterfaceThread) {
    platform::WidgetMessages messages;
    // The notice comes from a thread with no event loop, and its window must be made on the user
    // interface thread. qWaitFor processes events while it polls for up to 20 s, so the queued
    // work can run; a check right after join could fail.
    std::thread other([&] { messages.Notify("settings not saved", "警告 / Warning"); });
    other.join();
    EXPECT_TRUE(QTest::qWaitFor([] { return OpenTexts() == QStringList{"settings not saved"}; }, 20000));
    EXPECT_EQ(NoticeWindows()[0]->thread(), qApp->thread());
}

}  // namespace
