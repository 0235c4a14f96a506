/*
 * Checks how each matrix protocol takes part in a plan recall. RecallKindOf sorts every protocol
 * code into preset recall, re-send, or nothing. PlanRecallStep gives one type's sends and pauses
 * for the current plan, and PlanMatrixRecall joins the four types' steps. VGA, AV and DVI steps
 * end in a 1000 ms pause even when they send nothing, while the YPbPr step never pauses.
 */
#include "plans/PlanRecall.h"

#include <set>

#include "PlanTestSupport.h"
#include "matrix/ProtocolCatalogue.h"
#include "plans/CrosspointResend.h"
#include "plans/PresetCommands.h"

namespace {

using namespace planstest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;
using core::MatrixYUV;
using plans::RecallKind;

std::set<int> CodesOfKind(int type, RecallKind kind) {
    std::set<int> codes;
    // Starts at 1, so code 0 is never classified; it is the code that gives an empty step below.
    for (int code = 1; code < matrix::ProtocolCount(type); ++code)
        if (plans::RecallKindOf(type, code) == kind) codes.insert(code);
    return codes;
}

TEST(PlanRecall, EveryProtocolRecallsByPresetByResendOrNotAtAll) {
    // Only the live switch handles these.
    EXPECT_EQ(CodesOfKind(MatrixVGA, RecallKind::Nothing), (std::set<int>{5, 11, 14, 61, 62, 64, 82, 89, 92}));
    EXPECT_EQ(CodesOfKind(MatrixAV, RecallKind::Nothing),
              (std::set<int>{3, 10, 12, 13, 17, 64, 65, 72, 80, 95, 102, 103, 105, 111}));
    EXPECT_EQ(CodesOfKind(MatrixDVI, RecallKind::Nothing), (std::set<int>{12, 18, 32, 37, 42}));
    EXPECT_EQ(CodesOfKind(MatrixYUV, RecallKind::Nothing), (std::set<int>{3}));
    EXPECT_EQ(CodesOfKind(MatrixYUV, RecallKind::Preset), (std::set<int>{1}));
    EXPECT_EQ(CodesOfKind(MatrixYUV, RecallKind::Resend), (std::set<int>{2}));
    // Together with the Nothing sets above, these preset counts fix the classification of every
    // listed code.
    EXPECT_EQ(CodesOfKind(MatrixVGA, RecallKind::Preset).size(), 46u);
    EXPECT_EQ(CodesOfKind(MatrixAV, RecallKind::Preset).size(), 34u);
    EXPECT_EQ(CodesOfKind(MatrixDVI, RecallKind::Preset).size(), 31u);
    // A preset protocol never re-sends.
    for (int type = 0; type < core::kMatrixTypes; ++type)
        for (int code : CodesOfKind(type, RecallKind::Preset)) EXPECT_FALSE(plans::IsResendProtocol(type, code));
}

TEST(PlanRecall, EveryResendProtocolHasARecallStep) {
    for (int type = 0; type < core::kMatrixTypes; ++type)
        EXPECT_TRUE(plans::ResendCodesWithoutStep(type).empty()) << matrix::MatrixTypeName(type).toStdString();
}

TEST(PlanRecall, StepPauses) {
    const struct {
        int type, code;
        const char* steps;
    } cases[] = {
        {MatrixVGA, 0, ""},
        {MatrixVGA, 5, "sleep 1000\n"},           // HRCMS: nothing, then the pause
        {MatrixVGA, 104, "sleep 1000\n"},         // beyond the list
        {MatrixVGA, -3, "sleep 1000\n"},
        {MatrixAV, 0, ""},
        {MatrixAV, 3, "sleep 1000\n"},
        {MatrixAV, 120, "sleep 1000\n"},
        {MatrixDVI, 0, ""},
        {MatrixDVI, 12, "sleep 1000\n"},
        {MatrixDVI, 58, "sleep 1000\n"},
        {MatrixYUV, 0, ""},
        {MatrixYUV, 3, ""},                        // the YPbPr step never pauses
        {MatrixYUV, 4, ""},
        {MatrixVGA, 4, "L1: \"Recall1.\"\nsleep 1000\n"},
        {MatrixYUV, 1, "L1: C5 B1 07 A6 03 11 00 01 C2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.code));
        auto s = FreshState();
        s->Matrix[c.type].Company = c.code;
        s->Matrix[c.type].ID = 7;
        // The fresh state's plan is 0 and the address is 7, so the preset frames carry 01 and 07.
        EXPECT_EQ(plans::PlanRecallStep(*s, c.type, WallOf(2, 2)).Text().toStdString(), c.steps);
    }
}

TEST(PlanRecall, PlanRangeAndOwnPausesOfPresetSteps) {
    auto s = FreshState();
    s->Matrix[MatrixVGA] = {1, 0, 7, 4, 100};   // Sarvel, address 7
    s->CurrentPlan = 4;
    EXPECT_EQ(plans::PlanRecallStep(*s, MatrixVGA, WallOf(1, 1)).Text().toStdString(),
              Lines({"L1: C5 B1 07 A3 03 11 00 05 C3", "sleep 500", "L1: C5 B1 07 A4 03 11 00 05 C4", "sleep 1000"}));
    s->Matrix[MatrixVGA].Company = 4;   // CREATEK, plans 1 to 9
    s->CurrentPlan = 9;
    // Index 9 is the tenth plan, outside code 4's range, so only the step's 1000 ms remains.
    EXPECT_EQ(plans::PlanRecallStep(*s, MatrixVGA, WallOf(1, 1)).Text().toStdString(), "sleep 1000\n");
    s->Matrix[MatrixAV] = {61, 0, 7, 4, 100};   // PROV: 500 ms of its own
    s->CurrentPlan = 0;
    // Code 61's own 500 ms comes before the step's 1000 ms.
    EXPECT_EQ(plans::PlanRecallStep(*s, MatrixAV, WallOf(1, 1)).Text().toStdString(),
              Lines({"L1: BA 07 15 03 00 01 DA", "sleep 500", "sleep 1000"}));
}

TEST(PlanRecall, StepsInOrderOnlyWhenTheMatricesAreInUse) {
    auto s = FreshState();
    s->Matrix[MatrixVGA] = {2, 0, 1, 4, 100};   // Wembra
    s->Matrix[MatrixAV] = {1, 0, 2, 4, 100};    // Sarvel
    s->Matrix[MatrixDVI] = {15, 0, 3, 4, 100};  // HDMx
    s->Matrix[MatrixYUV] = {1, 0, 4, 4, 100};   // Sarvel
    s->CurrentPlan = 1;
    // CurrentPlan 1 gives 02 in the frames and "Recall2". The steps run VGA, AV, DVI, YPbPr, and
    // the last one has no pause.
    const std::string all = Lines({"L1: 96 01 15 03 00 02 B1", "sleep 1000", "L1: C5 B1 02 A2 03 11 00 02 BA",
                                   "sleep 1000", "L1: \"Recall2\"", "sleep 1000", "L1: C5 B1 04 A6 03 11 00 02 C0"});
    EXPECT_EQ(plans::PlanMatrixRecall(*s, WallOf(2, 2)).Text().toStdString(), all);
    // The fresh state's Matrix_Use produces the steps above, while 0, 2 and -1 give an empty
    // transcript.
    for (int use : {0, 2, -1}) {
        s->Matrix_Use = use;
        EXPECT_EQ(plans::PlanMatrixRecall(*s, WallOf(2, 2)).Text().toStdString(), "") << use;
    }
}

}  // namespace
