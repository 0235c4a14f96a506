/*
 * Builds a page row from its definition, connects it to the form, stores its widgets into
 * whichever form members the definition names, and adds the row to the form's read-back list when
 * the layout is Switched.
 */
#include "wall/windows/PageRowTables.h"

#include <QComboBox>

#include "core/windows/TForm1.h"

namespace {

// Only Switched rows join ReadBackRows; the row is returned either way.
PageRow Register(TForm1& form, const PageRow& row, ReadBackLayout layout) {
    if (layout == ReadBackLayout::Switched) form.ReadBackRows.push_back(row);
    return row;
}

}  // namespace

PageRow AddBarRow(TForm1& form, QWidget* page, const BarRowDef& def, ReadBackLayout layout) {
    PageRow row = MakeBarRow(page, def.names, QString::fromUtf8(def.caption), def.minimum, def.maximum,
                             PageSlot(def.column, def.row));
    ConnectBarRow(form, row, def.command);
    // Each pointer-to-member is optional; a null one skips that assignment.
    if (def.bar) form.*def.bar = row.Bar;
    if (def.edit) form.*def.edit = row.Edit;
    if (def.panel) form.*def.panel = row.Panel;
    return Register(form, row, layout);
}

PageRow AddListRow(TForm1& form, QWidget* page, const ListRowDef& def, ReadBackLayout layout) {
    PageRow row = MakeListRow(page, def.names, QString::fromUtf8(def.caption), def.items, PageSlot(def.column, def.row),
                              def.readCaption, def.writeCaption);
    // Set before the row is connected and registered, so the copy pushed into ReadBackRows carries
    // it too.
    row.FrameChanges = def.frameChanges;
    ConnectListRow(form, row, def.command, def.change);
    if (def.list) form.*def.list = row.List;
    if (def.panel) form.*def.panel = row.Panel;
    return Register(form, row, layout);
}
