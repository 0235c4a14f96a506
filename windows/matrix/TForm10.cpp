/*
 * Builds the matrix settings window: four tab pages, one per signal type, each with protocol, size
 * model (AV and VGA only), address, input count and delay lists, and below them a wiring grid that
 * shows the matrix output given to each wall screen. The constructor records each page's lists and
 * labels in pages_, so the helpers reach a page by its MatrixSignalType index. A protocol change
 * only refills lists and shows or hides rows. The confirm button copies every page into
 * App().Matrix and writes the configuration and output maps in one settings-file write. The grid's
 * type follows the tab through ComboBox6, and StoreCellOutput or StoreCellOutputs write an output
 * window's choice into the selected cell's map entry.
 */
#include "windows/matrix/TForm10.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include "core/StartupSettings.h"
#include "matrix/OutputWiring.h"
#include "matrix/ProtocolCatalogue.h"
#include "platform/SettingsFile.h"
#include "windows/main/TForm1.h"
#include "windows/matrix/TForm19.h"
#include "windows/matrix/TForm22.h"
#include "windows/matrix/TForm34.h"
#include "windows/rows/PageRows.h"
#include "windows/texts/WindowTextApplier.h"

// Global instance pointer declared extern in the header; it stays null until something assigns it.
TForm10* Form10 = nullptr;

using core::App;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixSignalType;
using core::MatrixVGA;
using core::MatrixYUV;

namespace {

// Pixel layout of one page column: the label's x offset, the list's x offset and width, and the
// row pitch. Each column is 280 pixels wide.
constexpr int kLabelX = 16, kListX = 96, kListW = 150, kRowH = 30;

// A label and its list on a page, at row `row` of column `column`.
QComboBox* LabelledList(QWidget* sheet, int column, int row, const char* labelName, const char* listName,
                        QLabel** label) {
    const int x = column * 280;
    // For example, column 1, row 2 gives x = 280 and y = 12 + 60 = 72, so the label sits at (296,
    // 75) and the list at (376, 72).
    const int y = 12 + row * kRowH;
    QLabel* l = MakeLabel(sheet, labelName, {}, QRect(x + kLabelX, y + 3, 76, 20));
    // The label out-parameter is optional; a null pointer skips it.
    if (label) *label = l;
    auto* list = MakeList(sheet, listName, QRect(x + kListX, y, kListW, 24));
    list->setMaxVisibleItems(20);
    return list;
}

// Refills a list from scratch and selects `index` through SetListIndex.
void Fill(QComboBox* list, const QStringList& items, int index) {
    // The blocker lasts until the function returns, so the clear, the add and the selection emit
    // no signals.
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(items);
    SetListIndex(list, index);
}

void Show(matrix::Visibility v, QComboBox* list, QLabel* label) {
    // Unchanged leaves both widgets as they are. A null list, as on the DVI and YPbPr pages where
    // no model list exists, is skipped, so its null label is never touched.
    if (v == matrix::Visibility::Unchanged || !list) return;
    list->setVisible(v == matrix::Visibility::Shown);
    label->setVisible(v == matrix::Visibility::Shown);
}

}  // namespace

