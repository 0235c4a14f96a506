// The camera window driven through the whole program: the wall link on COM1,
// the matrix link on COM2.
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AppState.h"
#include "core/Links.h"
#include "platform/IniFile.h"
#include "tests/support/Hex.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/MainWindowTest.h"
#include "tests/support/windows/MatrixLinkTest.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/camera/TForm31.h"
#include "windows/main/TForm1.h"

namespace {

using camera::PtzKey;
using testsupport::Control;
using testsupport::Hex;
using testsupport::ProgramRun;
using testsupport::PtyPair;
using testsupport::TestFolder;

// Runs on top of the matrix-link fixture, so the program has both the wall link and the matrix
// link. SetUp stores AV_Company 5 and an AV delay of 150 before any start. As a result protocol 5
// is active, and the expected waits below are all 150 ms.
class CameraWindow : public testsupport::MatrixLinkTest {
protected:
    void SetUp() override {
        MatrixLinkTest::SetUp();
        folder.SetKey("Matrix", "AV_Company", "5");
        folder.SetKey("Matrix", "Matrix_AV_DelayTime", "150");
    }
    // Starts with the matrix link and opens the camera window through menu item N26.
    void Start() {
        StartWithMatrixLink();
        Form1->N26->trigger();
        ASSERT_TRUE(Form31->isVisible());
    }
    // Destroys the running program before starting another from the same folder, so whatever the
    // first run wrote is read back at the new start.
    void Restart() {
        run.reset();
        run = std::make_unique<ProgramRun>(folder);
    }
    std::vector<int>& Waits() { return run->seams.sleeper.waits; }
    std::vector<platform::RecordedMessage>& Messages() { return run->seams.messages.shown; }
    int Beeps() const { return run->seams.beeper.beeps; }
    // Changes the AV matrix protocol in app state directly, so the next key press uses it without
    // a restart.
    void Protocol(int code) { core::App().Matrix[core::MatrixAV].Company = code; }
    QString Key(const QString& section, const QString& key) const {
        platform::IniFile ini(folder.SettingIniPath());
        return ini.ReadString(section, key, "<none>");
    }
    void Click(QAbstractButton* key) { QTest::mouseClick(key, Qt::LeftButton); }
    // Sets the entry text directly, so the window's key filter is not involved.
    void Enter(const QString& digits) { Form31->suiEdit1->setText(digits); }
    // What the wall link and the matrix link got, with the waits.
    std::string WallBytes() { return Hex(wall.ReadUntilSilence(150)); }
    std::string MatrixBytes() { return Hex(matrixLink.ReadUntilSilence(150)); }
    // Builds a mouse event at the key's centre. A release reports no button still held, while
    // other types report the given button as held. sendEvent delivers it at once.
    void Mouse(QWidget* key, QEvent::Type type, Qt::MouseButton button) {
        const QPointF at(key->width() / 2.0, key->height() / 2.0);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, key->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(key, &event);
    }
    void PressAndRelease(PtzKey key, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(Form31->CommandKey(key), QEvent::MouseButtonPress, button);
        Mouse(Form31->CommandKey(key), QEvent::MouseButtonRelease, button);
    }
};

// Checks captions by object name. The if statements check only controls that are found. Size
// checks allow the window to be wider than 489 px but fix its height. Every direct child must lie
// inside the client rectangle.
TEST_F(CameraWindow, ControlsCaptionsAndLayout) {
    Start();
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {
        {"suiButton1", "1"},      {"suiButton2", "2"},       {"suiButton3", "3"},       {"suiButton4", "4"},
        {"suiButton5", "5"},      {"suiButton6", "6"},       {"suiButton7", "7"},       {"suiButton8", "8"},
        {"suiButton9", "9"},      {"suiButton11", "0"},      {"suiButton10", "监视器"}, {"suiButton12", "摄像机"},
        {"suiButton13", "清除"},  {"btn1", "ID"},            {"btn2", "SD"},            {"btn3", ""},
        {"BitBtn1", "UP"},        {"BitBtn4", "DOWN"},       {"BitBtn2", "LEFT"},       {"BitBtn3", "RIGHT"},
        {"suiButton14", "光圈缩"}, {"suiButton17", "光圈放"}, {"suiButton15", "近焦"},   {"suiButton18", "远焦"},
        {"suiButton16", "近景"},   {"suiButton19", "远景"},
    };
    for (const auto& b : buttons)
        if (QPushButton* key = Control<QPushButton>(Form31, b.name)) {
            EXPECT_EQ(key->text(), QString::fromUtf8(b.caption));
        }
    const struct {
        const char* name;
        const char* text;
    } labels[] = {{"Label1", "站点"}, {"Label2", "监视器"}, {"Label3", "摄像机"}, {"lbl1", "速度"}, {"Label4", "0"},
                  {"Label5", "0"},    {"Label6", "0"},      {"lbl2", "0"},      {"Panel1", "遥杆"}};
    for (const auto& l : labels)
        if (QLabel* label = Control<QLabel>(Form31, l.name)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(l.text));
        }
    const struct {
        const char* name;
        const char* title;
    } groups[] = {{"suiGroupBox1", "镜头调节"}, {"suiGroupBox2", "焦距"}, {"suiGroupBox3", "缩放"}, {"suiGroupBox4", "云台选择"}};
    for (const auto& g : groups)
        if (QGroupBox* box = Control<QGroupBox>(Form31, g.name)) {
            EXPECT_EQ(box->title(), QString::fromUtf8(g.title));
        }
    const char* const radios[4][2] = {
        {"suiRadioButton1", "AV"}, {"suiRadioButton2", "VGA"}, {"suiRadioButton3", "DVI"}, {"suiRadioButton4", "YPbPr"}};
    for (const auto& r : radios)
        if (QRadioButton* radio = Control<QRadioButton>(Form31, r[0])) {
            EXPECT_EQ(radio->text(), r[1]);
        }
    EXPECT_NE(Control<QLineEdit>(Form31, "suiEdit1"), nullptr);
    EXPECT_EQ(Form31->objectName(), "Form31");
    EXPECT_EQ(Form31->windowTitle(), "云台控制");
    // Wider where a lens group's title needs it.
    EXPECT_GE(Form31->width(), 489);
    EXPECT_EQ(Form31->height(), 362);
    EXPECT_EQ(Form31->suiEdit1->size(), QSize(89, 49));
    EXPECT_EQ(Form31->suiButton1->size(), QSize(49, 41));
    EXPECT_EQ(Form31->BitBtn1->size(), QSize(49, 49));
    // Every control lies inside the client area.
    for (const QWidget* w : Form31->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(Form31->rect().contains(w->geometry())) << w->objectName().toStdString();
}

// ---- Target

TEST_F(CameraWindow, TargetStartsAsAvAndCreationWritesNothing) {
    // Opening the window selects AV and writes no PTZ key.
    Start();
    EXPECT_TRUE(Form31->suiRadioButton1->isChecked());
    EXPECT_EQ(Key("System", "PTZ"), "<none>");
}

// Each target click writes PTZ at once (radio 3 stores "3", radio 2 stores "2"). After a restart
// the last stored target is the checked radio.
TEST_F(CameraWindow, TargetClickIsWrittenAtOnceAndSelectedAfterARestart) {
    Start();
    Click(Form31->suiRadioButton3);
    EXPECT_EQ(Key("System", "PTZ"), "3");
    Click(Form31->suiRadioButton2);
    EXPECT_EQ(Key("System", "PTZ"), "2");
    Restart();
    EXPECT_TRUE(Form31->suiRadioButton2->isChecked());
    EXPECT_FALSE(Form31->suiRadioButton1->isChecked());
}

// A stored 1 to 4 checks that radio. 0, 7 and -1 leave none checked, so checkedId is -1. A
// non-number "x" checks radio 1.
TEST_F(CameraWindow, StoredTargetsOutside1To4SelectNothing) {
    const struct {
        const char* stored;
        int checked;
    } cases[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"0", -1}, {"7", -1}, {"-1", -1}, {"x", 1}};
    Start();
    for (const auto& c : cases) {
        folder.SetKey("System", "PTZ", c.stored);
        // Re-running FormCreate reads the stored target again without restarting the program.
        Form31->FormCreate();
        EXPECT_EQ(Form31->TargetGroup->checkedId(), c.checked) << c.stored;
    }
}

