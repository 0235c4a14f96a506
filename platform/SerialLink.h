#pragma once
// A serial link in package mode: the program's replacement for its serial
// port component. Settings are the stored ordinals; a package is what arrives
// until the line stays silent for 50 ms (or 4096 bytes). Sending is queued
// to a writer thread; a caller waits only while the queue is full. Use it
// from the UI thread only (closing from another thread releases a waiting
// caller).

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/SerialLineSettings.h"

class QObject;

namespace platform {

class SerialPortMap;

class SerialLink {
public:
    static constexpr int kMaxPackage = 4096;     // bytes per package, both ways
    static constexpr int kMaxWaiting = 15;       // packages waiting to be sent
    static constexpr int kReceiveQueueBytes = 1 << 20;   // received bytes kept (oldest packages dropped)
    static constexpr int kHeldShutLeewayMs = 2000;       // see WritePackage
    static constexpr std::chrono::milliseconds kCloseDrain{1000};   // see WritePackage
    static constexpr int kPackageGapMs = 50;     // silence that ends a received package
    static constexpr int kTimeGapPackages = 2;   // PackageType of time-gap packages

    SerialLink();
    ~SerialLink();
    SerialLink(const SerialLink&) = delete;
    SerialLink& operator=(const SerialLink&) = delete;

    // COM port number; 0 = not used. Setting it closes the link first.
    int PortNo() const { return portNo_; }
    void SetPortNo(int portNo);

    // Line settings as ordinals (see SerialLineSettings). Any value is kept;
    // an out-of-range one makes opening fail with its own text. On an open
    // link a valid change applies at once.
    int Baud() const { return line_.Baud; }
    void SetBaud(int v);
    int Parity() const { return line_.Parity; }
    void SetParity(int v);
    int ByteSize() const { return line_.ByteSize; }
    void SetByteSize(int v);
    int StopBits() const { return line_.StopBits; }
    void SetStopBits(int v);
    int FlowControl() const { return line_.FlowControl; }
    void SetFlowControl(int v);
    SerialLineSettings LineSettings() const { return line_; }

    // Stored only; the buffer sizes are kept within 1 .. 1 MiB.
    int AutoAnswer() const { return autoAnswer_; }
    void SetAutoAnswer(int v) { autoAnswer_ = v; }
    int InBufSize() const { return inBufSize_; }
    void SetInBufSize(int v);
    int OutBufSize() const { return outBufSize_; }
    void SetOutBufSize(int v);
    // Stored only: the link always forms packages by time gap.
    int PackageType() const { return packageType_; }
    void SetPackageType(int v) { packageType_ = v; }
    bool UsePackage() const { return usePackage_; }
    void SetUsePackage(bool v) { usePackage_ = v; }

    // Language of the link's texts and dialog: 1 English, 2 Simplified
    // Chinese, 3 Traditional Chinese; other values are ignored.
    int Language() const { return language_; }
    void SetLanguage(int language);

    // Where COM numbers lead: the link's own map if given, else CurrentSerialPortMap().
    void SetPortMap(SerialPortMap* map) { portMap_ = map; }
    SerialPortMap& PortMap() const;
    QString DevicePath() const;   // of PortNo()

    // Open: the device is opened exclusively, raw, with the settings above.
    // A failure returns false and, in error, the text for the operator.
    // A device that goes away while open (hang-up, adapter pulled) closes
    // the link by itself: Active() turns false.
    // A link whose reader or writer thread cannot start is not open either.
    bool Active() const;
    bool SetActive(bool on, QString* error = nullptr);
    // Closes at once: packages still waiting are dropped, not sent.
    void Halt();

    // For tests: runs before each of an opening link's threads starts; what
    // it throws, the start meets (std::system_error: no thread).
    static void SetThreadStartProbe(std::function<void()> probe);

