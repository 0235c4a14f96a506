// The main window's pages: building them, their model rows, the sub-window
// rows and the read-back layout.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include "core/AppState.h"
#include "windows/main/LightEnginePage.h"
#include "windows/main/PicturePages.h"
#include "windows/main/SubWindowRows.h"
#include "windows/main/TForm1.h"
#include "windows/texts/TextRoom.h"

using core::App;

namespace {

constexpr int kOtherControlsTab = 9;
constexpr int kPipTab = 2;
constexpr int kRoamTab = 7;

}  // namespace

void TForm1::BuildPages() {
    PicturePagesPart = new PicturePages(*this);
    LightEnginePart = new LightEnginePage(*this);
    SubWindowPart = new SubWindowRows(*this);

    QWidget* central = centralWidget();
    Button1 = MakeButton(central, "Button1", {}, QRect(0, 0, 80, 26));
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    suiButton97 = MakeButton(central, "suiButton97", {}, QRect(0, 0, 80, 26));
    connect(suiButton97, &QPushButton::clicked, this, &TForm1::suiButton97Click);

    connect(N30, &QAction::triggered, this, &TForm1::N30Click);
    connect(N31, &QAction::triggered, this, &TForm1::N31Click);
    connect(N49, &QAction::triggered, this, &TForm1::N49Click);
    connect(N55, &QAction::triggered, this, &TForm1::N55Click);
    LayoutSidePanel();
}

void TForm1::FitPageTexts() {
    // The pages keep their size: the page control is laid out with the window.
    for (QWidget* page : TabSheets) GiveTextsRoom(page);
}

void TForm1::SetBoardPageRows() {
    const core::AppState& s = App();
    const bool model3 = s.BoardSel == 3;
    // Rows of 其他控制, the mirror group and 不规则拼接 are not for model 3.
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox4, Panel49, Panel59, Panel60, Panel61, Panel62, Panel64,
                                                      Panel65, BitBtn16})
        w->setVisible(!model3);
    Panel44->setEnabled(!model3);
    GroupBox2->setEnabled(!model3);
    if (model3) {
        PageControl1->setTabVisible(kOtherControlsTab, false);
        PageControl1->setTabVisible(kPipTab, false);
        PageControl1->setTabVisible(kRoamTab, false);
        RefillList(suiComboBox14, {"Normal", "180"});
        RefillList(suiComboBox9, {"Off", "On", "AUTO"});
    } else {
        Panel42->setEnabled(true);
        Panel43->setEnabled(true);
        RefillList(suiComboBox14, {"Normal", "90", "180", "270"});
        RefillList(suiComboBox9, {"Off", "On"});
        PageControl1->setTabVisible(kPipTab, s.Setting.bManYou == 0);
        PageControl1->setTabVisible(kRoamTab, s.Setting.bManYou != 0);
    }
}

void TForm1::SetBoardSubWindowRows() {
    const bool sizes = App().BoardSel == 11 || App().BoardSel == 12;
    for (QFrame* p : {Panel12, Panel13, Panel14}) p->setVisible(!sizes);
    Panel15->move(Panel15->x(), sizes ? 8 : 32);
    Panel16->move(Panel16->x(), sizes ? 8 : 32);
    Panel33->setVisible(sizes);
    Panel34->setVisible(sizes);
    BitBtn5->setVisible(!sizes);
    BitBtn6->setVisible(!sizes);
    if (sizes) {
        // Written only after the page has been read back completely.
        for (QPushButton* w : {suiButton72, suiButton76, suiButton98, suiButton102}) w->setEnabled(false);
    } else {
        suiButton72->setEnabled(true);
        suiButton76->setEnabled(true);
    }
}

void TForm1::ReadEnable(bool on) {
    for (const PageRow& row : ReadBackRows) ApplyReadBackLayout(row, on);
    Button1->setVisible(on);
    suiButton97->setVisible(on);
    N49->setVisible(on);
    N55->setVisible(on);
    // The read keys shown or hidden: the pages' texts get room for what shows.
    FitPageTexts();
    LayoutMainWindow();
}
