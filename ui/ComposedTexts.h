#pragma once
// Lists and texts that a language application composes from keys rather
// than taking one key per item.

#include <QString>
#include <QStringList>

namespace ui {

class LanguageFile;

// The main window's no-signal list on controller model 3: the texts of keys
// 10109 and 10108, then two items of one blank each.
QStringList NoSignalItemsModel3(const LanguageFile& texts);
// Form19's output list, items 0 to 255: key 190005, then the word of key
// 190006 followed by 1 to 255.
QStringList OutputItems(const LanguageFile& texts);
// count numbers from `from` on, each followed by the suffix (" Day", ...).
QStringList NumberedItems(int from, int count, const QString& suffix);
// The timer window's 16 plan names: [Wall] of the language file, else the
// plan word of key 260027.1 and the plan number.
QStringList TimerPlanNames(const LanguageFile& texts);
// A text for a memo: CR LF, LF CR and a lone CR become line breaks, so no
// control character shows.
QString MemoText(QString text);

}  // namespace ui