TEST_F(CameraWindow, WithoutATargetCommandKeysAreSilent) {
    // With target 0 stored, command keys send nothing and wait nothing, yet the camera key still
    // updates its label.
    folder.SetKey("System", "PTZ", "0");
    Start();
    PressAndRelease(PtzKey::Up);
    Enter("3");
    Click(Form31->suiButton12);
    EXPECT_EQ(Form31->Label6->text(), "3");
    EXPECT_EQ(WallBytes(), "");
    EXPECT_TRUE(Waits().empty());
}

// ---- Entry and value keys

TEST_F(CameraWindow, DigitKeysAndClear) {
    // Digit keys append in click order, suiButton11 types the 0, and suiButton13 clears the entry.
    Start();
    for (QPushButton* key : {Form31->suiButton1, Form31->suiButton2, Form31->suiButton3, Form31->suiButton4,
                             Form31->suiButton5, Form31->suiButton6, Form31->suiButton7, Form31->suiButton8,
                             Form31->suiButton9, Form31->suiButton11})
        Click(key);
    EXPECT_EQ(Form31->suiEdit1->text(), "1234567890");
    Click(Form31->suiButton13);
    EXPECT_EQ(Form31->suiEdit1->text(), "");
}

// Digits enter silently. A, Backspace and Minus are each refused with a beep, making three. Left
// then Delete pass without a beep: Left moves the cursor before '2' and Delete removes it, leaving
// "1". Both paste routes keep out "3x", with one beep between them.
TEST_F(CameraWindow, KeyFilterLetsOnlyDigitsIn) {
    Start();
    QLineEdit* edit = Form31->suiEdit1;
    edit->setFocus();
    QTest::keyClicks(edit, "12");
    EXPECT_EQ(edit->text(), "12");
    EXPECT_EQ(Beeps(), 0);
    QTest::keyClick(edit, Qt::Key_A);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Minus);
    EXPECT_EQ(edit->text(), "12");
    EXPECT_EQ(Beeps(), 3);
    // Keys that type nothing pass.
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), "1");
    EXPECT_EQ(Beeps(), 3);
    // Pasted text with non-digits does not get in.
    QGuiApplication::clipboard()->setText("3x");
    edit->paste();
    EXPECT_EQ(edit->text(), "1");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "1");
    EXPECT_EQ(Beeps(), 4);
}

