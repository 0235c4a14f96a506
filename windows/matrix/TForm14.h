#pragma once
// Input control: switches a source onto the screens selected in the wall
// grid, or onto the current roaming window when opened from the roaming
// window; routes the matrix input that carries it.

#include <array>

#include "core/AppState.h"
#include "platform/windows/Form.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QHideEvent;
class QShowEvent;

namespace platform {
class IniFile;
}

class TForm14 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);

    QLabel* Label3 = nullptr;           // 信号源
    QComboBox* ComboBox18 = nullptr;    // sources of the controller model
    QLabel* Label1 = nullptr;           // 子信号
    QComboBox* suiComboBox1 = nullptr;  // sub-signal of the quad source (model 9)
    QLabel* Label4 = nullptr;           // 矩阵输入
    QComboBox* ComboBox1 = nullptr;     // VGA matrix inputs
    QComboBox* ComboBox2 = nullptr;     // AV
    QComboBox* ComboBox3 = nullptr;     // DVI
    QComboBox* ComboBox4 = nullptr;     // YPbPr
    QCheckBox* CheckBox2 = nullptr;     // 使用矩阵
    QCheckBox* CheckBox1 = nullptr;     // 单屏模式
    QGroupBox* suiRadioGroup1 = nullptr;  // 矩阵切换类型
    QButtonGroup* suiRadioGroup1Buttons = nullptr;
    QPushButton* Button3 = nullptr;     // 确 定
    QPushButton* Button4 = nullptr;     // 取 消

    // The matrix-input list of a signal type.
    QComboBox* InputList(core::MatrixSignalType type) const;
    // Fills a type's matrix-input list with names (signals blocked).
    void FillInputList(core::MatrixSignalType type, const QStringList& names);
    // Each list selects its stored [Unit14] index (below its count, else
    // entry 0; a negative index selects nothing).
    void SelectStoredInputs(const platform::IniFile& ini);

    // The openers' shared preparation: the matrix-input lists (built when
    // not built yet, or always with rebuild), their stored choices, the
    // model's sources, the stored source, 单屏模式 and the switch type.
    void Prepare(bool rebuildLists);
    // Source list width and sub-signal entry of controller model 9.
    void ApplySourceListLayout();
    // Derives SelectedSource from the source list and shows its type's
    // matrix-input list.
    void SetMatrixDisplay();
    // The source list's width; the sub-signal list shows while it is narrow.
    void SetSourceListWidth(int width);

public slots:
    void suitempComboBox18Change();
    void suitempComboBox1Change();
    void suitempComboBox2Change();
    void suitempComboBox3Change();
    void ComboBox4Change();
    void suitempCheckBox2Click();
    void suitempCheckBox1Click();
    void suiRadioGroup1Click(int index);
    void Button1Click();   // 确 定
    void Button2Click();   // 取 消

protected:
    void showEvent(QShowEvent* event) override;   // FormShow
    void hideEvent(QHideEvent* event) override;

private:
    void FormShow();
    void StoreInputChoice(core::MatrixSignalType type);
    void ConfirmNormal();
    void ConfirmRoaming();
};

extern TForm14* Form14;
