// The main window's preset plans: recall, save and the plan list.
#include "windows/main/TForm1.h"

#include <QLineEdit>

#include "core/AppState.h"
#include "core/Links.h"
#include "plans/PlanActions.h"
#include "windows/main/WallGrid.h"
#include "windows/plans/TForm8.h"
#include "windows/wall/TForm4.h"

#include <QComboBox>

using core::App;

namespace {

// The main window as the plan operations see it.
class MainWindowPlans : public plans::PlanWindow {
public:
    // Each handler below builds this adapter on the stack for one call and hands it to a plan
    // operation; it keeps only a pointer to the main window.
    explicit MainWindowPlans(TForm1* form) : form_(form) {}

    // The wall size comes from the wall settings window's two lists when that window exists (index
    // 3 means 4 rows or columns), otherwise from the stored settings; the selection is always the
    // grid's current one.
    plans::RecallWall Wall() const override {
        const core::AppState& s = App();
        plans::RecallWall wall;
        wall.rows = Form4 ? Form4->ComboBox1->currentIndex() + 1 : s.Setting.Row;
        wall.cols = Form4 ? Form4->ComboBox2->currentIndex() + 1 : s.Setting.Col;
        wall.selection = form_->Selection();
        return wall;
    }

    // Plan operations call this to rewrite the grid cells' source text, e.g. after a recall.
    void ShowSources() override { form_->RewriteCells(); }

private:
    TForm1* form_;
};

// The sender each plan operation is given for writing bytes on a numbered link; it returns what
// core::SendOnLink returns.
bool WriteLink(int link, const QByteArray& bytes) { return core::SendOnLink(link, bytes); }

}  // namespace

// Hooks the plan list's double click and the two plan menu items to their handlers.
void TForm1::ConnectPlanList() {
    connect(ListBox1, &QAbstractItemView::doubleClicked, this, &TForm1::suitempListBox1DblClick);
    connect(N28, &QAction::triggered, this, &TForm1::N28Click);
    connect(N27, &QAction::triggered, this, &TForm1::N27Click);
}

void TForm1::MatrixRecallyPlan() {
    MainWindowPlans window(this);
    plans::MatrixRecallyPlan(App(), window, WriteLink);
}

void TForm1::RemoteRecallScan(const QByteArray& package, const platform::SerialLink::PackageInfo& info) {
    MainWindowPlans window(this);
    plans::RemoteRecall(App(), window, remoteRecall_, package, info, WriteLink);
}

void TForm1::suitempListBox1DblClick() {
    MainWindowPlans window(this);
    // currentRow is -1 when no row is current, and it is passed on as it is.
    plans::RecallFromPlanList(App(), window, ListBox1->currentRow(), WriteLink);
}

void TForm1::N28Click() {
    MainWindowPlans window(this);
    plans::SavePlan(App(), window, ListBox1->currentRow(), WriteLink);
}

// Opens the plan window with the current row's text in its edit box; nothing happens when no row
// is current or that window does not exist.
void TForm1::N27Click() {
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item || !Form8) return;
    Form8->Edit1->setText(item->text());
    Form8->show();
    Form8->raise();
}