// Leading zeros are dropped, so "0000012" gives 12. 255 % 255 gives 0 and 300 % 255 gives 45.
// 2147483647 % 255 gives 127. An accepted value clears the entry and shows no message.
TEST_F(CameraWindow, ValueKeysTakeTheEntryModulo255) {
    Start();
    Enter("0000012");
    Click(Form31->btn1);
    EXPECT_EQ(Form31->Label4->text(), "12");
    EXPECT_EQ(Form31->suiEdit1->text(), "");
    Enter("255");
    Click(Form31->suiButton12);
    EXPECT_EQ(Form31->Label6->text(), "0");
    Enter("300");
    Click(Form31->suiButton10);
    EXPECT_EQ(Form31->Label5->text(), "45");
    Enter("2147483647");
    Click(Form31->btn1);
    EXPECT_EQ(Form31->Label4->text(), QString::number(2147483647 % 255));
    EXPECT_TRUE(Messages().empty());
}

// The speed is capped at 63 only with the AV target and protocol 5, 92 or 113. Protocols 16 and 0,
// or the VGA and YPbPr targets, keep the entered 100.
TEST_F(CameraWindow, SpeedCapOnlyWithAvAndTheFrameProtocols) {
    Start();
    const struct {
        int protocol;
        QRadioButton* target;
        const char* speed;
    } cases[] = {
        {5, Form31->suiRadioButton1, "63"},  {92, Form31->suiRadioButton1, "63"}, {113, Form31->suiRadioButton1, "63"},
        {16, Form31->suiRadioButton1, "100"}, {0, Form31->suiRadioButton1, "100"}, {5, Form31->suiRadioButton2, "100"},
        {113, Form31->suiRadioButton4, "100"},
    };
    for (const auto& c : cases) {
        Protocol(c.protocol);
        Click(c.target);
        Enter("100");
        Click(Form31->btn2);
        EXPECT_EQ(Form31->lbl2->text(), c.speed) << c.protocol;
    }
}