TForm10::TForm10(QWidget* parent) : platform::Form("Form10", parent) {
    resize(600, 560);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(8, 8, 584, 190);
    // Each sheet is appended as a tab in the order AV, VGA, DVI, YPbPr. The tab index is later
    // copied into ComboBox6 and read by ShownType as a MatrixSignalType, so this order has to
    // match the enum.
    auto sheet = [this](const char* name) {
        auto* w = new QWidget;
        w->setObjectName(name);
        PageControl1->addTab(w, QString());
        return w;
    };
    TabSheet1 = sheet("TabSheet1");
    TabSheet2 = sheet("TabSheet2");
    TabSheet3 = sheet("TabSheet3");
    TabSheet4 = sheet("TabSheet4");

    // All four input-name buttons share this rectangle, in the second column below two rows of
    // lists (296 = 280 + 16).
    const QRect namesButton(296, 104, 150, 28);

    ComboBox1 = LabelledList(TabSheet1, 0, 0, "Label1", "ComboBox1", &Label1);
    ComboBox2 = LabelledList(TabSheet1, 0, 1, "Label2", "ComboBox2", &Label2);
    ComboBox3 = LabelledList(TabSheet1, 0, 2, "Label3", "ComboBox3", &Label3);
    ComboBox4 = LabelledList(TabSheet1, 1, 0, "Label4", "ComboBox4", &Label4);
    ComboBox10 = LabelledList(TabSheet1, 1, 1, "Label12", "ComboBox10", &Label12);
    BitBtn3 = MakeButton(TabSheet1, "BitBtn3", {}, namesButton);
    suiButton2 = MakeButton(TabSheet1, "suiButton2", "矩阵参数设置", QRect(96, 104, 150, 28));
    suiButton2->hide();

    ComboBox7 = LabelledList(TabSheet2, 0, 0, "Label8", "ComboBox7", &Label8);
    ComboBox8 = LabelledList(TabSheet2, 0, 1, "Label9", "ComboBox8", &Label9);
    ComboBox9 = LabelledList(TabSheet2, 0, 2, "Label10", "ComboBox9", &Label10);
    ComboBox5 = LabelledList(TabSheet2, 1, 0, "Label6", "ComboBox5", &Label6);
    ComboBox11 = LabelledList(TabSheet2, 1, 1, "Label13", "ComboBox11", &Label13);
    BitBtn4 = MakeButton(TabSheet2, "BitBtn4", {}, namesButton);

    ComboBox12 = LabelledList(TabSheet3, 0, 0, "Label5", "ComboBox12", &Label5);
    ComboBox14 = LabelledList(TabSheet3, 0, 1, "Label15", "ComboBox14", &Label15);
    ComboBox15 = LabelledList(TabSheet3, 1, 0, "Label16", "ComboBox15", &Label16);
    ComboBox16 = LabelledList(TabSheet3, 1, 1, "Label17", "ComboBox16", &Label17);
    BitBtn5 = MakeButton(TabSheet3, "BitBtn5", {}, namesButton);

    suiComboBox1 = LabelledList(TabSheet4, 0, 0, "Label14", "suiComboBox1", &Label14);
    suiComboBox2 = LabelledList(TabSheet4, 0, 1, "Label18", "suiComboBox2", &Label18);
    suiComboBox3 = LabelledList(TabSheet4, 1, 0, "Label19", "suiComboBox3", &Label19);
    suiComboBox4 = LabelledList(TabSheet4, 1, 1, "Label20", "suiComboBox4", &Label20);
    suiButton1 = MakeButton(TabSheet4, "suiButton1", {}, namesButton);

    // Entries follow Page's field order: protocol, model, address, inputs, delay, then the model,
    // address and inputs labels. This table, not the on-screen position, decides each list's role.
    // For AV, ComboBox3 is the address list and ComboBox10 is the delay list.
    pages_[MatrixAV] = {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox10, Label2, Label3, Label4};
    pages_[MatrixVGA] = {ComboBox7, ComboBox8, ComboBox9, ComboBox5, ComboBox11, Label9, Label10, Label6};
    // DVI and YPbPr have no size model, so their model list and model label are null, which Show
    // and the confirm handler check for.
    pages_[MatrixDVI] = {ComboBox12, nullptr, ComboBox14, ComboBox15, ComboBox16, nullptr, Label15, Label16};
    pages_[MatrixYUV] = {suiComboBox1, nullptr, suiComboBox2, suiComboBox3, suiComboBox4, nullptr, Label18, Label19};

    GroupBox4 = MakeGroupBox(this, "GroupBox4", {}, QRect(8, 206, 584, 300));
    Label11 = MakeLabel(GroupBox4, "Label11", {}, QRect(12, 24, 150, 20));
    ComboBox6 = new QComboBox(GroupBox4);
    ComboBox6->setObjectName("ComboBox6");
    ComboBox6->addItems({"AV", "VGA", "DVI", "YPbPr"});
    ComboBox6->setGeometry(170, 22, 90, 24);
    ComboBox6->setEnabled(false);
    BitBtn2 = MakeButton(GroupBox4, "BitBtn2", {}, QRect(440, 20, 130, 28));
    Label7 = MakeLabel(GroupBox4, "Label7", {}, QRect(12, 54, 150, 20));
    StringGrid1 = new QTableWidget(GroupBox4);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setGeometry(12, 76, 560, 212);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    BitBtn1 = MakeButton(this, "BitBtn1", {}, QRect(96, 518, 120, 30));
    Button2 = MakeButton(this, "Button2", {}, QRect(240, 518, 120, 30));
    Button3 = MakeButton(this, "Button3", {}, QRect(384, 518, 120, 30));

    // The lists start on the loaded configuration; a stored value a list
    // cannot show selects nothing.
    for (int t = 0; t < core::kMatrixTypes; ++t) {
        const auto type = MatrixSignalType(t);
        const core::MatrixConfig& m = App().Matrix[t];
        const Page& p = pages_[t];
        // The protocol list selects Company, the model list selects Type, and the address list
        // selects ID, all in the numeric form.
        Fill(p.protocol, matrix::ProtocolNames(type), m.Company);
        if (p.model) Fill(p.model, matrix::SizeModelList(type), m.Type);
        Fill(p.address, matrix::AddressList(false), m.ID);
        // The input-count list is 0-based while InputMax counts inputs, so InputMax 16 selects
        // entry 15.
        Fill(p.inputs, matrix::InputCountList(), m.InputMax - 1);
        Fill(p.delay, matrix::DelayList(type), matrix::InitialDelayEntry(type, m.DelayTime));
        // Qt shows the placeholder whenever the delay list has no current entry, for example when
        // the stored delay matches no entry.
        p.delay->setPlaceholderText("100 ms");
    }

    // Only `activated`, which Qt emits for user choices, reaches the handlers, so refills done by
    // code never run them again.
    connect(ComboBox1, &QComboBox::activated, this, &TForm10::suitempComboBox1Change);
    connect(ComboBox7, &QComboBox::activated, this, &TForm10::suitempComboBox7Change);
    connect(ComboBox12, &QComboBox::activated, this, &TForm10::suitempComboBox12Change);
    connect(suiComboBox1, &QComboBox::activated, this, &TForm10::suiComboBox1Change);
    connect(ComboBox6, &QComboBox::activated, this, &TForm10::suitempComboBox6Change);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm10::suitempPageControl1Change);
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, &TForm10::suitempStringGrid1DblClick);
    connect(Button2, &QPushButton::clicked, this, &TForm10::suitempButton2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm10::suitempButton3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm10::suitempBitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm10::suitempBitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm10::suitempBitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm10::suitempBitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm10::suitempBitBtn5Click);
    connect(suiButton1, &QPushButton::clicked, this, &TForm10::suiButton1Click);
    // Applies the texts for form 10 once every widget exists and is connected.
    ui::SetInitialTexts(this, 10);
}

