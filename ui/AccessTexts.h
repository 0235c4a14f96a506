#pragma once
// What the operator is told about the login values of [Access], in the
// window language (0 Simplified Chinese, 1 English, 2 Traditional Chinese;
// other values English). The value itself is never shown.

#include <QString>

#include "ui/AccessCredentials.h"

namespace ui {

// The account's key holds a value that is not well formed (or asks too much
// of a check), so that login accepts nothing.
QString MalformedAccessValueText(int language, Account account);

}  // namespace ui
