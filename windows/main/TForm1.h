#pragma once
// The main window: the hub that owns the wall grid, the links, the status
// bar, the plan list and the pages, and whose operations the other windows call.

#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QTimer>
#include <array>

#include "core/BoardCommands.h"
#include "core/WallLinkStatus.h"
#include "matrix/SwitchContext.h"
#include "plans/RemoteRecallFrame.h"
#include "wall/PipOpening.h"
#include "windows/rows/PageRows.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QMenu;
class QPushButton;
class QTabWidget;
class WallGrid;
class QGroupBox;
class PicturePages;
class LightEnginePage;
class SubWindowRows;

namespace ui {
class LanguageFile;
}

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
    // Lays the window out again for its present size (after its pages changed).
    void LayoutMainWindow();
    void SetStatusText(int panel, const QString& text);
    QString StatusText(int panel) const;
    // Status panel 2: a text telling the wall link's state, open or not.
    void SetWallLinkStatus(bool open, const QString& text);
    // Status panels 0 to 3 as wide as the longest of their texts, at least
    // as wide as first made.
    void FitStatusPanels(const std::array<QStringList, 4>& texts);
    // The tick's step: when the wall link was lost, closed or opened since
    // panel 2 was written, the panel tells its state again in the window
    // language.
    void WallLinkStateTick();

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
    // Builds the pages' rows, the side panel and their menu items (constructor).
    void BuildPages();
    // Places the side panel's buttons below btn2 and btn3.
    void LayoutSidePanel();
    std::array<QPushButton*, 6> SideButtons() const;   // btn2 .. suiButton97, top to bottom
    // Widens the pages' controls for their texts (after a language or a model).
    void FitPageTexts();

    // Read-back: into a bar and its edit, or into an option list; true when
    // a reply came. LastReadValue and LastReadOk hold the outcome.
    bool ButtonRead(uint8_t command, QScrollBar* bar, QLineEdit* edit);
    bool ButtonRead1(uint8_t command, QComboBox* list);
    // Status panel 3: read state success or failure.
    void SetReadStatus(bool ok);
    // Reads every parameter of a page (0..9) and gathers ConfigFileList lines;
    // true when every read succeeded, false when stopped.
    bool PageRead(int page);
    // Reads every selected screen's source into the grid and "Setting.ini".
    bool GetMainSource();
    // The roaming page's lists after a read: the sub-source list from a
    // board's source number, the size and position lists from the
    // position-and-size byte chosen in suiComboBoxTemp.
    void ShowSubSourceRead(int boardCode);
    void ShowPipLayoutRead();

    void Button1Click();       // 读取所有
    void suiButton97Click();   // 停止读取
    void N49Click();           // 读取本页数据
    void N55Click();           // 读信号源
    void N30Click();           // 幕墙开机
    void N31Click();           // 幕墙关机

    // The rows that ReadEnable lays out.
    std::vector<PageRow> ReadBackRows;
    // Where the page reads put their parameters, registered by the rows; the
    // target of a code on a page, nullptr for none.
    std::vector<PageReadTarget> PageReadTargets;
    const PageReadTarget* PageReadTargetOf(int page, uint8_t code) const;
    PicturePages* PicturePagesPart = nullptr;
    LightEnginePage* LightEnginePart = nullptr;
    SubWindowRows* SubWindowPart = nullptr;

    // Side panel.
    QPushButton* BitBtn8 = nullptr;       // 系统信息
    QPushButton* BitBtn9 = nullptr;       // 图像冻结
    QPushButton* Button1 = nullptr;       // 读取所有
    QPushButton* suiButton97 = nullptr;   // 停止读取

    // 图像处理
    QScrollBar* suiScrollBar1 = nullptr;
    QLineEdit* suiEdit1 = nullptr;
    QScrollBar* suiScrollBar2 = nullptr;
    QLineEdit* suiEdit2 = nullptr;
    QScrollBar* suiScrollBar4 = nullptr;
    QLineEdit* suiEdit4 = nullptr;
    QScrollBar* suiScrollBar5 = nullptr;
    QLineEdit* suiEdit5 = nullptr;
    QScrollBar* suiScrollBar6 = nullptr;
    QLineEdit* suiEdit6 = nullptr;
    QComboBox* suiComboBox10 = nullptr;   // 降噪
    QComboBox* suiComboBox14 = nullptr;   // 图像翻转
    QFrame* Panel43 = nullptr;            // 图像翻转
    // 视窗处理
    QScrollBar* suiScrollBar8 = nullptr;
    QLineEdit* suiEdit20 = nullptr;
    QScrollBar* suiScrollBar9 = nullptr;
    QLineEdit* suiEdit21 = nullptr;
    QScrollBar* suiScrollBar14 = nullptr;
    QLineEdit* suiEdit24 = nullptr;
    QScrollBar* suiScrollBar19 = nullptr;
    QLineEdit* suiEdit23 = nullptr;
    QScrollBar* suiScrollBar20 = nullptr;
    QLineEdit* suiEdit22 = nullptr;
    QScrollBar* suiScrollBar21 = nullptr;
    QLineEdit* suiEdit25 = nullptr;
    QComboBox* suiComboBox8 = nullptr;    // 框架开关
    QFrame* Panel12 = nullptr;            // 框架开关
    QFrame* Panel13 = nullptr;            // 水平框架
    QFrame* Panel14 = nullptr;            // 垂直框架
    // 画中画
    QScrollBar* suiScrollBar22 = nullptr;
    QLineEdit* suiEdit10 = nullptr;
    QScrollBar* suiScrollBar24 = nullptr;
    QLineEdit* suiEdit16 = nullptr;
    QScrollBar* suiScrollBar27 = nullptr;
    QLineEdit* suiEdit27 = nullptr;
    QScrollBar* suiScrollBar7 = nullptr;
    QLineEdit* suiEdit7 = nullptr;
    QPushButton* suiButton72 = nullptr;   // writes: 水平位置
    QPushButton* suiButton76 = nullptr;   // 垂直位置
    QPushButton* suiButton102 = nullptr;  // 水平尺寸
    QPushButton* suiButton98 = nullptr;   // 垂直尺寸
    QFrame* Panel15 = nullptr;            // 水平位置
    QFrame* Panel16 = nullptr;            // 垂直位置
    QFrame* Panel33 = nullptr;            // 垂直尺寸
    QFrame* Panel34 = nullptr;            // 水平尺寸
    QPushButton* BitBtn5 = nullptr;       // 尺  寸
    QPushButton* BitBtn6 = nullptr;       // 边框颜色
    // 系统
    QScrollBar* suiScrollBar3 = nullptr;
    QLineEdit* suiEdit3 = nullptr;
    QComboBox* suiComboBox9 = nullptr;    // 风扇
    QComboBox* ComboBox2 = nullptr;       // 无信号
    QFrame* Panel42 = nullptr;            // 信源模式
    QFrame* Panel44 = nullptr;            // 边缘亮度
    QGroupBox* GroupBox2 = nullptr;       // Config
    QPushButton* suiButton129 = nullptr;  // 保存
    QPushButton* suiButton130 = nullptr;  // 导出
    QPushButton* suiButton131 = nullptr;  // 应用
    QPushButton* BitBtn16 = nullptr;      // 不规则拼接
    // 光机控制
    QComboBox* suiComboBox11 = nullptr;   // 投影方向
    QScrollBar* suiScrollBar28 = nullptr;
    QLineEdit* suiEdit28 = nullptr;
    QScrollBar* suiScrollBar29 = nullptr;
    QLineEdit* suiEdit29 = nullptr;
    QScrollBar* suiScrollBar30 = nullptr;
    QLineEdit* suiEdit30 = nullptr;
    // 漫游
    QScrollBar* suiScrollBar15 = nullptr;
    QLineEdit* suiEdit11 = nullptr;
    QScrollBar* suiScrollBar16 = nullptr;
    QLineEdit* suiEdit12 = nullptr;
    QScrollBar* suiScrollBar18 = nullptr;
    QLineEdit* suiEdit14 = nullptr;
    QScrollBar* suiScrollBar17 = nullptr;
    QLineEdit* suiEdit13 = nullptr;
    QComboBox* suiComboBox1 = nullptr;    // 子信号源
    QComboBox* suiComboBoxTemp = nullptr; // hidden, "0".."255"
    QFrame* Panel35 = nullptr;            // 尺寸模式, 位置模式, 子信号源
    // 图像调整
    QScrollBar* suiScrollBar10 = nullptr;
    QLineEdit* suiEdit8 = nullptr;
    QScrollBar* suiScrollBar11 = nullptr;
    QLineEdit* suiEdit9 = nullptr;
    QScrollBar* suiScrollBar23 = nullptr;
    QLineEdit* suiEdit15 = nullptr;
    QScrollBar* suiScrollBar25 = nullptr;
    QLineEdit* suiEdit17 = nullptr;
    QScrollBar* suiScrollBar12 = nullptr;
    QLineEdit* suiEdit18 = nullptr;
    QScrollBar* suiScrollBar13 = nullptr;
    QLineEdit* suiEdit19 = nullptr;
    QScrollBar* suiScrollBar26 = nullptr;
    QLineEdit* suiEdit26 = nullptr;
    // 其他控制
    QGroupBox* GroupBox4 = nullptr;       // 镜像
    QFrame* Panel49 = nullptr;            // 半屏
    QFrame* Panel59 = nullptr;            // DITHER
    QFrame* Panel60 = nullptr;            // 去雾功能
    QFrame* Panel61 = nullptr;            // TI_Mode
    QFrame* Panel62 = nullptr;            // 低照度
    QFrame* Panel64 = nullptr;            // 除白
    QFrame* Panel65 = nullptr;            // 去雾度

    // ---- Settings windows, monitor, debug page

    // Debug page (TabSheet7, Panel56): key pad, LVDS standard, free send.
    QFrame* Panel18 = nullptr;            // key pad
    QPushButton* BitBtn66 = nullptr;      // 电源, key 0
    QPushButton* BitBtn67 = nullptr;      // 静音, key 1
    QPushButton* BitBtn68 = nullptr;      // 菜单, key 2
    QPushButton* BitBtn69 = nullptr;      // 信号, key 3
    QPushButton* BitBtn62 = nullptr;      // 上, key 4
    QPushButton* BitBtn64 = nullptr;      // 下, key 5
    QPushButton* BitBtn63 = nullptr;      // 左, key 6
    QPushButton* BitBtn65 = nullptr;      // 右, key 7
    QPushButton* BitBtn71 = nullptr;      // 工厂菜单, key 9
    QPushButton* suiButton134 = nullptr;  // JEIDA
    QPushButton* suiButton135 = nullptr;  // VESA
    QComboBox* ComboBox1 = nullptr;       // free send text and its history
    QPushButton* BitBtn61 = nullptr;      // 发送
    class QLineEdit* Edit2 = nullptr;     // hidden, no handler

    void BuildDebugPage();
    // Key pad: ButtonIncDec with CmdKeyPad and the key.
    void BitBtn66Click();
    void BitBtn67Click();
    void BitBtn68Click();
    void BitBtn69Click();
    void BitBtn62Click();
    void BitBtn64Click();
    void BitBtn63Click();
    void BitBtn65Click();
    void suiButton134Click();
    void suiButton135Click();
    void BitBtn61Click();

    // The tick's serial monitor step: one package per tick.
    void SerialMonitorTick();

    // ---- Preset plans
    // Recalls CurrentPlan: the grid, the sources, the matrices. Returns at
    // once, reading, writing and sending nothing, for a plan never saved (or
    // a CurrentPlan beyond the 16 plans).
    void MatrixRecallyPlan();
    // The main tick's remote recall: every RemoteRecallFrame in a package read
    // from the wall link makes its plan byte CurrentPlan, runs
    // MatrixRecallyPlan and waits 200 ms. Does nothing while the serial
    // monitor is off. With the package's info from the link, a frame cut by
    // the link's package size is completed by the package that continues it.
    void RemoteRecallScan(const QByteArray& package, const platform::SerialLink::PackageInfo& info = {});
    // Connects the plan list, its double-click and its popup items.
    void ConnectPlanList();
