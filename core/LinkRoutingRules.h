#pragma once
// Which matrix signal types get a serial link of their own: the routing
// boxes of the Port Settings window (windows/serial/TForm27) and their rules,
// kept apart from the widgets. Row 1 is the wall link (no box); rows 2..6 stand for the
// flags MatrixUseComOnly and the AV, VGA, DVI and YUV flags.
//
// A box whose state changes runs its rule, also when the change is made by
// another rule, so rules nest; setting a box to the state it has runs nothing.
// Giving a link port 0 closes it and leaves it out of use.

#include <array>
#include <functional>

#include "core/AppState.h"

namespace core {

class LinkRoutingRules {
public:
    static constexpr int kFirstBoxRow = 2;
    static constexpr int kRows = 6;

    // setPortZero(n) gives link n port 0 (which closes it).
    LinkRoutingRules(LinkFlags& flags, std::function<void(int link)> setPortZero);

    // The link whose settings dialog the row's button shows: 1, 2, 2, 3, 4, 5.
    static int LinkOfRow(int row);
    // The flag a row's box stands for (rows 2..6).
    static int LinkFlags::*FlagOfRow(int row);

    bool Checked(int row) const;
    // Row 1's button is always enabled.
    bool ButtonEnabled(int row) const;

    // Changes a box; its rule runs when the state differs from the box's.
    void SetChecked(int row, bool checked);

    // Showing the window: the stored flags replace those in memory, then rows
    // 2..6 in order take the value their flag has at that moment (a rule of an
    // earlier row may have changed it), and each row's button follows its flag.
    void Show(const LinkFlags& stored);

private:
    void RowChecked(int row);
    void RowUnchecked(int row);
    static bool ValidBoxRow(int row) { return row >= kFirstBoxRow && row <= kRows; }

    LinkFlags& flags_;
    std::function<void(int)> setPortZero_;
    std::array<bool, kRows + 1> checked_{};   // by row; 0 and 1 unused
    std::array<bool, kRows + 1> button_{};
};

}  // namespace core
