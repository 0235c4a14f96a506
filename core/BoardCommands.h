#pragma once
// The main window's board senders: every frame goes on the wall link
// (YbCommDevice1) in the layout of CmdForm at the moment of sending, to the
// screens selected in the wall grid. Nothing waits for an answer.

#include <cstdint>

#include "core/BoardFrame.h"

namespace core {

// Where the wall grid's selection comes from; the main window installs its grid.
class SelectionSource {
public:
    virtual ~SelectionSource() = default;
    virtual ScreenRect Selection() const = 0;
};
void SetSelectionSource(const SelectionSource* source);
// The grid's selection; the top-left screen when no grid is installed.
ScreenRect CurrentSelection();

bool ButtonIncDec(uint8_t command, uint8_t value);
bool ButtonWrite(uint8_t command, uint32_t value);
// A write for the explicit range start..end of ScreenCodes instead of the
// selection; nothing is sent (false) when one of the four nibbles is 0.
bool PopCmd(uint8_t start, uint8_t end, uint8_t command, uint8_t value);
bool ButtonIncDecAll(int command, int value);
bool ButtonWriteRGB(uint8_t red, uint8_t green, uint8_t blue);
bool ButtonWriteDunraIDSet(uint32_t code, uint8_t mode, uint8_t row, uint8_t col, uint8_t rows, uint8_t cols);

}  // namespace core
