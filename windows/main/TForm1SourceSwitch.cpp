// Main window: the request of a source switch of the grid's selection (the
// input-control window and the sub-window panel send it), the input-control
// window's input lists, and the grid popup item that opens that window.

#include "windows/main/TForm1.h"

#include <QComboBox>

#include "matrix/InputNames.h"
#include "platform/SettingsFile.h"
#include "windows/matrix/TForm14.h"
#include "windows/wall/TForm4.h"

using core::App;

matrix::SwitchRequest TForm1::MatrixSwitchRequest(int source, int input, int address) const {
    const core::AppState& s = App();
    matrix::SwitchRequest r;
    r.source = source;
    r.input = input;
    r.address = address;
    r.selection = Selection();
    r.wallRows = Form4 ? Form4->ComboBox1->currentIndex() + 1 : s.Setting.Row;
    r.wallCols = Form4 ? Form4->ComboBox2->currentIndex() + 1 : s.Setting.Col;
    // Controller model 9: the input-control window's source and sub-signal.
    r.selectedSource = s.SelectedSource;
    if (Form14) {
        r.sourceListIndex = Form14->ComboBox18->currentIndex();
        r.subSignalIndex = Form14->suiComboBox1->currentIndex();
    }
    return r;
}

void TForm1::SetMatrixControl() {
    if (!Form14) return;
    const core::AppState& s = App();
    platform::SettingsFile ini(s.SettingIniPath);
    const QString prefix = matrix::DefaultInputNamePrefix(s.Setting.Language, /*spaced=*/true);
    for (const core::MatrixSignalType type : {core::MatrixVGA, core::MatrixAV, core::MatrixDVI, core::MatrixYUV})
        Form14->FillInputList(type, matrix::InputNameList(ini, type, s.Matrix[type].InputMax, prefix));
    Form14->SelectStoredInputs(ini);
}

void TForm1::N16Click() {
    if (!Form14) return;
    App().RoamInputControl = 0;
    Form14->Prepare(/*rebuildLists=*/false);
    Form14->ApplySourceListLayout();
    Form14->show();
    Form14->raise();
}
