#pragma once
// The access windows' check of typed credentials against the values in force
// for the program's "Setting.ini". A key of [Access] whose value is not well
// formed accepts nothing, and the operator is told which key it is: once,
// until a check finds that key's value well formed again.

#include <QString>
#include <array>

#include "ui/AccessCredentials.h"

namespace ui {

class LoginCheck {
public:
    bool Accepts(Account account, const QString& name, const QString& secret);

private:
    std::array<bool, 4> told_{};   // per account: the malformed value was reported
};

}  // namespace ui
