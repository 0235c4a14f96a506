/*
 * Builds the ID-code window: a grid sized to the wall whose cells take the five-digit random IDs
 * the screens show. A delegate draws each cell in a colour kept in IdCellColours. Showing the
 * window resizes the grid to the wall and sends the Enter ID command; closing sends Leave. btnAuto
 * reads every cell into IdCodeTable, marks a duplicate in red and offers to renew that code. With
 * no duplicate it gives each code its row and column, one command every 100 ms, until the program
 * ends.
 */
#include "windows/boards/TForm39.h"

#include "platform/windows/ColorGrid.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "core/BoardCommands.h"
#include "core/Links.h"
#include "platform/ProgramEnd.h"
#include "platform/Seams.h"
#include "windows/texts/WindowTextApplier.h"

TForm39* Form39 = nullptr;

using core::App;

namespace {

// Cells filled with their colour, the text 2 pixels right and 3 down from the
// corner; editing takes five digits.
class IdCellDelegate : public QStyledItemDelegate {
public:
    explicit IdCellDelegate(TForm39* form) : QStyledItemDelegate(form), form_(form) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int r = index.row(), c = index.column();
        const uint32_t colour =
            r < core::kMaxRows && c < core::kMaxCols ? form_->IdCellColours[r][c] : TForm39::kBlack;
        painter->fillRect(option.rect, platform::FromWindowsColour(colour));
        painter->drawText(option.rect.adjusted(2, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data(Qt::DisplayRole).toString());
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Only line-edit editors get the mask; any other editor is returned unchanged.
        if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setInputMask("00000");
        return editor;
    }

private:
    TForm39* form_;
};

}  // namespace

TForm39::TForm39(QWidget* parent) : platform::Form("Form39", parent) {
    resize(640, 420);
    GroupBox1 = new QGroupBox("ID Ctrl", this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(8, 8, 624, 404);
    StringGrid1 = new QTableWidget(GroupBox1);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setGeometry(8, 20, 420, 376);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    // With a minimum section size of 1 and no scrollbars, every cell must fit the grid's fixed
    // size.
    StringGrid1->horizontalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The delegate is parented to the form and reads its colours through form_.
    StringGrid1->setItemDelegate(new IdCellDelegate(this));
    btnAuto = new QPushButton(GroupBox1);
    btnAuto->setObjectName("btnAuto");
    btnAuto->setGeometry(440, 20, 176, 30);
    connect(btnAuto, &QPushButton::clicked, this, &TForm39::btnAutoClick);
    suiMemo1 = new QPlainTextEdit(GroupBox1);
    suiMemo1->setObjectName("suiMemo1");
    suiMemo1->setReadOnly(true);
    suiMemo1->setGeometry(440, 60, 176, 336);
    suiMemo1->setPlainText(QStringList{"使用方法:", "1.在左侧虚拟屏中输入大屏", "显示的随机ID;", "",
                                       "2.ID占位符为5个,eg.  05301 ", ";", "", "3.如果有重复ID,请选择左",
                                       "侧虚拟屏,进行ID重设;", "", "4.当不存在重复ID后,点击", "自动生成ID;"}
                               .join('\n'));

    // FormCreate: the cells of the wall's size at this moment are blue.
    for (auto& row : IdCellColours) row.fill(kBlack);
    // Colours follow the wall size at construction; FormShow later resizes the grid but leaves the
    // colours as they are.
    const int rows = App().Setting.Row, cols = App().Setting.Col;
    StringGrid1->setRowCount(rows);
    StringGrid1->setColumnCount(cols);
    // Loops stop at the array bounds when the wall is larger.
    for (int r = 0; r < rows && r < core::kMaxRows; ++r)
        for (int c = 0; c < cols && c < core::kMaxCols; ++c) IdCellColours[r][c] = kBlue;
    ui::SetInitialTexts(this, 39);
}

QString TForm39::CellText(int row, int col) const {
    const QTableWidgetItem* item = StringGrid1->item(row, col);
    return item ? item->text() : QString();
}

void TForm39::SetCellText(int row, int col, const QString& text) {
    QTableWidgetItem* item = StringGrid1->item(row, col);
    // A cell has no item until something is written into it, so one is created on demand.
    if (!item) {
        item = new QTableWidgetItem;
        StringGrid1->setItem(row, col, item);
    }
    item->setText(text);
}

void TForm39::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TForm39::FormShow() {
    const int rows = App().Setting.Row, cols = App().Setting.Col;
    StringGrid1->setRowCount(rows);
    StringGrid1->setColumnCount(cols);
    // Each line gets an even share of the height minus one pixel per grid line: 376 pixels and 4
    // rows give (376 - 4 - 1) / 4 = 92. The share never falls below 1.
    StringGrid1->verticalHeader()->setDefaultSectionSize(std::max((StringGrid1->height() - rows - 1) / rows, 1));
    StringGrid1->horizontalHeader()->setDefaultSectionSize(std::max((StringGrid1->width() - cols - 1) / cols, 1));
    core::ButtonWriteDunraIDSet(0, core::Enter, 0, 0, uint8_t(rows), uint8_t(cols));
}

void TForm39::FormClose() { core::ButtonWriteDunraIDSet(0, core::Leave, 0, 0, 0, 0); }

void TForm39::ReadIdGrid() {
    const int rows = App().Setting.Row, cols = App().Setting.Col;
    // Rebuilt on every call in row-major order, so entry k is row k / cols and column k % cols,
    // which FindDuplicateId relies on.
    IdCodeTable.clear();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const core::IdCodeParse p = core::ParseIdCode(CellText(r, c));
            // A flagged cell beeps, and its record is still added with the parsed code.
            if (p.Beep) platform::beeper().Beep();
            IdCodeTable.push_back(core::MakeIdCodeRecord(r, c, p.Code));
        }
}

int TForm39::FindDuplicateId() {
    ReadIdGrid();
    const int found = core::FindDuplicateId(IdCodeTable);
    const int cols = App().Setting.Col;
    for (size_t k = 0; k < IdCodeTable.size(); ++k) {
        const int r = int(k) / cols, c = int(k) % cols;
        if (r >= core::kMaxRows || c >= core::kMaxCols) continue;
        // Cells whose record's Mark equals found turn red and all others turn blue, which clears
        // marks left from an earlier run.
        IdCellColours[r][c] = found >= 0 && IdCodeTable[k].Mark == found ? kRed : kBlue;
    }
    // The colours live outside the table's model, so the viewport is repainted by hand.
    StringGrid1->viewport()->update();
    return found;
}

void TForm39::btnAutoClick() {
    const int found = FindDuplicateId();
    if (found >= 0) {
        const platform::MsgAnswer a =
            platform::messages().Show(QStringLiteral("重新计算随机ID."), QStringLiteral("确认重设"),
                                      platform::MsgButtons::OkCancel, platform::MsgIcon::Warning);
        // The duplicate's code is renewed only on OK; either way this click sends nothing more.
        if (a == platform::MsgAnswer::Ok)
            core::ButtonWriteDunraIDSet(uint32_t(IdCodeTable[size_t(found)].Code), core::NewCode, 0, 0, 0, 0);
        return;
    }
    for (const core::IdCodeRecord& r : IdCodeTable) {
        // Once the program ends nothing more is sent.
        if (!platform::ProgramEnd::StepsGoOn()) return;
        core::ButtonWriteDunraIDSet(uint32_t(r.Code), core::SetPosition, r.Row, r.Col, 0, 0);
        // PauseStep returns false to stop the remaining sends.
        if (!platform::PauseStep(100)) return;
    }
}
