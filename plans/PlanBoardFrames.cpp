/*
 * Builds the boards' plan write frame for the whole wall, carrying plan p as p + 1.
 */
#include "plans/PlanBoardFrames.h"

#include "core/BoardFrame.h"

namespace plans {

QByteArray BoardPlanFrame(int cmdForm, uint8_t command, int plan) {
    return core::BoardFrame(cmdForm, core::KindWrite, core::FrameAddress::WholeWall(), command, uint8_t(plan + 1));
}

}  // namespace plans
