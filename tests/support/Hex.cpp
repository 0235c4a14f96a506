/*
 * Turns byte arrays into the text tests compare frames as, and back. Hex writes two upper-case
 * digits per byte with single blanks between; FromHex takes either case and any blanks between
 * pairs.
 */
#include "tests/support/Hex.h"

#include <gtest/gtest.h>

namespace testsupport {

std::string Hex(const QByteArray& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(size_t(bytes.size()) * 3);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i) out += ' ';
        auto b = static_cast<unsigned char>(bytes[i]);
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

QByteArray FromHex(const std::string& text) {
    QByteArray out;
    auto value = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        int hi = value(text[i]);
        int lo = i + 1 < text.size() ? value(text[i + 1]) : -1;
        // A pair must be two hex digits followed by a blank or the end: "F", "FBB0" or "G1" fail
        // the test and give back the bytes read so far.
        if (hi < 0 || lo < 0 || (i + 2 < text.size() && text[i + 2] != ' ')) {
            ADD_FAILURE() << "not hex bytes: \"" << text << "\"";
            return out;
        }
        out.append(char(hi * 16 + lo));
        i += 2;
    }
    return out;
}

}  // namespace testsupport
