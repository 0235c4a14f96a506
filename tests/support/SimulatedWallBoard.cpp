/*
 * Simulates the wall's controller boards on a pseudo-terminal master. A thread started by the
 * constructor polls the master and an eventfd, records every byte, cuts frames of the configured
 * length and answers read requests from the per-screen entries. The setters and the reader thread
 * share entries_, the records and the reply gate under mutex_. The destructor signals the eventfd
 * to end Run and then joins the thread. Bytes are reported to the PtyPair as taken only after
 * their frames were answered.
 */
#include "tests/support/SimulatedWallBoard.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>

#include "tests/support/WaitUntil.h"

namespace testsupport {

namespace {

constexpr char kStart = char(0xFB);
constexpr char kEnd = char(0xAE);
constexpr char kRead = char(0xB2);

// Packs a 0-based screen into one byte: row 1, column 2 gives 1*16+2+0x11 = 0x23.
uint8_t ScreenCodeOf(int row, int col) { return uint8_t(row * 16 + col + 0x11); }

// Keeps only the low 8 bits of low and high.
void AppendRecord(QByteArray& out, uint8_t address, uint8_t command, int low, int high) {
    out.append(char(0xE5)).append(char(address)).append(char(command));
    out.append(char(low & 0xFF)).append(char(high & 0xFF)).append(char(0xE0));
}

}  // namespace

SimulatedWallBoard::SimulatedWallBoard(PtyPair& pty, int frameLength) : pty_(pty), length_(frameLength) {
    // wakeFd_ is set before the thread starts, because Run polls it from its first pass.
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    thread_ = std::thread([this] { Run(); });
}

SimulatedWallBoard::~SimulatedWallBoard() {
    uint64_t one = 1;
    // Any write makes the eventfd readable, which both Run's poll and the reply-gate wait in
    // Handle treat as the signal to return.
    ssize_t ignored = write(wakeFd_, &one, sizeof one);
    (void)ignored;
    thread_.join();
    close(wakeFd_);
}

void SimulatedWallBoard::SetValue(int row, int col, uint8_t command, int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    // operator[] creates the entry when missing, so the screen answers from now on; the other
    // fields keep their earlier values.
    Entry& e = entries_[Key(row, col, command)];
    e.answer = Answer::Value;
    e.value = value;
}

void SimulatedWallBoard::SetRange(int row, int col, uint8_t command, int value, int minimum, int maximum) {
    std::lock_guard<std::mutex> lock(mutex_);
    Entry& e = entries_[Key(row, col, command)];
    e.answer = Answer::Value;
    e.value = value;
    e.minimum = minimum;
    e.maximum = maximum;
}

void SimulatedWallBoard::SetAnswer(int row, int col, uint8_t command, Answer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Creates an entry with value 0 when none existed.
    entries_[Key(row, col, command)].answer = answer;
}

void SimulatedWallBoard::SetRaw(int row, int col, uint8_t command, const QByteArray& bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    Entry& e = entries_[Key(row, col, command)];
    e.answer = Answer::Raw;
    e.raw = bytes;
}

void SimulatedWallBoard::SetReplyGate(std::function<bool()> ready) {
    std::lock_guard<std::mutex> lock(mutex_);
    replyGate_ = std::move(ready);
}

QByteArray SimulatedWallBoard::ProperReply(int row, int col, uint8_t command, const Entry& e) const {
    QByteArray out;
    uint8_t address = ScreenCodeOf(row, col);
    // The 9-byte layout names the screen by its 1-based row and column rather than by its screen
    // code.
    if (length_ == 9) {
        out.append(char(row + 1)).append(char(col + 1)).append(char(command)).append(char(e.value & 0xFF));
        out.append(kEnd);
    } else if (length_ == 8) {
        // Example with command 0x66 and value 300: the record carries low 300&0xFF = 44 and high
        // 300>>8 = 1; minimum and maximum follow the same way.
        if (command >= 0x65 && command <= 0x68) {
            for (int v : {e.value, e.minimum, e.maximum}) AppendRecord(out, address, command, v & 0xFF, v >> 8);
        } else if (command == 0x80 || command == 0x81) {
            // These use base 255: value 300 gives low 300%255 = 45 and high 1.
            for (int v : {e.maximum, e.value}) AppendRecord(out, address, command, v % 255, v / 255);
        } else {
            AppendRecord(out, address, command, e.value % 255, e.value / 255);
        }
    } else {
        out.append(char(address)).append(char(command)).append(char(e.value & 0xFF)).append(kEnd);
    }
    return out;
}

QByteArray SimulatedWallBoard::ReplyFor(int row, int col, uint8_t command) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = entries_.find(Key(row, col, command));
    // No entry gives an empty reply, which Handle skips, so the screen stays silent.
    if (it == entries_.end()) return {};
    const Entry& e = it.value();
    QByteArray reply = ProperReply(row, col, command, e);
    switch (e.answer) {
        case Answer::Value: return reply;
        case Answer::Silent: return {};
        // Flips the lowest bit of the last byte; for example AE becomes AF.
        case Answer::WrongEnd: reply[reply.size() - 1] = char(reply.back() ^ 0x01); return reply;
        case Answer::Short: reply.chop(1); return reply;
        // The stored bytes are sent as given; empty ones make the screen silent.
        case Answer::Raw: return e.raw;
    }
    return {};
}

