// The main window's read-back: single reads into a row, page reads with
// their parameter-file lines, the screens' sources, and the read commands.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <functional>
#include <vector>

#include "core/AppState.h"
#include "core/MainSourceRead.h"
#include "core/ReadBack.h"
#include "core/SourceTables.h"
#include "core/windows/TForm1.h"
#include "platform/Seams.h"
#include "wall/LightEngineColours.h"
#include "wall/windows/WallGrid.h"

using core::App;

namespace {

using core::CmdPIPSource;
using core::CmdPIPLayout;

// One read of a page: into a bar and its edit, or into a list; name is the
// parameter-file name of its line (none: no line); after runs once the read
// is done, whatever its outcome.
struct PageReadStep {
    // The read command byte passed to ReadParameter.
    uint8_t command;
    // Member pointer to the bar that takes the value. It is null for a list step.
    QScrollBar* TForm1::*bar;
    // Member pointer to the edit that shows the bar's value once it is read.
    QLineEdit* TForm1::*edit;
    // A non-null list makes PageRead use ButtonRead1, and bar and edit are then ignored.
    QComboBox* TForm1::*list;
    // Null means the step adds no "name:value" line to ConfigFileList.
    const char* name;
    // Runs right after the read with its outcome, before PageRead checks StopRead, so it runs even
    // for the step that was stopped.
    std::function<void(bool ok)> after;
};

// A bar step with no after action.
PageReadStep Bar(uint8_t command, QScrollBar* TForm1::*bar, QLineEdit* TForm1::*edit, const char* name) {
    return {command, bar, edit, nullptr, name, {}};
}
// A list step with no after action.
PageReadStep List(uint8_t command, QComboBox* TForm1::*list, const char* name) {
    return {command, nullptr, nullptr, list, name, {}};
}

}  // namespace

// LastReadValue starts at -1, so a failed read leaves -1 behind. Panel 3 shows the pending read
// state before the read starts. With a bar, the stored value is the bar's value after the slider
// clamps it to its range. For example, range 0..100 and a reply of 150 give 100 in the bar, "100"
// in the edit and 100 in LastReadValue. Without a bar, the raw reply is stored.
bool TForm1::ButtonRead(uint8_t command, QScrollBar* bar, QLineEdit* edit) {
    core::AppState& s = App();
    s.LastReadValue = -1;
    SetStatusText(3, core::ReadStatusText(s.Setting.Language, std::nullopt));
    core::WallLinkChannel channel;
    const std::optional<core::ReadValue> reply = core::ReadParameter(
        channel, s.Setting.CmdForm, Selection(), command, core::ReadTarget::Bar, s.Setting.CmdDelayTime10Ms);
    if (reply) {
        if (bar) {
            // The limits first, so that the position read lies within them.
            if (reply->minimum && reply->maximum)
                bar->setRange(*reply->minimum, *reply->maximum);
            else if (reply->maximum)
                bar->setMaximum(*reply->maximum);
            bar->setValue(reply->value);
            if (edit) edit->setText(QString::number(bar->value()));
            s.LastReadValue = bar->value();
        } else {
            s.LastReadValue = reply->value;
        }
    }
    const bool ok = reply.has_value();
    SetReadStatus(ok);
    // The pause follows every bar read, failed or not, before the caller sends its next command.
    // ButtonRead1 has no such pause.
    platform::sleeper().Sleep(s.Setting.CmdDelayTime10Ms);
    // Callers reach the outcome both through the return value and through this state field.
    s.LastReadOk = ok;
    return ok;
}

// Works like ButtonRead but reads as a list target and puts the value into the list through
// SetListIndex. A failed read leaves LastReadValue at -1 and the list unchanged.
bool TForm1::ButtonRead1(uint8_t command, QComboBox* list) {
    core::AppState& s = App();
    s.LastReadValue = -1;
    SetStatusText(3, core::ReadStatusText(s.Setting.Language, std::nullopt));
    core::WallLinkChannel channel;
    const std::optional<core::ReadValue> reply = core::ReadParameter(
        channel, s.Setting.CmdForm, Selection(), command, core::ReadTarget::List, s.Setting.CmdDelayTime10Ms);
    if (reply) {
        SetListIndex(list, reply->value);
        s.LastReadValue = reply->value;
    }
    const bool ok = reply.has_value();
    SetReadStatus(ok);
    s.LastReadOk = ok;
    return ok;
}