void TForm10::showEvent(QShowEvent* event) {
    // Runs FormShow on every show event, so the grid, address lists and row visibility are rebuilt
    // each time the window appears.
    platform::Form::showEvent(event);
    FormShow();
}

// True only when BoardSel is 9. It switches the grid to per-screen cell text and sends
// double-clicks on AV or DVI to Form34.
bool TForm10::Model9() const { return App().BoardSel == 9; }

MatrixSignalType TForm10::ShownType() const {
    const int i = ComboBox6->currentIndex();
    // Falls back to AV when ComboBox6 selects nothing (-1) or an index past the types.
    return i >= 0 && i < core::kMatrixTypes ? MatrixSignalType(i) : MatrixAV;
}

void TForm10::FormShow() {
    // The grid is sized first so that FillGrid walks the final row and column counts.
    LayoutGrid();
    {
        const QSignalBlocker block(ComboBox6);
        // Blocked so that moving ComboBox6 to the tab's type emits no change signal.
        ComboBox6->setCurrentIndex(PageControl1->currentIndex());
    }
    FillGrid(true);
    // Address lists and visible controls follow the stored protocols; the
    // stored address stays selected, also in the letter list.
    for (MatrixSignalType t : {MatrixAV, MatrixVGA, MatrixDVI}) {
        const core::MatrixConfig& m = App().Matrix[t];
        // Each numeric page gets the letter list when its stored protocol uses letters, with the
        // stored ID still selected.
        SetAddressList(t, matrix::UsesLetterAddresses(t, m.Company), m.ID);
    }
    // Row visibility is applied last, with the ShowTime rule, from every type's stored protocol.
    for (int t = 0; t < core::kMatrixTypes; ++t)
        ApplyVisibility(MatrixSignalType(t), App().Matrix[t].Company, matrix::RuleMoment::ShowTime);
}

