#pragma once
// Automatic ID setting (model 3): the operator copies the random code each
// screen shows into a grid that mirrors the wall; the window then tells each
// board its row and column by its code. Showing puts the boards into ID mode,
// closing ends it.

#include <array>
#include <cstdint>
#include <vector>

#include "core/AppState.h"
#include "core/IdCodeTable.h"
#include "platform/windows/Form.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TForm39 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm39(QWidget* parent = nullptr);

    // Cell colours as Windows colour values (0x00BBGGRR).
    static constexpr uint32_t kBlue = 0xFF0000;
    static constexpr uint32_t kRed = 0x0000FF;
    static constexpr uint32_t kBlack = 0x000000;

    QGroupBox* GroupBox1 = nullptr;     // ID Ctrl
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* btnAuto = nullptr;
    QPlainTextEdit* suiMemo1 = nullptr;

    // By [row][column].
    std::array<std::array<uint32_t, core::kMaxCols>, core::kMaxRows> IdCellColours{};
    std::vector<core::IdCodeRecord> IdCodeTable;

    QString CellText(int row, int col) const;
    void SetCellText(int row, int col, const QString& text);

    // Reads the grid into IdCodeTable, marks the first duplicate group, colours
    // the cells and returns the group's first index, or -1.
    int FindDuplicateId();

public slots:
    void FormShow();
    void FormClose() override;
    void btnAutoClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ReadIdGrid();
};

extern TForm39* Form39;
