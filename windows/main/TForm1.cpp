/*
 * Builds the main window and runs its start-up: the constructor creates menus, skins, widgets,
 * pages, the debug page and the plan list, then calls FormCreate, which reads "Setting.ini" and
 * opens the links only once per process, because App() holds a done-flag. After the first show a
 * zero-delay timer runs FormActivate once; it applies the language and the board and, when set,
 * demands a login. SetBoard and SetLangNEW are the two refresh paths that other windows call: the
 * first reloads sources and model-dependent controls, the second redoes every text and status
 * panel. Closing begins the program end, closes every window and quits the event loop.
 */
#include "windows/main/TForm1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFrame>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>

#include "core/AppState.h"
#include "core/Links.h"
#include "core/SettingsNotices.h"
#include "core/SourceTables.h"
#include "core/StartupSettings.h"
#include "matrix/ProtocolCatalogue.h"
#include "platform/IniFile.h"
#include "platform/ProgramEnd.h"
#include "platform/SettingsFile.h"
#include "ui/ComposedTexts.h"
#include "ui/LanguageFile.h"
#include "ui/QtTranslation.h"
#include "ui/WindowTexts.h"
#include "windows/Forms.h"
#include "windows/main/WallGrid.h"
#include "windows/texts/TextRoom.h"
#include "windows/texts/WindowTextApplier.h"

#include "windows/about/TForm12.h"
#include "windows/about/TForm5.h"
#include "windows/access/TForm13.h"
#include "windows/access/TForm16.h"
#include "windows/access/TForm29.h"
#include "windows/adjust/TForm18.h"
#include "windows/adjust/TForm20.h"
#include "windows/adjust/TForm33.h"
#include "windows/adjust/TForm6.h"
#include "windows/boards/TForm28.h"
#include "windows/boards/TForm39.h"
#include "windows/camera/TForm31.h"
#include "windows/matrix/TForm10.h"
#include "windows/matrix/TForm14.h"
#include "windows/matrix/TForm22.h"
#include "windows/matrix/TForm35.h"
#include "windows/remote/TForm38.h"
#include "windows/serial/TForm24.h"
#include "windows/serial/TForm27.h"
#include "windows/settings/TForm11.h"
#include "windows/settings/TForm9.h"
#include "windows/timer/TForm26.h"
#include "windows/wall/TForm21.h"
#include "windows/wall/TForm30.h"
#include "windows/wall/TForm4.h"

TForm1* Form1 = nullptr;

using core::App;

namespace {

// The maker's page opened by the logo picture.
const char* const kMakerPage = kCreditsWebAddress;

// Status panels: port, baud rate, port state, read state, free, clock; the
// free panel takes what the others leave of the window's width. The first
// four are at least this wide, and as wide as their longest texts.
const int kStatusWidths[6] = {100, 100, 120, 130, 300, 300};
// Index of the status panel that stretches; its entry in kStatusWidths is never applied as a fixed
// width, and FitStatusPanels touches only panels 0 to 3, so this panel and the clock panel keep
// their start-up sizing.
constexpr int kFreeStatusPanel = 4;

// A null window is skipped; raise() brings an already open window to the front instead of leaving
// it behind the main window.
template <typename W>
void ShowWindow(W* window) {
    if (!window) return;
    window->show();
    window->raise();
}

}  // namespace

// Menu position to BoardSel value, not the identity: position 4 gives 5, position 5 gives 6,
// position 6 gives 4, and positions 10 and 11 give 11 and 12. No position gives 10.
const std::array<uint8_t, 12> TForm1::kModelValues = {0, 1, 2, 3, 5, 6, 4, 7, 8, 9, 11, 12};

// The order matters: FormCreate sets the visibility and state of items made by BuildMenus and
// BuildWidgets, so it must come after them. AccessLevel 0 keeps the advanced items hidden until a
// login.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle("液晶幕墙系统软件");
    App().AccessLevel = 0;
    // Every matrix's input map starts with all entries 1.
    for (core::MatrixMap& map : App().MatrixInputMap) map.fill(1);
    BuildMenus();
    BuildSkinMenu();
    BuildWidgets();
    BuildPages();
    BuildDebugPage();
    ConnectPlanList();
    // The skin menu is filled by BuildSkinMenu but never shown; SetPifu still applies the stored
    // skin.
    N32->menuAction()->setVisible(false);
    core::SetSelectionSource(this);
    FormCreate();
    ui::SetInitialTexts(this, 1);
}