void TForm10::ApplyVisibility(MatrixSignalType type, int company, matrix::RuleMoment moment) {
    // Only the model, address and input rows can be hidden; the protocol and delay rows always
    // stay.
    const matrix::PageVisibility v = matrix::PageControlVisibility(type, company, moment);
    const Page& p = pages_[type];
    Show(v.model, p.model, p.modelLabel);
    Show(v.address, p.address, p.addressLabel);
    Show(v.inputs, p.inputs, p.inputsLabel);
}

void TForm10::SetAddressList(MatrixSignalType type, bool letters, int index) {
    Fill(pages_[type].address, matrix::AddressList(letters), index);
}

// A protocol change adapts its page; nothing is stored until the confirm.
void TForm10::suitempComboBox1Change() {
    // When the new AV protocol uses letters, only the AV address list switches to letters,
    // starting at its first entry. Otherwise all three numeric pages (AV, VGA, DVI) are refilled
    // with their stored IDs, which also drops any unsaved address choice on the VGA and DVI pages.
    const int company = ComboBox1->currentIndex();
    ApplyVisibility(MatrixAV, company, matrix::RuleMoment::Change);
    if (matrix::UsesLetterAddresses(MatrixAV, company)) {
        SetAddressList(MatrixAV, true, 0);
        return;
    }
    for (MatrixSignalType t : {MatrixAV, MatrixVGA, MatrixDVI}) SetAddressList(t, false, App().Matrix[t].ID);
}

void TForm10::suitempComboBox7Change() {
    const int company = ComboBox7->currentIndex();
    ApplyVisibility(MatrixVGA, company, matrix::RuleMoment::Change);
    const bool letters = matrix::UsesLetterAddresses(MatrixVGA, company);
    // Unlike the AV handler, this touches only its own page: a letter list starts at entry 0 and a
    // numeric list returns to the stored ID.
    SetAddressList(MatrixVGA, letters, letters ? 0 : App().Matrix[MatrixVGA].ID);
}

void TForm10::suitempComboBox12Change() {
    const int company = ComboBox12->currentIndex();
    ApplyVisibility(MatrixDVI, company, matrix::RuleMoment::Change);
    const bool letters = matrix::UsesLetterAddresses(MatrixDVI, company);
    SetAddressList(MatrixDVI, letters, letters ? 0 : App().Matrix[MatrixDVI].ID);
}

void TForm10::suiComboBox1Change() {
    // The YPbPr page only changes row visibility; its address list is never swapped.
    ApplyVisibility(MatrixYUV, suiComboBox1->currentIndex(), matrix::RuleMoment::Change);
}

