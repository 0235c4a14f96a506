#pragma once
// The main window: the hub that owns the wall grid, the links, the status
// bar, the plan list and the pages, and whose operations the other windows call.

#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QTimer>
#include <array>

#include "core/BoardCommands.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QMenu;
class QPushButton;
class QTabWidget;
class WallGrid;

class TForm1 : public QMainWindow, public core::SelectionSource {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    core::ScreenRect Selection() const override;

    // Operations other windows use.
    void SetBoard();
    void ReadEnable(bool on);
    void ChangeBoardSel(uint8_t model);
    void SetLanguage(int language);
    void SetLangNEW(int language);
    void RewriteCells();                 // every cell's WallCellText
    void LayoutWallGrid();               // rows, columns and cell sizes
    void SetStatusText(int panel, const QString& text);
    QString StatusText(int panel) const;

    // ---- Menus (main menu, grid popup, plan list popup)
    QMenu* N1 = nullptr;       // 系统
    QAction* N14 = nullptr;    // 高级功能
    QMenu* N23 = nullptr;      // 产品选型
    QAction* N22 = nullptr;    // 定时系统
    QAction* N30 = nullptr;    // 幕墙开机
    QAction* N31 = nullptr;    // 幕墙关机
    QAction* N6 = nullptr;     // 退出
    QMenu* N25 = nullptr;      // 设置
    QAction* N7 = nullptr;
    QAction* N9 = nullptr;
    QAction* N5 = nullptr;
    QAction* N24 = nullptr;
    QAction* N10 = nullptr;
    QAction* N13 = nullptr;    // separator
    QMenu* N32 = nullptr;      // 背景设置 (hidden)
    QAction* N29 = nullptr;    // separator
    QAction* N8 = nullptr;
    QAction* N65 = nullptr;
    QMenu* N20 = nullptr;      // 工具
    QAction* N21 = nullptr;
    QAction* N26 = nullptr;
    QAction* N19 = nullptr;
    QAction* N62 = nullptr;
    QAction* N63 = nullptr;
    QMenu* N3 = nullptr;       // 语言
    QAction* N17 = nullptr;
    QAction* N64 = nullptr;
    QAction* N18 = nullptr;
    QMenu* N4 = nullptr;       // 关于
    QAction* u1 = nullptr;
    QAction* N11 = nullptr;
    // Controller models in menu order, and their BoardSel values.
    std::array<QAction*, 12> ModelItems{};
    static const std::array<uint8_t, 12> kModelValues;

    QMenu* PopupMenu1 = nullptr;      // wall grid
    QAction* N16 = nullptr;           // 输入控制
    QAction* N55 = nullptr;           // 读信号源
    QAction* PanasonicLogin1 = nullptr;
    QAction* PanasonicLogout1 = nullptr;
    QMenu* suiPopupMenu1 = nullptr;   // plan list
    QAction* N28 = nullptr;           // 保存模式
    QAction* N27 = nullptr;           // 重命名
    QMenu* suiPopupMenu2 = nullptr;   // page control
    QAction* N49 = nullptr;           // 读取本页数据

    // ---- Wall grid, plan list, pages, status bar, timer
    WallGrid* StringGrid1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    std::array<QWidget*, 10> TabSheets{};     // TabSheet1..9, suiTabSheet1
    std::array<QFrame*, 9> Panels{};          // Panel50..Panel58
    QLabel* Image1 = nullptr;
    QPushButton* btn2 = nullptr;              // 温度信息
    QPushButton* btn3 = nullptr;              // 版本信息
    std::array<QLabel*, 6> StatusPanels{};
    QTimer* Timer1 = nullptr;

    // Parameter-file lines gathered by page reads (hidden).
    QListWidget* ConfigFileList = nullptr;

    // ---- Pages (picture adjustment, read-back)

    // ---- Settings windows, monitor, debug page

    // ---- Preset plans
    // Recalls CurrentPlan: the grid, the sources, the matrices. Returns at
    // once, reading, writing and sending nothing, for a plan never saved (or
    // a CurrentPlan beyond the 16 plans).
    void MatrixRecallyPlan();
    // The main tick's remote recall: every RemoteRecallFrame in a package read
    // from the wall link makes its plan byte CurrentPlan, runs
    // MatrixRecallyPlan and waits 200 ms. Does nothing while the serial
    // monitor is off.
    void RemoteRecallScan(const QByteArray& package);
    // Connects the plan list, its double-click and its popup items.
    void ConnectPlanList();
public slots:
    void suitempListBox1DblClick();
    void N28Click();   // 保存模式
    void N27Click();   // 重命名
public:

    // ---- Timer system

    // Roaming page controls restored at start.
    QComboBox* suiComboBox2 = nullptr;   // 位置模式
    QComboBox* suiComboBox3 = nullptr;   // 尺寸模式
    QCheckBox* suiCheckBox1 = nullptr;   // 使用矩阵
    QCheckBox* suiCheckBox2 = nullptr;   // 使用漫游

public slots:
    void FormCreate();
    void FormActivate();
    void PageControl1Change(int index);
    void FormClose();
    void Timer1Timer();

    void N6Click();
    void N8Click();
    void N5Click();
    void N7Click();
    void N9Click();
    void N10Click();
    void N24Click();
    void N65Click();
    void N14Click();
    void N22Click();
    void N19Click();
    void N21Click();
    void N62Click();
    void N63Click();
    void u1Click();
    void N11Click();
    void BitBtn53Click();
    void BitBtn14Click();
    void BitBtn15Click();
    void BitBtn16Click();
    void BitBtn76Click();
    void suiButton86Click();
    void BitBtn71Click();
    void Image1Click();
    void ModelItemClick(int position);
    void N17Click();
    void N18Click();
    void N64Click();
    void suiCheckBox1Click();
    void suiCheckBox2Click();
    // Parameter files: save, load, apply.
    void suiButton129Click();
    void suiButton130Click();
    void suiButton131Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Parts of SetBoard kept with the controls they adapt.
    void SetBoardPageRows();       // model rows and lists of the pages
    void SetBoardReadBackBox();    // the system settings window's read-back box
    void SetBoardSubWindowRows();  // sub-window rows of models 11 and 12
    void BuildMenus();
    void BuildWidgets();
    void FormCanResize(int height, int width);
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, void (TForm1::*slot)());
};

extern TForm1* Form1;