std::vector<QByteArray> SimulatedWallBoard::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::vector<QByteArray> SimulatedWallBoard::Frames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_;
}

QByteArray SimulatedWallBoard::Received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

// The count is checked under mutex_ because Run appends to requests_ on its own thread.
bool SimulatedWallBoard::WaitForRequests(int count, int timeoutMs) const {
    return WaitUntil(
        [&] {
            std::lock_guard<std::mutex> lock(mutex_);
            return int(requests_.size()) >= count;
        },
        timeoutMs);
}

void SimulatedWallBoard::Run() {
    QByteArray buffer;
    char chunk[4096];
    for (;;) {
        pollfd fds[2] = {{pty_.MasterFd(), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        // Blocks with no timeout until the master has data or a hang-up, or the eventfd is
        // signalled.
        int r = poll(fds, 2, -1);
        if (r < 0 && errno == EINTR) continue;
        // A signalled eventfd or a closed master (fd -1) ends the thread.
        if (r < 0 || fds[1].revents || fds[0].fd < 0) return;
        // While no slave is open the master reports POLLHUP without data; polling again at once
        // would spin, so the thread sleeps up to 20 ms on the eventfd.
        if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL) && !(fds[0].revents & POLLIN)) {
            // No slave open at the moment: wait for the end or a new opener.
            poll(&fds[1], 1, 20);
            continue;
        }
        ssize_t n = pty_.ReadUncounted(chunk, sizeof chunk);
        if (n <= 0) continue;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            received_.append(chunk, qsizetype(n));
        }
        buffer.append(chunk, qsizetype(n));
        // Frames start with FB and end with AE at the layout's length.
        for (;;) {
            // Bytes before the next FB are dropped; without any FB the whole buffer is dropped.
            qsizetype start = buffer.indexOf(kStart);
            if (start < 0) {
                buffer.clear();
                break;
            }
            buffer.remove(0, start);
            if (buffer.size() < length_) break;
            // With length 7, an FB at buffer[0] needs AE at buffer[6]; otherwise that FB is
            // treated as noise and skipped by one byte.
            if (buffer[length_ - 1] != kEnd) {
                buffer.remove(0, 1);
                continue;
            }
            QByteArray frame = buffer.left(length_);
            buffer.remove(0, length_);
            Handle(frame);
        }
        // Taken once answered: a wait for the line to rest sees the replies.
        pty_.NoteTaken(qsizetype(n));
    }
}

void SimulatedWallBoard::Handle(const QByteArray& frame) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        frames_.push_back(frame);
        if (frame[1] == kRead) requests_.push_back(frame);
    }
    if (frame[1] != kRead) return;
    auto byte = [&](int i) { return int(static_cast<unsigned char>(frame[i])); };
    int r1, c1, r2, c2;
    uint8_t command;
    if (length_ == 9) {
        // The 9-byte layout gives 1-based rows and columns one byte each; the others pack them
        // into nibbles, so byte 0x23 is row 2, column 3, which is 0-based 1 and 2.
        r1 = byte(2) - 1, c1 = byte(3) - 1, r2 = byte(4) - 1, c2 = byte(5) - 1;
        command = uint8_t(byte(6));
    } else {
        r1 = (byte(2) >> 4) - 1, c1 = (byte(2) & 15) - 1, r2 = (byte(3) >> 4) - 1, c2 = (byte(3) & 15) - 1;
        command = uint8_t(byte(4));
    }
    // Every addressed screen with an answer replies, in row-major order.
    for (int row = std::max(r1, 0); row <= r2; ++row) {
        for (int col = std::max(c1, 0); col <= c2; ++col) {
            QByteArray reply = ReplyFor(row, col, command);
            if (reply.isEmpty()) continue;
            std::function<bool()> gate;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // The gate is copied under the lock and called outside it, so a slow gate does not
                // block the setters.
                gate = replyGate_;
            }
            while (gate && !gate()) {
                pollfd wake{wakeFd_, POLLIN, 0};
                // A signalled eventfd while the gate holds back a reply leaves Handle, so the
                // destructor's join can finish.
                if (poll(&wake, 1, 1) > 0) return;
            }
            pty_.Write(reply);
        }
    }
}

}  // namespace testsupport
