/*
 * Tests the serial link settings dialog against a SerialLink whose COM numbers map to device paths
 * through an in-memory port map. The tests check that Ok writes the chosen values into the link
 * and Cancel leaves it alone, how values and texts are shown per language, which device files are
 * listed, and how Ok treats an open link. Each test builds the dialog from the link, sets its
 * widgets directly and clicks its buttons as an operator would.
 */
#include "platform/windows/SerialLinkDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/Seams.h"
#include "platform/SerialLink.h"
#include "platform/SerialPortMap.h"
#include "platform/windows/WidgetSeams.h"
#include "tests/support/LineDescription.h"
#include "tests/support/PtyPair.h"

namespace {

using platform::SerialLink;
using platform::SerialLinkDialog;

// Values as the dialog's widgets take them: combo-box indexes for baud, parity, stop bits and flow
// control, but a real byte size of 5 to 8, which Choose turns into an index.
struct Choice {
    int portNo;
    const char* device;
    int baud, parity, byteSize, stopBits, flow;
};

void Choose(SerialLinkDialog& d, const Choice& c) {
    d.PortNoEdit->setValue(c.portNo);
    d.DeviceBox->setEditText(c.device);
    d.BaudBox->setCurrentIndex(c.baud);
    d.ParityBox->setCurrentIndex(c.parity);
    // The byte-size list starts at 5 bits, so 7 bits is index 2.
    d.ByteSizeBox->setCurrentIndex(c.byteSize - 5);
    d.StopBitsBox->setCurrentIndex(c.stopBits);
    d.FlowControlBox->setCurrentIndex(c.flow);
}

// All settings in one string, so one assertion compares them and a failure shows every value.
// Baud, parity, stop bits and flow appear as the indexes the link holds: "baud 12" is index 12,
// not a rate.
std::string Settings(const SerialLink& l) {
    return "COM" + std::to_string(l.PortNo()) + " " + l.DevicePath().toStdString() + " baud " +
           std::to_string(l.Baud()) + " parity " + std::to_string(l.Parity()) + " bits " +
           std::to_string(l.ByteSize()) + " stop " + std::to_string(l.StopBits()) + " flow " +
           std::to_string(l.FlowControl());
}

class SerialLinkDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        link.SetPortMap(&ports);
        // Every test starts on COM2; the map's own devices are checked as /dev/ttyS1 for COM2 and
        // /dev/ttyS3 for COM4.
        link.SetPortNo(2);
    }
    platform::MemorySerialPortMap ports;
    SerialLink link;
};

TEST_F(SerialLinkDialogTest, OkSetsTheLinkAndStoresTheDevice) {
    SerialLinkDialog d(link);
    // COM4 on /dev/ttyUSB3, baud index 12, parity index 3, 7 data bits, stop-bit index 1, flow
    // index 2.
    Choose(d, {4, "/dev/ttyUSB3", 12, 3, 7, 1, 2});
    QTest::mouseClick(d.Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Settings(link), "COM4 /dev/ttyUSB3 baud 12 parity 3 bits 7 stop 1 flow 2");
    EXPECT_EQ(ports.DevicePath(2), "/dev/ttyS1") << "other COM numbers keep their device";
}