public slots:
    void suitempListBox1DblClick();
    void N28Click();   // 保存模式
    void N27Click();   // 重命名
public:

    // ---- Timer system
    // Step 3 of the tick: while the timer system is on, fires the timed
    // events that are due at `now` (the moment split at step 1), or at the
    // clock's present moment.
    void TimerSystemTick(const QDateTime& now);

    // ---- Sub-window panel (roaming page)
    // Rebuilds the four matrix input lists and the sub-source list, sets PipSource.
    void SetPipMatrixInput();
    // Shows the one matrix input list that fits PipSource.
    void SetPipMatrix();
    // A write for the explicit range start..end on the wall link; nothing
    // for a range with a zero nibble.
    bool PopCmd(uint8_t start, uint8_t end, uint8_t command, uint8_t value);
    // Pop-window records against the roaming window's rectangle and preview.
    void WritePopConfig(uint8_t start, uint8_t end);
    void SetPopPos(uint8_t start, uint8_t end);
    void DrawPopGrid(uint8_t start, uint8_t end);
    // What the panel holds for an opening: PipSource, the size and position
    // lists, "使用矩阵" and the four matrix input lists.
    wall::PipChoice PipChoiceNow() const;
    // The panel's matrix input list of a signal type.
    QComboBox* MatrixInputList(core::MatrixSignalType type) const;

    QFrame* MatrixInputPanel = nullptr;   // 矩阵输入
    QLabel* Label46 = nullptr;
    QComboBox* suiComboBox4 = nullptr;    // VGA inputs
    QComboBox* suiComboBox5 = nullptr;    // AV inputs
    QComboBox* suiComboBox6 = nullptr;    // DVI inputs
    QComboBox* suiComboBox7 = nullptr;    // YPbPr inputs
    QPushButton* suiButton2 = nullptr;    // 开子窗口
    QPushButton* suiButton3 = nullptr;    // 关子窗口
    QPushButton* suiButton4 = nullptr;    // 主副交换
    QPushButton* suiButton87 = nullptr;   // 拖拉控制

    // ---- Appearance and access (TForm1Access.cpp)
    // Skin items N33..N48 under the hidden N32; item i chooses Pifu i.
    std::array<QAction*, 16> SkinItems{};
    void BuildSkinMenu();
    void SkinItemClick(int number);
    // Applies the skin Pifu (nothing to draw).
    void SetPifu();
    // Writes [SETTING] Pifu.
    void SavePifu();
    // Shows the pages, menu items and buttons of an advanced-functions login
    // at level 1 or 20 and hides TabSheet9's tab; hides nothing else.
    void ShowAccessItems(int level);

    // ---- Source switches of the grid's selection (TForm1SourceSwitch.cpp)
    // The one place that fills a SwitchRequest for a source switch of the
    // grid's selection: wall size from the wall-size window's lists, model-9
    // fields from the input-control window.
    matrix::SwitchRequest MatrixSwitchRequest(int source, int input, int address) const;
    // Fills the input-control window's four matrix-input lists with the
    // input names and selects the stored choices.
    void SetMatrixControl();

    // Roaming page controls restored at start.
    QComboBox* suiComboBox2 = nullptr;   // 位置模式
    QComboBox* suiComboBox3 = nullptr;   // 尺寸模式
    QCheckBox* suiCheckBox1 = nullptr;   // 使用矩阵
    QCheckBox* suiCheckBox2 = nullptr;   // 使用漫游

