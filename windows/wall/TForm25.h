#pragma once
// The roaming control window: the operator picks an open sub-window, sees
// its screens as a grid and drags its rectangle to move or resize it on the
// boards; four fine-tune rows write the sub-window registers directly.

#include <QPoint>
#include <array>
#include <vector>

#include "platform/windows/Form.h"
#include "wall/PopWindows.h"
#include "wall/RoamDrag.h"
#include "windows/rows/PageRows.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QTableWidget;

class TForm25 : public platform::Form, public wall::RoamView {
    Q_OBJECT
public:
    explicit TForm25(QWidget* parent = nullptr);

    // The preview of the chosen window's screens, and the window rectangle on
    // it (a child of the grid: its left and top are grid coordinates).
    QTableWidget* suiStringGrid1 = nullptr;
    QFrame* Panel3 = nullptr;

    QGroupBox* GroupBox2 = nullptr;     // 漫游窗口选择
    QLabel* Label1 = nullptr;           // 地址
    QLabel* AddressLabel = nullptr;     // "1r1c-2r3c"
    QLabel* Label3 = nullptr;           // 开窗序号
    QComboBox* ComboBox1 = nullptr;     // open windows "1" .. "n"
    QGroupBox* GroupBox1 = nullptr;     // 微调控制
    // Fine-tune rows in command order 0x65, 0x66, 0x67, 0x68.
    std::array<PageRow, 4> Rows;
    QMenu* PopupMenu1 = nullptr;        // grid and rectangle
    QAction* N1 = nullptr;              // 输入控制
    QAction* PIP1 = nullptr;            // 漫游窗口复位
    QMenu* PopupMenu2 = nullptr;        // window
    QAction* MenuItem1 = nullptr;       // 读取本页数据
    QLabel* Panel1 = nullptr;           // hidden, 选中窗口

    // PopListIndex: the record of each item of ComboBox1. Filled again at
    // each showing: an opening that makes room moves records down.
    std::vector<int> PopListIndex;

    // "拖拉控制" before the window is shown: rectangle hidden, one preview
    // cell, the list refilled with the open windows and nothing chosen.
    void PrepareDrag();

    // wall::RoamView: the rectangle and the grid's own current size.
    core::RoamRect WindowRect() const override;
    void SetWindowRect(const core::RoamRect& r) override;
    int PreviewWidth() const override;
    int PreviewHeight() const override;
    void SetPreviewGrid(int rows, int cols, int rowHeight, int colWidth) override;

public slots:
    void ComboBox1Change(int index);
    void N1Click();        // 输入控制
    void PIP1Click();      // 漫游窗口复位
    void MenuItem1Click(); // 读取本页数据

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Panel3MouseDown(const QPoint& at);
    void Panel3MouseMove(const QPoint& at);
    void Panel3MouseUp(Qt::MouseButton button);
    // The acknowledgement: the rectangle blinks; input is ignored meanwhile.
    void Blink();

    wall::RoamDragMode dragMode_ = wall::DragMove;
    QPoint grab_;
    bool dragging_ = false;
    bool blinking_ = false;
};

extern TForm25* Form25;