    // Queues one package (bytes unchanged), in order. While kMaxWaiting
    // packages wait, the caller waits for room. False, with nothing queued,
    // when the link is closed or lost (also while the caller waits), when
    // the package is longer than kMaxPackage, or when the device has taken
    // nothing for longer than the queued bytes need on the wire plus
    // kHeldShutLeewayMs (flow control held shut). Length 0 sends nothing.
    // Closing sends what is queued, waiting at most kCloseDrain; what the
    // line has not taken by then is dropped (and counted: see Close).
    bool WritePackage(const char* buf, int len);
    bool WritePackage(const QByteArray& bytes);

    // WritePackage whose wait for room also ends, with nothing queued, once
    // goOn() turns false: it is asked when the wait begins and then every
    // Sleeper::kSlice (never while the link's lock is held). With
    // HeldShut::WaitOn a line held shut does not end the wait: only goOn,
    // the link closed or lost, or room do.
    enum class Handed { Taken, Refused, WaitEnded };
    enum class HeldShut { Refuse, WaitOn };
    Handed WritePackageWhile(const QByteArray& bytes, const std::function<bool()>& goOn,
                             HeldShut heldShut = HeldShut::Refuse);

    // Closes the links (SetActive(false)) with one kCloseDrain for all of
    // them: they send what is queued side by side. Returns, link by link,
    // the bytes that were handed over and did not go out by the deadline.
    static std::vector<qsizetype> CloseTogether(std::span<SerialLink* const> links);

    // For tests: runs on the calling thread as a wait for room begins (the
    // queue full), before it waits.
    static void SetRoomWaitProbe(std::function<void()> probe);

    // Where a taken package stands among the received ones.
    struct PackageInfo {
        quint64 Number = 0;               // 1, 2, ... in arrival order over the link's life; 0: none
        bool ContinuesPrevious = false;   // package Number - 1 ended at kMaxPackage, and this one
                                          // followed it without a silence of kPackageGapMs
    };
    // Takes the oldest received package: copies at most size bytes (the rest
    // of it is dropped) and returns the count; 0 when none has arrived. info,
    // where given, receives what is known of the package taken.
    int ReadPackage(char* buf, int size, PackageInfo* info = nullptr);
    // Bytes received and not yet taken. Past kReceiveQueueBytes the oldest
    // packages are dropped; ReceiveDrops counts them over the link's life.
    qsizetype ReceivedBytes() const;
    quint64 ReceiveDrops() const;

    // Traffic since the link was last opened: bytes handed over and not yet
    // taken by the device (0 when closed), bytes the device has taken, and
    // bytes received in whole packages (also those dropped since).
    qsizetype UnsentBytes() const;
    quint64 BytesSent() const;
    quint64 BytesReceived() const;

    // The modal settings dialog; true when the operator confirmed, after which
    // the settings hold the choice. Shown by the provider the window layer
    // installs; without one, false.
    using DialogProvider = std::function<bool(SerialLink& link, QObject* owner)>;
    static void SetDialogProvider(DialogProvider provider);
    bool SettingsDialog(QObject* owner);

private:
    struct Session;
    struct ReceiveQueue;

    using DrainDeadline = std::chrono::steady_clock::time_point;

    std::shared_ptr<Session> CurrentSession() const;
    Handed Write(const char* buf, int len, const std::function<bool()>* goOn, HeldShut heldShut);
    // The bytes handed over that did not go out: what still waited, and
    // what the driver held at the deadline.
    qsizetype Close(bool sendWaiting = true);
    qsizetype Close(bool sendWaiting, DrainDeadline drainUntil);
    void ReapLostSession();
    void ApplyLineToOpenLink();

    int portNo_ = 1;
    SerialLineSettings line_;
    int autoAnswer_ = 0;
    int inBufSize_ = 8192;
    int outBufSize_ = 8192;
    int packageType_ = kTimeGapPackages;
    bool usePackage_ = true;
    int language_ = 1;
    SerialPortMap* portMap_ = nullptr;

    std::unique_ptr<ReceiveQueue> received_;
    mutable std::mutex sessionMutex_;   // guards session_ against a close from another thread
    std::shared_ptr<Session> session_;
};

}  // namespace platform
