// Every message sink keeps one contract: a question nobody answered is Ok,
// Cancel for OK/Cancel and No for Yes/No, also from a box that the
// program's end closed; once a stop signal came, no box is made and no
// notice shown.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/ProgramEnd.h"
#include "platform/RecordingSeams.h"
#include "platform/Seams.h"
#include "platform/windows/WidgetSeams.h"

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::ProgramEnd;

int VisibleBoxes() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible()) ++n;
    return n;
}

// Every event loop ends, as the program's end ends them; then they run again.
void EndEveryLoop() { QCoreApplication::exit(0); }
void LetLoopsRunAgain() {
    QTimer::singleShot(0, qApp, &EndEveryLoop);
    QCoreApplication::exec();
}

TEST(MessageSinks, AQuestionNobodyAnsweredIsNoAndAfterAStopNoBoxIsMade) {
    platform::MessageSink* const standardError = platform::CurrentSeams().messages;
    platform::RecordingMessages recording;
    platform::WidgetMessages window;
    const struct {
        const char* name;
        platform::MessageSink* sink;
    } sinks[] = {{"standard error", standardError}, {"recording", &recording}, {"window", &window}};
    const struct {
        MsgButtons buttons;
        MsgAnswer unanswered;
    } questions[] = {{MsgButtons::Ok, MsgAnswer::Ok},
                     {MsgButtons::OkCancel, MsgAnswer::Cancel},
                     {MsgButtons::YesNo, MsgAnswer::No}};

    // The program's end closes a box that waits for an answer.
    int boxesSeen = 0;
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        if (VisibleBoxes() == 0) return;
        ++boxesSeen;
        EndEveryLoop();
    });
    hand.start(5);

    for (const auto& s : sinks) {
        for (const auto& q : questions) {
            SCOPED_TRACE(QString("%1, buttons %2").arg(s.name).arg(int(q.buttons)).toStdString());
            ProgramEnd::BeginRun();
            recording.shown.clear();
            boxesSeen = 0;
            EXPECT_EQ(s.sink->Show("Power off every screen?", "Tessaline", q.buttons), q.unanswered);
            LetLoopsRunAgain();
            EXPECT_EQ(boxesSeen, s.sink == &window ? 1 : 0);
            EXPECT_EQ(recording.shown.size(), s.sink == &recording ? 1u : 0u);

            // After a stop: the same answer, and nothing made.
            recording.shown.clear();
            boxesSeen = 0;
            ProgramEnd::StopCame();
            EXPECT_EQ(s.sink->Show("Power off every screen?", "Tessaline", q.buttons), q.unanswered);
            s.sink->Notify("Settings cannot be saved.", "Warning");
            EXPECT_EQ(boxesSeen, 0);
            EXPECT_EQ(VisibleBoxes(), 0);
            EXPECT_TRUE(recording.shown.empty());
            EXPECT_TRUE(recording.notices.empty());
        }
    }
    ProgramEnd::BeginRun();
}

}  // namespace
