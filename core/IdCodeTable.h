#pragma once
// Boards addressed by random ID codes: the codes the operator copied from
// the screens, one per screen in wall order, and the search for codes that
// two screens share.

#include <QString>
#include <cstdint>
#include <vector>

namespace core {

// One screen of the table.
struct IdCodeRecord {
    uint8_t Row = 0;        // counted from 1
    uint8_t Col = 0;        // counted from 1
    uint8_t CodeHigh = 0;   // code bits 15..8
    uint8_t CodeLow = 0;    // code bits 7..0
    int32_t Code = 0;
    int32_t Mark = -1;      // -1, or the index of the first screen of its duplicate group
};

// The code of a cell text: its digits as a decimal number (0 when none).
struct IdCodeParse {
    int32_t Code = 0;
    bool Beep = false;   // above 99999, which five digits cannot reach
};
IdCodeParse ParseIdCode(const QString& text);

IdCodeRecord MakeIdCodeRecord(int row, int col, int32_t code);   // row, col from 0

// Compares every screen with every later one by the low 16 bits of their
// codes; the first screen (in wall order) that has a match marks itself and
// all its matches with its index, and that index is the result. -1: no two
// screens share a code.
int FindDuplicateId(std::vector<IdCodeRecord>& table);

}  // namespace core
