#pragma once
// Matrix settings: one page per signal type (protocol, size model, address,
// input count, delay), stored in [Matrix] by the confirm button; the wiring
// grid of the shown type's matrix outputs; the input-name openers.

#include <array>
#include <vector>

#include "core/AppState.h"
#include "matrix/MatrixSettings.h"
#include "platform/windows/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TForm10 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;   // AV矩阵
    QWidget* TabSheet2 = nullptr;   // VGA矩阵
    QWidget* TabSheet3 = nullptr;   // DVI矩阵
    QWidget* TabSheet4 = nullptr;   // YPbPr矩阵

    // AV page: protocol, size model, address, input count, delay.
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QLabel* Label12 = nullptr;
    QComboBox* ComboBox10 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* suiButton2 = nullptr;   // hidden, no action
    // VGA page.
    QLabel* Label8 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QLabel* Label9 = nullptr;
    QComboBox* ComboBox8 = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* ComboBox9 = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QLabel* Label13 = nullptr;
    QComboBox* ComboBox11 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    // DVI page (no size model).
    QLabel* Label5 = nullptr;
    QComboBox* ComboBox12 = nullptr;
    QLabel* Label15 = nullptr;
    QComboBox* ComboBox14 = nullptr;
    QLabel* Label16 = nullptr;
    QComboBox* ComboBox15 = nullptr;
    QLabel* Label17 = nullptr;
    QComboBox* ComboBox16 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    // YPbPr page (no size model).
    QLabel* Label14 = nullptr;
    QComboBox* suiComboBox1 = nullptr;
    QLabel* Label18 = nullptr;
    QComboBox* suiComboBox2 = nullptr;
    QLabel* Label19 = nullptr;
    QComboBox* suiComboBox3 = nullptr;
    QLabel* Label20 = nullptr;
    QComboBox* suiComboBox4 = nullptr;
    QPushButton* suiButton1 = nullptr;

    // Bottom buttons.
    QPushButton* Button2 = nullptr;   // 确  认
    QPushButton* Button3 = nullptr;   // 关  闭
    QPushButton* BitBtn1 = nullptr;   // 一对一接法

    // Wiring.
    QGroupBox* GroupBox4 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label11 = nullptr;
    QComboBox* ComboBox6 = nullptr;   // the shown type, follows the page
    QPushButton* BitBtn2 = nullptr;   // 取消所有连接
    QTableWidget* StringGrid1 = nullptr;

    // The type whose wiring the grid shows (ComboBox6).
    core::MatrixSignalType ShownType() const;
    // The screen of the top-left selected cell; -1 when nothing is selected.
    int SelectedScreen() const;
    // The one-output window's choice: entry k of the shown type's map, and
    // the cell's text.
    void StoreCellOutput(int output);
    // The model-9 window's choice: the selected screen's four AV or two DVI
    // entries of the shown type's map, and the cell's text.
    void StoreCellOutputs(const std::vector<int>& outputs);

public slots:
    void FormShow();
    void suitempComboBox1Change();   // AV protocol
    void suitempComboBox7Change();   // VGA protocol
    void suitempComboBox12Change();  // DVI protocol
    void suiComboBox1Change();       // YPbPr protocol
    void suitempButton2Click();      // confirm
    void suitempButton3Click();      // close
    void suitempStringGrid1DblClick(int row, int column);
    void suitempComboBox6Change();
    void suitempBitBtn1Click();      // one-to-one
    void suitempBitBtn2Click();      // clear
    void suitempPageControl1Change();
    void suitempBitBtn3Click();      // input names: AV
    void suitempBitBtn4Click();      // VGA
    void suitempBitBtn5Click();      // DVI
    void suiButton1Click();          // YPbPr

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Page {
        QComboBox* protocol = nullptr;
        QComboBox* model = nullptr;   // AV and VGA
        QComboBox* address = nullptr;
        QComboBox* inputs = nullptr;
        QComboBox* delay = nullptr;
        QLabel* modelLabel = nullptr;
        QLabel* addressLabel = nullptr;
        QLabel* inputsLabel = nullptr;
    };
    std::array<Page, core::kMatrixTypes> pages_{};

    void ApplyVisibility(core::MatrixSignalType type, int company, matrix::RuleMoment moment);
    // The address list in numbers or letters, selecting entry `index`.
    void SetAddressList(core::MatrixSignalType type, bool letters, int index);
    void LayoutGrid();
    // Cells as laid out (a model-9 cell shows all its screen's entries), or
    // entry n in cell n.
    void FillGrid(bool perScreen);
    bool Model9() const;
    static int WallScreens();   // Row x Col
};

extern TForm10* Form10;
