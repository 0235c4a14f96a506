/*
 * Builds the byte frames sent to the wall's controller boards. FrameAddress fills both address
 * forms at once, the two ScreenCodes and the four 1-based rows and columns, so BoardFrame can pick
 * between them by CmdForm alone. BoardWriteFrame and PopCmdFrame wrap BoardFrame. The colour and
 * ID frames have a fixed 15-byte layout that ignores CmdForm. No function keeps state.
 */
#include "core/BoardFrame.h"

namespace core {

// Each nibble ends up as the 1-based row and column: row 1, column 2 gives 16 + 2 + 0x11 = 0x23.
// The mask drops a carry, so row 15, column 0 gives 257, which becomes 0x01.
uint8_t ScreenCode(int row, int col) { return uint8_t((row * 16 + col + 0x11) & 0xFF); }

FrameAddress FrameAddress::FromSelection(const ScreenRect& sel) {
    FrameAddress a;
    a.Start = ScreenCode(sel.Top, sel.Left);
    a.End = ScreenCode(sel.Bottom, sel.Right);
    a.R1 = uint8_t(sel.Top + 1);
    a.C1 = uint8_t(sel.Left + 1);
    a.R2 = uint8_t(sel.Bottom + 1);
    a.C2 = uint8_t(sel.Right + 1);
    return a;
}

FrameAddress FrameAddress::FromCodes(uint8_t start, uint8_t end) {
    FrameAddress a;
    a.Start = start;
    a.End = end;
    // The upper nibble is the row and the lower the column, both from 1: 0x23 gives row 2, column
    // 3. A 0 nibble is kept as is, for PopCmdFrame to reject.
    a.R1 = uint8_t(start >> 4);
    a.C1 = uint8_t(start & 0x0F);
    a.R2 = uint8_t(end >> 4);
    a.C2 = uint8_t(end & 0x0F);
    return a;
}

FrameAddress FrameAddress::AllBoards() { return FrameAddress{}; }

FrameAddress FrameAddress::WholeWall() {
    FrameAddress a;
    a.Start = 0x11;
    a.End = 0xFF;
    a.R1 = 0x01;
    a.C1 = 0x01;
    a.R2 = 0xFF;
    a.C2 = 0xFF;
    return a;
}

// Adds up what BoardFrame appends: 2 head bytes, 2 or 4 address bytes, command and value, the
// extra byte in layout 1, and the tail. That gives 8, 9 and 7.
int BoardFrameLength(int cmdForm) { return cmdForm == 1 ? 8 : cmdForm == 2 ? 9 : 7; }

QByteArray BoardFrame(int cmdForm, uint8_t kind, const FrameAddress& a, uint8_t command, uint8_t value,
                      uint8_t second) {
    QByteArray f;
    f.reserve(9);
    f.append(char(0xFB)).append(char(kind));
    if (cmdForm == 2)
        f.append(char(a.R1)).append(char(a.C1)).append(char(a.R2)).append(char(a.C2));
    else
        f.append(char(a.Start)).append(char(a.End));
    f.append(char(command)).append(char(value));
    // The second byte exists only in the 8-byte layout; the other layouts drop it.
    if (cmdForm == 1) f.append(char(second));
    f.append(char(0xAE));
    return f;
}

QByteArray BoardWriteFrame(int cmdForm, const FrameAddress& address, uint8_t command, uint32_t value) {
    // The low byte of value becomes V, and the quotient by 255 becomes the extra byte, which only
    // layout 1 sends.
    return BoardFrame(cmdForm, KindWrite, address, command, uint8_t(value & 0xFF), uint8_t((value / 255) & 0xFF));
}

QByteArray BoardRgbFrame(const ScreenRect& sel, uint8_t red, uint8_t green, uint8_t blue) {
    const FrameAddress a = FrameAddress::FromSelection(sel);
    // Bytes 8..13 stay zero from the constructor. Only the ScreenCodes of the selection are used,
    // whatever the CmdForm.
    QByteArray f(15, '\0');
    f[0] = char(0xF0);
    f[1] = char(0xB3);
    f[2] = char(a.Start);
    f[3] = char(a.End);
    f[4] = char(0xBC);
    f[5] = char(red);
    f[6] = char(green);
    f[7] = char(blue);
    f[14] = char(0xBE);
    return f;
}

QByteArray BoardIdFrame(uint32_t code, uint8_t mode, uint8_t row, uint8_t col, uint8_t rows, uint8_t cols) {
    QByteArray f(15, '\0');
    f[0] = char(0xF0);
    f[1] = char(0xB5);
    // Writes the four low nibbles of code, most significant first: 0x1234 gives 01 02 03 04. Bits
    // above 16 are dropped.
    for (int i = 0; i < 4; ++i) f[2 + i] = char((code >> (12 - 4 * i)) & 0xF);
    f[6] = char(mode);
    // In mode Enter, bytes 7 and 8 carry the row and column counts; in every other mode they carry
    // the position.
    f[7] = char(mode == Enter ? rows : row);
    f[8] = char(mode == Enter ? cols : col);
    f[14] = char(0xBE);
    return f;
}

QByteArray PopCmdFrame(int cmdForm, uint8_t start, uint8_t end, uint8_t command, uint8_t value) {
    const FrameAddress a = FrameAddress::FromCodes(start, end);
    // A zero nibble is row or column 0, which names no screen. The empty array tells the caller to
    // send nothing.
    if (a.R1 == 0 || a.C1 == 0 || a.R2 == 0 || a.C2 == 0) return {};
    return BoardFrame(cmdForm, KindWrite, a, command, value);
}

}  // namespace core
