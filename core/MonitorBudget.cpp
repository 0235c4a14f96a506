/*
 * Keeps a running total of line lengths plus allowance and drops the oldest lines until the total
 * fits, never the newest line.
 */
#include "core/MonitorBudget.h"

namespace core {

int MonitorBudget::Add(qsizetype length) {
    lengths_.push_back(length + lineAllowance_);
    used_ += lengths_.back();
    int leaving = 0;
    while (used_ > budget_ && lengths_.size() > 1) {
        used_ -= lengths_.front();
        lengths_.pop_front();
        ++leaving;
    }
    return leaving;
}

void MonitorBudget::Clear() {
    lengths_.clear();
    used_ = 0;
}

}  // namespace core
