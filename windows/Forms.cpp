#include "windows/Forms.h"

#include <ranges>

#include "windows/WindowTable.h"

void CreateForms() {
    for (const WindowRow& row : WindowTable()) row.window.create();
}

void DestroyForms() {
    for (const WindowRow& row : WindowTable() | std::views::reverse) row.window.destroy();
}
