// An exception that escapes the main loop ends the program with a failure
// status, after the operator and standard error were told what happened.
#include "core/FatalError.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>

#include "core/AppState.h"
#include "platform/FatalHandOff.h"
#include "platform/RecordingSeams.h"
#include "tests/support/FileBytes.h"
#include "tests/support/QtPrint.h"

namespace {

static_assert(core::kFatalExitStatus != 0, "a fatal end is no success");

// What a run wrote to its error stream.
QString ErrText(std::FILE* f) { return QString::fromUtf8(testsupport::ReadAll(f)); }

TEST(FatalError, AnEscapedExceptionIsToldInTheWindowLanguageAndFails) {
    const std::function<void()> failing = [] { throw std::runtime_error("COM1 device table unreadable"); };
    const std::function<void()> unknown = [] { throw 42; };
    const std::function<void()> silent = [] { throw std::runtime_error(""); };
    struct Case {
        int language;
        std::function<void()> body;
        const char* text;
    } cases[] = {
        {0, failing, "程序因错误而结束：COM1 device table unreadable"},
        {1, failing, "The program ended because of an error: COM1 device table unreadable"},
        {2, failing, "程式因錯誤而結束：COM1 device table unreadable"},
        {0, unknown, "程序因意外错误而结束。"},
        {1, unknown, "An unexpected error ended the program."},
        {2, unknown, "程式因意外錯誤而結束。"},
        {5, failing, "The program ended because of an error: COM1 device table unreadable"},
        {1, silent, "An unexpected error ended the program."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        platform::ScopedSeams seams;
        core::App() = core::AppState();
        core::App().Setting.Language = c.language;
        std::FILE* err = std::tmpfile();
        ASSERT_NE(err, nullptr);
        EXPECT_EQ(core::RunGuarded(c.body, err), core::kFatalExitStatus);
        ASSERT_EQ(seams.messages.shown.size(), 1u);
        EXPECT_EQ(seams.messages.shown[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(seams.messages.shown[0].caption, "Tessaline");
        EXPECT_EQ(seams.messages.shown[0].icon, platform::MsgIcon::Error);
        EXPECT_EQ(ErrText(err), QString::fromUtf8(c.text) + "\n");
        std::fclose(err);
    }
    core::App() = core::AppState();
}

TEST(FatalError, ALoopThatEndsNormallySucceedsSilently) {
    platform::ScopedSeams seams;
    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    bool ran = false;
    EXPECT_EQ(core::RunGuarded([&] { ran = true; }, err), 0);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(seams.messages.shown.empty());
    EXPECT_TRUE(seams.messages.notices.empty());
    EXPECT_EQ(ErrText(err), "");
    std::fclose(err);
}

// Everything that could still act stops before the operator is told; a halt
// that fails itself does not keep the error from being told.
TEST(FatalError, TheProgramIsHaltedBeforeTheErrorIsTold) {
    for (bool haltFails : {false, true}) {
        SCOPED_TRACE(haltFails ? "halt fails" : "halt succeeds");
        platform::ScopedSeams seams;
        core::App() = core::AppState();
        core::App().Setting.Language = 1;
        std::FILE* err = std::tmpfile();
        ASSERT_NE(err, nullptr);
        QStringList order;
        seams.messages.onShow = [&](const platform::RecordedMessage&) {
            order << "box after " + QString::number(ErrText(err).size()) + " bytes on standard error";
        };
        const int status = core::RunGuarded([] { throw std::runtime_error("matrix table broken"); }, err, [&] {
            order << "halt with " + QString::number(ErrText(err).size()) + " bytes on standard error";
            if (haltFails) throw std::runtime_error("link 2 would not close");
        });
        EXPECT_EQ(status, core::kFatalExitStatus);
        const QString text = "The program ended because of an error: matrix table broken\n";
        EXPECT_EQ(ErrText(err), text);
        EXPECT_EQ(order, (QStringList{"halt with 0 bytes on standard error",
                                      "box after " + QString::number(text.toUtf8().size()) + " bytes on standard error"}));
        std::fclose(err);
    }
    core::App() = core::AppState();
}

TEST(FatalError, ALoopThatEndsNormallyIsNotHalted) {
    platform::ScopedSeams seams;
    bool halted = false;
    EXPECT_EQ(core::RunGuarded([] {}, stderr, [&] { halted = true; }), 0);
    EXPECT_FALSE(halted);
}

// A failure caught where an event was delivered, as the program's
// application object hands it over: told once where it was caught, every
// loop ends, and the run fails however its body ends. A second one, while
// the box is up or after, reaches standard error only.
TEST(FatalError, AFailureCaughtAtAnEventIsToldOnceAndEndsEveryLoop) {
    platform::ScopedSeams seams;
    core::App() = core::AppState();
    core::App().Setting.Language = 1;
    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    int halts = 0;
    bool loopEnded = false, laterLoopReturned = false;
    seams.messages.onShow = [&](const platform::RecordedMessage&) {
        EXPECT_EQ(halts, 1) << "halted before the box";
        EXPECT_TRUE(platform::HandEventFault(std::make_exception_ptr(std::runtime_error("while the box is up"))));
    };
    const int status = core::RunGuarded(
        [&] {
            EXPECT_FALSE(core::FatalErrorTold());
            // A modal window's loop, inside which an event's handler fails.
            QEventLoop modal;
            QTimer::singleShot(0, &modal, [] {
                EXPECT_TRUE(platform::HandEventFault(std::make_exception_ptr(std::runtime_error("plan table torn"))));
            });
            modal.exec();
            loopEnded = true;
            EXPECT_TRUE(core::FatalErrorTold());
            // A loop started after it returns at once.
            QEventLoop later;
            laterLoopReturned = later.exec() != 0;
            EXPECT_TRUE(platform::HandEventFault(std::make_exception_ptr(42)));
        },
        err, [&] { ++halts; });
    EXPECT_EQ(status, core::kFatalExitStatus);
    EXPECT_TRUE(loopEnded);
    EXPECT_TRUE(laterLoopReturned);
    EXPECT_EQ(halts, 1);
    ASSERT_EQ(seams.messages.shown.size(), 1u);
    EXPECT_EQ(seams.messages.shown[0].text, "The program ended because of an error: plan table torn");
    EXPECT_EQ(ErrText(err), "The program ended because of an error: plan table torn\n"
                            "A further error while ending: while the box is up\n"
                            "A further unexpected error while ending.\n");
    std::fclose(err);

    // Loops run again once the application's own loop has run (later tests).
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    EXPECT_EQ(QCoreApplication::exec(), 0);

    // Outside a run nothing takes it, and the next run starts afresh.
    EXPECT_FALSE(platform::HandEventFault(std::make_exception_ptr(std::runtime_error("no run"))));
    EXPECT_FALSE(core::FatalErrorTold());
    EXPECT_EQ(core::RunGuarded([] {}, stderr), 0);
    core::App() = core::AppState();
}

// A fault met while the first is told is written with its own wording, so
// that a log shows the program ending once.
TEST(FatalError, AFurtherFaultWhileEndingHasItsOwnWordingInEveryLanguage) {
    struct Case {
        int language;
        const char* first;
        const char* further;
    } cases[] = {
        {0, "程序因错误而结束：plan table torn", "结束时又发生错误：while the box is up"},
        {1, "The program ended because of an error: plan table torn", "A further error while ending: while the box is up"},
        {2, "程式因錯誤而結束：plan table torn", "結束時又發生錯誤：while the box is up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        platform::ScopedSeams seams;
        core::App() = core::AppState();
        core::App().Setting.Language = c.language;
        seams.messages.onShow = [](const platform::RecordedMessage&) {
            EXPECT_TRUE(platform::HandEventFault(std::make_exception_ptr(std::runtime_error("while the box is up"))));
        };
        std::FILE* err = std::tmpfile();
        ASSERT_NE(err, nullptr);
        EXPECT_EQ(core::RunGuarded([] { throw std::runtime_error("plan table torn"); }, err), core::kFatalExitStatus);
        EXPECT_EQ(ErrText(err), QString::fromUtf8(c.first) + "\n" + QString::fromUtf8(c.further) + "\n");
        std::fclose(err);
    }
    core::App() = core::AppState();
}

}  // namespace
