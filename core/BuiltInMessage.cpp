/*
 * Shows a message box with only OK, choosing the Chinese text and caption for language 0 and the
 * English pair otherwise.
 */
#include "core/BuiltInMessage.h"

namespace core {

void ShowBuiltInMessage(int language, const QString& chinese, const QString& chineseCaption, const QString& english,
                        const QString& englishCaption, platform::MsgIcon icon) {
    const bool cn = language == 0;
    platform::messages().Show(cn ? chinese : english, cn ? chineseCaption : englishCaption, platform::MsgButtons::Ok,
                              icon);
}

}  // namespace core
