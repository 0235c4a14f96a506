// The main window's read-back: single reads into a row, page reads with
// their parameter-file lines, the screens' sources, and the read commands.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <functional>

#include "core/AppState.h"
#include "core/BoardParameters.h"
#include "core/Links.h"
#include "core/MainSourceRead.h"
#include "core/ReadBack.h"
#include "core/SourceTables.h"
#include "platform/ProgramEnd.h"
#include "platform/Seams.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"

using core::App;

namespace {

// One read of a parameter from the grid's selection, what ButtonRead and
// ButtonRead1 share: status panel 3 tells the read, `show` puts a reply into
// the controls and gives the value to remember, then the panel tells the
// outcome. A read into a bar pauses CmdDelayTime10Ms ms after it; a read into
// a list does not. Once the program ends nothing is read and no pause made.
bool ReadIntoControls(TForm1& form, uint8_t command, core::ReadTarget target,
                      const std::function<int(const core::ReadValue&)>& show) {
    if (!platform::ProgramEnd::StepsGoOn()) return false;
    core::AppState& s = App();
    s.LastReadValue = -1;
    form.SetStatusText(3, core::ReadStatusText(s.Setting.Language, std::nullopt));
    core::WallLinkChannel channel;
    const std::optional<core::ReadValue> reply = core::ReadParameter(
        channel, s.Setting.CmdForm, form.Selection(), command, target, s.Setting.CmdDelayTime10Ms);
    if (reply) s.LastReadValue = show(*reply);
    const bool ok = reply.has_value();
    form.SetReadStatus(ok);
    // The read is done: a pause the program's end cuts short leaves its
    // result, and the next read of a sequence asks nothing.
    if (target == core::ReadTarget::Bar) static_cast<void>(platform::PauseStep(s.Setting.CmdDelayTime10Ms));
    s.LastReadOk = ok;
    return ok;
}

}  // namespace

bool TForm1::ButtonRead(uint8_t command, QScrollBar* bar, QLineEdit* edit) {
    return ReadIntoControls(*this, command, core::ReadTarget::Bar, [bar, edit](const core::ReadValue& reply) {
        if (!bar) return reply.value;
        // The limits first, so that the position read lies within them.
        if (reply.minimum && reply.maximum)
            bar->setRange(*reply.minimum, *reply.maximum);
        else if (reply.maximum)
            bar->setMaximum(*reply.maximum);
        bar->setValue(reply.value);
        if (edit) edit->setText(QString::number(bar->value()));
        return bar->value();
    });
}

bool TForm1::ButtonRead1(uint8_t command, QComboBox* list) {
    return ReadIntoControls(*this, command, core::ReadTarget::List, [list](const core::ReadValue& reply) {
        SetListIndex(list, reply.value);
        return reply.value;
    });
}

void TForm1::SetReadStatus(bool ok) { SetStatusText(3, core::ReadStatusText(App().Setting.Language, ok)); }

void TForm1::ShowSubSourceRead(int boardCode) {
    const int source = core::BoardCodeToSource(boardCode);
    // A number that stands for no source leaves the list as it is.
    if (source >= 0) SetListIndex(suiComboBox1, core::SourceListIndex(App().BoardSel, source));
}

void TForm1::ShowPipLayoutRead() {
    const int value = suiComboBoxTemp->currentIndex();
    if (value < 0) return;
    const core::PipLayout layout = core::DecodePipLayout(value);
    // A part that is no item leaves its list as it is: the opening uses both.
    if (layout.size < suiComboBox3->count()) SetListIndex(suiComboBox3, layout.size);
    if (layout.position >= 0 && layout.position < suiComboBox2->count()) SetListIndex(suiComboBox2, layout.position);
}

const PageReadTarget* TForm1::PageReadTargetOf(int page, uint8_t code) const {
    for (const PageReadTarget& t : PageReadTargets)
        if (t.page == page && t.code == code) return &t;
    return nullptr;
}

bool TForm1::PageRead(int page) {
    bool all = true;
    for (const core::BoardParameter& p : core::BoardParameters()) {
        if (!p.ReadOn(page)) continue;
        const PageReadTarget* target = PageReadTargetOf(page, p.Code);
        // Every row registers its target; a missing one counts as a failed read.
        const bool ok = target && (target->list ? ButtonRead1(p.Code, target->list)
                                                : ButtonRead(p.Code, target->bar, target->edit));
        if (target && target->after) target->after(ok);
        all = all && ok;
        if (App().StopRead || !platform::ProgramEnd::StepsGoOn()) return false;
        if (ok && p.FileName) ConfigFileList->addItem(QString("%1:%2").arg(p.FileName).arg(App().LastReadValue));
    }
    if (page == core::kPipPage && all && (App().BoardSel == 11 || App().BoardSel == 12))
        for (QPushButton* w : {suiButton72, suiButton102, suiButton76, suiButton98}) w->setEnabled(true);
    return all;
}

bool TForm1::GetMainSource() {
    core::WallLinkChannel channel;
    return core::ReadMainSources(channel, App(), Selection(), [this](int row, int col) {
        const core::AppState& s = App();
        StringGrid1->SetCellText(
            col, row, core::WallCellText(s.BoardSel, row, col, s.ScreenSource[core::ScreenIndex(row, col, s.Setting.Col)]));
    });
}

namespace {

void ShowReadEnd() {
    const core::ReadEndMessage m = core::ReadEndMessageFor(App().Setting.Language, App().StopRead != 0);
    platform::messages().Show(m.text, m.caption, platform::MsgButtons::Ok, platform::MsgIcon::Information);
}

}  // namespace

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
        all = PageRead(page) && all;
        // Stopped during the pages, or the program ends: no message.
        if (s.StopRead || !platform::ProgramEnd::StepsGoOn()) return;
    }
    all = GetMainSource() && all;
    if (!platform::ProgramEnd::StepsGoOn()) return;
    SetReadStatus(all);
    ShowReadEnd();
}

void TForm1::suiButton97Click() { App().StopRead = 1; }

void TForm1::N49Click() {
    App().StopRead = 0;
    const bool all = PageRead(PageControl1->currentIndex());
    if (!platform::ProgramEnd::StepsGoOn()) return;
    SetReadStatus(all);
    ShowReadEnd();
}

void TForm1::N55Click() {
    App().StopRead = 0;
    const bool all = GetMainSource();
    if (!platform::ProgramEnd::StepsGoOn()) return;
    SetReadStatus(all);
    ShowReadEnd();
}
