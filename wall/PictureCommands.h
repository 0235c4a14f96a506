#pragma once
// What the picture pages' controls send: a step (ButtonIncDec) or a write
// (ButtonWrite) of a command and value, with the controller models' variants.

#include <cstdint>

#include "core/BoardParameters.h"

namespace wall {

struct BoardOp {
    enum Kind : uint8_t { Step, Write };
    Kind kind = Step;
    uint8_t command = 0;
    uint32_t value = 0;
    bool operator==(const BoardOp&) const = default;
};

inline BoardOp StepOp(uint8_t command, uint32_t value) { return {BoardOp::Step, command, value}; }
inline BoardOp WriteOp(uint8_t command, uint32_t value) { return {BoardOp::Write, command, value}; }

// Sends the operation to the screens selected in the wall grid.
void Send(const BoardOp& op);

// Board commands of the pages.
enum : uint8_t {
    CmdTestPattern = 0xB1,
    CmdFreeze = 0xB2,
    CmdNosignalModeAlt = 0xB8,
    CmdImageRotate = 0xBB,
    CmdNosignalMode = core::param::CmdNosignalMode.Code,
    CmdDlpColorBy = core::param::CmdDlpColorBy.Code,   // 图像翻转's write and read
};

// Model 3 writes where the other models step ("框架开关" and "风扇" list
// changes, the automatic adjustments, "系统信息").
BoardOp StepOrWriteOnModel3(int model, uint8_t command, uint32_t value);
// "无信号" list change: model 3 writes 0xB8, the others step 0xBC.
BoardOp NoSignalListChange(int model, int index);
// "图像翻转" list change: model 3 writes 0xBB, the others 0xD7.
BoardOp ImageFlipListChange(int model, int index);
// "图像冻结": model 3 writes 0, 1, 0, ... counting presses in toggle; the
// others step 1.
BoardOp FreezePress(int model, int& toggle);
// Test pattern "-" and "+": 128 and 129 on models 10 and 11, else 0 and 1.
BoardOp TestPatternStep(int model, bool plus);

}  // namespace wall
