#pragma once
// The wall's controller boards on the master side of a pseudo-terminal, on a
// thread of their own. They answer read requests (FB B2 ...) in one frame
// layout with the values set per (screen, command), stay silent, or answer
// with wrong bytes; every frame they see is recorded. Bytes count as taken
// from the master (PtyPair::BytesTaken) once they are answered.
//
// Replies: 7-byte layout A C V AE; 9-byte layout R K C V AE; 8-byte layout
// 6-byte records E5 A C L H E0 (commands 0x65..0x68: position, minimum and
// maximum, each H*256+L; 0x80/0x81: maximum, then position; others one
// record, H*255+L).

#include <QByteArray>
#include <QMap>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "tests/support/PtyPair.h"

namespace testsupport {

class SimulatedWallBoard {
public:
    enum class Answer {
        Value,      // the proper reply
        Silent,     // no reply
        WrongEnd,   // the proper reply with its last byte changed
        Short,      // the proper reply without its last byte
        Raw,        // the bytes given with SetRaw
    };

    // frameLength: 7, 8 or 9. Starts answering at once.
    SimulatedWallBoard(PtyPair& pty, int frameLength);
    ~SimulatedWallBoard();
    SimulatedWallBoard(const SimulatedWallBoard&) = delete;
    SimulatedWallBoard& operator=(const SimulatedWallBoard&) = delete;

    // Screens are 0-based row and column. Without an entry a screen is silent.
    void SetValue(int row, int col, uint8_t command, int value);
    // For the 8-byte layout's range replies (0x65..0x68 and 0x80/0x81).
    void SetRange(int row, int col, uint8_t command, int value, int minimum, int maximum);
    void SetAnswer(int row, int col, uint8_t command, Answer answer);
    void SetRaw(int row, int col, uint8_t command, const QByteArray& bytes);
    // Before each reply, wait until ready() holds (e.g. the link has received
    // the previous reply whole, so that each reply is a package of its own).
    void SetReplyGate(std::function<bool()> ready);

    // The reply a screen gives to a read of command, as configured.
    QByteArray ReplyFor(int row, int col, uint8_t command) const;

    std::vector<QByteArray> Requests() const;   // read requests, in order
    std::vector<QByteArray> Frames() const;     // every frame of the layout, in order
    QByteArray Received() const;                // every byte received
    // Waits up to timeoutMs until count read requests have come.
    bool WaitForRequests(int count, int timeoutMs = 20000) const;

private:
    struct Entry {
        Answer answer = Answer::Value;
        int value = 0, minimum = 0, maximum = 0;
        QByteArray raw;
    };
    static int Key(int row, int col, uint8_t command) { return (row * 256 + col) * 256 + command; }

    void Run();
    void Handle(const QByteArray& frame);
    QByteArray ProperReply(int row, int col, uint8_t command, const Entry& e) const;

    PtyPair& pty_;
    int length_;
    int wakeFd_ = -1;
    std::function<bool()> replyGate_;
    mutable std::mutex mutex_;
    QMap<int, Entry> entries_;
    std::vector<QByteArray> requests_, frames_;
    QByteArray received_;
    std::thread thread_;
};

}  // namespace testsupport
