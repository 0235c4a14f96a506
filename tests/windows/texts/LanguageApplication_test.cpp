/*
 * Checks how language files reach the texts of every window. The cases are the built-in texts with
 * no file, a generated file naming each key so every table row can be traced to its control,
 * fixture files in UTF-8 and GB18030, and the composed lists whose items are built from a key plus
 * a number. The LanguageApplication fixture keeps one TestFolder and starts a ProgramRun on
 * demand. A test writes a language file into the folder, starts and normally activates the run,
 * then calls Form1->SetLanguage or a language menu item, and reads texts back through
 * RowShownText, Control or the widgets themselves. Tests also check that applying texts keeps list
 * selections, does not change which date and day pickers are visible, and sends nothing to the
 * wall end.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/AppState.h"
#include "core/Links.h"
#include "platform/IniFile.h"
#include "platform/SerialLink.h"
#include "tests/support/Hex.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "tests/ui/LanguageFixture.h"
#include "tests/windows/texts/TextTableCheck.h"
#include "ui/LanguageFile.h"
#include "ui/WindowTexts.h"
#include "windows/adjust/TForm33.h"
#include "windows/boards/TForm39.h"
#include "windows/main/TForm1.h"
#include "windows/matrix/TForm19.h"
#include "windows/serial/TForm27.h"
#include "windows/settings/TForm9.h"
#include "windows/texts/ComposedTextHooks.h"
#include "windows/timer/TForm26.h"
#include "windows/wall/TForm21.h"
#include "windows/wall/TForm4.h"

namespace {

using testsupport::ProgramRun;
using testsupport::RowShownText;
using testsupport::TestFolder;
using testsupport::TextRowProblems;
using testsupport::WriteLanguageFile;
using ui::TextRow;

QString Key(const TestFolder& folder, const char* section, const char* key) {
    platform::IniFile ini(folder.SettingIniPath());
    return ini.ReadString(section, key, "<none>");
}

// The fan list's texts come from SetBoard, after the language.
bool FilledBySetBoard(int window, const TextRow& row) {
    // Only the main window's suiComboBox9 row is skipped this way.
    return window == 1 && QString(row.object) == "suiComboBox9";
}

// A language file that names every key of every table "<section>:<key>".
QString EveryKey(const QString& section) {
    QString text = "[" + section + "]\n";
    // A set, because a key used by several rows must appear once in the file; it also sorts the
    // keys.
    std::set<QString> keys;
    for (const ui::WindowTextTable& t : ui::WindowTextTables())
        for (const TextRow& row : t.rows)
            if (*row.key) keys.insert(row.key);
    // Each value names its own origin, e.g. key 10001 under ENGLISH becomes "10001=ENGLISH:10001",
    // so a shown text proves which key reached the control.
    for (const QString& k : keys) text += k + "=" + section + ":" + k + "\n";
    return text;
}

// The text of a main window control by its object name.
QString Control(const char* object) {
    // The main window's text table is searched first, since it covers the controls that
    // RowShownText can read.
    for (const TextRow& row : ui::WindowTextTableOf(1)->rows)
        if (QString(row.object) == object) return RowShownText(1, row);
    // Menus and actions without a table row are found by object name; a menu gives its title, an
    // action its text.
    for (QObject* o : Form1->findChildren<QObject*>(object)) {
        if (auto* menu = qobject_cast<QMenu*>(o)) return menu->title();
        if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    }
    return "<none>";
}

class LanguageApplication : public ::testing::Test {
protected:
    // Start(false) only makes the run, so a test can call run->Start() and run->Activate() itself
    // and look between the two.
    void Start(bool activate = true) {
        run = std::make_unique<ProgramRun>(folder);
        if (activate) run->Activate();
    }
    QComboBox* MainList(const char* name) { return Form1->findChild<QComboBox*>(name); }

    // The folder outlives each run, so run.reset() followed by Start() restarts on the same files.
    TestFolder folder;
    std::unique_ptr<ProgramRun> run;
};

TEST_F(LanguageApplication, WithoutAFileEveryControlShowsItsBuiltInText) {
    Start();
    EXPECT_EQ(Form1->windowTitle(), "Tessaline");
    int checked = 0;
    for (const ui::WindowTextTable& t : ui::WindowTextTables())
        for (const TextRow& row : t.rows) {
            const QString shown = RowShownText(t.window, row);
            // Rows whose control shows nothing are skipped, and so is the fan list, which SetBoard
            // fills.
            if (shown == "<none>" || FilledBySetBoard(t.window, row)) continue;
            ++checked;
            // Built-in texts go through LanguageFile::BuiltIn before the comparison.
            EXPECT_EQ(shown, ui::LanguageFile::BuiltIn(QString::fromUtf8(row.builtIn)))
                << "Form" << t.window << " " << row.key << " " << row.object;
        }
    // The floor keeps the loop from passing while checking only a few rows.
    EXPECT_GT(checked, 380);
}

TEST_F(LanguageApplication, TheMainWindowsTextsThatDifferFromItsInitialTexts) {
    Start(false);
    run->Start();
    // Before activation N32 still shows the window's own text.
    EXPECT_EQ(Control("N32"), "背景选择");
    const struct {
        const char* object;
        const char* text;
    } cases[] = {
        {"N32", "背景设置"},        {"TabSheet3", "画 中 画"},     {"TabSheet4", "  系    统"},
        {"TabSheet8", "  漫    游"}, {"BitBtn16", "任意拼接"},    {"Label64", "显示方向"},
        {"Label76", "半  屏"},       {"Label79", "TI_MODE"},      {"Label82", "除  白"},
        {"GroupBox4", "镜  像"},     {"suiButton124", "读"},      {"suiButton133", "读"},
        {"suiButton123", "写"},      {"suiButton132", "写"},
    };
    run->Activate();
    for (const auto& c : cases) EXPECT_EQ(Control(c.object), c.text) << c.object;
    // The fan list as SetBoard leaves it, on a model other than 3.
    EXPECT_EQ(Form1->suiComboBox9->count(), 2);
    EXPECT_EQ(Form1->ListBox1->count(), 16);
}

TEST_F(LanguageApplication, WindowsWithoutTextsKeepTheirs) {
    Start(false);
    auto snapshot = [] {
        QStringList texts;
        // Windows 17, 34, 36 and 37 have no text tables; a window number without a window is
        // skipped.
        for (int n : {17, 34, 36, 37}) {
            QWidget* w = ui::TextWindow(n);
            if (!w) continue;
            texts << w->windowTitle();
            for (QObject* o : w->findChildren<QObject*>()) {
                if (auto* b = qobject_cast<QAbstractButton*>(o)) texts << b->text();
                if (auto* l = qobject_cast<QLabel*>(o)) texts << l->text();
                if (auto* g = qobject_cast<QGroupBox*>(o)) texts << g->title();
                if (auto* c = qobject_cast<QComboBox*>(o))
                    for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
            }
        }
        return texts;
    };
    run->Start();
    const QStringList before = snapshot();
    // The every-key file is written after the start, so only the activation and the switch below
    // can bring its texts.
    WriteLanguageFile(folder.Path(), EveryKey("ENGLISH"));
    run->Activate();
    Form1->SetLanguage(1);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(LanguageApplication, EveryKeyOfAFileReachesItsControls) {
    for (const auto& [language, section] : {std::pair{1, "ENGLISH"}, std::pair{2, "TAIWAN"}, std::pair{0, "CHINESE"}}) {
        WriteLanguageFile(folder.Path(), EveryKey(section));
        Start();
        Form1->SetLanguage(language);
        int checked = 0;
        for (const ui::WindowTextTable& t : ui::WindowTextTables())
            for (const TextRow& row : t.rows) {
                const QString shown = RowShownText(t.window, row);
                if (shown == "<none>") continue;
                ++checked;
                const QString expected =
                    *row.key ? QString(section) + ":" + row.key : QString::fromUtf8(row.builtIn);
                EXPECT_EQ(shown, expected) << section << " Form" << t.window << " " << row.key << " " << row.object;
            }
        EXPECT_GT(checked, 380);
        // The three language menu items are checked for languages 0, 1 and 2 respectively.
        EXPECT_EQ(Form1->N17->isChecked(), language == 0);
        EXPECT_EQ(Form1->N18->isChecked(), language == 1);
        EXPECT_EQ(Form1->N64->isChecked(), language == 2);
        // The run is stopped so the next language starts from a fresh program on the rewritten
        // file.
        run.reset();
    }
}

TEST_F(LanguageApplication, ValuesOfAnEnglishFixture) {
    const QString text =
        "[english]\n"
        "10001=System\n"
        "10062=\"  System  \"\n"
        "10054=\n"
        "40003=Columns\n"
        "40004=Rows\n"
        "10203=R\n"
        "10204=W\n"
        "10131=<img src=x.png>\n"
        "270001=Serial\n"
        "350001=Polling\n"
        "[Setting]\n"
        "Caption=Wall\n";
    // The same fixture is written once in UTF-8 and once in GB18030 and must read back the same.
    for (bool gb18030 : {false, true}) {
        WriteLanguageFile(folder.Path(), text, gb18030);
        Start();
        Form1->SetLanguage(1);
        EXPECT_EQ(Form1->windowTitle(), "Wall");
        EXPECT_EQ(Control("N1"), "System");
        // The quotes in the file are dropped while the spaces inside them stay.
        EXPECT_EQ(Control("TabSheet4"), "  System  ");
        // An empty value shows as an empty text, not as the built-in one.
        EXPECT_EQ(Control("BitBtn8"), "");
        EXPECT_EQ(Control("BitBtn9"), "图像冻结");   // missing: the built-in text
        EXPECT_EQ(Control("Label25"), "亮  度");
        EXPECT_EQ(Control("N63"), "Polling");
        // Shown as typed.
        auto* grey = Form1->findChild<QLabel*>("lbl1");
        // Plain text format, so markup in a file value is never rendered.
        EXPECT_EQ(grey->textFormat(), Qt::PlainText);
        EXPECT_EQ(grey->text(), "<img src=x.png>");
        // Each label stays beside its own list.
        EXPECT_EQ(Form4->findChild<QLabel*>("Label1")->text(), "Columns");
        EXPECT_EQ(Form4->findChild<QLabel*>("Label2")->text(), "Rows");
        EXPECT_EQ(Form4->findChild<QLabel*>("Label2")->geometry().y(), Form4->ComboBox1->geometry().y());
        EXPECT_EQ(Form4->findChild<QLabel*>("Label1")->geometry().y(), Form4->ComboBox2->geometry().y());
        // One key, every control that uses it.
        for (const ui::WindowTextTable& t : ui::WindowTextTables())
            for (const TextRow& row : t.rows) {
                const QString key = row.key;
                if (key != "10203" && key != "10204" && key != "270001") continue;
                const QString shown = RowShownText(t.window, row);
                if (shown != "<none>") {
                    EXPECT_EQ(shown, key == "10203" ? "R" : key == "10204" ? "W" : "Serial")
                        << t.window << " " << row.object;
                }
            }
        EXPECT_EQ(Form27->windowTitle(), "Serial");
        // The free-splicing list's own buttons take no key.
        EXPECT_EQ(Form21->findChild<QPushButton*>("suiButton51")->text(), "读");
        EXPECT_EQ(Form21->findChild<QPushButton*>("suiButton96")->text(), "写");
        run.reset();
    }
}

TEST_F(LanguageApplication, ALanguageOutsideTheMenu) {
    WriteLanguageFile(folder.Path(),
                      "[ENGLISH]\n10001=System\n[SETTING]\nCaption=Wall\n[Wall]\nWall_Mode0=Morning\n");
    Start();
    Form1->SetLanguage(1);
    // The link's language is noted while language 1 is active, so the switch to 3 can be shown to
    // leave it alone.
    const int linkLanguage = core::YbCommDevice(1).Language();
    Form1->SetLanguage(3);
    // Language 3 has no section, so the built-in texts come back.
    EXPECT_EQ(Control("N1"), "系统");
    // The menu marks stay as they were for language 1.
    EXPECT_TRUE(Form1->N18->isChecked());
    EXPECT_FALSE(Form1->N17->isChecked());
    EXPECT_EQ(core::YbCommDevice(1).Language(), linkLanguage);
    EXPECT_EQ(Form1->windowTitle(), "Wall");
    // The [Wall] section names the first plan, and the second keeps its built-in name.
    EXPECT_EQ(Form26->ComboBox7->itemText(0), "Morning");
    EXPECT_EQ(Form26->ComboBox7->itemText(1), "模式2");
    // The out-of-menu number is still stored as chosen.
    EXPECT_EQ(Key(folder, "SETTING", "Language"), "3");
    // Run-time texts are English.
    Form26->ComboBox7->setCurrentIndex(1);
    QTest::mouseClick(Form26->BitBtn3, Qt::LeftButton);
    ASSERT_FALSE(run->seams.messages.shown.empty());
    EXPECT_EQ(run->seams.messages.shown.back().text, "Do not save this plan!");
}

TEST_F(LanguageApplication, KeyedListsKeepTheirSelectionAndRunNoHandler) {
    testsupport::PtyPair wall;
    folder.PointComAt(1, wall.SlavePath());
    WriteLanguageFile(folder.Path(), "[ENGLISH]\n90015=9 bytes\n10076=Mid\n");
    Start();
    // Drains what the start sent, so the final read sees only traffic caused by the switch.
    wall.ReadUntilSilence(100);
    Form9->suiComboBox1->setCurrentIndex(2);
    Form1->suiComboBox10->setCurrentIndex(2);
    Form26->ComboBox6->setCurrentIndex(0);   // every picker shown
    QList<bool> shown;
    for (QWidget* w : {static_cast<QWidget*>(Form26->DateTimePicker1), static_cast<QWidget*>(Form26->ComboBox3)})
        shown << w->isVisibleTo(Form26);
    Form1->SetLanguage(1);
    EXPECT_EQ(Form9->suiComboBox1->currentIndex(), 2);
    EXPECT_EQ(Form9->suiComboBox1->currentText(), "9 bytes");
    // Relabelling keeps the item count at 4.
    EXPECT_EQ(Form9->suiComboBox1->count(), 4);
    EXPECT_EQ(Form1->suiComboBox10->currentIndex(), 2);
    EXPECT_EQ(Form1->suiComboBox10->currentText(), "Mid");
    EXPECT_EQ(Form26->ComboBox6->currentIndex(), 3);
    EXPECT_EQ(Form26->DateTimePicker1->isVisibleTo(Form26), shown[0]);
    EXPECT_EQ(Form26->ComboBox3->isVisibleTo(Form26), shown[1]);
    // Nothing reaches the wall end within 150 ms of silence, so no handler sent a command during
    // the switch.
    EXPECT_EQ(testsupport::Hex(wall.ReadUntilSilence(150)), "");
}

TEST_F(LanguageApplication, TheNoSignalListByModelAndTheFanList) {
    for (int model : {3, 5}) {
        // The model comes from BoardSel in the System section of the settings file.
        folder.SetKey("System", "BoardSel", QString::number(model));
        Start();
        QComboBox* list = MainList("ComboBox2");
        list->setCurrentIndex(1);
        const int fans = Form1->suiComboBox9->count();
        Form1->SetLanguage(1);
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        // On model 3 the last two items are single spaces.
        EXPECT_EQ(items, model == 3 ? QStringList({"黑屏", "蓝屏", " ", " "})
                                    : QStringList({"普通", "蓝屏", "黑屏", "关背光"}))
            << model;
        EXPECT_EQ(list->currentIndex(), 1);
        // The language switch leaves the fan list's item count as SetBoard made it.
        EXPECT_EQ(Form1->suiComboBox9->count(), fans) << model;
        run.reset();
    }
}

TEST_F(LanguageApplication, TheOutputListOfAScreen) {
    WriteLanguageFile(folder.Path(), "[ENGLISH]\n190005=Not wired\n190006=Output \n");
    Start();
    QComboBox* outputs = Form19->ComboBox1;
    ASSERT_GT(outputs->count(), 256);
    // Items from 256 on are noted, to show that the hook leaves them alone.
    const QString beyond = outputs->itemText(256);
    outputs->setCurrentIndex(7);
    Form1->SetLanguage(1);
    // Relabelling sets this list's selection to item 0.
    EXPECT_EQ(outputs->currentIndex(), 0);
    EXPECT_EQ(outputs->itemText(0), "Not wired");
    // Item n is the 190006 value followed by n; the value's trailing space is not kept, so "Output
    // " and 255 give "Output255".
    EXPECT_EQ(outputs->itemText(255), "Output255");
    EXPECT_EQ(outputs->itemText(256), beyond);
    Form1->SetLanguage(0);
    EXPECT_EQ(outputs->itemText(255), "矩阵输出255");
}

TEST_F(LanguageApplication, TheOutputListHookOnAnyList) {
    QWidget form;
    auto* list = new QComboBox(&form);
    list->setObjectName("ComboBox1");
    for (int n = 0; n < 300; ++n) list->addItem(QString("old %1").arg(n));
    list->setCurrentIndex(42);
    int changes = 0;
    QObject::connect(list, &QComboBox::currentIndexChanged, [&] { ++changes; });
    // The hook runs on any window given number 19 with a list named ComboBox1; the folder has no
    // language file, so built-in texts are used.
    ui::ApplyComposedTexts(19, &form, ui::LanguageFile(folder.Path(), 1));
    EXPECT_EQ(list->count(), 300);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(list->itemText(0), "不接矩阵");
    EXPECT_EQ(list->itemText(1), "矩阵输出1");
    EXPECT_EQ(list->itemText(255), "矩阵输出255");
    EXPECT_EQ(list->itemText(256), "old 256");
    // The index moves from 42 to 0, yet no change is seen through the connected slot.
    EXPECT_EQ(changes, 0);
    // A shorter list gains nothing.
    list->clear();
    list->addItems({"a", "b"});
    ui::ApplyComposedTexts(19, &form, ui::LanguageFile(folder.Path(), 0));
    EXPECT_EQ(list->count(), 2);
    // Only existing items are relabelled, so a two-item list gets no new items.
    EXPECT_EQ(list->itemText(1), "矩阵输出1");
}

TEST_F(LanguageApplication, TheTimerWindowsLists) {
    WriteLanguageFile(folder.Path(), "[TAIWAN]\n260016=一月\n260027.1=預案\n[wall]\nWall_Mode2=Night\n");
    Start(false);
    run->Start();
    // Before the first application the list shows the window's own month text.
    EXPECT_EQ(Form26->ComboBox4->itemText(0), "1月");   // the window's own text until the first application
    EXPECT_EQ(Form26->ComboBox7->currentIndex(), -1);
    run->Activate();
    const struct {
        QComboBox* list;
        int count;
        const char* first;
        const char* last;
        int selected;
    } cases[] = {
        {Form26->ComboBox6, 7, "不重复", "每年重复", 3}, {Form26->ComboBox3, 7, "星期日", "星期六", 0},
        {Form26->ComboBox4, 12, "1 月", "12 月", 0},     {Form26->ComboBox5, 30, "1 Day", "30 Day", 0},
        {Form26->ComboBox1, 24, "0 Hou", "23 Hou", 0},   {Form26->ComboBox2, 60, "0 Min", "59 Min", 0},
        {Form26->ComboBox8, 60, "0 Sec", "59 Sec", 0},   {Form26->ComboBox7, 16, "模式1", "模式16", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.list->count(), c.count) << c.first;
        EXPECT_EQ(c.list->itemText(0), c.first);
        EXPECT_EQ(c.list->itemText(c.count - 1), c.last);
        EXPECT_EQ(c.list->currentIndex(), c.selected) << c.first;
    }
    // The lower-case [wall] section names plan item 2.
    EXPECT_EQ(Form26->ComboBox7->itemText(2), "Night");
    // No choice stays no choice; a chosen plan stays chosen.
    Form1->SetLanguage(2);
    // The plan list had no selection and still has none after the switch.
    EXPECT_EQ(Form26->ComboBox7->currentIndex(), -1);
    EXPECT_EQ(Form26->ComboBox4->itemText(0), "一月");
    // 260027.1 is used as the plan prefix and numbered from 1, while the [wall] name keeps item 2.
    EXPECT_EQ(Form26->ComboBox7->itemText(0), "預案1");
    EXPECT_EQ(Form26->ComboBox7->itemText(2), "Night");
    Form26->ComboBox7->setCurrentIndex(5);
    Form26->ComboBox5->setCurrentIndex(9);
    Form1->SetLanguage(0);
    EXPECT_EQ(Form26->ComboBox7->currentIndex(), 5);
    EXPECT_EQ(Form26->ComboBox7->count(), 16);
    // The plan list keeps its index 5, but the day list goes back to 0.
    EXPECT_EQ(Form26->ComboBox5->currentIndex(), 0);
    EXPECT_EQ(Form26->ComboBox7->itemText(0), "模式1");
}

TEST_F(LanguageApplication, TheAutomaticIdWindowsMemo) {
    Start();
    EXPECT_EQ(Form39->suiMemo1->toPlainText(),
              "使用方法: 1.在左侧虚拟屏中输入大屏显示的随机ID; 2.ID占位符为5个,eg.  05301; 3.点击按钮,自动生成ID;\n");
    // The built-in memo text ends in a newline, which makes a second, empty block.
    EXPECT_EQ(Form39->suiMemo1->document()->blockCount(), 2);
    WriteLanguageFile(folder.Path(), "[ENGLISH]\n390002=Type the IDs; then press the button.\n");
    Form1->SetLanguage(1);
    // The file's value replaces the memo text, and no trailing newline is added.
    EXPECT_EQ(Form39->suiMemo1->toPlainText(), "Type the IDs; then press the button.");
}

TEST_F(LanguageApplication, TheTemperatureWarningsFollowTheFile) {
    WriteLanguageFile(folder.Path(), "[ENGLISH]\n330003=Fan off above fan on\n330004=Too close\n");
    Start();
    Form1->SetLanguage(1);
    auto& shown = run->seams.messages.shown;
    Form33->findChild<QLineEdit*>("suiEdit1")->setText("30");
    Form33->findChild<QLineEdit*>("suiEdit2")->setText("40");
    // With 30 and 40 entered, suiButton2 shows 330003, and with the first edit at 45, suiButton3
    // shows 330004.
    Form33->findChild<QPushButton*>("suiButton2")->click();
    Form33->findChild<QLineEdit*>("suiEdit1")->setText("45");
    Form33->findChild<QPushButton*>("suiButton3")->click();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Fan off above fan on");
    EXPECT_EQ(shown[1].text, "Too close");
}

TEST_F(LanguageApplication, TheNextApplicationReplacesTheLogoCaptionAndPlanNames) {
    Start();
    Form1->setWindowTitle("Set by the logo window");
    Form1->ListBox1->item(3)->setText("Renamed");
    Form1->ListBox1->addItem("extra");
    core::App().CurrentPlan = 4;
    // Each application rewrites the caption and the plan names, dropping the caption from the logo
    // window, the renamed row and the extra row.
    Form1->SetLanguage(1);
    EXPECT_EQ(Form1->windowTitle(), "Tessaline");
    EXPECT_EQ(Form1->ListBox1->count(), 16);
    EXPECT_EQ(Form1->ListBox1->item(3)->text(), "模式4");
    // CurrentPlan 4 selects row 4, whose text is the fifth plan name, since the row texts are
    // numbered from 1.
    EXPECT_EQ(Form1->ListBox1->currentRow(), 4);
}

TEST_F(LanguageApplication, AMenuSwitch) {
    const QString text = "[ENGLISH]\n10001=System\n[TAIWAN]\n10001=系統\n";
    WriteLanguageFile(folder.Path(), text);
    const QString path = folder.FilePath("Language.lang");
    // The stamp proves the switches below read the file without rewriting it.
    const QDateTime stamp = QFileInfo(path).lastModified();
    Start();
    core::App().InputListsBuilt = 1;
    ui::TextWindow(14)->show();
    ui::TextWindow(22)->show();
    Form1->N18->trigger();
    EXPECT_EQ(Key(folder, "SETTING", "Language"), "1");
    EXPECT_EQ(core::App().Setting.Language, 1);
    // A menu switch resets InputListsBuilt and hides windows 14 and 22.
    EXPECT_EQ(core::App().InputListsBuilt, 0);
    EXPECT_FALSE(ui::TextWindow(14)->isVisible());
    EXPECT_FALSE(ui::TextWindow(22)->isVisible());
    EXPECT_EQ(Control("N1"), "System");
    // The sub-window panel's unnamed inputs follow the language.
    EXPECT_EQ(Form1->suiComboBox5->itemText(0), "MatrixInput1");
    EXPECT_EQ(Form1->suiComboBox4->itemText(3), "MatrixInput4");
    Form1->N64->trigger();
    EXPECT_EQ(Control("N1"), "系統");
    EXPECT_TRUE(Form1->N64->isChecked());
    // Each menu switch stores its language number in the settings.
    EXPECT_EQ(Key(folder, "SETTING", "Language"), "2");
    Form1->N17->trigger();
    EXPECT_EQ(Control("N1"), "系统");
    EXPECT_TRUE(Form1->N17->isChecked());
    // Back on language 0, the input names return to their built-in prefix.
    EXPECT_EQ(Form1->suiComboBox5->itemText(0), "矩阵输入1");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), text);
    EXPECT_EQ(QFileInfo(path).lastModified(), stamp);
}

// Each row finds exactly one control of its window that takes its text.
TEST_F(LanguageApplication, EveryRowFindsItsControl) {
    Start();
    const QStringList skips = {
        // After SetBoard the fan list holds two items on models other than 3.
        "Form1 1A105 suiComboBox9: QComboBox cannot take it (item 2)",
        // The older keyboard's power keys are suiButton1 and suiButton2.
        "Form23 230003 BitBtn2: no control",
    };
    QStringList found;
    for (const ui::WindowTextTable& t : ui::WindowTextTables()) found += TextRowProblems(t.window);
    // The found problems must equal these two lines exactly and in order, so any new problem or
    // any vanished one fails.
    EXPECT_EQ(found, skips);
}

}  // namespace
