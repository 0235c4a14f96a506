#pragma once
// Lists and texts that a language application composes from keys rather
// than taking one key per item.

#include <QString>
#include <QStringList>
#include <array>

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
// Every text the main window's status panels 0 to 3 may show in a language,
// one list per panel: the wall link's port (every COM number the settings
// dialog offers, and portNo), its baud rate (every rate), its state (open and
// not), the read state (reading, success, failure), as the language switch
// writes them from the language file and the serial settings window from its
// own texts.
std::array<QStringList, 4> StatusPanelTexts(const LanguageFile& texts, int language, int portNo);
// A text for a memo: CR LF, LF CR and a lone CR become line breaks, so no
// control character shows.
QString MemoText(QString text);

}  // namespace ui
