/*
 * Builds one table row on a page, wires its row rules to the row's command, and stores the
 * requested controls into the main window through member pointers. It then records the row as a
 * page read target and, when Switched, as a ReadEnable row.
 */
#include "windows/main/PageRowTables.h"

#include <QComboBox>

#include "windows/main/TForm1.h"

namespace {

PageRow Register(TForm1& form, const PageRow& row, ReadBackLayout layout) {
    // Fixed rows are returned to the caller but never kept in ReadBackRows.
    if (layout == ReadBackLayout::Switched) form.ReadBackRows.push_back(row);
    return row;
}

}  // namespace

int PageIndexOf(const TForm1& form, const QWidget* page) {
    // Each tab index is checked against both its tab and its panel. A page found only among Panels
    // at an index past the TabSheets count gives -1.
    for (int i = 0; i < int(form.TabSheets.size()); ++i)
        if (page == form.TabSheets[i] || (i < int(form.Panels.size()) && page == form.Panels[i])) return i;
    return -1;
}

PageRow AddBarRow(TForm1& form, QWidget* page, const BarRowDef& def, ReadBackLayout layout) {
    const core::BoardParameter& p = def.parameter;
    PageRow row = MakeBarRow(page, def.names, QString(), p.Minimum, p.Maximum, PageSlot(def.column, def.row));
    ConnectBarRow(form, row, p.Code);
    if (def.bar) form.*def.bar = row.Bar;
    if (def.edit) form.*def.edit = row.Edit;
    if (def.panel) form.*def.panel = row.Panel;
    form.PageReadTargets.push_back({PageIndexOf(form, page), p.Code, row.Bar, row.Edit, nullptr, {}});
    return Register(form, row, layout);
}

PageRow AddListRow(TForm1& form, QWidget* page, const ListRowDef& def, ReadBackLayout layout) {
    PageRow row = MakeListRow(page, def.names, QString(), def.items, PageSlot(def.column, def.row));
    row.FrameChanges = def.frameChanges;
    ConnectListRow(form, row, def.command, def.change);
    if (def.list) form.*def.list = row.List;
    if (def.panel) form.*def.panel = row.Panel;
    form.PageReadTargets.push_back({PageIndexOf(form, page), def.command, nullptr, nullptr, row.List, {}});
    return Register(form, row, layout);
}
