/*
 * Composes list texts from the language file and the window text tables. RowText looks up a key's
 * row in a window's table for its built-in text, then reads the translation, giving empty when the
 * table lacks that key. The output, plan and numbered lists join a translated word with numbers.
 * StatusPanelTexts gathers every text each status panel can show, with duplicates removed per
 * panel, and MemoText turns every line ending into LF.
 */
#include "ui/ComposedTexts.h"

#include "core/AppState.h"
#include "core/ReadBack.h"
#include "core/WallLinkStatus.h"
#include "platform/SerialLineSettings.h"
#include "platform/SerialPortMap.h"
#include "ui/LanguageFile.h"
#include "ui/WindowTexts.h"

namespace ui {

namespace {

QString RowText(const LanguageFile& texts, int window, const char* key) {
    const TextRow* row = FindTextRow(window, key);
    return row ? texts.Text(QString::fromUtf8(row->key), QString::fromUtf8(row->builtIn)) : QString();
}

}  // namespace

QStringList NoSignalItemsModel3(const LanguageFile& texts) {
    // The two single-blank items fill the list out to four entries.
    return {RowText(texts, 1, "10109"), RowText(texts, 1, "10108"), " ", " "};
}

QStringList OutputItems(const LanguageFile& texts) {
    QStringList items{RowText(texts, 19, "190005")};
    // Items 1 to 255 start as "1" to "255", and the loop puts the word in front, so with word W
    // item 3 becomes W followed by 3; item 0 is left as key 190005's text.
    items += NumberedItems(1, 255, QString());
    const QString word = texts.Text(kOutputWord);
    for (int n = 1; n <= 255; ++n) items[n].prepend(word);
    return items;
}

QStringList NumberedItems(int from, int count, const QString& suffix) {
    QStringList items;
    for (int n = 0; n < count; ++n) items << QString::number(from + n) + suffix;
    return items;
}

QStringList TimerPlanNames(const LanguageFile& texts) {
    const QString word = texts.Text(kTimerPlanWord);
    QStringList names;
    for (int p = 0; p < core::kPlanCount; ++p) names << texts.PlanName(p, word);
    return names;
}

std::array<QStringList, 4> StatusPanelTexts(const LanguageFile& texts, int language, int portNo) {
    std::array<QStringList, 4> panels;
    QList<int> ports;
    for (int n = 0; n <= platform::kLastPortNo; ++n) ports << n;
    // A port outside 0 to kLastPortNo is appended only then, so a saved out-of-range port still
    // has its panel text.
    if (!ports.contains(portNo)) ports << portNo;
    for (const int n : ports) {
        panels[0] << texts.Text(kStatusPort) + QString::number(n);
        panels[0] << core::WallLinkStatusTexts(language, n, 0, false)[0];
    }
    // An ordinal out of range shows the bare word.
    for (int baud = -1; baud < platform::kBaudCount; ++baud) {
        panels[1] << texts.Text(kStatusBaud) + core::BaudText(baud);
        panels[1] << core::WallLinkStatusTexts(language, 1, baud, false)[1];
    }
    for (const bool open : {true, false}) {
        panels[2] << texts.Text(open ? kStatusPortOpen : kStatusPortFailed);
        panels[2] << core::WallLinkStatusTexts(language, 1, 0, open)[2];
    }
    panels[3] << texts.Text(kStatusReading);
    for (const std::optional<bool> ok : {std::optional<bool>(), std::optional<bool>(true), std::optional<bool>(false)})
        panels[3] << core::ReadStatusText(language, ok);
    // removeDuplicates keeps the first occurrence, so a text given both by the language file and
    // by the link-status texts appears once.
    for (QStringList& panel : panels) panel.removeDuplicates();
    return panels;
}

QString MemoText(QString text) {
    // The order matters: CR LF is replaced first so it becomes one break; "a\r\nb" gives "a\nb",
    // whereas replacing lone CRs first would give "a\n\nb".
    text.replace("\r\n", "\n");
    text.replace("\n\r", "\n");
    text.replace('\r', '\n');
    return text;
}

}  // namespace ui
