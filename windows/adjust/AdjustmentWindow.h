#pragma once
// A window of adjustment rows built from a table: each row steps, writes and
// reads one board command for the screens selected in the wall grid, an
// optional list row switches a function, and the popup item N1 reads every
// row. Whenever the window is shown its rows take the read-back layout of
// bReadEn. The texts come from the window's text table.

#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/windows/Form.h"
#include "windows/rows/PageRows.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QScrollBar;

struct AdjustmentRow {
    BarRowNames names;
    uint8_t command;
    int maximum;   // the bar runs 0..maximum
};

struct AdjustmentList {
    ListRowNames names;
    QStringList items;
    uint8_t command;
};

// A hidden edit and bar that the rows' "读" read through; the row then takes
// the hidden bar's position and the hidden edit's text, whatever the outcome.
struct AdjustmentHiddenPair {
    const char* edit;
    const char* bar;
    int maximum;
};

struct AdjustmentLayout {
    std::vector<AdjustmentRow> rows;
    std::optional<AdjustmentList> list;
    std::optional<AdjustmentHiddenPair> hidden;
    bool writeQuarter = false;   // "写" sends the bar's position div 4
    bool keyFilter = true;       // the rows' edits take EditKeyPress
    // A group box around the rows, or none.
    const char* groupName = nullptr;
    // The window's caption and N1's, where the window's text table gives none.
    const char* caption = nullptr;
    const char* readPageCaption = nullptr;
};

class AdjustmentWindow : public platform::Form {
    Q_OBJECT
public:
    AdjustmentWindow(const QString& name, const AdjustmentLayout& layout, QWidget* parent = nullptr);

    std::vector<PageRow> Rows;
    std::optional<PageRow> ListRow;
    QLineEdit* HiddenEdit = nullptr;
    QScrollBar* HiddenBar = nullptr;
    QGroupBox* RowGroup = nullptr;
    QAction* N1 = nullptr;   // reads the whole page

public slots:
    // Reads every row into its own bar and edit, then the list; the status
    // bar shows success only when every read succeeded.
    void N1Click();

protected:
    // Runs before a row's "写"; false sends nothing.
    virtual bool WriteAllowed() { return true; }
    void showEvent(QShowEvent* event) override;
    // Size of the area the rows take.
    QSize RowAreaSize() const;

private:
    void ConnectRow(const PageRow& row, uint8_t command);
    void ReadRow(const PageRow& row, uint8_t command);

    AdjustmentLayout layout_;
};
