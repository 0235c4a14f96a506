#pragma once
// The program's built-in messages come in two versions: Chinese for window
// language 0, English for every other language.

#include <QString>

#include "platform/Seams.h"

namespace core {

// A message box with OK: the Chinese text and caption when language is 0,
// else the English ones.
void ShowBuiltInMessage(int language, const QString& chinese, const QString& chineseCaption, const QString& english,
                        const QString& englishCaption, platform::MsgIcon icon = platform::MsgIcon::None);

}  // namespace core
