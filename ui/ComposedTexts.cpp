#include "ui/ComposedTexts.h"

#include "core/AppState.h"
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
    return {RowText(texts, 1, "10109"), RowText(texts, 1, "10108"), " ", " "};
}

QStringList OutputItems(const LanguageFile& texts) {
    QStringList items{RowText(texts, 19, "190005")};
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

QString MemoText(QString text) {
    text.replace("\r\n", "\n");
    text.replace("\n\r", "\n");
    text.replace('\r', '\n');
    return text;
}

}  // namespace ui