void TForm10::suitempButton2Click() {
    core::AppState& s = App();
    for (int t = 0; t < core::kMatrixTypes; ++t) {
        const Page& p = pages_[t];
        // Each page's indices go into a PageChoice, with -1 as the model where the page has none.
        // ConfirmedConfig derives the new config from the old one and that choice.
        const matrix::PageChoice choice{p.protocol->currentIndex(), p.model ? p.model->currentIndex() : -1,
                                        p.address->currentIndex(), p.inputs->currentIndex(),
                                        p.delay->currentIndex()};
        s.Matrix[t] = matrix::ConfirmedConfig(MatrixSignalType(t), s.Matrix[t], choice);
    }
    if (Form1) {
        // Menu visibility in the main window is worked out from the configuration just confirmed.
        const bool camera = matrix::CameraMenusVisible(s), login = matrix::DisplayLoginVisible(s);
        Form1->PanasonicLogin1->setVisible(login);
        Form1->PanasonicLogout1->setVisible(login);
        Form1->N26->setVisible(camera);
        Form1->N63->setVisible(camera);
    }
    {
        // One operation: the configuration and every output key in one write.
        platform::SettingsFile ini(s.SettingIniPath);
        matrix::WriteMatrixConfig(ini, s.Matrix);
        // Output maps are written for the clamped wall size and the model-9 flag.
        matrix::WriteOutputMaps(ini, s.MatrixOutputMap, s.Setting.Row, s.Setting.Col, Model9());
    }
    if (Form1) {
        Form1->SetPipMatrixInput();
        Form1->SetPipMatrix();
    }
    // A zero makes TForm14::Prepare call Form1->SetMatrixControl again, so the input lists follow
    // the new configuration.
    s.InputListsBuilt = 0;
}

void TForm10::suitempButton3Click() { close(); }

// ---- Wiring

void TForm10::LayoutGrid() {
    // The grid gets the clamped wall size, the same size WallScreens uses.
    const int rows = core::ClampWallSize(App().Setting.Row), cols = core::ClampWallSize(App().Setting.Col);
    StringGrid1->setRowCount(rows);
    StringGrid1->setColumnCount(cols);
    // One pixel per grid line (rows + 1 lines) is subtracted before dividing. For example, height
    // 212 with 4 rows gives (212 - 5) / 4 = 51. The floor of 1 matches the minimum section size
    // set in the constructor.
    StringGrid1->verticalHeader()->setDefaultSectionSize(std::max(1, (StringGrid1->height() - rows - 1) / rows));
    StringGrid1->horizontalHeader()->setDefaultSectionSize(std::max(1, (StringGrid1->width() - cols - 1) / cols));
}

void TForm10::FillGrid(bool perScreen) {
    const MatrixSignalType type = ShownType();
    const core::MatrixMap& map = App().MatrixOutputMap[type];
    // Per-screen text is used only for model 9 when asked for. Otherwise cell n shows map entry n.
    const bool model9 = perScreen && Model9();
    const int cols = StringGrid1->columnCount();
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c < cols; ++c) {
            // ScreenIndex gives the same row-major number that the store methods turn back into a
            // cell with k / cols and k % cols.
            const QString text = matrix::WiringCellText(map, type, core::ScreenIndex(r, c, cols), model9);
            // Existing items are reused, and items are created only for cells that have none yet,
            // for example after the wall grows.
            if (QTableWidgetItem* item = StringGrid1->item(r, c))
                item->setText(text);
            else
                StringGrid1->setItem(r, c, new QTableWidgetItem(text));
        }
}

