/*
 * Builds transcripts by appending send and sleep steps and map writes to two vectors in call
 * order, and renders them in the text form. SendText and SendEachByte both go through Send, so
 * every send step is made the same way. Append concatenates whole transcripts. MapText merges runs
 * of map writes into one line, and StepsText prints one line per step.
 */
#include "matrix/Transcript.h"

#include <algorithm>

namespace matrix {

void Transcript::Send(int link, const QByteArray& bytes) {
    TranscriptStep step;
    step.kind = TranscriptStep::Kind::Send;
    step.link = link;
    step.bytes = bytes;
    steps_.push_back(step);
}

void Transcript::SendText(int link, const QByteArray& text) {
    Send(link, text);
    // Send has just pushed the step, so back() is that step. The flag changes only how StepsText
    // prints it, not the bytes.
    steps_.back().text = true;
}

void Transcript::SendEachByte(int link, const QByteArray& bytes, bool text, std::optional<int> afterEachMs) {
    // An empty byte array adds no steps at all, not even a wait.
    for (char byte : bytes) {
        if (text)
            SendText(link, QByteArray(1, byte));
        else
            Send(link, QByteArray(1, byte));
        // The wait follows every byte, the last one included: "AB" with afterEachMs 50 gives send,
        // sleep 50, send, sleep 50.
        if (afterEachMs) Sleep(*afterEachMs);
    }
}

void Transcript::Sleep(int ms) {
    TranscriptStep step;
    step.kind = TranscriptStep::Kind::Sleep;
    // Sleep(-20) records a wait of 0.
    step.ms = std::max(ms, 0);
    steps_.push_back(step);
}

void Transcript::Record(int type, int entry, int value) { mapWrites_.push_back({type, entry, value}); }

void Transcript::Append(const Transcript& other) {
    steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
    mapWrites_.insert(mapWrites_.end(), other.mapWrites_.begin(), other.mapWrites_.end());
}

int Transcript::SendCount() const {
    return int(std::count_if(steps_.begin(), steps_.end(),
                             [](const TranscriptStep& s) { return s.kind == TranscriptStep::Kind::Send; }));
}

QString Transcript::MapText() const {
    QString out;
    size_t i = 0;
    while (i < mapWrites_.size()) {
        const MapWrite& first = mapWrites_[i];
        size_t j = i + 1;
        // A run grows only while the next write has the same type and value and an entry exactly
        // one above the previous write. AV[0]=4, AV[1]=4, AV[2]=4, AV[5]=4 print as "map AV[0..2]
        // = 4" and "map AV[5] = 4". A repeated or descending entry starts a new line.
        while (j < mapWrites_.size() && mapWrites_[j].type == first.type && mapWrites_[j].value == first.value &&
               mapWrites_[j].entry == mapWrites_[j - 1].entry + 1)
            ++j;
        const MapWrite& last = mapWrites_[j - 1];
        out += QStringLiteral("map %1[").arg(MatrixTypeName(first.type));
        // A run of one write prints only its entry, as in "map AV[4] = 3".
        out += j - i == 1 ? QString::number(first.entry)
                          : QStringLiteral("%1..%2").arg(first.entry).arg(last.entry);
        out += QStringLiteral("] = %1\n").arg(first.value);
        i = j;
    }
    return out;
}

QString Transcript::StepsText() const {
    QString out;
    for (const TranscriptStep& step : steps_) {
        if (step.kind == TranscriptStep::Kind::Sleep) {
            out += QStringLiteral("sleep %1\n").arg(step.ms);
        } else {
            out += QStringLiteral("L%1: ").arg(step.link);
            out += step.text ? QuotedText(step.bytes) : HexBytes(step.bytes);
            out += QLatin1Char('\n');
        }
    }
    return out;
}

QString Transcript::Text() const { return MapText() + StepsText(); }

QString HexBytes(const QByteArray& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(bytes.size() * 3);
    for (int i = 0; i < bytes.size(); ++i) {
        // The cast to unsigned char keeps bytes from 0x80 up at 128..255, so b >> 4 and b & 0x0F
        // index the table with 0..15.
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (i) out += QLatin1Char(' ');
        out += QLatin1Char(digits[b >> 4]);
        out += QLatin1Char(digits[b & 0x0F]);
    }
    return out;
}

QString QuotedText(const QByteArray& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    QString out = QStringLiteral("\"");
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '"' || b == '\\') {
            out += QLatin1Char('\\');
            out += QLatin1Char(char(b));
        } else if (b == 0x0D) {
            out += QStringLiteral("\\r");
        } else if (b == 0x0A) {
            out += QStringLiteral("\\n");
        } else if (b >= 0x20 && b < 0x7F) {
            out += QLatin1Char(char(b));
        } else {
            out += QStringLiteral("\\x");
            out += QLatin1Char(digits[b >> 4]);
            out += QLatin1Char(digits[b & 0x0F]);
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString MatrixTypeName(int type) {
    switch (type) {
    case 0: return QStringLiteral("AV");
    case 1: return QStringLiteral("VGA");
    case 2: return QStringLiteral("DVI");
    case 3: return QStringLiteral("YUV");
    // Any other type still prints, as "?" and its number, so type 7 shows as "?7".
    default: return QStringLiteral("?%1").arg(type);
    }
}

}  // namespace matrix