// Unregisters the selection source set in the constructor, so nothing asks a destroyed window for
// its selection.
TForm1::~TForm1() { core::SetSelectionSource(nullptr); }

core::ScreenRect TForm1::Selection() const { return StringGrid1->Selection(); }

// With a null slot the action is created unconnected and the caller wires it itself, as the model
// items do. The object name lets the action be found by name.
QAction* TForm1::AddItem(QMenu* menu, const char* name, const QString& caption, void (TForm1::*slot)()) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (slot) connect(a, &QAction::triggered, this, slot);
    return a;
}

void TForm1::BuildMenus() {
    QMenuBar* bar = menuBar();
    N1 = bar->addMenu(QString());
    N1->setObjectName("N1");
    N14 = AddItem(N1, "N14", {}, &TForm1::N14Click);
    N23 = N1->addMenu(QString());
    N23->setObjectName("N23");
    const char* const modelNames[12] = {"N50", "N57", "N60", "Dunra1", "N51", "N383", "N52", "N53", "N54", "N56", "N59", "N61"};
    const char* const modelCaptions[12] = {"Arvo", "Brisa", "Celto", "Dunra", "Elvik", "Fjarn",
                                           "Gorsk", "Hulme", "Iveta", "Jarlo", "Kesti", "Lomba"};
    // The lambda captures the menu position i, so ModelItemClick receives the position and maps it
    // through kModelValues itself.
    for (int i = 0; i < 12; ++i) {
        ModelItems[i] = AddItem(N23, modelNames[i], modelCaptions[i], nullptr);
        ModelItems[i]->setCheckable(true);
        connect(ModelItems[i], &QAction::triggered, this, [this, i] { ModelItemClick(i); });
    }
    // Position 4 (BoardSel 5) is ticked before the settings load; SetBoard later re-ticks the item
    // that matches the stored BoardSel.
    ModelItems[4]->setChecked(true);
    N22 = AddItem(N1, "N22", {}, &TForm1::N22Click);
    N30 = AddItem(N1, "N30", {}, nullptr);
    N31 = AddItem(N1, "N31", {}, nullptr);
    N6 = AddItem(N1, "N6", {}, &TForm1::N6Click);

    N25 = bar->addMenu(QString());
    N25->setObjectName("N25");
    N7 = AddItem(N25, "N7", {}, &TForm1::N7Click);
    N9 = AddItem(N25, "N9", {}, &TForm1::N9Click);
    N5 = AddItem(N25, "N5", {}, &TForm1::N5Click);
    N24 = AddItem(N25, "N24", {}, &TForm1::N24Click);
    N13 = N25->addSeparator();
    N13->setObjectName("N13");
    N10 = AddItem(N25, "N10", {}, &TForm1::N10Click);
    N32 = N25->addMenu(QString());
    N32->setObjectName("N32");
    N29 = N25->addSeparator();
    N29->setObjectName("N29");
    N8 = AddItem(N25, "N8", {}, &TForm1::N8Click);
    N65 = AddItem(N25, "N65", "地址设置", &TForm1::N65Click);

    N20 = bar->addMenu(QString());
    N20->setObjectName("N20");
    N21 = AddItem(N20, "N21", {}, &TForm1::N21Click);
    N26 = AddItem(N20, "N26", {}, &TForm1::N26Click);
    N19 = AddItem(N20, "N19", {}, &TForm1::N19Click);
    N62 = AddItem(N20, "N62", {}, &TForm1::N62Click);
    N63 = AddItem(N20, "N63", {}, &TForm1::N63Click);

    N3 = bar->addMenu(QString());
    N3->setObjectName("N3");
    N17 = AddItem(N3, "N17", "简体中文", &TForm1::N17Click);
    N64 = AddItem(N3, "N64", "繁體中文", &TForm1::N64Click);
    N18 = AddItem(N3, "N18", "English", &TForm1::N18Click);
    // SetLangNEW keeps exactly one of the three ticked for languages 0 to 2.
    for (QAction* a : {N17, N64, N18}) a->setCheckable(true);
    N17->setChecked(true);

    N4 = bar->addMenu(QString());
    N4->setObjectName("N4");
    u1 = AddItem(N4, "u1", {}, &TForm1::u1Click);
    N11 = AddItem(N4, "N11", {}, &TForm1::N11Click);

    // Hidden until an advanced-functions login shows them.
    for (QAction* a : {N22, N23->menuAction(), N9, N65, N13, N10, N29, N8, N21, N62, N19, N11}) a->setVisible(false);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    N16 = AddItem(PopupMenu1, "N16", {}, &TForm1::N16Click);
    N55 = AddItem(PopupMenu1, "N55", {}, nullptr);
    PanasonicLogin1 = AddItem(PopupMenu1, "PanasonicLogin1", "Panasonic Login", &TForm1::PanasonicLogin1Click);
    PanasonicLogout1 = AddItem(PopupMenu1, "PanasonicLogout1", "Panasonic Logout", &TForm1::PanasonicLogout1Click);

    suiPopupMenu1 = new QMenu(this);
    suiPopupMenu1->setObjectName("suiPopupMenu1");
    N28 = AddItem(suiPopupMenu1, "N28", {}, nullptr);
    N27 = AddItem(suiPopupMenu1, "N27", {}, nullptr);

    suiPopupMenu2 = new QMenu(this);
    suiPopupMenu2->setObjectName("suiPopupMenu2");
    N49 = AddItem(suiPopupMenu2, "N49", {}, nullptr);
}

