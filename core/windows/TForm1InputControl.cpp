// Main window: source switches of the grid's selection.

#include "core/windows/TForm1.h"

#include "wall/windows/TForm4.h"

#include <QComboBox>

using core::App;

// Gathers everything a matrix switch needs: the given source, input and address, the grid's
// current selection, the wall size and the selected source.
matrix::SwitchRequest TForm1::MatrixSwitchRequest(int source, int input, int address) const {
    const core::AppState& s = App();
    matrix::SwitchRequest r;
    r.source = source;
    r.input = input;
    r.address = address;
    r.selection = Selection();
    // Form4's lists start at one, so index 3 means 4 rows. While Form4 does not exist, the saved
    // Setting rows and columns are used instead.
    r.wallRows = Form4 ? Form4->ComboBox1->currentIndex() + 1 : s.Setting.Row;
    r.wallCols = Form4 ? Form4->ComboBox2->currentIndex() + 1 : s.Setting.Col;
    r.selectedSource = s.SelectedSource;
    return r;
}
