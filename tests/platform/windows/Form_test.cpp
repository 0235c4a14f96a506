// The base of every window: a close, whichever way it comes, hides the
// window first and then runs its close action once, as the close's own.
#include "platform/windows/Form.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "platform/ProgramEnd.h"

namespace {

// What a window saw as its close action ran.
struct CloseSeen {
    bool shown;
    bool inACloseAction;
};

class WatchedForm : public platform::Form {
public:
    WatchedForm() : Form("WatchedForm", "Watched") {}
    void FormClose() override { seen.push_back({isVisible(), platform::ProgramEnd::InCloseAction()}); }
    std::vector<CloseSeen> seen;
};

TEST(Form, EveryWayOfClosingHidesTheWindowBeforeItsCloseActionRuns) {
    const struct {
        const char* name;
        std::function<void(WatchedForm&)> close;
    } ways[] = {
        {"close()", [](WatchedForm& f) { f.close(); }},
        {"reject()", [](WatchedForm& f) { f.reject(); }},
        {"accept()", [](WatchedForm& f) { f.accept(); }},
        {"Escape", [](WatchedForm& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        WatchedForm form;
        form.show();
        ASSERT_TRUE(form.isVisible());
        way.close(form);
        EXPECT_FALSE(form.isVisible());
        ASSERT_EQ(form.seen.size(), 1u) << "once";
        EXPECT_FALSE(form.seen[0].shown) << "the window went first";
        EXPECT_TRUE(form.seen[0].inACloseAction);
        EXPECT_FALSE(platform::ProgramEnd::InCloseAction()) << "over with the action";
    }
}

}  // namespace
