/*
 * Holds the box and button state of routing rows 2..6 and keeps it in step with the shared
 * LinkFlags. Checking the matrix row clears the per-type rows, checking a per-type row clears the
 * matrix row, and unchecking a row closes its link. Every change goes through SetChecked, which is
 * re-entered when a rule changes another box; port closures leave through the setPortZero
 * callback.
 */
#include "core/LinkRoutingRules.h"

namespace core {

namespace {

constexpr int kMatrixRow = 2;

}  // namespace

LinkRoutingRules::LinkRoutingRules(LinkFlags& flags, std::function<void(int link)> setPortZero)
    : flags_(flags), setPortZero_(std::move(setPortZero)) {
    // No code here changes row 1's button afterwards.
    button_[1] = true;
}

int LinkRoutingRules::LinkOfRow(int row) {
    // Rows 2 and 3 share link 2; any row outside 0..6 falls back to link 1.
    static constexpr int kLinks[kRows + 1] = {1, 1, 2, 2, 3, 4, 5};
    return row >= 0 && row <= kRows ? kLinks[row] : 1;
}

int LinkFlags::*LinkRoutingRules::FlagOfRow(int row) {
    switch (row) {
        case 2: return &LinkFlags::MatrixUseComOnly;
        case 3: return &LinkFlags::AVMatrixUseComOnly;
        case 4: return &LinkFlags::VGAMatrixUseComOnly;
        case 5: return &LinkFlags::DVIMatrixUseComOnly;
        case 6: return &LinkFlags::YUVMatrixUseComOnly;
        default: return nullptr;
    }
}

bool LinkRoutingRules::Checked(int row) const { return ValidBoxRow(row) && checked_[row]; }

bool LinkRoutingRules::ButtonEnabled(int row) const { return row >= 1 && row <= kRows && button_[row]; }

void LinkRoutingRules::SetChecked(int row, bool checked) {
    // Returning on an unchanged state is what ends the nesting: a rule that unchecks another row
    // runs that row's rule only if it was checked.
    if (!ValidBoxRow(row) || checked_[row] == checked) return;
    checked_[row] = checked;
    if (checked)
        RowChecked(row);
    else
        RowUnchecked(row);
}

void LinkRoutingRules::RowChecked(int row) {
    if (row == kMatrixRow) {
        // Rows 3..6 that were checked run RowUnchecked here, which closes their links; link 2 is
        // left out of the loop below because the matrix row uses it too.
        for (int r = 3; r <= kRows; ++r) SetChecked(r, false);
        button_[kMatrixRow] = true;
        for (int r = 3; r <= kRows; ++r) button_[r] = false;
        flags_.MatrixUseComOnly = 1;
        for (int r = 3; r <= kRows; ++r) flags_.*FlagOfRow(r) = 0;
        for (int link = 3; link <= 5; ++link) setPortZero_(link);
        return;
    }
    SetChecked(kMatrixRow, false);
    button_[kMatrixRow] = false;
    button_[row] = true;
    flags_.MatrixUseComOnly = 0;
    flags_.*FlagOfRow(row) = 1;
    // Closes the links of the other per-type rows whose flags are off. For example, checking row 4
    // with only row 5 on closes links 2 (row 3) and 5 (row 6).
    for (int other = 3; other <= kRows; ++other)
        if (other != row && flags_.*FlagOfRow(other) == 0) setPortZero_(LinkOfRow(other));
}

void LinkRoutingRules::RowUnchecked(int row) {
    button_[row] = false;
    // Only reached through SetChecked, so row is 2..6 and FlagOfRow gives a member, not nullptr.
    flags_.*FlagOfRow(row) = 0;
    setPortZero_(LinkOfRow(row));
}

void LinkRoutingRules::Show(const LinkFlags& stored) {
    flags_ = stored;
    for (int row = kFirstBoxRow; row <= kRows; ++row) {
        // checked_ is not reset first, so a row already in its flag's state runs no rule even
        // though flags_ was replaced under it.
        SetChecked(row, flags_.*FlagOfRow(row) != 0);
        // Read again after SetChecked, so the button follows the flag as any rule left it.
        button_[row] = flags_.*FlagOfRow(row) != 0;
    }
}

}  // namespace core
