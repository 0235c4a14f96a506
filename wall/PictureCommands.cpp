/*
 * Builds the board operations of the picture pages' controls. It chooses between a step and a
 * write, and between commands, by controller model. Send then passes one operation to ButtonWrite
 * or ButtonIncDec.
 */
#include "wall/PictureCommands.h"

#include "core/BoardCommands.h"

namespace wall {

void Send(const BoardOp& op) {
    if (op.kind == BoardOp::Write)
        core::ButtonWrite(op.command, op.value);
    else
        core::ButtonIncDec(op.command, uint8_t(op.value));
}

BoardOp StepOrWriteOnModel3(int model, uint8_t command, uint32_t value) {
    return model == 3 ? WriteOp(command, value) : StepOp(command, value);
}

BoardOp NoSignalListChange(int model, int index) {
    return model == 3 ? WriteOp(CmdNosignalModeAlt, uint32_t(index)) : StepOp(CmdNosignalMode, uint32_t(index));
}

BoardOp ImageFlipListChange(int model, int index) {
    // Only the command depends on the model; the list index is written either way.
    return WriteOp(model == 3 ? CmdImageRotate : CmdDlpColorBy, uint32_t(index));
}

BoardOp FreezePress(int model, int& toggle) {
    if (model != 3) return StepOp(CmdFreeze, 1);
    // Toggle 0 writes 0, 1 writes 1, 2 writes 0 again; the counter advances only on model-3
    // presses.
    const BoardOp op = WriteOp(CmdFreeze, uint32_t(toggle % 2));
    ++toggle;
    return op;
}

BoardOp TestPatternStep(int model, bool plus) {
    const bool high = model == 10 || model == 11;
    // On models 10 and 11, "+" steps 129 and "-" steps 128.
    return StepOp(CmdTestPattern, (high ? 128u : 0u) + (plus ? 1u : 0u));
}

}  // namespace wall
