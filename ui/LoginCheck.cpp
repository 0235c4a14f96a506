/*
 * Checks typed credentials against the values in force and warns once per account about a
 * malformed value. Any later check of that account that finds the value well formed re-arms the
 * warning.
 */
#include "ui/LoginCheck.h"

#include "core/AppState.h"
#include "platform/Seams.h"
#include "ui/AccessTexts.h"

namespace ui {

bool LoginCheck::Accepts(Account account, const QString& name, const QString& secret) {
    const core::AppState& s = core::App();
    const AccessCheck check = CheckAccess(s.SettingIniPath, account, name, secret);
    // Indexed by the enum's value; the four accounts map to 0 to 3.
    bool& told = told_[size_t(account)];
    if (check != AccessCheck::MalformedValue) {
        // A well-formed value, accepted or refused, re-arms the warning for this account.
        told = false;
    } else if (!told) {
        told = true;
        platform::messages().Show(MalformedAccessValueText(s.Setting.Language, account),
                                  QStringLiteral("Tessaline"), platform::MsgButtons::Ok, platform::MsgIcon::Warning);
    }
    return check == AccessCheck::Accepted;
}

}  // namespace ui