// With an empty entry, each value key shows its own message. Language 0 gets the Chinese text and
// caption, and languages 1 and 2 both get the English. The labels keep "7" and nothing is sent.
TEST_F(CameraWindow, EmptyEntryMessagesInBothLanguages) {
    Start();
    const struct {
        QPushButton* key;
        const char* chinese;
        const char* english;
    } cases[] = {
        {Form31->btn1, "请输入ID号!", "Input ID number pleass!"},
        {Form31->suiButton10, "请输入监视器号!", "Input MON number pleass!"},
        {Form31->suiButton12, "请输入摄像机号!", "Input CAM number pleass!"},
        {Form31->btn2, "请输入速度!", "Input Speed number pleass!"},
    };
    // The labels are set to "7" first so the test can see that an empty entry leaves them
    // unchanged.
    for (const QLabel* label : {Form31->Label4, Form31->Label5, Form31->Label6, Form31->lbl2})
        const_cast<QLabel*>(label)->setText("7");
    for (int language : {0, 1, 2}) {
        core::App().Setting.Language = language;
        for (const auto& c : cases) {
            Messages().clear();
            Click(c.key);
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0].text, QString::fromUtf8(language == 0 ? c.chinese : c.english));
            EXPECT_EQ(Messages()[0].caption, QString::fromUtf8(language == 0 ? "提示" : "Tips"));
        }
    }
    for (const QLabel* label : {Form31->Label4, Form31->Label5, Form31->Label6, Form31->lbl2})
        EXPECT_EQ(label->text(), "7");
    EXPECT_EQ(Form31->suiEdit1->text(), "");
    EXPECT_EQ(WallBytes(), "");
}

// 2147483648 is one past the largest int, so every value key shows the range message, keeps the
// entry and leaves its label at "0". Under protocol 16, the direction press hits the same check
// and sends nothing. Only the release's bytes arrive, with one 150 ms wait.
TEST_F(CameraWindow, TooLargeEntryChangesNothingAndSendsNothing) {
    Start();
    Protocol(16);
    for (int language : {0, 1}) {
        core::App().Setting.Language = language;
        for (QPushButton* key : {Form31->btn1, Form31->suiButton10, Form31->suiButton12, Form31->btn2}) {
            Messages().clear();
            Enter("2147483648");
            Click(key);
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0].text, language == 0 ? "数值超出范围!" : "Number out of range!");
            EXPECT_EQ(Messages()[0].caption, language == 0 ? "提示" : "Tips");
            EXPECT_EQ(Form31->suiEdit1->text(), "2147483648");
        }
    }
    for (const QLabel* label : {Form31->Label4, Form31->Label5, Form31->Label6, Form31->lbl2})
        EXPECT_EQ(label->text(), "0");
    // A protocol-16 direction press reads the entry: the message, nothing sent;
    // its release does not read it.
    Messages().clear();
    PressAndRelease(PtzKey::Right);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(WallBytes(), "30 52 61");
    EXPECT_EQ(Waits(), (std::vector<int>{150}));
}

// Under both protocols, ID and speed only set their labels. Neither link receives bytes and no
// wait is recorded.
TEST_F(CameraWindow, IdAndSpeedSendNothing) {
    Start();
    for (int protocol : {16, 5}) {
        Protocol(protocol);
        Enter("5");
        Click(Form31->btn1);
        Enter("6");
        Click(Form31->btn2);
    }
    EXPECT_EQ(WallBytes(), "");
    EXPECT_EQ(MatrixBytes(), "");
    EXPECT_TRUE(Waits().empty());
}

