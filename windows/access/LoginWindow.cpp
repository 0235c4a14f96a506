/*
 * Lays out the shared login form: two label-and-edit rows, with the second edit masked, and two
 * buttons. All texts are left empty; each subclass fills them through its text table and connects
 * its own slots.
 */
#include "windows/access/LoginWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "windows/access/AccessWindowParts.h"
#include "windows/rows/PageRows.h"

LoginWindow::LoginWindow(const QString& name, QWidget* parent) : platform::Form(name, parent) {
    setFixedSize(300, 160);
    Label1 = MakeLabel(this, "Label1", QString(), QRect(30, 24, 70, 22));
    Edit1 = MakeEdit(this, "Edit1", QRect(100, 24, 160, 22));
    Label2 = MakeLabel(this, "Label2", QString(), QRect(30, 60, 70, 22));
    Edit2 = MakeEdit(this, "Edit2", QRect(100, 60, 160, 22));
    MaskAsPassword(Edit2);
    BitBtn1 = MakeButton(this, "BitBtn1", QString(), QRect(50, 108, 80, 28));
    BitBtn2 = MakeButton(this, "BitBtn2", QString(), QRect(170, 108, 80, 28));
}
