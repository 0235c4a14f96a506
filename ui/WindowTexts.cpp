/*
 * Gathers the per-window text tables into one list and answers lookups by window number, key or
 * object name with linear scans. It also lists the keys whose texts windows compose themselves.
 * CodeCaption uses TableSetsText so that a window's code gives no caption to a control whose text
 * comes from its table.
 */
#include "ui/WindowTexts.h"

namespace ui {

std::span<const WindowTextTable> WindowTextTables() {
    // A function-local static array, built on the first call; WindowTextTableOf returns the first
    // table with a given number.
    static const WindowTextTable all[] = {
        kMainWindowTable, kForm2Table,  kForm3Table,  kForm4Table,  kForm5Table,  kForm6Table,  kForm7Table,
        kForm8Table,      kForm9Table,  kForm10Table, kForm11Table, kForm12Table, kForm13Table, kForm14Table,
        kForm16Table,     kForm18Table, kForm19Table, kForm20Table, kForm21Table, kForm22Table, kForm23Table,
        kForm24Table,     kForm25Table, kForm26Table, kForm27Table, kForm28Table, kForm29Table, kForm30Table,
        kForm31Table,     kForm33Table, kForm35Table, kForm38Table, kForm39Table,
    };
    return all;
}

const WindowTextTable* WindowTextTableOf(int window) {
    for (const WindowTextTable& t : WindowTextTables())
        if (t.window == window) return &t;
    return nullptr;
}

// Null when the window has no table; otherwise the first row whose key matches, compared by
// content.
const TextRow* FindTextRow(int window, std::string_view key) {
    const WindowTextTable* table = WindowTextTableOf(window);
    if (!table) return nullptr;
    for (const TextRow& row : table->rows)
        if (key == row.key) return &row;
    return nullptr;
}

bool TableSetsText(int window, std::string_view object) {
    const WindowTextTable* table = WindowTextTableOf(window);
    if (!table) return false;
    for (const TextRow& row : table->rows)
        if (object == row.object) return true;
    return false;
}

const char* CodeCaption(int window, std::string_view object, const char* caption) {
    // For a control that the table names, "" is returned, so the table stays the only source of
    // that control's text.
    return TableSetsText(window, object) ? "" : caption;
}

std::span<const KeyText> ComposedKeyTexts() {
    // The nine keys that ComposedKeyTexts returns, in one static list.
    static const KeyText all[] = {kPlanListWord,     kStatusPort,     kStatusBaud,    kStatusPortFailed,
                                  kStatusPortOpen,   kStatusReading,  kOutputWord,    kTimerPlanWord,
                                  kAutoIdHelp};
    return all;
}

}  // namespace ui