// Under protocol 5, the monitor key only sets its label, and the camera key sends one frame and
// waits once. Under protocol 16, each key sends its own text, "12Ma" then "105#a", with one wait
// each.
TEST_F(CameraWindow, MonitorAndCameraSelect) {
    Start();
    // Protocol 5: the monitor only changes its label; the camera frame carries it.
    Enter("2");
    Click(Form31->suiButton10);
    EXPECT_EQ(WallBytes(), "");
    EXPECT_TRUE(Waits().empty());
    Enter("3");
    Click(Form31->suiButton12);
    EXPECT_EQ(WallBytes(), "F4 03 21 02 00 00 26");
    EXPECT_EQ(Waits(), (std::vector<int>{150}));
    // Protocol 16: both send their text.
    Protocol(16);
    Waits().clear();
    Enter("12");
    Click(Form31->suiButton10);
    Enter("105");
    Click(Form31->suiButton12);
    EXPECT_EQ(wall.ReadUntilSilence(150), QByteArray("12Ma105#a"));
    EXPECT_EQ(Waits(), (std::vector<int>{150, 150}));
}

// With the VGA, DVI or YPbPr target, the monitor and camera keys still set their labels. No key
// sends anything under either protocol.
TEST_F(CameraWindow, OtherTargetsOnlyChangeTheLabels) {
    Start();
    for (QRadioButton* target : {Form31->suiRadioButton2, Form31->suiRadioButton3, Form31->suiRadioButton4}) {
        Click(target);
        for (int protocol : {16, 5}) {
            Protocol(protocol);
            Enter("4");
            Click(Form31->suiButton10);
            Enter("9");
            Click(Form31->suiButton12);
            for (int k = 0; k < camera::kPtzKeyCount; ++k) PressAndRelease(PtzKey(k));
        }
        EXPECT_EQ(Form31->Label5->text(), "4");
        EXPECT_EQ(Form31->Label6->text(), "9");
    }
    EXPECT_EQ(WallBytes(), "");
    EXPECT_TRUE(Waits().empty());
}

// ---- Command keys

TEST_F(CameraWindow, CommandKeysSendOnPressAndReleaseWithEveryButton) {
    // ID 1 and speed 32 are set first. Every mouse button sends a frame on press and another on
    // release, each followed by a 150 ms wait.
    Start();
    Enter("1");
    Click(Form31->btn1);
    Enter("32");
    Click(Form31->btn2);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        Waits().clear();
        PressAndRelease(PtzKey::Up, button);
        EXPECT_EQ(WallBytes(), "F2 01 01 00 20 00 22 F2 01 07 00 00 00 08") << button;
        EXPECT_EQ(Waits(), (std::vector<int>{150, 150})) << button;
    }
    // A double-click: press, release, the second press as a double-click, release.
    Waits().clear();
    QPushButton* key = Form31->suiButton17;
    Mouse(key, QEvent::MouseButtonPress, Qt::LeftButton);
    Mouse(key, QEvent::MouseButtonRelease, Qt::LeftButton);
    // A double-click event counts as a second press, so one double-click gives four frames and
    // four waits.
    Mouse(key, QEvent::MouseButtonDblClick, Qt::LeftButton);
    Mouse(key, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(WallBytes(), "F2 01 0B 00 00 00 0C F2 01 03 00 00 00 04 F2 01 0B 00 00 00 0C F2 01 03 00 00 00 04");
    EXPECT_EQ(Waits(), (std::vector<int>{150, 150, 150, 150}));
    // The keys never take the focus, so the keyboard cannot press them.
    for (int k = 0; k < camera::kPtzKeyCount; ++k)
        EXPECT_EQ(Form31->CommandKey(PtzKey(k))->focusPolicy(), Qt::NoFocus);
}

