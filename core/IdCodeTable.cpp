/*
 * Converts cell text to ID codes, packs each code into a record with 1-based wall position, and
 * scans the table for codes that collide in their low 16 bits.
 */
#include "core/IdCodeTable.h"

#include <limits>

#include "core/DecimalDigits.h"

namespace core {

IdCodeParse ParseIdCode(const QString& text) {
    const DigitsNumber n = ReadDigits(text, uint32_t(std::numeric_limits<int32_t>::max()));
    return {int32_t(n.Value), n.Value > 99999};
}

IdCodeRecord MakeIdCodeRecord(int row, int col, int32_t code) {
    IdCodeRecord r;
    r.Row = uint8_t(row + 1);
    r.Col = uint8_t(col + 1);
    // Only the low 16 bits go into the two bytes: code 70000 (0x11170) gives CodeHigh 0x11 and
    // CodeLow 0x70.
    r.CodeHigh = uint8_t((uint32_t(code) >> 8) & 0xFF);
    r.CodeLow = uint8_t(uint32_t(code) & 0xFF);
    r.Code = code;
    r.Mark = -1;
    return r;
}

int FindDuplicateId(std::vector<IdCodeRecord>& table) {
    const size_t n = table.size();
    for (size_t i = 0; i < n; ++i) {
        bool found = false;
        const uint32_t low = uint32_t(table[i].Code) & 0xFFFF;
        for (size_t j = i + 1; j < n; ++j) {
            // This compares what the two bytes hold, so 70000 and 4464 (both 0x1170 in their low
            // 16 bits) count as duplicates.
            if ((uint32_t(table[j].Code) & 0xFFFF) != low) continue;
            table[i].Mark = int32_t(i);
            table[j].Mark = int32_t(i);
            found = true;
        }
        // Only the first group is marked; screens of later groups keep whatever Mark they already
        // had.
        if (found) return int(i);
    }
    return -1;
}

}  // namespace core
