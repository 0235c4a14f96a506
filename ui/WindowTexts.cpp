#include "ui/WindowTexts.h"

#include <vector>

namespace ui {

std::span<const WindowTextTable> WindowTextTables() {
    static const std::vector<WindowTextTable> all = [] {
        std::vector<WindowTextTable> v{kMainWindowTable};
        v.insert(v.end(), kWindowTables2To24.begin(), kWindowTables2To24.end());
        v.insert(v.end(), kWindowTables25To39.begin(), kWindowTables25To39.end());
        return v;
    }();
    return all;
}

const WindowTextTable* WindowTextTableOf(int window) {
    for (const WindowTextTable& t : WindowTextTables())
        if (t.window == window) return &t;
    return nullptr;
}

const TextRow* FindTextRow(int window, std::string_view key) {
    const WindowTextTable* table = WindowTextTableOf(window);
    if (!table) return nullptr;
    for (const TextRow& row : table->rows)
        if (key == row.key) return &row;
    return nullptr;
}

std::span<const KeyText> ComposedKeyTexts() {
    static const KeyText all[] = {kPlanListWord,     kStatusPort,     kStatusBaud,    kStatusPortFailed,
                                  kStatusPortOpen,   kStatusReading,  kOutputWord,    kTimerPlanWord,
                                  kAutoIdHelp};
    return all;
}

}  // namespace ui