// Panel 3 is the same panel the reads set to the pending state before they start.
void TForm1::SetReadStatus(bool ok) { SetStatusText(3, core::ReadStatusText(App().Setting.Language, ok)); }

// Converts the board code of the sub-window source read into the source list's index for the
// current model.
void TForm1::ShowSubSourceRead(int boardCode) {
    const int source = core::BoardCodeToSource(boardCode);
    // A number that stands for no source leaves the list as it is.
    if (source >= 0) SetListIndex(suiComboBox1, core::SourceListIndex(App().BoardSel, source));
}

// Decodes the layout read that the PIP layout step left in suiComboBoxTemp. An index below zero
// means that list holds no item, and then neither list changes.
void TForm1::ShowPipLayoutRead() {
    const int value = suiComboBoxTemp->currentIndex();
    if (value < 0) return;
    const core::PipLayout layout = core::DecodePipLayout(value);
    // A part that is no item leaves its list as it is: the opening uses both.
    if (layout.size < suiComboBox3->count()) SetListIndex(suiComboBox3, layout.size);
    if (layout.position >= 0 && layout.position < suiComboBox2->count()) SetListIndex(suiComboBox2, layout.position);
}

// Reads one page step by step, in its listed order, and gives true only if every step succeeded. A
// successful step with a name also adds a line to ConfigFileList. A stop returns false at once,
// and pages without reads give true.
bool TForm1::PageRead(int page) {
    std::vector<PageReadStep> steps;
    switch (page) {
        case 0:
            // Picture page: five bar reads and one list read, the noise reduction setting.
            steps = {Bar(0x41, &TForm1::suiScrollBar1, &TForm1::suiEdit1, "CmdVidoBrightness"),
                     Bar(0x40, &TForm1::suiScrollBar2, &TForm1::suiEdit2, "CmdVidoContrast"),
                     Bar(0x44, &TForm1::suiScrollBar4, &TForm1::suiEdit4, "CmdVidoSharpness"),
                     Bar(0x42, &TForm1::suiScrollBar5, &TForm1::suiEdit5, "CmdVidoSaturation"),
                     List(0x45, &TForm1::suiComboBox10, "CmdVido3DNR"),
                     Bar(0x43, &TForm1::suiScrollBar6, &TForm1::suiEdit6, "CmdVidoHue")};
            break;
        case 1:
            steps = {Bar(0x80, &TForm1::suiScrollBar8, &TForm1::suiEdit20, "CmdHPosition"),
                     Bar(0x81, &TForm1::suiScrollBar9, &TForm1::suiEdit21, "CmdVPosition"),
                     Bar(0x52, &TForm1::suiScrollBar14, &TForm1::suiEdit24, "CmdRGBClock"),
                     Bar(0x53, &TForm1::suiScrollBar19, &TForm1::suiEdit23, "CmdRGBPhase"),
                     Bar(0x9B, &TForm1::suiScrollBar20, &TForm1::suiEdit22, "CmdSysHscale"),
                     Bar(0x9C, &TForm1::suiScrollBar21, &TForm1::suiEdit25, "CmdSysVscale"),
                     List(0x9A, &TForm1::suiComboBox8, "CmdSysRedisplay")};
            break;
        case 2:
            steps = {Bar(0x65, &TForm1::suiScrollBar22, &TForm1::suiEdit10, "CmdPIPHPos"),
                     Bar(0x66, &TForm1::suiScrollBar24, &TForm1::suiEdit16, "CmdPIPVPos"),
                     Bar(0x67, &TForm1::suiScrollBar27, &TForm1::suiEdit27, "CmdPIPHSize"),
                     Bar(0x68, &TForm1::suiScrollBar7, &TForm1::suiEdit7, "CmdPIPVSize")};
            break;
        case 3:
            steps = {Bar(0xB3, &TForm1::suiScrollBar3, &TForm1::suiEdit3, "CmdBackLight"),
                     List(0xB4, &TForm1::suiComboBox9, "CmdFanRun"),
                     List(0xBC, &TForm1::ComboBox2, "CmdNosignalMode")};
            break;
        // Each of the three components (x, y, g) has one bar and one edit shared by all its
        // colours. So each colour's value is copied into DlpColorValues right after its own read,
        // before the next colour's read overwrites the bar.
        case 5: {
            steps = {List(wall::CmdImageOrientaionFLip, &TForm1::suiComboBox11, "CmdImageOrientaionFLip")};
            QScrollBar* TForm1::*const bars[3] = {&TForm1::suiScrollBar28, &TForm1::suiScrollBar29,
                                                  &TForm1::suiScrollBar30};
            QLineEdit* TForm1::*const edits[3] = {&TForm1::suiEdit28, &TForm1::suiEdit29, &TForm1::suiEdit30};
            static const char* const names[3][7] = {
                {"CmdDlpColorWx", "CmdDlpColorRx", "CmdDlpColorGx", "CmdDlpColorBx", "CmdDlpColorCx", "CmdDlpColorMx",
                 "CmdDlpColorYx"},
                {"CmdDlpColorWy", "CmdDlpColorRy", "CmdDlpColorGy", "CmdDlpColorBy", "CmdDlpColorCy", "CmdDlpColorMy",
                 "CmdDlpColorYy"},
                {"CmdDlpColorWg", "CmdDlpColorRg", "CmdDlpColorGg", "CmdDlpColorBg", "CmdDlpColorCg", "CmdDlpColorMg",
                 "CmdDlpColorYg"}};
            for (int component = 0; component < 3; ++component) {
                for (int colour = 0; colour < wall::kDlpColourCount; ++colour) {
                    PageReadStep step = Bar(wall::DlpColourCode(colour, component), bars[component], edits[component],
                                            names[component][colour]);
                    // Remembered whether the read succeeded or not.
                    QScrollBar* bar = this->*bars[component];
                    const int slot = wall::DlpColourSlot(colour);
                    step.after = [bar, slot, component](bool) { App().DlpColorValues[slot][component] = bar->value(); };
                    steps.push_back(step);
                }
            }
            break;
        }
        // Both the source and the layout are read into the scratch list suiComboBoxTemp. Their
        // after actions turn that index into the visible lists.
        case 7: {
            steps = {Bar(0x65, &TForm1::suiScrollBar15, &TForm1::suiEdit11, "CmdPIPHPos"),
                     Bar(0x66, &TForm1::suiScrollBar16, &TForm1::suiEdit12, "CmdPIPVPos"),
                     Bar(0x67, &TForm1::suiScrollBar18, &TForm1::suiEdit14, "CmdPIPHSize"),
                     Bar(0x68, &TForm1::suiScrollBar17, &TForm1::suiEdit13, "CmdPIPVSize")};
            PageReadStep source = List(CmdPIPSource, &TForm1::suiComboBoxTemp, "CmdPIPSource");
            source.after = [this](bool ok) {
                if (ok) ShowSubSourceRead(App().LastReadValue);
            };
            steps.push_back(source);
            // The position-and-size byte has no parameter-file line: applying a
            // file must never write it to another command.
            PageReadStep layout = List(CmdPIPLayout, &TForm1::suiComboBoxTemp, nullptr);
            layout.after = [this](bool ok) {
                if (ok) ShowPipLayoutRead();
            };
            steps.push_back(layout);
            break;
        }
        case 8:
            steps = {Bar(0x41, &TForm1::suiScrollBar10, &TForm1::suiEdit8, "CmdVidoBrightness"),
                     Bar(0x40, &TForm1::suiScrollBar11, &TForm1::suiEdit9, "CmdVidoContrast"),
                     Bar(0x44, &TForm1::suiScrollBar23, &TForm1::suiEdit15, "CmdVidoSharpness"),
                     Bar(0x42, &TForm1::suiScrollBar25, &TForm1::suiEdit17, "CmdVidoSaturation"),
                     Bar(0x80, &TForm1::suiScrollBar12, &TForm1::suiEdit18, "CmdHPosition"),
                     Bar(0x81, &TForm1::suiScrollBar13, &TForm1::suiEdit19, "CmdVPosition"),
                     Bar(0x52, &TForm1::suiScrollBar26, &TForm1::suiEdit26, "CmdRGBClock")};
            break;
        default:
            // Pages without reads.
            return true;
    }

    // The after action runs before the stop check, and the line is added after it. So a stopped
    // step records its bar value but adds no line, and failed steps never add lines.
    bool all = true;
    for (const PageReadStep& step : steps) {
        const bool ok = step.list ? ButtonRead1(step.command, this->*step.list)
                                  : ButtonRead(step.command, this->*step.bar, this->*step.edit);
        if (step.after) step.after(ok);
        all = all && ok;
        if (App().StopRead) return false;
        // For example, "CmdVidoHue:50" for a hue read of 50.
        if (ok && step.name) ConfigFileList->addItem(QString("%1:%2").arg(step.name).arg(App().LastReadValue));
    }
    // Page 2 enables the four buttons only for models 11 and 12, and only when every one of its
    // reads succeeded.
    if (page == 2 && all && (App().BoardSel == 11 || App().BoardSel == 12))
        for (QPushButton* w : {suiButton72, suiButton102, suiButton76, suiButton98}) w->setEnabled(true);
    return all;
}

