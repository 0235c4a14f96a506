#pragma once
// Reading parameters back from the wall's boards: the read request, the
// replies in the three frame layouts, and the poll that waits for one.
//
// Replies: 7-byte layout A C V AE; 9-byte layout R K C V AE; 8-byte layout
// 6-byte records E5 A C L H E0 (sub-window position and size: three records,
// position, minimum and maximum; picture position: maximum, then position).

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/BoardFrame.h"

namespace core {

// A read takes at most this many bytes of a received package.
constexpr int kReadPackageSize = 20;

// The board command that reads a screen's input source.
constexpr uint8_t CmdMainSource = 0x30;

// FB B2 S E C 01 AE / FB B2 S E C 01 00 AE / FB B2 R1 C1 R2 C2 C 01 AE.
QByteArray ReadRequestFrame(int cmdForm, const FrameAddress& address, uint8_t command);

// What a read fills: a scroll bar (ButtonRead) or an option list (ButtonRead1).
enum class ReadTarget { Bar, List };

// A value read back, and the bar limits that some replies bring along.
struct ReadValue {
    int value = 0;
    std::optional<int> minimum;
    std::optional<int> maximum;
};

// The value of an accepted reply, or nothing when the package is not the
// answer to this read. A package shorter than the bytes checked is never accepted.
std::optional<ReadValue> AcceptReadReply(int cmdForm, ReadTarget target, uint8_t command, const QByteArray& package);

// The source number of an accepted reply to a main-source read of the
// screen at row, col (0-based).
std::optional<int> AcceptMainSourceReply(int cmdForm, int row, int col, const QByteArray& package);

// The link a read talks on, and what happens between two polls.
class ReadChannel {
public:
    virtual ~ReadChannel() = default;
    virtual void Send(const QByteArray& frame) = 0;
    // The oldest received package, at most kReadPackageSize bytes; empty when none.
    virtual QByteArray TakePackage() = 0;
    // Pending window events run, then 10 ms pass; whether polling goes on.
    virtual bool BetweenPolls() = 0;
    // Polling ends: the program ends (the wall link), or the channel says so.
    virtual bool Halted() const { return false; }
};

// The wall link YbCommDevice1; between polls pending events run and the
// sleeper waits 10 ms (platform::PauseStep), unless the program's end
// ends paced steps meanwhile.
class WallLinkChannel : public ReadChannel {
public:
    void Send(const QByteArray& frame) override;
    QByteArray TakePackage() override;
    bool BetweenPolls() override;
    bool Halted() const override;
};

// Takes packages until one is accepted, at most polls times, and stops once
// the channel is halted; no wait before the first poll, a wait after every
// poll that brought no answer. Packages
// that are not accepted are dropped.
template <typename T>
std::optional<T> PollForReply(ReadChannel& channel, int polls,
                              const std::function<std::optional<T>(const QByteArray&)>& accept) {
    for (int i = 0; i < polls && !channel.Halted(); ++i) {
        const QByteArray package = channel.TakePackage();
        if (!package.isEmpty())
            if (std::optional<T> reply = accept(package)) return reply;
        if (!channel.BetweenPolls()) break;
    }
    return std::nullopt;
}

// Sends the read request for the selection and polls for the reply.
std::optional<ReadValue> ReadParameter(ReadChannel& channel, int cmdForm, const ScreenRect& selection,
                                       uint8_t command, ReadTarget target, int polls);

// Status panel texts: "读取状态: " before a read, then with "成功" or "失败"
// (Language 0), else "Read State: " with "Success" or "Failure".
QString ReadStatusText(int language, std::optional<bool> ok);

// The box that ends a multi-read: text and caption.
struct ReadEndMessage {
    QString text;
    QString caption;
};
ReadEndMessage ReadEndMessageFor(int language, bool stopped);

// A sub-window's position-and-size byte: size mode = low four bits, position
// mode = high four bits, less 5 from 80 on.
struct PipLayout {
    int size = 0;
    int position = 0;
};
PipLayout DecodePipLayout(int value);

}  // namespace core
