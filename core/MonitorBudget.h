#pragma once
// The serial monitor is bounded by size, not by a line count: it keeps the
// newest lines whose characters, each line counted with kLineAllowance more
// for its keeping, fit the budget. The oldest lines leave first, always
// whole; the newest line always stays. Only the lengths are kept here: the
// text lives in the monitor window.

#include <QtGlobal>
#include <deque>

namespace core {

class MonitorBudget {
public:
    // The window's text takes about 2 bytes per character (up to twice that
    // before it compacts) and 600 bytes per line: about 9 MiB at the limit,
    // however long or short the lines are.
    static constexpr qsizetype kBudget = 2'000'000;
    static constexpr qsizetype kLineAllowance = 128;

    explicit MonitorBudget(qsizetype budget = kBudget, qsizetype lineAllowance = kLineAllowance)
        : budget_(budget), lineAllowance_(lineAllowance) {}

    // A line of `length` characters added at the end; returns how many of
    // the oldest lines must leave to make room.
    int Add(qsizetype length);
    void Clear();

    int Lines() const { return int(lengths_.size()); }
    // The characters kept plus the allowance of every line.
    qsizetype Used() const { return used_; }
    qsizetype Budget() const { return budget_; }

private:
    qsizetype budget_;
    qsizetype lineAllowance_;
    qsizetype used_ = 0;
    std::deque<qsizetype> lengths_;
};

}  // namespace core