// Reads the sources of the selected screens. For each cell the reader reports, it rewrites that
// cell's grid text from ScreenSource, indexed by row and column across Setting.Col columns.
bool TForm1::GetMainSource() {
    core::WallLinkChannel channel;
    return core::ReadMainSources(channel, App(), Selection(), [this](int row, int col) {
        const core::AppState& s = App();
        StringGrid1->SetCellText(
            col, row, core::WallCellText(s.BoardSel, row, col, s.ScreenSource[core::ScreenIndex(row, col, s.Setting.Col)]));
    });
}

namespace {

// The text depends on whether the read was stopped.
void ShowReadEnd() {
    const core::ReadEndMessage m = core::ReadEndMessageFor(App().Setting.Language, App().StopRead != 0);
    platform::messages().Show(m.text, m.caption, platform::MsgButtons::Ok, platform::MsgIcon::Information);
}

}  // namespace

// Reads the whole set of pages into a freshly cleared ConfigFileList. A non-zero access level
// reads pages 0, 1 and 3, plus 5 for models 10 to 12; level 0 reads page 8 only. Either way, page
// 7 follows when roaming is on, or page 2 when it is off. For example, level 1 on model 11 without
// roaming reads 0, 1, 3, 5 and then 2.
void TForm1::Button1Click() {
    core::AppState& s = App();
    ConfigFileList->clear();
    s.StopRead = 0;
    std::vector<int> pages;
    if (s.AccessLevel != 0) {
        pages = {0, 1, 3};
        if (s.BoardSel == 10 || s.BoardSel == 11 || s.BoardSel == 12) pages.push_back(5);
    } else {
        pages = {8};
    }
    pages.push_back(s.Setting.bManYou ? 7 : 2);
    bool all = true;
    for (int page : pages) {
        // PageRead is called before the && so every page is read even after an earlier failure.
        all = PageRead(page) && all;
        // Stopped during the pages: no message.
        if (s.StopRead) return;
    }
    // The source read comes last and, like each page, runs even after a failure.
    all = GetMainSource() && all;
    SetReadStatus(all);
    ShowReadEnd();
}

// Sets the flag that PageRead checks after each step and Button1Click checks after each page.
void TForm1::suiButton97Click() { App().StopRead = 1; }

// Reads the page shown by PageControl1. Its lines are appended to ConfigFileList without clearing
// it first. A page with no reads reports success.
void TForm1::N49Click() {
    App().StopRead = 0;
    SetReadStatus(PageRead(PageControl1->currentIndex()));
    ShowReadEnd();
}

// Reads only the selected screens' sources into the grid, then shows the end message.
void TForm1::N55Click() {
    App().StopRead = 0;
    SetReadStatus(GetMainSource());
    ShowReadEnd();
}
