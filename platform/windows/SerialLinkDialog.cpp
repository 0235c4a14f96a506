/*
 * Modal dialog that edits a serial link, its labels chosen by the link's language. The constructor
 * builds a port number box, a device list filled from DevicesPresent and lists of line settings,
 * and fills them from the link. Changing the port number looks up that port's device in the link's
 * port map. accept writes the map first and then the link's settings; Run creates the dialog on
 * the stack and runs it.
 */
#include "platform/windows/SerialLinkDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/SerialLink.h"
#include "platform/SerialPortMap.h"

namespace platform {

namespace {

// Labels in one language; parities and flows are in the order of the index that accept hands to
// the link.
struct DialogTexts {
    const char16_t* title;
    const char16_t* port;
    const char16_t* device;
    const char16_t* baud;
    const char16_t* parity;
    const char16_t* byteSize;
    const char16_t* stopBits;
    const char16_t* flowControl;
    const char16_t* ok;
    const char16_t* cancel;
    const char16_t* parities[5];
    const char16_t* flows[5];
};

constexpr DialogTexts kEnglish = {
    u"Serial Port Settings", u"Port:", u"Device:", u"Baud rate:", u"Parity:", u"Data bits:", u"Stop bits:",
    u"Flow control:", u"OK", u"Cancel",
    {u"None", u"Odd", u"Even", u"Mark", u"Space"},
    {u"None", u"RTS/CTS", u"XON/XOFF", u"XON/XOFF (transmit only)", u"RTS/CTS and XON/XOFF"},
};

constexpr DialogTexts kSimplified = {
    u"串口设置", u"端口：", u"设备：", u"波特率：", u"校验位：", u"数据位：", u"停止位：", u"流控制：", u"确定",
    u"取消",
    {u"无", u"奇校验", u"偶校验", u"标记", u"空格"},
    {u"无", u"RTS/CTS", u"XON/XOFF", u"XON/XOFF (仅发送)", u"RTS/CTS 和 XON/XOFF"},
};

constexpr DialogTexts kTraditional = {
    u"序列埠設定", u"連接埠：", u"裝置：", u"鮑率：", u"同位檢查：", u"資料位元：", u"停止位元：", u"流量控制：",
    u"確定", u"取消",
    {u"無", u"奇同位", u"偶同位", u"標記", u"空白"},
    {u"無", u"RTS/CTS", u"XON/XOFF", u"XON/XOFF (僅傳送)", u"RTS/CTS 與 XON/XOFF"},
};

// 2 and 3 select the other two tables; any other value gives English.
const DialogTexts& TextsOf(int language) {
    switch (language) {
        case 2: return kSimplified;
        case 3: return kTraditional;
        default: return kEnglish;
    }
}

QString T(const char16_t* s) { return QString::fromUtf16(s); }

// ttyS2 before ttyS10.
bool NaturalLess(const QString& a, const QString& b) {
    // Splits off the trailing digits: "ttyS10" gives ("ttyS", 10), so prefixes are compared first
    // and then numbers. A name without digits gets 0.
    auto split = [](const QString& s) {
        qsizetype i = s.size();
        while (i > 0 && s[i - 1].isDigit()) --i;
        return std::make_pair(s.left(i), s.mid(i).toLongLong());
    };
    return split(a) < split(b);
}

QStringList Sorted(QStringList list) {
    std::sort(list.begin(), list.end(), NaturalLess);
    return list;
}

// A ttyS node exists for every possible UART; "type" 0 means none is there.
bool HasUart(const QString& sysRoot, const QString& name) {
    QFile type(sysRoot + '/' + name + "/type");
    // When there is no type file to read, the device is kept.
    if (!type.open(QIODevice::ReadOnly)) return true;
    return type.readAll().trimmed() != "0";
}

int IndexOr(int value, int first, int count, int fallback) {
    // For example, data bits 8 with first 5 and count 4 give index 3; 9 gives the fallback.
    return value >= first && value < first + count ? value - first : fallback;
}

}  // namespace

QStringList SerialLinkDialog::DevicesPresent(const QString& devRoot, const QString& sysRoot) {
    QStringList out;
    // Links in by-id come first, then device nodes by pattern, each group sorted; QDir::System is
    // what lists device nodes.
    QDir byId(devRoot + "/serial/by-id");
    for (const QString& name : Sorted(byId.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)))
        out << byId.filePath(name);
    QDir dev(devRoot);
    for (const char* pattern : {"ttyUSB*", "ttyACM*", "ttyS*"}) {
        for (const QString& name : Sorted(dev.entryList({QString::fromLatin1(pattern)}, QDir::System | QDir::Files))) {
            if (name.startsWith("ttyS") && !HasUart(sysRoot, name)) continue;
            out << dev.filePath(name);
        }
    }
    return out;
}

