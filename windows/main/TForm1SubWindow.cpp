// Main window: the sub-window panel of the roaming page.

#include "windows/main/TForm1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>

#include <algorithm>

#include "core/AppState.h"
#include "core/BoardCommands.h"
#include "core/SourceTables.h"
#include "matrix/InputNames.h"
#include "matrix/ProtocolCatalogue.h"
#include "platform/SettingsFile.h"
#include "wall/PopWindows.h"
#include "windows/wall/TForm25.h"

using core::App;

namespace {

// The matrix input lists hold at most the inputs the matrix settings allow.
constexpr int kMaxInputItems = 1000;
// The sub-window source list holds at most this many of the board's sources.
constexpr int kMaxSubSources = 20;
// Sent by the swap button with the value 1.
constexpr uint8_t CmdPIPSwap = 0x64;

// The settings section under which the panel's list choices and check box are stored, each keyed
// by the control's object name.
const QString kUnit1 = QStringLiteral("Unit1");

// The panel's lists run VGA, AV, DVI, YPbPr.
constexpr core::MatrixSignalType kListTypes[4] = {core::MatrixVGA, core::MatrixAV, core::MatrixDVI, core::MatrixYUV};

// Entry i of suiComboBox1 stands for sources[i], so SetPipMatrixInput and SetPipMatrix must both
// map the index through this same cut list.
std::vector<int> SubSources(int boardSel) {
    std::vector<int> sources = core::BoardSources(boardSel);
    if (int(sources.size()) > kMaxSubSources) sources.resize(kMaxSubSources);
    return sources;
}

}  // namespace

// Any type other than VGA, AV and DVI, YUV included, maps to the fourth list.
QComboBox* TForm1::MatrixInputList(core::MatrixSignalType type) const {
    switch (type) {
        case core::MatrixVGA: return suiComboBox4;
        case core::MatrixAV: return suiComboBox5;
        case core::MatrixDVI: return suiComboBox6;
        default: return suiComboBox7;
    }
}

// Refills the four input lists and the source list from the settings file with their signals
// blocked, so no change handler writes a choice back during the refill; then stores the chosen
// source in PipSource.
void TForm1::SetPipMatrixInput() {
    core::AppState& s = App();
    const platform::SettingsFile ini(s.SettingIniPath);
    const QString prefix = matrix::DefaultInputNamePrefix(s.Setting.Language);
    for (core::MatrixSignalType type : kListTypes) {
        QComboBox* list = MatrixInputList(type);
        const QSignalBlocker block(list);
        // The count from the matrix settings, clamped to 0..1000: an InputMax of 1200 gives 1000
        // items, -5 gives none.
        const int count = std::clamp(s.Matrix[type].InputMax, 0, kMaxInputItems);
        list->clear();
        list->addItems(matrix::InputNameList(ini, type, count, prefix));
        // A stored choice below the count is taken (a negative one chooses nothing).
        const int stored = ini.ReadInteger(kUnit1, list->objectName(), 0);
        // With a count of 4, a stored 5 chooses item 0.
        list->setCurrentIndex(stored < count ? stored : 0);
    }

    const std::vector<int> sources = SubSources(s.BoardSel);
    {
        const QSignalBlocker block(suiComboBox1);
        suiComboBox1->clear();
        for (int source : sources) suiComboBox1->addItem(core::SourceLongName(s.BoardSel, source));
        // A stored index that is no entry chooses the first entry.
        const int stored = ini.ReadInteger(kUnit1, QStringLiteral("suiComboBox1"), 0);
        // With 3 entries, a stored 7 chooses entry 0.
        suiComboBox1->setCurrentIndex(stored >= 0 && stored < int(sources.size()) ? stored : 0);
    }
    const int chosen = suiComboBox1->currentIndex();
    // With no entries currentIndex is -1, so PipSource becomes SrcNone.
    s.PipSource = chosen >= 0 && chosen < int(sources.size()) ? sources[chosen] : core::SrcNone;
}

