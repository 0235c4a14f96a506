#pragma once
// Qt's own texts (standard buttons, edit menus, file choosers) in the window
// language, from the translations Qt ships (Debian qt6-translations-l10n).

#include <QString>

namespace ui {

// The file name of Qt's texts for a window language: "qtbase_zh_CN.qm" for 0,
// "qtbase_zh_TW.qm" for 2; empty for English and other values (Qt's own
// English texts).
QString QtTranslationName(int language);

// That file in folder; empty when the language has none or the file is missing.
QString QtTranslationFile(int language, const QString& folder);

// The folder Qt's translations are installed in.
QString QtTranslationsFolder();

// Installs one translator with Qt's texts of the language on the
// application, in place of the one installed before; English where the
// file is missing. Windows have their texts changed before it returns.
// Returns whether a translation is in use.
bool UseQtTranslation(int language);

}  // namespace ui
