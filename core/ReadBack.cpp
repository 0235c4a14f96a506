/*
 * Builds read requests and recognizes replies in the three layouts picked by cmdForm: 1 for
 * records, 2, and any other value. ReadParameter sends one request and lets PollForReply hand each
 * package to AcceptReadReply; AcceptMainSourceReply serves the per-screen source read.
 * WallLinkChannel binds polling to link 1 and to the program's end.
 */
#include "core/ReadBack.h"

#include <QCoreApplication>

#include "core/Links.h"
#include "platform/ProgramEnd.h"
#include "platform/Seams.h"

namespace core {

namespace {

constexpr uint8_t kEnd = 0xAE;
constexpr uint8_t kRecordStart = 0xE5;
constexpr uint8_t kRecordEnd = 0xE0;

// Reads the byte as unsigned, so bytes from 0x80 up compare equal to constants such as 0xE5
// whether or not char is signed.
int Byte(const QByteArray& p, int i) { return static_cast<unsigned char>(p[i]); }

bool IsPipCommand(uint8_t command) { return command >= 0x65 && command <= 0x68; }
bool IsPicturePosition(uint8_t command) { return command == 0x80 || command == 0x81; }

// One record's value, low and high byte as the boards combine them.
int RecordValue255(const QByteArray& p, int record) { return Byte(p, record + 4) * 255 + Byte(p, record + 3); }
// Base 256 instead of 255, used only for the sub-window records: high 1, low 2 gives 258 here and
// 257 with RecordValue255.
int RecordValue256(const QByteArray& p, int record) { return Byte(p, record + 4) * 256 + Byte(p, record + 3); }

// Every branch checks the size before the fixed offsets it reads, so a short package yields
// nothing rather than a read past its end.
std::optional<ReadValue> AcceptRecords(ReadTarget target, uint8_t command, const QByteArray& p) {
    if (target == ReadTarget::Bar && IsPipCommand(command)) {
        if (p.size() < 18) return std::nullopt;
        if (Byte(p, 0) != kRecordStart || Byte(p, 6) != kRecordStart || Byte(p, 12) != kRecordStart) return std::nullopt;
        // Only the first record's command byte is compared; the second and third records are
        // checked by their start and end marks alone.
        if (Byte(p, 2) != command) return std::nullopt;
        if (Byte(p, 5) != kRecordEnd || Byte(p, 11) != kRecordEnd || Byte(p, 17) != kRecordEnd) return std::nullopt;
        return ReadValue{RecordValue256(p, 0), RecordValue256(p, 6), RecordValue256(p, 12)};
    }
    if (target == ReadTarget::Bar && IsPicturePosition(command)) {
        if (p.size() < 12) return std::nullopt;
        if (Byte(p, 0) != kRecordStart || Byte(p, 5) != kRecordEnd || Byte(p, 8) != command) return std::nullopt;
        // The command sits at byte 8, inside the second record, which holds the position; the
        // first record holds the maximum, and no minimum comes.
        return ReadValue{RecordValue255(p, 6), std::nullopt, RecordValue255(p, 0)};
    }
    if (p.size() < 6) return std::nullopt;
    if (Byte(p, 0) != kRecordStart || Byte(p, 2) != command || Byte(p, 5) != kRecordEnd) return std::nullopt;
    return ReadValue{RecordValue255(p, 0), std::nullopt, std::nullopt};
}

}  // namespace

QByteArray ReadRequestFrame(int cmdForm, const FrameAddress& address, uint8_t command) {
    return BoardFrame(cmdForm, KindRead, address, command, 0x01, 0x00);
}

std::optional<ReadValue> AcceptReadReply(int cmdForm, ReadTarget target, uint8_t command, const QByteArray& p) {
    // Form 2 has the command at byte 2 and the value at 3; every form other than 1 and 2 has them
    // at 1 and 2, each closed by 0xAE.
    if (cmdForm == 1) return AcceptRecords(target, command, p);
    if (cmdForm == 2) {
        if (p.size() < 5 || Byte(p, 2) != command || Byte(p, 4) != kEnd) return std::nullopt;
        return ReadValue{Byte(p, 3), std::nullopt, std::nullopt};
    }
    if (p.size() < 4 || Byte(p, 1) != command || Byte(p, 3) != kEnd) return std::nullopt;
    return ReadValue{Byte(p, 2), std::nullopt, std::nullopt};
}

std::optional<int> AcceptMainSourceReply(int cmdForm, int row, int col, const QByteArray& p) {
    if (cmdForm == 1) {
        // The record reply carries no screen address, so any main-source record is taken as this
        // screen's answer.
        if (p.size() < 6 || Byte(p, 0) != kRecordStart || Byte(p, 2) != CmdMainSource || Byte(p, 5) != kRecordEnd)
            return std::nullopt;
        return Byte(p, 3);
    }
    if (cmdForm == 2) {
        // Only the column identifies the screen in this layout.
        if (p.size() < 5 || Byte(p, 1) != ((col + 1) & 0xFF) || Byte(p, 2) != CmdMainSource || Byte(p, 4) != kEnd)
            return std::nullopt;
        return Byte(p, 3);
    }
    // The first byte must be this screen's ScreenCode, so a reply from another screen is refused.
    if (p.size() < 4 || Byte(p, 0) != ScreenCode(row, col) || Byte(p, 1) != CmdMainSource || Byte(p, 3) != kEnd)
        return std::nullopt;
    return Byte(p, 2);
}

void WallLinkChannel::Send(const QByteArray& frame) { SendOnLink(1, frame); }

QByteArray WallLinkChannel::TakePackage() {
    char buffer[kReadPackageSize];
    // A count of 0 or less becomes an empty array, which PollForReply takes as no package.
    const int n = YbCommDevice(1).ReadPackage(buffer, kReadPackageSize);
    return n > 0 ? QByteArray(buffer, n) : QByteArray();
}

bool WallLinkChannel::Halted() const { return !platform::ProgramEnd::StepsGoOn(); }

bool WallLinkChannel::BetweenPolls() {
    // The stop button and the main timer run here; once the program ends
    // (a stop signal, the close, a fatal error told meanwhile) the poll
    // ends without its wait.
    QCoreApplication::processEvents();
    return platform::PauseStep(10);
}

std::optional<ReadValue> ReadParameter(ReadChannel& channel, int cmdForm, const ScreenRect& selection,
                                       uint8_t command, ReadTarget target, int polls) {
    // The request is sent once; with WallLinkChannel each unanswered poll costs about 10 ms plus
    // event handling, so 50 polls wait roughly half a second.
    channel.Send(ReadRequestFrame(cmdForm, FrameAddress::FromSelection(selection), command));
    return PollForReply<ReadValue>(channel, polls, [&](const QByteArray& package) {
        return AcceptReadReply(cmdForm, target, command, package);
    });
}

QString ReadStatusText(int language, std::optional<bool> ok) {
    // An empty ok gives the label alone; any language other than 0 gets the English text.
    if (language == 0) return QStringLiteral("读取状态: ") + (!ok ? "" : *ok ? "成功" : "失败");
    return QStringLiteral("Read State: ") + (!ok ? "" : *ok ? "Success" : "Failure");
}

ReadEndMessage ReadEndMessageFor(int language, bool stopped) {
    if (language == 0) return {stopped ? QStringLiteral("您终止了读取!") : QStringLiteral("读取结束!"), QStringLiteral("信息提示框")};
    return {stopped ? QStringLiteral("You terminated the read!") : QStringLiteral("Read Over!"), QStringLiteral("Tips")};
}

PipLayout DecodePipLayout(int value) {
    // For a byte, value >= 80 means a high nibble of 5 or more: 0x53 gives size 3, position 0;
    // 0x42 gives size 2, position 4.
    const int high = (value >> 4) & 0x0F;
    return {value & 0x0F, value >= 80 ? high - 5 : high};
}

}  // namespace core
