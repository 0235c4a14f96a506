/*
 * Runs the access check for an account and returns true only on Accepted. A malformed stored value
 * warns once, and the account's flag in told_ rearms only after a check that is not malformed.
 */
#include "ui/windows/LoginCheck.h"

#include "core/AppState.h"
#include "platform/Seams.h"
#include "ui/AccessTexts.h"

bool LoginCheck::Accepts(ui::Account account, const QString& name, const QString& secret) {
    const core::AppState& s = core::App();
    const ui::AccessCheck check = ui::CheckAccess(s.SettingIniPath, account, name, secret);
    bool& told = told_[size_t(account)];
    if (check != ui::AccessCheck::MalformedValue) {
        told = false;
    } else if (!told) {
        told = true;
        platform::messages().Show(ui::MalformedAccessValueText(s.Setting.Language, account),
                                  QStringLiteral("Tessaline"), platform::MsgButtons::Ok, platform::MsgIcon::Warning);
    }
    return check == ui::AccessCheck::Accepted;
}
