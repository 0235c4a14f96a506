/*
 * Builds a write frame addressed to every board, carrying listIndex + 1, so index 0 writes 1.
 */
#include "core/BoardAddressing.h"

#include "core/BoardFrame.h"

namespace core {

QByteArray AddressFrame(int cmdForm, uint8_t command, int listIndex) {
    return BoardFrame(cmdForm, KindWrite, FrameAddress::AllBoards(), command, uint8_t(listIndex + 1), 0);
}

}  // namespace core
