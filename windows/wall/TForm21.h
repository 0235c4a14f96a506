#pragma once
// The free-splicing window: the wall's size and one unit's place in
// millimetres become the selected screens' start and size in percent; the
// function's switch and fine-tuning of the unit's position and size.

#include <array>
#include <vector>

#include "platform/windows/Form.h"
#include "windows/rows/PageRows.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm21 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm21(QWidget* parent = nullptr);

    // Wall width, wall height, unit horizontal start, unit vertical start,
    // unit horizontal size, unit vertical size.
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QPushButton* BitBtn1 = nullptr;     // 应  用
    PageRow SpliceRow;                  // 任意拼接
    QGroupBox* GroupBox1 = nullptr;     // 微调控制
    std::vector<PageRow> FineRows;      // 水平位置, 水平大小, 垂直位置, 垂直大小
    QPushButton* suiButton1 = nullptr;  // 读本页数据

public slots:
    void FormCreate();
    void BitBtn1Click();
    void suiButton1Click();

private:
    std::array<QLineEdit*, 6> Edits() const;
};

extern TForm21* Form21;