int TForm10::SelectedScreen() const {
    // Takes the smallest top row and the smallest left column over all ranges, even across
    // different ranges. Ranges at (2,3) and (1,5) give screen (1,3).
    const QList<QTableWidgetSelectionRange> ranges = StringGrid1->selectedRanges();
    if (ranges.isEmpty()) return -1;
    int top = ranges.first().topRow(), left = ranges.first().leftColumn();
    for (const QTableWidgetSelectionRange& r : ranges) {
        top = std::min(top, r.topRow());
        left = std::min(left, r.leftColumn());
    }
    return core::ScreenIndex(top, left, StringGrid1->columnCount());
}

void TForm10::StoreCellOutput(int output) {
    const int k = SelectedScreen();
    // Nothing selected (-1), or a screen past kMaxScreens, stores nothing.
    if (k < 0 || k >= core::kMaxScreens) return;
    App().MatrixOutputMap[ShownType()][k] = output;
    const int cols = StringGrid1->columnCount();
    // Only the cell's text changes; a cell with no item keeps showing nothing.
    if (QTableWidgetItem* item = StringGrid1->item(k / cols, k % cols)) item->setText(QString::number(output));
}

void TForm10::StoreCellOutputs(const std::vector<int>& outputs) {
    const int k = SelectedScreen();
    const MatrixSignalType type = ShownType();
    // The map and the cell change only when SetScreenOutputs reports success.
    if (!matrix::SetScreenOutputs(App().MatrixOutputMap[type], type, k, true, outputs)) return;
    const int cols = StringGrid1->columnCount();
    // The cell is rebuilt with the per-screen text, so all of the screen's entries appear
    // together.
    if (QTableWidgetItem* item = StringGrid1->item(k / cols, k % cols))
        item->setText(matrix::WiringCellText(App().MatrixOutputMap[type], type, k, true));
}

void TForm10::suitempStringGrid1DblClick(int row, int column) {
    // Only the clicked cell is the selection the output windows store into.
    StringGrid1->clearSelection();
    StringGrid1->setCurrentCell(row, column);
    const MatrixSignalType type = ShownType();
    // With model 9, AV and DVI cells open Form34 and every other case opens Form19. A window that
    // does not exist yet is skipped silently.
    if (Model9() && (type == MatrixAV || type == MatrixDVI)) {
        if (Form34) {
            Form34->show();
            Form34->raise();
        }
    } else if (Form19) {
        Form19->show();
        Form19->raise();
    }
}

// Refills with entry n in cell n, not the per-screen text.
void TForm10::suitempComboBox6Change() { FillGrid(false); }

int TForm10::WallScreens() {
    // For example, 3 rows and 4 columns give 12 screens, which is exactly the number of cells
    // LayoutGrid makes.
    return core::ClampWallSize(App().Setting.Row) * core::ClampWallSize(App().Setting.Col);
}

void TForm10::suitempBitBtn1Click() {
    // Only the shown type's map changes; the grid is refilled at once from it.
    matrix::WireOneToOne(App().MatrixOutputMap[ShownType()], WallScreens());
    FillGrid(false);
}

void TForm10::suitempBitBtn2Click() {
    matrix::ClearWiring(App().MatrixOutputMap[ShownType()], WallScreens());
    FillGrid(false);
}

void TForm10::suitempPageControl1Change() {
    {
        const QSignalBlocker block(ComboBox6);
        ComboBox6->setCurrentIndex(PageControl1->currentIndex());
    }
    // Per-screen text is used here, as in FormShow, unlike the button and ComboBox6 refills.
    FillGrid(true);
}

// ---- Input names

void TForm10::suitempBitBtn3Click() {
    // Each input-name button opens Form22 for its page's type, and does nothing while Form22 is
    // null.
    if (Form22) Form22->OpenFor(MatrixAV);
}
void TForm10::suitempBitBtn4Click() {
    if (Form22) Form22->OpenFor(MatrixVGA);
}
void TForm10::suitempBitBtn5Click() {
    if (Form22) Form22->OpenFor(MatrixDVI);
}
void TForm10::suiButton1Click() {
    if (Form22) Form22->OpenFor(MatrixYUV);
}
