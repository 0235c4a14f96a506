#include "windows/Forms.h"

#include <span>

#include "windows/WindowTable.h"

void CreateForms() {
    for (const WindowRow& row : WindowTable()) row.window.create();
}

void DestroyForms() {
    const std::span<const WindowRow> table = WindowTable();
    for (auto row = table.rbegin(); row != table.rend(); ++row) row->window.destroy();
}