SerialLinkDialog::SerialLinkDialog(SerialLink& link, QWidget* parent)
    : QDialog(parent), link_(link), present_(DevicesPresent()) {
    const DialogTexts& t = TextsOf(link.Language());
    setWindowTitle(T(t.title));
    setModal(true);

    PortNoEdit = new QSpinBox(this);
    PortNoEdit->setObjectName("PortNo");
    PortNoEdit->setPrefix("COM");
    PortNoEdit->setRange(1, kLastPortNo);

    DeviceBox = new QComboBox(this);
    DeviceBox->setObjectName("Device");
    // Editable so that a path not in the list can be typed; NoInsert keeps typed text out of the
    // list.
    DeviceBox->setEditable(true);
    DeviceBox->setInsertPolicy(QComboBox::NoInsert);
    DeviceBox->setMinimumContentsLength(32);
    for (const QString& path : present_) {
        DeviceBox->addItem(path);
        QFileInfo info(path);
        // The tooltip shows the node a by-id link resolves to.
        if (info.isSymLink()) DeviceBox->setItemData(DeviceBox->count() - 1, info.canonicalFilePath(), Qt::ToolTipRole);
    }

    auto list = [this](const char* name, const QStringList& items) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->addItems(items);
        return box;
    };
    QStringList bauds;
    // Item i shows BaudRate(i); the index is what the link gets.
    for (int i = 0; i < kBaudCount; ++i) bauds << QString::number(BaudRate(i));
    BaudBox = list("Baud", bauds);
    QStringList parities, flows;
    for (int i = 0; i < 5; ++i) {
        parities << T(t.parities[i]);
        flows << T(t.flows[i]);
    }
    ParityBox = list("Parity", parities);
    ByteSizeBox = list("ByteSize", {"5", "6", "7", "8"});
    StopBitsBox = list("StopBits", {"1", "1.5", "2"});
    FlowControlBox = list("FlowControl", flows);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Ok)->setText(T(t.ok));
    Buttons->button(QDialogButtonBox::Cancel)->setText(T(t.cancel));
    connect(Buttons, &QDialogButtonBox::accepted, this, &SerialLinkDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &SerialLinkDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(T(t.port), PortNoEdit);
    form->addRow(T(t.device), DeviceBox);
    form->addRow(T(t.baud), BaudBox);
    form->addRow(T(t.parity), ParityBox);
    form->addRow(T(t.byteSize), ByteSizeBox);
    form->addRow(T(t.stopBits), StopBitsBox);
    form->addRow(T(t.flowControl), FlowControlBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Buttons);

    // The link's settings; one out of range shows the default instead.
    {
        QSignalBlocker block(PortNoEdit);
        // A port number below 1 shows as 1.
        PortNoEdit->setValue(std::max(link.PortNo(), 1));
    }
    // Called directly, since valueChanged is connected only at the end.
    ShowDeviceOf(PortNoEdit->value());
    BaudBox->setCurrentIndex(IndexOr(link.Baud(), 0, kBaudCount, 6));
    ParityBox->setCurrentIndex(IndexOr(link.Parity(), 0, 5, 0));
    // Data bits 5 to 8 map to items 0 to 3; accept adds the 5 back.
    ByteSizeBox->setCurrentIndex(IndexOr(link.ByteSize(), 5, 4, 3));
    StopBitsBox->setCurrentIndex(IndexOr(link.StopBits(), 0, 3, 0));
    FlowControlBox->setCurrentIndex(IndexOr(link.FlowControl(), 0, 5, 0));

    connect(PortNoEdit, &QSpinBox::valueChanged, this, &SerialLinkDialog::ShowDeviceOf);
}

void SerialLinkDialog::ShowDeviceOf(int portNo) { SelectDevice(link_.PortMap().DevicePath(portNo)); }

// An empty path matches no item, so index -1 leaves no device shown.
void SerialLinkDialog::SelectDevice(const QString& path) {
    QSignalBlocker block(DeviceBox);
    int index = DeviceBox->findText(path);
    if (index < 0 && !path.isEmpty()) {
        DeviceBox->addItem(path);   // the link's device, even when it is not there now
        index = DeviceBox->count() - 1;
    }
    DeviceBox->setCurrentIndex(index);
}

// Trimmed, so surrounding spaces typed by hand do not count.
QString SerialLinkDialog::ChosenDevice() const { return DeviceBox->currentText().trimmed(); }

void SerialLinkDialog::accept() {
    int portNo = PortNoEdit->value();
    QString device = ChosenDevice();
    SerialPortMap& map = link_.PortMap();
    // Computed before SetDevicePath, which would make the two paths equal and hide the change.
    bool moved = portNo != link_.PortNo() || (!device.isEmpty() && device != map.DevicePath(portNo));
    // An empty device leaves the map as it was.
    if (!device.isEmpty()) map.SetDevicePath(portNo, device);
    // Another port or device closes the link; otherwise an open link takes
    // the new line settings at once.
    if (moved) link_.SetPortNo(portNo);
    link_.SetBaud(BaudBox->currentIndex());
    link_.SetParity(ParityBox->currentIndex());
    link_.SetByteSize(ByteSizeBox->currentIndex() + 5);
    link_.SetStopBits(StopBitsBox->currentIndex());
    link_.SetFlowControl(FlowControlBox->currentIndex());
    QDialog::accept();
}

bool SerialLinkDialog::Run(SerialLink& link, QObject* owner) {
    // An owner that is not a widget falls back to the active window, which may be null.
    QWidget* parent = qobject_cast<QWidget*>(owner);
    if (!parent) parent = QApplication::activeWindow();
    SerialLinkDialog dialog(link, parent);
    // True only when OK was pressed; accept has then already written the settings.
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace platform