void TForm1::BuildWidgets() {
    auto* central = new QWidget(this);
    central->setObjectName("suiForm1");
    setCentralWidget(central);

    StringGrid1 = new WallGrid(central);
    StringGrid1->move(8, 8);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid's request point is in viewport coordinates, so it is mapped through the viewport
    // before the popup opens.
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(p)); });

    ListBox1 = new QListWidget(central);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { suiPopupMenu1->popup(ListBox1->viewport()->mapToGlobal(p)); });

    // Both buttons start hidden and appear only for model 12 after a login
    // (SetBoardModelControls).
    btn2 = new QPushButton(central);
    btn2->setObjectName("btn2");
    btn2->hide();
    btn3 = new QPushButton(central);
    btn3->setObjectName("btn3");
    btn3->hide();

    PageControl1 = new QTabWidget(central);
    PageControl1->setObjectName("PageControl1");
    PageControl1->resize(680, 190);
    // Every tab shows whole: the page control is at least as wide as its tabs.
    PageControl1->setUsesScrollButtons(false);
    // Tab texts are never shortened with an ellipsis.
    PageControl1->setElideMode(Qt::ElideNone);
    PageControl1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PageControl1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { suiPopupMenu2->popup(PageControl1->mapToGlobal(p)); });
    const char* const tabNames[10] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4", "TabSheet5",
                                      "TabSheet6", "TabSheet7", "TabSheet8", "TabSheet9", "suiTabSheet1"};
    // Ten tabs, but only the first nine get a panel frame (Panel50..Panel58); suiTabSheet1 at
    // index 9 has none, which PageControl1Change respects.
    for (int i = 0; i < 10; ++i) {
        TabSheets[i] = new QWidget;
        TabSheets[i]->setObjectName(tabNames[i]);
        PageControl1->addTab(TabSheets[i], QString());
        if (i < 9) {
            Panels[i] = new QFrame(TabSheets[i]);
            Panels[i]->setObjectName(QString("Panel%1").arg(50 + i));
            Panels[i]->resize(676, 164);
        }
    }
    // Connected only after every panel exists: the first addTab emits currentChanged, and
    // PageControl1Change walks all nine panels.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);

    // Roaming page: sub-window position and size modes, matrix and roaming switches.
    QWidget* roam = Panels[7];
    suiComboBox2 = new QComboBox(roam);
    suiComboBox2->setObjectName("suiComboBox2");
    // Five items with empty texts, so the stored indices 0 to 4 are valid while the texts are
    // still empty.
    suiComboBox2->addItems(QStringList(5));
    suiComboBox2->setGeometry(80, 8, 90, 22);
    suiComboBox3 = new QComboBox(roam);
    suiComboBox3->setObjectName("suiComboBox3");
    // Ten items, 10% to 100%: index 0 is 10% and index 9 is 100%.
    for (int p = 10; p <= 100; p += 10) suiComboBox3->addItem(QString("%1%").arg(p));
    suiComboBox3->setGeometry(80, 36, 90, 22);
    suiCheckBox1 = new QCheckBox(roam);
    suiCheckBox1->setObjectName("suiCheckBox1");
    suiCheckBox1->setGeometry(190, 8, 100, 22);
    connect(suiCheckBox1, &QCheckBox::toggled, this, &TForm1::suiCheckBox1Click);
    suiCheckBox2 = new QCheckBox(roam);
    suiCheckBox2->setObjectName("suiCheckBox2");
    suiCheckBox2->setGeometry(190, 36, 100, 22);
    // suiCheckBox2Click does nothing, so the forced tick in FormCreate has no effect beyond the
    // box.
    connect(suiCheckBox2, &QCheckBox::toggled, this, &TForm1::suiCheckBox2Click);

    ConfigFileList = new QListWidget(central);
    ConfigFileList->setObjectName("ConfigFileList");
    ConfigFileList->hide();

    // The label has no click signal; eventFilter turns a mouse release on it into Image1Click.
    Image1 = new QLabel(central);
    Image1->setObjectName("Image1");
    Image1->resize(120, 40);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);

    for (int i = 0; i < 6; ++i) {
        StatusPanels[i] = new QLabel;
        // Panel texts come from the language and link data and are never read as rich text.
        StatusPanels[i]->setTextFormat(Qt::PlainText);
        StatusPanels[i]->setObjectName(QString("suiStatusBar1Panel%1").arg(i));
        if (i == kFreeStatusPanel) {
            // An ignored horizontal policy keeps long texts in the free panel from widening the
            // status bar; stretch 1 gives it the width the fixed panels leave.
            StatusPanels[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            statusBar()->addWidget(StatusPanels[i], 1);
        } else {
            StatusPanels[i]->setFixedWidth(kStatusWidths[i]);
            statusBar()->addWidget(StatusPanels[i]);
        }
    }
    statusBar()->setObjectName("suiStatusBar1");
    // The central widget's resize and layout requests drive FormCanResize and LayoutMainWindow
    // (eventFilter).
    central->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // A 100 ms tick that starts in the constructor, before FormCreate reads any settings.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
}

