/*
 * Reads a name line and then a secret line, the secret with terminal echo off, and rejects a
 * missing line, invalid UTF-8 or an empty secret. It then hashes the two at interactive cost with
 * MakeAccessValue and prints the value to out. Prompts appear only when the input is a terminal,
 * and each failure writes one message to err and returns the failure status. Line buffers are
 * zeroed before they are freed.
 */
#include "ui/LoginHashCommand.h"

#include <QStringDecoder>
#include <sodium.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "core/ExitStatus.h"
#include "ui/AccessCredentials.h"

namespace ui {

namespace {

// Turns the terminal's echo off for its lifetime (nothing when not a terminal).
class NoEcho {
public:
    explicit NoEcho(int fd) : fd_(fd) {
        // Nothing changes when fd is not a terminal or its attributes cannot be read; active_
        // records whether a restore is due.
        if (!isatty(fd_) || tcgetattr(fd_, &saved_) != 0) return;
        termios quiet = saved_;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH also discards input typed but not yet read, before echo goes off.
        active_ = tcsetattr(fd_, TCSAFLUSH, &quiet) == 0;
    }
    ~NoEcho() {
        if (active_) tcsetattr(fd_, TCSAFLUSH, &saved_);
    }
    NoEcho(const NoEcho&) = delete;
    NoEcho& operator=(const NoEcho&) = delete;

private:
    int fd_;
    termios saved_{};
    bool active_ = false;
};

// One line without its LF (and a CR before it); nothing at the end of the
// input. Invalid UTF-8 sets bad. The read buffer is cleared before it goes.
std::optional<QString> ReadLine(std::FILE* in, bool& bad) {
    char* buffer = nullptr;
    size_t capacity = 0;
    // getline allocates and grows the buffer; n is -1 at end of input or on error, which leaves
    // line empty.
    const ssize_t n = getline(&buffer, &capacity, in);
    std::optional<QString> line;
    if (n >= 0) {
        size_t length = size_t(n);
        // Strips "\n" and a CR before it: "abc\r\n" becomes "abc", while a CR elsewhere in the
        // line stays.
        if (length > 0 && buffer[length - 1] == '\n') --length;
        if (length > 0 && buffer[length - 1] == '\r') --length;
        // A stateless decoder flags an invalid or truncated sequence through hasError.
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        line = decode(QByteArrayView(buffer, qsizetype(length)));
        bad = decode.hasError();
    }
    if (buffer) {
        // The whole capacity is zeroed, not just the n bytes read.
        sodium_memzero(buffer, capacity);
        std::free(buffer);
    }
    return line;
}

}  // namespace

int RunLoginHash(std::FILE* in, std::FILE* out, std::FILE* err) {
    const bool terminal = isatty(fileno(in));
    std::optional<QString> name, secret;
    bool badName = false, badSecret = false;
    if (terminal) std::fputs("User name (empty for FactoryEntry): ", err);
    name = ReadLine(in, badName);
    if (name) {
        // Echo is off only while the secret is read; the destructor restores it at the end of this
        // block.
        const NoEcho quiet(fileno(in));
        if (terminal) std::fputs("Password or code: ", err);
        secret = ReadLine(in, badSecret);
        // Prints the line break that the unechoed Enter did not show.
        if (terminal) std::fputs("\n", err);
    }
    // Without a name line, the secret line is never read.
    if (!name || !secret) {
        std::fputs("tessaline --login-hash: expected a user-name line and a password or code line\n", err);
        return core::kLoginHashFailedExitStatus;
    }
    if (badName || badSecret) {
        std::fputs("tessaline --login-hash: the input is not UTF-8 text\n", err);
        return core::kLoginHashFailedExitStatus;
    }
    // An empty name is allowed for FactoryEntry; an empty secret is not.
    if (secret->isEmpty()) {
        std::fputs("tessaline --login-hash: the password or code is empty\n", err);
        return core::kLoginHashFailedExitStatus;
    }
    const QByteArray value = MakeAccessValue(*name, *secret);
    if (value.isEmpty()) {
        std::fputs("tessaline --login-hash: the value could not be made\n", err);
        return core::kLoginHashFailedExitStatus;
    }
    std::fprintf(out, "%s\n", value.constData());
    std::fflush(out);
    return core::kLoginHashMadeExitStatus;
}

}  // namespace ui