// Hides and disables all four input lists and the panel first, then shows only the list of the
// chosen source's matrix type; the check box decides whether that list and the panel are enabled.
void TForm1::SetPipMatrix() {
    core::AppState& s = App();
    for (core::MatrixSignalType type : kListTypes) {
        MatrixInputList(type)->hide();
        MatrixInputList(type)->setEnabled(false);
    }
    MatrixInputPanel->hide();
    MatrixInputPanel->setEnabled(false);

    const std::vector<int> sources = SubSources(s.BoardSel);
    const int chosen = suiComboBox1->currentIndex();
    s.PipSource = chosen >= 0 && chosen < int(sources.size()) ? sources[chosen] : core::SrcNone;
    const std::optional<core::MatrixSignalType> type = matrix::MatrixTypeOfSource(s.PipSource);
    // A source with no matrix type, or a matrix whose Company is 0, leaves everything hidden.
    if (!type || s.Matrix[*type].Company == 0) return;

    const bool on = suiCheckBox1->isChecked();
    QComboBox* list = MatrixInputList(*type);
    list->show();
    list->setEnabled(on);
    MatrixInputPanel->show();
    MatrixInputPanel->setEnabled(on);
}

// The key is the control's object name, the same one SetPipMatrixInput reads back.
void TForm1::WriteListChoice(QComboBox* list) {
    platform::SettingsFile ini(App().SettingIniPath);
    ini.WriteInteger(kUnit1, list->objectName(), list->currentIndex());
}

void TForm1::suiComboBox1Change() {
    WriteListChoice(suiComboBox1);
    SetPipMatrix();
}

void TForm1::suiCheckBox1Click() {
    {
        // The block ends this settings object before SetPipMatrix runs.
        platform::SettingsFile ini(App().SettingIniPath);
        ini.WriteInteger(kUnit1, QStringLiteral("suiCheckBox1"), suiCheckBox1->isChecked() ? 1 : 0);
    }
    SetPipMatrix();
}

// A snapshot of the panel: the source from PipSource, size and position from the layout lists,
// whether the matrix is used, and each type's input index (-1 for an empty list).
wall::PipChoice TForm1::PipChoiceNow() const {
    wall::PipChoice c;
    c.source = App().PipSource;
    c.sizeMode = suiComboBox3->currentIndex();
    c.posMode = suiComboBox2->currentIndex();
    c.useMatrix = suiCheckBox1->isChecked();
    for (core::MatrixSignalType type : kListTypes) c.input[type] = MatrixInputList(type)->currentIndex();
    return c;
}

bool TForm1::PopCmd(uint8_t start, uint8_t end, uint8_t command, uint8_t value) {
    return core::PopCmd(start, end, command, value);
}

void TForm1::WritePopConfig(uint8_t start, uint8_t end) {
    if (!Form25) return;
    platform::SettingsFile ini(App().SettingIniPath);
    wall::WritePopConfig(App(), *Form25, ini, start, end);
}

void TForm1::SetPopPos(uint8_t start, uint8_t end) {
    if (Form25) wall::SetPopPos(App(), *Form25, start, end);
}

void TForm1::DrawPopGrid(uint8_t start, uint8_t end) {
    if (Form25) wall::DrawPopGrid(App(), *Form25, start, end);
}

void TForm1::suiButton2Click() {
    if (!Form25) return;
    const core::FrameAddress a = core::FrameAddress::FromSelection(Selection());
    platform::SettingsFile ini(App().SettingIniPath);
    // The selection becomes a start and end address; the lambda lets the sub-window operation
    // build a matrix switch request for the same selection.
    wall::OpenSubWindow(App(), *Form25, ini, PipChoiceNow(), a.Start, a.End,
                        [this](int source, int input, int address) { return MatrixSwitchRequest(source, input, address); });
}

void TForm1::suiButton3Click() {
    // The close command goes through ButtonIncDec first, then the close for the selection's
    // address range.
    core::ButtonIncDec(wall::CmdPIPClose, 0);
    const core::FrameAddress a = core::FrameAddress::FromSelection(Selection());
    platform::SettingsFile ini(App().SettingIniPath);
    wall::SendCloseCmd(App(), ini, a.Start, a.End);
}

void TForm1::suiButton4Click() { core::ButtonIncDec(CmdPIPSwap, 1); }

void TForm1::suiButton87Click() {
    if (!Form25) return;
    // Prepared before its modal run.
    Form25->PrepareDrag();
    Form25->exec();
}