// Under protocol 16, each key's press and release texts arrive back to back as the listed string.
// The letters differ per key.
TEST_F(CameraWindow, EachKeySendsItsOwnOperation) {
    Start();
    Protocol(16);
    const struct {
        QPushButton* key;
        const char* texts;
    } cases[] = {
        {Form31->BitBtn1, "Ua0Ua"},       {Form31->BitBtn4, "Da0Da"},       {Form31->BitBtn2, "La0La"},
        {Form31->BitBtn3, "Ra0Ra"},       {Form31->suiButton14, "1Ca0Ca"}, {Form31->suiButton17, "1Oa0Oa"},
        {Form31->suiButton15, "1Na0Na"}, {Form31->suiButton18, "1Fa0Fa"}, {Form31->suiButton16, "1Ta0Ta"},
        {Form31->suiButton19, "1Wa0Wa"},
    };
    for (const auto& c : cases) {
        Mouse(c.key, QEvent::MouseButtonPress, Qt::LeftButton);
        Mouse(c.key, QEvent::MouseButtonRelease, Qt::LeftButton);
        EXPECT_EQ(wall.ReadUntilSilence(150), QByteArray(c.texts)) << c.key->objectName().toStdString();
    }
    // A number in the entry puts a speed digit before a direction press; the entry stays.
    Enter("10");
    PressAndRelease(PtzKey::Down);
    EXPECT_EQ(wall.ReadUntilSilence(150), QByteArray("3Da0Da"));
    EXPECT_EQ(Form31->suiEdit1->text(), "10");
}

TEST_F(CameraWindow, ProtocolsWithoutCameraCommandsSendNothing) {
    Start();
    // Protocols 0, 28 and 88 send nothing on either link for any command, monitor or camera key.
    for (int protocol : {0, 28, 88}) {
        Protocol(protocol);
        for (int k = 0; k < camera::kPtzKeyCount; ++k) PressAndRelease(PtzKey(k));
        Enter("3");
        Click(Form31->suiButton10);
        Enter("3");
        Click(Form31->suiButton12);
    }
    EXPECT_EQ(WallBytes(), "");
    EXPECT_EQ(MatrixBytes(), "");
    EXPECT_TRUE(Waits().empty());
}

// Commands go to the matrix link when MatrixUseComOnly or AVMatrixUseComOnly is set, and otherwise
// to the wall link. Case (0, 0, 1) shows that the VGA flag alone keeps them on the wall.
TEST_F(CameraWindow, CommandsFollowTheAvLinkRule) {
    Start();
    const struct {
        int common, av, vga;
        bool matrixLink;
    } cases[] = {{0, 0, 0, false}, {0, 0, 1, false}, {1, 0, 0, true}, {0, 1, 0, true}, {1, 1, 1, true}};
    for (const auto& c : cases) {
        core::App().Links.MatrixUseComOnly = c.common;
        core::App().Links.AVMatrixUseComOnly = c.av;
        core::App().Links.VGAMatrixUseComOnly = c.vga;
        PressAndRelease(PtzKey::ZoomTele);
        const std::string frames = "F2 00 10 00 00 00 10 F2 00 03 00 00 00 03";
        EXPECT_EQ(MatrixBytes(), c.matrixLink ? frames : "") << c.common << c.av << c.vga;
        EXPECT_EQ(WallBytes(), c.matrixLink ? "" : frames) << c.common << c.av << c.vga;
    }
}

// close() only hides the window. N26 shows it again with label 8 and entry "44" still in place.
TEST_F(CameraWindow, MenuItemShowsTheWindowAndKeepsItsValues) {
    Start();
    Enter("8");
    Click(Form31->btn1);
    Enter("44");
    Form31->close();
    EXPECT_FALSE(Form31->isVisible());
    Form1->N26->trigger();
    EXPECT_TRUE(Form31->isVisible());
    EXPECT_EQ(Form31->Label4->text(), "8");
    EXPECT_EQ(Form31->suiEdit1->text(), "44");
}

}  // namespace
