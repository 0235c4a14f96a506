#pragma once
// The serial link's own dialog (its SettingsDialog): COM number and the device behind it,
// baud rate, parity, data bits, stop bits and flow control, in the link's
// language. OK sets the link's settings and stores the device for that COM
// number through the link's port map.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QSpinBox;

namespace platform {

class SerialLink;

class SerialLinkDialog : public QDialog {
    Q_OBJECT
public:
    explicit SerialLinkDialog(SerialLink& link, QWidget* parent = nullptr);

    // Serial devices present under devRoot: serial/by-id/* first, then ttyUSB*,
    // ttyACM* and ttyS* (a ttyS without a UART, by sysRoot's "type" 0, left out).
    static QStringList DevicesPresent(const QString& devRoot = QStringLiteral("/dev"),
                                      const QString& sysRoot = QStringLiteral("/sys/class/tty"));

    // The device the dialog would store: the chosen entry, or the typed path.
    QString ChosenDevice() const;

    // Shows the dialog modally for the link; true when left with OK.
    static bool Run(SerialLink& link, QObject* owner);

    QSpinBox* PortNoEdit;
    QComboBox* DeviceBox;
    QComboBox* BaudBox;
    QComboBox* ParityBox;
    QComboBox* ByteSizeBox;
    QComboBox* StopBitsBox;
    QComboBox* FlowControlBox;
    QDialogButtonBox* Buttons;

public Q_SLOTS:
    void accept() override;

private:
    void ShowDeviceOf(int portNo);
    void SelectDevice(const QString& path);

    SerialLink& link_;
    QStringList present_;
};

}  // namespace platform