public slots:
    void FormCreate();
    void FormActivate();
    void PageControl1Change(int index);
    // The main window's close action: the close's keys. Its close runs it
    // first of all the windows' close actions, once every window has gone
    // (windows/Forms.h, CloseForms).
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
    void N26Click();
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
    // Sub-window panel: the operator's choices.
    void suiComboBox1Change();
    // Writes the list's index under its own name in [Unit1].
    void WriteListChoice(QComboBox* list);
    void suiButton2Click();   // 开子窗口
    void suiButton3Click();   // 关子窗口
    void suiButton4Click();   // 主副交换
    void suiButton87Click();  // 拖拉控制
    void N16Click();   // 输入控制 of the wall grid's popup
    // Display login and logout of the wall grid's popup (matrix::DisplayLoginVisible).
    void PanasonicLogin1Click();
    void PanasonicLogout1Click();
    // Parameter files: save, load, apply.
    void suiButton129Click();
    void suiButton130Click();
    void suiButton131Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Keys 10052 and 10051 of the language: the wall link open or not.
    static QString WallLinkStateText(const ui::LanguageFile& texts, bool open);
    core::WallLinkStateShown wallLinkShown_;
    // The wall link's packages as the remote recall scan has seen them.
    plans::RemoteRecallStream remoteRecall_;
    // Parts of SetBoard kept with the controls they adapt.
    void SetBoardModelControls();  // model items' pages, rows and read-back layout
    void SetBoardPageRows();       // model rows and lists of the pages
    void SetBoardReadBackBox();    // the system settings window's read-back box
    void SetBoardSubWindowRows();  // sub-window rows of models 11 and 12
    void BuildMenus();
    void BuildWidgets();
    // Lays out grid, plan list, side buttons, pages and logo in the area
    // between the menu bar and the status bar, of the given size.
    void FormCanResize(int height, int width);
    // Sizes every page to show its controls whole; the page control's least size.
    QSize FitPagesToContent();
    // The window takes the size it was given, grown where its contents need more.
    void FitWindowSize();
    // The size given at start or by the operator; not what the window grew to by itself.
    QSize chosenSize_;
    bool fittingSize_ = false;
    bool sizeFitQueued_ = false;
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, void (TForm1::*slot)());
};

extern TForm1* Form1;