void TForm1::FormCreate() {
    core::AppState& s = App();
    // Only the first call in a process reads the settings and opens the links; the last two steps
    // run on every call.
    if (!s.FormCreateDone) {
        s.FormCreateDone = true;
        // Until the settings are read, the notice that they cannot be saved
        // is in both languages (also when an earlier run in this process set
        // its own wording).
        platform::IniFile::SetNoticeWording({});
        if (s.ExeDir.isEmpty()) s.ExeDir = QCoreApplication::applicationDirPath();
        s.SettingIniPath = s.ExeDir + "/Setting.ini";
        core::UseSettingsPortMap(s.SettingIniPath);
        // Filled by LoadStartupSettings and opened only after the settings file's scope has
        // closed.
        std::array<core::ComSettings, core::kLinkCount> links;
        {
            // The file stays open only for this block; it is destroyed before Qt's translation is
            // chosen and the links are opened.
            platform::SettingsFile ini(s.SettingIniPath);
            core::LoadStartupSettings(ini, s, links);
            // The window language is known now, unless the file could not be
            // read and the program runs on its defaults.
            if (!ini.ReadFailed()) core::UseWindowLanguageForFileNotices();
            SetPifu();
            N26->setVisible(matrix::CameraMenusVisible(s));
            N63->setVisible(matrix::CameraMenusVisible(s));
            PanasonicLogin1->setVisible(matrix::DisplayLoginVisible(s));
            PanasonicLogout1->setVisible(matrix::DisplayLoginVisible(s));

            // Roaming page: lists without their handlers, check boxes with them.
            // A stored index outside a list chooses its first item.
            for (QComboBox* list : {suiComboBox2, suiComboBox3}) {
                // Blocked so that restoring the index runs none of the list's handlers and writes
                // nothing back. For example, a stored 7 for suiComboBox2 (five items) falls back
                // to 0, and a stored 9 for suiComboBox3 selects 100%.
                const QSignalBlocker block(list);
                const int stored = ini.ReadInteger("Unit1", list->objectName(), 0);
                list->setCurrentIndex(stored >= 0 && stored < list->count() ? stored : 0);
            }
            // Unlike the lists this is not blocked, so a stored tick runs suiCheckBox1Click during
            // start-up.
            suiCheckBox1->setChecked(ini.ReadInteger("Unit1", "suiCheckBox1", 0) != 0);
            suiCheckBox2->setChecked(true);
            suiCheckBox2->setEnabled(false);

            // Remembered as the chosen size, which FitWindowSize grows from but never shrinks
            // below.
            chosenSize_ = QSize(856, 611);
            resize(chosenSize_);
            // Every tab except TabSheet9 (index 8) is hidden, so at start two tabs show: TabSheet9
            // and the start page.
            for (int i = 0; i < 10; ++i)
                if (i != 8) PageControl1->setTabVisible(i, false);
            const int startPage = s.Setting.bManYou ? 7 : 2;   // roaming, else picture-in-picture
            PageControl1->setTabVisible(startPage, true);
            PageControl1->setCurrentIndex(startPage);
            LayoutMainWindow();

            for (auto& colour : s.DlpColorValues) colour.fill(0);
            core::LoadPopWindows(ini, s);
        }
        // Qt's own texts (standard buttons of the link messages) in the stored language from the start.
        ui::UseQtTranslation(s.Setting.Language);
        core::OpenLinksAtStartup(links, s.Setting.Language, this);
    }
    // Runs on every call, including calls after the first.
    if (s.Setting.Began) core::ButtonIncDecAll(0x10, 1);
    // A minimised start still gets its showEvent, so FormActivate runs as usual.
    if (s.Setting.AutoPowerOn) setWindowState(windowState() | Qt::WindowMinimized);
}

