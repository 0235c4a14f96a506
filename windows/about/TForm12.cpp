/*
 * Builds a fixed-size frame holding two labels with empty text, then passes the window and the
 * number 12 to ui::SetInitialTexts once every named child exists.
 */
#include "windows/about/TForm12.h"

#include <QGroupBox>
#include <QLabel>

#include "windows/rows/PageRows.h"
#include "windows/texts/WindowTextApplier.h"

TForm12* Form12 = nullptr;

TForm12::TForm12(QWidget* parent) : platform::Form("Form12", parent) {
    setFixedSize(400, 130);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(12, 8, 376, 110);
    Label1 = MakeLabel(GroupBox1, "Label1", QString(), QRect(20, 34, 340, 22));
    Label2 = MakeLabel(GroupBox1, "Label2", QString(), QRect(20, 66, 340, 22));
    ui::SetInitialTexts(this, 12);
}
