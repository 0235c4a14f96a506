#include "core/NoticeCaption.h"

#include "core/AppState.h"
#include "platform/IniFile.h"

namespace core {

QString WarningCaption(int language) {
    switch (language) {
        case 0:
        case 2: return QStringLiteral("警告");   // the same in both scripts
        default: return QStringLiteral("Warning");
    }
}

void UseWindowLanguageForFileNotices() {
    platform::IniFile::SetNoticeCaption([] { return WarningCaption(App().Setting.Language); });
}

}  // namespace core
