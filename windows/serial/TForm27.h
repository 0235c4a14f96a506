#pragma once
// The Port Settings window: the port settings of the five links and which
// matrix signal types get a link of their own. The routing boxes follow the rules of
// core::LinkRoutingRules; this window mirrors them.

#include <array>

#include "core/LinkRoutingRules.h"
#include "platform/windows/Form.h"

class QCheckBox;
class QLabel;
class QPushButton;

class TForm27 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm27(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;         // 大屏幕串口设置
    QCheckBox* CheckBox1 = nullptr;   // row 2: MatrixUseComOnly
    QCheckBox* CheckBox2 = nullptr;   // row 3: AV
    QCheckBox* CheckBox3 = nullptr;   // row 4: VGA
    QCheckBox* CheckBox4 = nullptr;   // row 5: DVI
    QCheckBox* CheckBox5 = nullptr;   // row 6: YUV
    QPushButton* BitBtn1 = nullptr;   // row 1, link 1
    QPushButton* BitBtn2 = nullptr;   // row 2, link 2
    QPushButton* BitBtn3 = nullptr;   // row 3, link 2
    QPushButton* BitBtn4 = nullptr;   // row 4, link 3
    QPushButton* BitBtn7 = nullptr;   // row 5, link 4
    QPushButton* BitBtn8 = nullptr;   // row 6, link 5
    QPushButton* BitBtn6 = nullptr;   // 保  存
    QPushButton* BitBtn5 = nullptr;   // 取  消

    // The check box and the button of a row (1..6; row 1 has no box).
    QCheckBox* RowBox(int row) const;
    QPushButton* RowButton(int row) const;

public slots:
    void FormShow();
    void suitempCheckBox1Click();
    void suitempCheckBox2Click();
    void suitempCheckBox3Click();
    void suitempCheckBox4Click();
    void CheckBox5Click();
    void suitempBitBtn1Click();
    void suitempBitBtn2Click();
    void suitempBitBtn3Click();
    void suitempBitBtn4Click();
    void suitempBitBtn7Click();
    void BitBtn8Click();
    void suitempBitBtn6Click();
    void suitempBitBtn5Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BoxClicked(int row);
    void RowDialog(int row);
    void Mirror();

    core::LinkRoutingRules rules_;
    std::array<QCheckBox*, 7> boxes_{};
    std::array<QPushButton*, 7> buttons_{};
};

extern TForm27* Form27;