void TForm1::FormActivate() {
    core::AppState& s = App();
    // Guarded by state in App(), so it runs once per process however often the window is activated
    // or shown.
    if (s.FormActivateDone) return;
    s.FormActivateDone = true;
    // Writes the stored language back to "Setting.ini" as well as applying its texts.
    SetLanguage(s.Setting.Language);
    SetBoard();
    if (s.Setting.bLogin && Form16) {
        // Without a successful login the program ends, however the window closed.
        Form16->exec();
        // close() goes through closeEvent, which ends the whole program.
        if (!s.UserLoginPassed) close();
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The first activation, also when the window starts minimised.
    if (!App().FormActivateDone) QTimer::singleShot(0, this, &TForm1::FormActivate);
}

void TForm1::LayoutWallGrid() { StringGrid1->SetWallSize(App().Setting.Row, App().Setting.Col); }

// Index -1 (no tabs) and index 9 (suiTabSheet1) leave every panel hidden.
void TForm1::PageControl1Change(int index) {
    for (QFrame* panel : Panels) panel->hide();
    if (index >= 0 && index < 9) Panels[index]->show();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The program ends with this window (platform/ProgramEnd): the end
    // begins here unless a stop signal began it. Every window goes at once,
    // then the close actions run, this window's first (windows/Forms.h);
    // from here saves only try the lock, and the one wait for another
    // program comes after the loop (RunProgram).
    platform::ProgramEnd::CloseBegins();
    CloseForms();
    QMainWindow::closeEvent(event);
    QCoreApplication::quit();
}

void TForm1::FormClose() {
    const core::AppState& s = App();
    platform::SettingsFile ini(s.SettingIniPath);
    // Only these two values are saved here; other settings are written when they change, as in
    // ChangeBoardSel and SetLanguage.
    ini.WriteInteger("WallPopList", "ListLeng", s.ListLeng, core::kListLengDefault, core::kListLengMin,
                     core::kListLengMax);
    ini.WriteBool("MatrixRoll", "OnOff", s.MatrixRollOnOff, core::kMatrixRollOnOffDefault);
}

void TForm1::SetStatusText(int panel, const QString& text) {
    // A panel outside 0 to 5 is ignored; StatusText then returns an empty string.
    if (panel >= 0 && panel < 6) StatusPanels[panel]->setText(text);
}

QString TForm1::StatusText(int panel) const {
    return panel >= 0 && panel < 6 ? StatusPanels[panel]->text() : QString();
}

void TForm1::SetWallLinkStatus(bool open, const QString& text) {
    SetStatusText(2, text);
    // Records the state that panel 2 now shows, which WallLinkStateTick compares with the link's
    // actual state.
    wallLinkShown_.Shown(open);
}

QString TForm1::WallLinkStateText(const ui::LanguageFile& texts, bool open) {
    return texts.Text(open ? ui::kStatusPortOpen : ui::kStatusPortFailed);
}

// Runs row by row, but SetCellText takes the column first; the source comes from the flat screen
// index of row, column and wall width.
void TForm1::RewriteCells() {
    const core::AppState& s = App();
    for (int r = 0; r < s.Setting.Row; ++r)
        for (int c = 0; c < s.Setting.Col; ++c)
            StringGrid1->SetCellText(c, r,
                                     core::WallCellText(s.BoardSel, r, c, s.ScreenSource[core::ScreenIndex(r, c, s.Setting.Col)]));
}

// Only stores and saves the value; callers run SetBoard afterwards to adapt the window.
void TForm1::ChangeBoardSel(uint8_t model) {
    core::AppState& s = App();
    s.BoardSel = model;
    platform::SettingsFile ini(s.SettingIniPath);
    ini.WriteInteger("System", "BoardSel", model);
}

void TForm1::ModelItemClick(int position) {
    // A position outside 0 to 11 is ignored. For example, position 10 becomes model 11.
    if (position < 0 || position >= 12) return;
    const uint8_t model = kModelValues[position];
    ChangeBoardSel(model);
    // Only model 9 changes AvOutputsPerScreen; other models leave its previous value.
    if (model == 9) App().AvOutputsPerScreen = 4;
    SetBoard();
}

void TForm1::SetBoard() {
    core::AppState& s = App();
    {
        // The settings file stays open while the sources are loaded, the cells rewritten and the
        // model controls adapted; the sources must load before RewriteCells uses them.
        platform::SettingsFile ini(s.SettingIniPath);
        for (int i = 0; i < 12; ++i) ModelItems[i]->setChecked(kModelValues[i] == s.BoardSel);
        core::LoadScreenSources(ini, s);
        RewriteCells();
        SetBoardModelControls();
    }
    SetPipMatrixInput();
    SetPipMatrix();
    LayoutMainWindow();
}

void TForm1::SetBoardModelControls() {
    core::AppState& s = App();

    // Model-dependent tabs and buttons change only after a login; at level 0 they keep their
    // current visibility. Tab 9 is shown for model 1, tab 4 for models 10 to 12, tab 5 for models
    // 10 and 11.
    if (s.AccessLevel != 0) {
        const int m = s.BoardSel;
        N62->setVisible(m == 1);
        PageControl1->setTabVisible(9, m == 1);
        PageControl1->setTabVisible(4, m == 10 || m == 11 || m == 12);
        PageControl1->setTabVisible(5, m == 10 || m == 11);
        btn2->setVisible(m == 12);
        btn3->setVisible(m == 12);
    }
    SetBoardPageRows();
    SetBoardReadBackBox();
    SetBoardSubWindowRows();
    ReadEnable(s.Setting.bReadEn != 0);
}

void TForm1::SetLanguage(int language) {
    core::AppState& s = App();
    s.SettingIniPath = s.ExeDir + "/Setting.ini";
    {
        platform::IniFile ini(s.SettingIniPath);
        s.Setting.Language = language;
        ini.WriteInteger("SETTING", "Language", language, core::kLanguageDefault);
        // Cleared so the matrix input lists are built again with the new language; Form14 and
        // Form22 are closed because they show those lists.
        s.InputListsBuilt = 0;
        if (Form14) Form14->close();
        if (Form22) Form22->close();
    }
    SetLangNEW(language);
}

void TForm1::SetLangNEW(int language) {
    core::AppState& s = App();
    const ui::LanguageFile texts(s.ExeDir, language);
    // A language outside 0 to 2 still loads its texts, but the menu ticks and the link's language
    // stay as they were.
    if (language >= 0 && language <= 2) {
        N17->setChecked(language == 0);
        N18->setChecked(language == 1);
        N64->setChecked(language == 2);
        core::YbCommDevice(1).SetLanguage(core::LinkLanguageFor(language));
    }
    ui::UseQtTranslation(language);
    s.Setting.Caption = texts.Caption();
    setWindowTitle(s.Setting.Caption);
    ui::ApplyWindowTexts(texts);

    {
        // Blocked so that rebuilding the plan list triggers no plan change. The items read prefix
        // plus 1 to kPlanCount, and a CurrentPlan beyond the list selects the first item.
        const QSignalBlocker block(ListBox1);
        ListBox1->clear();
        const QString prefix = texts.Text(ui::kPlanListWord);
        for (int n = 1; n <= core::kPlanCount; ++n) ListBox1->addItem(prefix + QString::number(n));
        ListBox1->setCurrentRow(s.CurrentPlan < core::kPlanCount ? s.CurrentPlan : 0);
    }

    platform::SerialLink& link = core::YbCommDevice(1);
    SetStatusText(0, texts.Text(ui::kStatusPort) + QString::number(link.PortNo()));
    const int baud = link.Baud();
    SetStatusText(1, texts.Text(ui::kStatusBaud) + core::BaudText(baud));
    const bool open = link.Active();
    SetWallLinkStatus(open, WallLinkStateText(texts, open));
    // Panel 3 is rewritten only while reading is enabled; otherwise it keeps its old text.
    if (s.Setting.bReadEn) SetStatusText(3, texts.Text(ui::kStatusReading));
    FitStatusPanels(ui::StatusPanelTexts(texts, language, link.PortNo()));
    LayoutMainWindow();
}

void TForm1::FitStatusPanels(const std::array<QStringList, 4>& texts) {
    for (int i = 0; i < int(texts.size()); ++i) {
        // Starts from the table width and never goes below it. For example, panel 0 at 100 with a
        // longest text measuring 130 becomes 130 wide.
        int width = kStatusWidths[i];
        for (const QString& text : texts[i]) width = std::max(width, LabelWidthFor(StatusPanels[i], text));
        StatusPanels[i]->setFixedWidth(width);
    }
}

// ---- Window openers

void TForm1::N6Click() { close(); }
void TForm1::N8Click() {
    // The settings window is reloaded before it opens, so it shows the stored values rather than
    // earlier edits.
    if (Form9) Form9->LoadFromSettings();
    ShowWindow(Form9);
}
void TForm1::N5Click() { ShowWindow(Form4); }
void TForm1::N7Click() { ShowWindow(Form27); }
void TForm1::N9Click() { ShowWindow(Form10); }
void TForm1::N10Click() { ShowWindow(Form11); }
void TForm1::N24Click() { ShowWindow(Form30); }
void TForm1::N65Click() {
    // BoardSel 3 has its own address window; every other model uses Form28. suiButton86 opens the
    // same choice.
    if (App().BoardSel == 3)
        ShowWindow(Form39);
    else
        ShowWindow(Form28);
}
void TForm1::N14Click() { ShowWindow(Form13); }
void TForm1::N22Click() { ShowWindow(Form26); }
void TForm1::N19Click() { ShowWindow(Form24); }
void TForm1::N21Click() { ShowWindow(Form38); }
void TForm1::N62Click() { ShowWindow(Form33); }
void TForm1::N63Click() { ShowWindow(Form35); }
void TForm1::N26Click() { ShowWindow(Form31); }
void TForm1::u1Click() { ShowWindow(Form5); }
void TForm1::N11Click() { ShowWindow(Form12); }
void TForm1::BitBtn53Click() { ShowWindow(Form6); }
void TForm1::BitBtn14Click() { ShowWindow(Form18); }
void TForm1::BitBtn15Click() { ShowWindow(Form20); }
void TForm1::BitBtn16Click() { ShowWindow(Form21); }
void TForm1::BitBtn76Click() { ShowWindow(Form29); }
void TForm1::suiButton86Click() { N65Click(); }
// Sends key 9 of the debug key pad (工厂菜单).
void TForm1::BitBtn71Click() { core::ButtonIncDec(0x21, 9); }
void TForm1::Image1Click() { QDesktopServices::openUrl(QUrl(kMakerPage)); }

// Default names of unnamed matrix inputs follow the language.
void TForm1::N17Click() {
    SetLanguage(0);
    SetPipMatrixInput();
}
void TForm1::N18Click() {
    SetLanguage(1);
    SetPipMatrixInput();
}
void TForm1::N64Click() {
    SetLanguage(2);
    SetPipMatrixInput();
}

// "使用漫游" is ticked at start and cannot be changed.
void TForm1::suiCheckBox2Click() {}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The event is not consumed; the label and the central widget still get their normal handling.
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) Image1Click();
    // Laid out for the new size on every change.
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        const QSize area = static_cast<QResizeEvent*>(event)->size();
        // FormCanResize takes the height first, then the width.
        FormCanResize(area.height(), area.width());
    }
    // A child's size hint changed (texts, tabs shown or hidden): laid out again.
    if (watched == centralWidget() && event->type() == QEvent::LayoutRequest) LayoutMainWindow();
    return QMainWindow::eventFilter(watched, event);
}
