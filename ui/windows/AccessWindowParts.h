#pragma once
// Small pieces of the access windows: an edit, the password mask and the
// built-in messages in the language's version.

#include "platform/Seams.h"

class QLineEdit;
class QRect;
class QWidget;

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry);

// Shows the text as '*'.
void MaskAsPassword(QLineEdit* edit);

// A message box with OK: the Chinese text and caption when Language is 0,
// else the English ones.
void ShowBuiltInMessage(const QString& chinese, const QString& chineseCaption, const QString& english,
                        const QString& englishCaption, platform::MsgIcon icon = platform::MsgIcon::None);
