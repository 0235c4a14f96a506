/*
 * Drives the main window's debug page through a program run whose COM port 1 points at a
 * pseudo-terminal, then checks the bytes that reach the far end, the recorded messages and the
 * command combo box's history. The DebugPage helper writes the setting keys, builds the run and
 * selects the first grid cell. Type replaces the combo's edit text and Send clicks the send
 * button, so each test types, sends and then reads the wall side of the pair.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "tests/support/Hex.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"
#include "windows/main/WallGrid.h"

namespace {

using testsupport::Hex;
using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

// Members are built in declaration order, so folder and wall exist before run is made in the
// constructor body, and run is destroyed first.
struct DebugPage {
    TestFolder folder;
    PtyPair wall;
    std::unique_ptr<ProgramRun> run;
    // Every key is written to the folder before the ProgramRun is constructed from it; language 0
    // is the default.
    explicit DebugPage(int language = 0) {
        folder.PointComAt(1, wall.SlavePath());
        folder.SetKey("SETTING", "Language", QString::number(language));
        run = std::make_unique<ProgramRun>(folder);
        Form1->StringGrid1->SetSelection({0, 0, 0, 0});
    }
    // Entries are collected in index order, the order the tests compare against.
    QStringList History() const {
        QStringList items;
        for (int i = 0; i < Form1->ComboBox1->count(); ++i) items << Form1->ComboBox1->itemText(i);
        return items;
    }
    // The line edit is cleared first so the typed keys replace, rather than extend, the text or
    // chosen entry already there.
    void Type(const QString& text) {
        Form1->ComboBox1->lineEdit()->clear();
        QTest::keyClicks(Form1->ComboBox1->lineEdit(), text);
    }
    void Send() { QTest::mouseClick(Form1->BitBtn61, Qt::LeftButton); }
};

// Each button must write exactly one 7-byte frame; the button's object name is streamed with a
// mismatch so the failing case is named.
TEST(DebugPage, KeyPadAndLvdsButtons) {
    DebugPage page;
    struct Case {
        QPushButton* button;
        const char* frame;
    } cases[] = {
        {Form1->BitBtn66, "FB B0 11 11 21 00 AE"}, {Form1->BitBtn67, "FB B0 11 11 21 01 AE"},
        {Form1->BitBtn68, "FB B0 11 11 21 02 AE"}, {Form1->BitBtn69, "FB B0 11 11 21 03 AE"},
        {Form1->BitBtn62, "FB B0 11 11 21 04 AE"}, {Form1->BitBtn64, "FB B0 11 11 21 05 AE"},
        {Form1->BitBtn63, "FB B0 11 11 21 06 AE"}, {Form1->BitBtn65, "FB B0 11 11 21 07 AE"},
        {Form1->BitBtn71, "FB B0 11 11 21 09 AE"}, {Form1->suiButton134, "FB B0 11 11 DA 00 AE"},
        {Form1->suiButton135, "FB B0 11 11 DA 01 AE"},
    };
    for (const Case& c : cases) {
        QTest::mouseClick(c.button, Qt::LeftButton);
        // ReadCount(7) takes just one frame, so a button sending extra bytes makes the next case's
        // comparison fail too.
        EXPECT_EQ(Hex(page.wall.ReadCount(7)), c.frame) << c.button->objectName().toStdString();
    }
    EXPECT_EQ(Form1->BitBtn62->text(), "上");
    EXPECT_EQ(Form1->BitBtn71->text(), "工厂菜单");
}

// A fresh page per case keeps one case's bytes and messages out of the next. Typed text is reduced
// to whole hex digit pairs: "fb:b0-1" sends FB B0 with the lone trailing digit dropped, and "7"
// alone sends nothing, yet neither shows a message.
TEST(DebugPage, TypedFramesAreSentAsTyped) {
    struct Case {
        const char* typed;
        const char* sent;
    } cases[] = {
        {"FB B0 11 11 41 01 AE", "FB B0 11 11 41 01 AE"},
        {"fb:b0-1", "FB B0"},
        {"7", ""},   // an empty package: nothing on the line
    };
    for (const Case& c : cases) {
        DebugPage page;
        page.Type(c.typed);
        page.Send();
        EXPECT_EQ(Hex(page.wall.ReadUntilSilence(100)), c.sent) << c.typed;
        EXPECT_TRUE(page.run->seams.messages.shown.empty()) << c.typed;
    }
}

// Text with no hex digits is appended to the history, is not sent, and gets the same Chinese text
// and caption in languages 0, 1 and 2.
TEST(DebugPage, NoDigitsWarnsInChineseInEveryLanguage) {
    for (int language : {0, 1, 2}) {
        DebugPage page(language);
        page.Type("xyz");
        page.Send();
        ASSERT_EQ(page.run->seams.messages.shown.size(), 1u) << language;
        EXPECT_EQ(page.run->seams.messages.shown[0].text, "命令不能为空!");
        EXPECT_EQ(page.run->seams.messages.shown[0].caption, "命令提示信息框");
        EXPECT_EQ(page.History(), QStringList({"F5 B0 11 FF 40 01 AE", "xyz"})) << "appended first";
        EXPECT_EQ(Hex(page.wall.ReadUntilSilence(100)), "");
    }
}

// The steps run in order on one page; each depends on the index and edit text the step before left
// behind.
TEST(DebugPage, HistoryRules) {
    DebugPage page;
    EXPECT_EQ(page.History(), QStringList({"F5 B0 11 FF 40 01 AE"}));
    // The chosen entry sent as it is: no second copy.
    Form1->ComboBox1->setCurrentIndex(0);
    page.Send();
    EXPECT_EQ(Hex(page.wall.ReadCount(7)), "F5 B0 11 FF 40 01 AE");
    EXPECT_EQ(page.History(), QStringList({"F5 B0 11 FF 40 01 AE"}));
    // A typed text joins the history, the first entry is chosen and the text stays.
    page.Type("41 01");
    page.Send();
    EXPECT_EQ(Hex(page.wall.ReadCount(2)), "41 01");
    EXPECT_EQ(page.History(), QStringList({"F5 B0 11 FF 40 01 AE", "41 01"}));
    // After the append the index is back at 0 while the edit text keeps what was typed, which is
    // why the next send differs from the chosen entry.
    EXPECT_EQ(Form1->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(Form1->ComboBox1->currentText(), "41 01");
    // Sent again as it stands, it differs from the chosen entry: appended again.
    page.Send();
    EXPECT_EQ(Hex(page.wall.ReadCount(2)), "41 01");
    EXPECT_EQ(page.History(), QStringList({"F5 B0 11 FF 40 01 AE", "41 01", "41 01"}));
    // Choosing a later entry and sending it adds nothing.
    Form1->ComboBox1->setCurrentIndex(1);
    page.Send();
    EXPECT_EQ(Hex(page.wall.ReadCount(2)), "41 01");
    EXPECT_EQ(page.History().size(), 3);
}

TEST(DebugPage, AFrameLongerThanTheSendBufferIsRefused) {
    for (int language : {0, 1}) {
        DebugPage page(language);
        // 1001 pairs of AB make 1001 bytes, one over the limit the message names; setEditText sets
        // it without typing every key.
        Form1->ComboBox1->setEditText(QString("AB").repeated(1001));
        page.Send();
        ASSERT_EQ(page.run->seams.messages.shown.size(), 1u);
        EXPECT_EQ(page.run->seams.messages.shown[0].text,
                  language == 0 ? "命令太长: 最多1000个字节!" : "The command is too long: at most 1000 bytes!");
        EXPECT_EQ(Hex(page.wall.ReadUntilSilence(100)), "");
        // A full buffer goes out whole.
        Form1->ComboBox1->setEditText(QString("AB").repeated(1000));
        page.Send();
        EXPECT_EQ(page.wall.ReadCount(1000), QByteArray(1000, char(0xAB)));
    }
}

}  // namespace