TEST_F(SerialLinkDialogTest, CancelChangesNothing) {
    std::string before = Settings(link);
    SerialLinkDialog d(link);
    Choose(d, {4, "/dev/ttyUSB3", 12, 3, 7, 1, 2});
    QTest::mouseClick(d.Buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(Settings(link), before);
    EXPECT_EQ(ports.DevicePath(4), "/dev/ttyS3");
}

TEST_F(SerialLinkDialogTest, ShowsTheLinkAndItsDevicePerComNumber) {
    ports.SetDevicePath(2, "/dev/serial/by-id/usb-Gone-if00");
    ports.SetDevicePath(3, "/dev/ttyACM9");
    link.SetBaud(99);   // out of range: the default is shown
    link.SetParity(2);
    link.SetByteSize(7);
    SerialLinkDialog d(link);
    EXPECT_EQ(d.PortNoEdit->text(), "COM2");
    // A device path held in the map is offered even when no such file exists.
    EXPECT_EQ(d.ChosenDevice(), "/dev/serial/by-id/usb-Gone-if00") << "listed although not present";
    EXPECT_EQ(d.BaudBox->currentText(), "9600");
    EXPECT_EQ(d.ParityBox->currentText(), "Even");
    EXPECT_EQ(d.ByteSizeBox->currentText(), "7");
    // Fifteen rates, indexes 0 to 14, the last being 256000; index 99 lies beyond them.
    EXPECT_EQ(d.BaudBox->count(), 15);
    EXPECT_EQ(d.BaudBox->itemText(14), "256000");
    // Changing the COM number in the dialog swaps the shown device for the one the map holds for
    // that number.
    d.PortNoEdit->setValue(3);
    EXPECT_EQ(d.ChosenDevice(), "/dev/ttyACM9");
}

TEST_F(SerialLinkDialogTest, TextsFollowTheLinksLanguage) {
    struct Case {
        int language;
        const char *title, *ok, *cancel, *mark, *flow;
    } cases[] = {
        {1, "Serial Port Settings", "OK", "Cancel", "Mark", "XON/XOFF (transmit only)"},
        {2, "串口设置", "确定", "取消", "标记", "XON/XOFF (仅发送)"},
        {3, "序列埠設定", "確定", "取消", "標記", "XON/XOFF (僅傳送)"},
    };
    for (const Case& c : cases) {
        link.SetLanguage(c.language);
        SerialLinkDialog d(link);
        EXPECT_EQ(d.windowTitle().toStdString(), c.title);
        EXPECT_EQ(d.Buttons->button(QDialogButtonBox::Ok)->text().toStdString(), c.ok);
        EXPECT_EQ(d.Buttons->button(QDialogButtonBox::Cancel)->text().toStdString(), c.cancel);
        EXPECT_EQ(d.ParityBox->itemText(3).toStdString(), c.mark);
        EXPECT_EQ(d.FlowControlBox->itemText(3).toStdString(), c.flow);
    }
}

// Builds a fake /dev and /sys in a temporary directory. Of the UARTs only those whose sys type
// file reads nonzero are expected (ttyS3 with 0 is left out); tty0 and random never are. The order
// is by-id first, then USB, ACM, UARTs, with ttyUSB0 before ttyUSB1 though made later and ttyS2
// before ttyS10, so numbers sort by value.
TEST(SerialLinkDialogDevices, ListsByIdFirstThenUsbAcmAndUarts) {
    QTemporaryDir root;
    QDir dev(root.filePath("dev")), sys(root.filePath("sys"));
    ASSERT_TRUE(QDir().mkpath(dev.filePath("serial/by-id")));
    for (const char* name : {"ttyUSB1", "ttyUSB0", "ttyACM0", "ttyS10", "ttyS2", "ttyS3", "tty0", "random"}) {
        QFile f(dev.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A relative link from dev/serial/by-id two levels up to ttyUSB0.
    ASSERT_TRUE(QFile::link("../../ttyUSB0", dev.filePath("serial/by-id/usb-Maker_Adapter-if00-port0")));
    for (auto [name, type] : {std::pair{"ttyS2", "4"}, {"ttyS3", "0"}, {"ttyS10", "4"}}) {
        ASSERT_TRUE(QDir().mkpath(sys.filePath(name)));
        QFile f(sys.filePath(QString(name) + "/type"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(type) + "\n");
    }
    QStringList expected;
    for (const char* name : {"serial/by-id/usb-Maker_Adapter-if00-port0", "ttyUSB0", "ttyUSB1", "ttyACM0", "ttyS2",
                             "ttyS10"})
        expected << dev.filePath(name);
    EXPECT_EQ(SerialLinkDialog::DevicesPresent(dev.path(), sys.path()), expected);
}

// The link is opened on a pseudo-terminal's slave so the new speed can be read back from the line.
// Each dialog sits in its own scope and is destroyed before the checks.
TEST_F(SerialLinkDialogTest, OkOnAnOpenLinkKeepsItOpenUnlessThePortChanges) {
    testsupport::PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    ports.SetDevicePath(2, pty.SlavePath());
    ASSERT_TRUE(link.SetActive(true));
    {
        SerialLinkDialog d(link);
        d.BaudBox->setCurrentIndex(7);
        QTest::mouseClick(d.Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }
    EXPECT_TRUE(link.Active());
    platform::LineTermios t;
    ASSERT_EQ(platform::ReadLineTermios(pty.SlaveFd(), &t), 0);
    // Baud index 7 reaches the line as a custom BOTHER rate of 14400.
    EXPECT_EQ(testsupport::DescribeLine(t), "BOTHER 14400 CS8");
    {
        SerialLinkDialog d(link);
        d.PortNoEdit->setValue(3);
        QTest::mouseClick(d.Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }
    EXPECT_FALSE(link.Active());
    EXPECT_EQ(link.PortNo(), 3);
}

// With the widget seams installed, SettingsDialog opens this dialog modally. A zero-time single
// shot runs inside that modal loop, finds the dialog as the active modal widget and clicks for the
// operator; SettingsDialog gives true on Ok and false on Cancel.
TEST_F(SerialLinkDialogTest, WidgetSeamsInstallTheDialogAsTheLinksOwn) {
    platform::Seams saved = platform::CurrentSeams();
    platform::InstallWidgetSeams();
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<SerialLinkDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->BaudBox->setCurrentIndex(11);
        QTest::mouseClick(d->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_TRUE(link.SettingsDialog(nullptr));
    EXPECT_EQ(link.Baud(), 11);

    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<SerialLinkDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        QTest::mouseClick(d->Buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    EXPECT_FALSE(link.SettingsDialog(nullptr));
    // Clears the dialog provider and restores the seams saved at the start, so later tests open no
    // dialog.
    SerialLink::SetDialogProvider(nullptr);
    platform::CurrentSeams() = saved;
}

}  // namespace
