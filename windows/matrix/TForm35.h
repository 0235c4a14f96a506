#pragma once
// The matrix polling window: the polling groups and their entries, the
// group count and interval, and the polling switch with its one-second
// clock. The clock runs whether the window is shown or not; polling that
// was on at the last exit starts again when the window is created.

#include <optional>

#include "matrix/MatrixRollGroups.h"
#include "platform/windows/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;
class QTimer;

class TForm35 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm35(QWidget* parent = nullptr);

    // Entry rows the grid shows below its header row.
    static constexpr int kGridEntryRows = 31;

    QGroupBox* GroupBox1 = nullptr;       // 矩阵参数选择
    QLabel* Label1 = nullptr;             // 矩阵厂家
    QComboBox* ComboBox1 = nullptr;       // maker of the next entry
    QLabel* Label2 = nullptr;             // 矩阵类型
    QComboBox* ComboBox2 = nullptr;       // switch kind of the next entry
    QLabel* Label3 = nullptr;             // 矩阵地址
    QComboBox* ComboBox3 = nullptr;       // address of the next entry, 0..255
    QGroupBox* GroupBox2 = nullptr;       // 自定义设置
    QLabel* Label4 = nullptr;             // 轮询总组数
    QLineEdit* Edit1 = nullptr;           // group count, 1..100
    QLabel* Label6 = nullptr;             // 组间间隔(秒)
    QLineEdit* Edit2 = nullptr;           // seconds between groups, 1..3600
    QPushButton* suiButton5 = nullptr;    // 确定
    QGroupBox* GroupBox3 = nullptr;       // 轮询开关控制
    QCheckBox* CheckBox1 = nullptr;       // polling on or off
    QGroupBox* GroupBox4 = nullptr;       // 轮询列表
    QListWidget* CheckListBox1 = nullptr; // the groups, ticked when taking part
    QTableWidget* suiStringGrid1 = nullptr;  // header row and the chosen group's entries
    QLabel* Label7 = nullptr;             // 输入
    QLineEdit* Edit3 = nullptr;           // input of the next entry, 1..255
    QLabel* Label8 = nullptr;             // 输出
    QLineEdit* Edit4 = nullptr;           // output of the next entry, 1..255
    QPushButton* suiButton3 = nullptr;    // "+"
    QPushButton* suiButton4 = nullptr;    // "-"
    QTimer* Timer1 = nullptr;             // polling clock, 1000 ms

    // The groups being edited, and the copies of the groups taking part
    // while polling runs.
    matrix::MatrixRollConfig Config;
    matrix::RollSnapshot Snapshot;
    int RollTick = 0;      // seconds since polling started
    int RollCurrent = 0;   // position in Snapshot of the next group to send

    // Grows the list to n items "001" .. ; it never shrinks.
    static void CheckListBoxAdd(QListWidget* list, int n);
    // The digit filter of the number fields (1..maximum).
    static void RangeEditChange(QLineEdit* edit, int maximum);

public slots:
    void ReadConfig();
    void WriteConfig();
    void FormClose() override;
    void CheckListBox1Click();
    void CheckListBox1ClickCheck(QListWidgetItem* item);
    void suiButton3Click();
    void suiButton4Click();
    void suiButton5Click();
    void CheckBox1Click();
    void Timer1Timer();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();

private:
    void BuildWidgets();
    // The chosen group, or none.
    std::optional<int> ChosenGroup() const;
    void ClearEntryRows();
    void ShowEntry(int position, const matrix::SubRollEntry& entry);
    void ShowGroup(int group);
};

extern TForm35* Form35;
