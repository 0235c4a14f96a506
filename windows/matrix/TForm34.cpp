/*
 * Lets the operator wire up to four matrix outputs to the cell selected in Form10. Each time the
 * window is shown or activated, FormActivate reads Form10's type list and relabels the rows,
 * hiding the middle two for DVI. Confirming passes the chosen indexes of all four lists for AV, or
 * of lists 1 and 4 for DVI, to Form10's StoreCellOutputs. Any other shown type stores nothing.
 */
#include "windows/matrix/TForm34.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "matrix/OutputWiring.h"
#include "windows/matrix/TForm10.h"
#include "windows/rows/PageRows.h"

TForm34* Form34 = nullptr;

TForm34::TForm34(QWidget* parent) : platform::Form("Form34", "矩阵输出选择", parent) {
    resize(320, 240);
    Label1 = MakeLabel(this, "Label1", "矩阵输出对应设置", QRect(24, 12, 260, 20));
    const char* const labelNames[] = {"Label2", "Label3", "Label4", "Label5"};
    const char* const listNames[] = {"suiComboBox1", "suiComboBox2", "suiComboBox3", "suiComboBox4"};
    QLabel** labels[] = {&Label2, &Label3, &Label4, &Label5};
    QComboBox** lists[] = {&suiComboBox1, &suiComboBox2, &suiComboBox3, &suiComboBox4};
    // One choice list, built once and added to all four boxes.
    const QStringList items = matrix::OutputChoiceList(matrix::kModel9OutputChoices);
    for (int i = 0; i < 4; ++i) {
        const int y = 40 + i * 34;
        *labels[i] = MakeLabel(this, labelNames[i], QString("AV%1").arg(i + 1), QRect(24, y + 3, 60, 20));
        auto* list = new QComboBox(this);
        list->setObjectName(listNames[i]);
        list->setGeometry(90, y, 200, 24);
        // Blocked so that filling the box and setting its start entry fire no change signal.
        const QSignalBlocker block(list);
        list->addItems(items);
        list->setCurrentIndex(0);
        *lists[i] = list;
    }
    suiButton1 = MakeButton(this, "suiButton1", "确定", QRect(50, 190, 100, 30));
    suiButton2 = MakeButton(this, "suiButton2", "取消", QRect(170, 190, 100, 30));
    connect(suiButton1, &QPushButton::clicked, this, &TForm34::suiButton1Click);
    connect(suiButton2, &QPushButton::clicked, this, &TForm34::suiButton2Click);
}

void TForm34::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    FormActivate();
}

bool TForm34::event(QEvent* e) {
    // An already shown window is also relabelled when it is activated, since the type chosen in
    // Form10 may have changed in the meantime.
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return platform::Form::event(e);
}

// DVI uses lists 1 and 4 as DVI1 and DVI2; AV all four lists.
void TForm34::FormActivate() {
    if (!Form10) return;
    const QString type = Form10->ComboBox6->currentText();
    // For any other type, the labels and visibility stay as the last call left them.
    if (type != "DVI" && type != "AV") return;
    const bool av = type == "AV";
    Label2->setText(av ? "AV1" : "DVI1");
    Label3->setText("AV2");
    Label4->setText("AV3");
    Label5->setText(av ? "AV4" : "DVI2");
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label4, suiComboBox2, suiComboBox3}) w->setVisible(av);
}

void TForm34::suiButton1Click() {
    if (Form10) {
        // The outputs stored follow ShownType, while the labels follow the type list's text; the
        // two are read separately.
        const core::MatrixSignalType type = Form10->ShownType();
        if (type == core::MatrixAV)
            Form10->StoreCellOutputs({suiComboBox1->currentIndex(), suiComboBox2->currentIndex(),
                                      suiComboBox3->currentIndex(), suiComboBox4->currentIndex()});
        else if (type == core::MatrixDVI)
            Form10->StoreCellOutputs({suiComboBox1->currentIndex(), suiComboBox4->currentIndex()});
    }
    close();
}

void TForm34::suiButton2Click() { close(); }
