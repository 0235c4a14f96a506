#pragma once
// Command frames of the wall's controller boards: the three BoardFrame
// layouts, the colour frame and the ID frame. Pure builders: inputs in, bytes out.

#include <QByteArray>
#include <cstdint>

namespace core {

enum BoardFrameKind : uint8_t { KindStep = 0xB0, KindWrite = 0xB1, KindRead = 0xB2 };

enum BoardIdMode : uint8_t { NewCode = 0, SetPosition = 1, Leave = 3, Enter = 4 };

// A rectangle of the wall grid's cells, 0-based and inclusive.
struct ScreenRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// ScreenCode of a cell: (row * 16 + column + 0x11) mod 256; a row or column
// of 15 or more carries into the next digit, as the boards expect.
uint8_t ScreenCode(int row, int col);

// The screen range a frame carries: two ScreenCodes for the 7- and 8-byte
// layouts, rows and columns counted from 1 for the 9-byte layout.
struct FrameAddress {
    uint8_t Start = 0;
    uint8_t End = 0;
    uint8_t R1 = 0, C1 = 0, R2 = 0, C2 = 0;

    static FrameAddress FromSelection(const ScreenRect& sel);
    // An explicit range given by two ScreenCodes; the nibbles of each code
    // are its row and column counted from 1.
    static FrameAddress FromCodes(uint8_t start, uint8_t end);
    static FrameAddress AllBoards();   // 00 00 (00 00 00 00)
    static FrameAddress WholeWall();   // 11 FF (01 01 FF FF)
};

// Frame length of a layout: CmdForm 1 is 8 bytes, 2 is 9, anything else 7.
int BoardFrameLength(int cmdForm);

// FB K S E C V AE / FB K S E C V X AE / FB K R1 C1 R2 C2 C V AE.
QByteArray BoardFrame(int cmdForm, uint8_t kind, const FrameAddress& address, uint8_t command, uint8_t value,
                      uint8_t second = 0);

// A write: V = value mod 256, and in the 8-byte layout X = (value div 255) mod 256.
QByteArray BoardWriteFrame(int cmdForm, const FrameAddress& address, uint8_t command, uint32_t value);

// Board commands of a sub-window: its source, and its layout (position x 16 + size).
constexpr uint8_t CmdPIPSource = 0x61;
constexpr uint8_t CmdPIPLayout = 0x63;

// A write (kind B1) for an explicit range start..end of ScreenCodes, in
// CmdForm's layout (second byte 00 in the 8-byte layout). Empty when one of
// the four nibbles is 0: such a range names no screen.
QByteArray PopCmdFrame(int cmdForm, uint8_t start, uint8_t end, uint8_t command, uint8_t value);

// F0 B3 S E BC R G B 00 00 00 00 00 00 BE.
QByteArray BoardRgbFrame(const ScreenRect& sel, uint8_t red, uint8_t green, uint8_t blue);

// F0 B5 N3 N2 N1 N0 M P Q 00 00 00 00 00 BE; P Q are rows and columns in
// mode Enter, else row and column.
QByteArray BoardIdFrame(uint32_t code, uint8_t mode, uint8_t row, uint8_t col, uint8_t rows, uint8_t cols);

}  // namespace core
