// What the program's end cut on the links: noted only once the end has
// begun, told at the run's end one line per link in the window language,
// and nothing told when nothing was cut.
#include "core/EndCuts.h"

#include <QByteArray>
#include <cstdio>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "core/LinkTexts.h"
#include "core/Links.h"
#include "platform/ProgramEnd.h"
#include "tests/support/FileBytes.h"

namespace {

using platform::ProgramEnd;

// What TellEndCuts writes, and whether it said it told something.
std::pair<QByteArray, bool> Told() {
    // TellEndCuts writes to a temporary file, which ReadAll then reads back in full.
    std::FILE* err = std::tmpfile();
    const bool told = core::TellEndCuts(err);
    const QByteArray text = testsupport::ReadAll(err);
    std::fclose(err);
    return {text, told};
}

class EndCuts : public ::testing::Test {
protected:
    // Application state, links, run phase and recorded cuts are all reset, so notes from one test
    // never carry into the next.
    void SetUp() override {
        core::App() = core::AppState();
        core::ResetLinks();
        ProgramEnd::BeginRun();
        core::ForgetEndCuts();
    }
    // The run phase and notes are reset again, so later tests start in the running phase.
    void TearDown() override {
        ProgramEnd::BeginRun();
        core::ForgetEndCuts();
        core::App() = core::AppState();
    }
};

TEST_F(EndCuts, EachLinkThatLostSomethingIsToldOnOneLineInTheWindowLanguage) {
    const struct {
        int language;
        const char* wall;
        const char* matrix;
    } cases[] = {
        {1,
         "Not sent on the wall link (COM1) as the program ended: the plan save of plan 3 (cut short), "
         "a window's close frame, 112 bytes waiting to be sent.\n",
         "Not sent on matrix link 4 (COM7) as the program ended: the plan save of plan 3 (cut short), "
         "2 windows' close frames.\n"},
        {0, "程序结束时，大屏幕串口 (COM1) 未发送：预案3的保存（未完成）、窗口关闭命令、112 字节待发送数据。\n",
         "程序结束时，矩阵串口4 (COM7) 未发送：预案3的保存（未完成）、2 个窗口关闭命令。\n"},
        {2, "程式結束時，大螢幕序列埠 (COM1) 未傳送：預案3的儲存（未完成）、視窗關閉命令、112 位元組待傳送資料。\n",
         "程式結束時，矩陣序列埠4 (COM7) 未傳送：預案3的儲存（未完成）、2 個視窗關閉命令。\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        core::App().Setting.Language = c.language;
        // Matrix link 4 is given port 7, which the texts show as COM7; the wall link, link 1, is
        // told as COM1.
        core::YbCommDevice(4).SetPortNo(7);
        ProgramEnd::CloseBegins();
        // The plan save is noted on links 1 and 4. Close frames are noted once on link 1 and twice
        // on link 4, which switches the wording from one window's frame to a count. The two byte
        // notes on link 1 add up to the 112 bytes told.
        core::NotePlanSaveCut(1, 3);
        core::NotePlanSaveCut(4, 3);
        core::NoteCloseFrameCut(1);
        core::NoteCloseFrameCut(4);
        core::NoteCloseFrameCut(4);
        core::NoteBytesDropped(1, 100);
        core::NoteBytesDropped(1, 12);
        core::NoteBytesDropped(2, 0);   // nothing dropped: nothing to tell
        const auto [text, told] = Told();
        EXPECT_TRUE(told);
        EXPECT_EQ(text, QByteArray(c.wall) + c.matrix);
        // Telling clears the notes, so a second call writes nothing and returns false.
        EXPECT_EQ(Told(), std::make_pair(QByteArray(), false)) << "told once";
        // The run goes back to the running phase, so the next language begins a fresh end.
        ProgramEnd::BeginRun();
    }
}

TEST_F(EndCuts, NothingIsNotedWhileTheProgramRunsOrAfterAFatalError) {
    const struct {
        const char* name;
        void (*enter)();
    } moments[] = {{"running", [] {}}, {"a fatal error", [] { ProgramEnd::FatalErrorCame(); }}};
    for (const auto& m : moments) {
        SCOPED_TRACE(m.name);
        ProgramEnd::BeginRun();
        m.enter();
        core::NotePlanSaveCut(1, 1);
        core::NoteCloseFrameCut(1);
        core::NoteBytesDropped(1, 7);
        // Nothing is kept for link 1 either, not just left untold.
        EXPECT_FALSE(core::EndCutOf(1).Any());
        EXPECT_EQ(Told(), std::make_pair(QByteArray(), false));
    }
    // Links outside 1..5 are no link.
    ProgramEnd::BeginRun();
    // After StopCame, close-frame notes for link numbers 0 and 6 still leave nothing to tell.
    ProgramEnd::StopCame();
    core::NoteCloseFrameCut(0);
    core::NoteCloseFrameCut(6);
    EXPECT_EQ(Told(), std::make_pair(QByteArray(), false));
}

}  // namespace
