#pragma once
// The debug page's free send: a frame typed as hexadecimal digits.

#include <QByteArray>
#include <QString>

namespace core {

// A frame is built in the 1000-byte send buffer (TxBuffer).
constexpr int kFreeSendMaxBytes = 1000;

struct FreeSendFrame {
    bool NoDigits = false;   // no hexadecimal digit at all: nothing to send
    bool TooLong = false;    // more than kFreeSendMaxBytes bytes: nothing is sent
    QByteArray Bytes;        // the frame when neither of the above
};

// Every character but 0-9, a-f and A-F is dropped; the digits are read in
// pairs from the left (high nibble first); a last digit without a partner is
// dropped, so one digit gives an empty frame.
FreeSendFrame ParseFreeSendText(const QString& text);

}  // namespace core
