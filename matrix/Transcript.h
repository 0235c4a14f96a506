#pragma once
// A matrix operation is planned first, then run: the plan is a transcript,
// an ordered list of sends on the serial links and sleeps, plus the entries
// of MatrixInputMap to record. The live switch, the plan recall and the plan
// save all produce transcripts, so one text form describes and tests them all.
//
// Text form (Text()), one line per item, each line ending in "\n":
//
//   map AV[4] = 3            a MatrixInputMap write: type, entry, value;
//   map VGA[0..5] = 4        consecutive entries written with one value, in order
//   L2: C5 B1 01 A2 05 1D    bytes sent on link 2, upper-case hex pairs
//   L1: "!1:G3*12\r"         a text command: printable ASCII as it is, \" and \\,
//                            \r for 0D, \n for 0A, \xHH for any other byte
//   sleep 100                a wait of 100 ms
//
// The map lines come first (they are recorded before the steps run), then the
// steps in order. Whether a send shows as hex or text only follows how its
// builder made it; the bytes on the link are the same.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace matrix {

struct TranscriptStep {
    enum class Kind { Send, Sleep };
    Kind kind = Kind::Send;
    int link = 0;       // Send: link 1..5 (YbCommDevice1 .. YbCommDevice5)
    QByteArray bytes;   // Send: one package, sent unchanged
    bool text = false;  // Send: shown as quoted text in the text form
    int ms = 0;         // Sleep: milliseconds
};

// One MatrixInputMap entry to record: type (core::MatrixSignalType), entry, value.
struct MapWrite {
    int type = 0;
    int entry = 0;
    int value = 0;
};

class Transcript {
public:
    void Send(int link, const QByteArray& bytes);
    void SendText(int link, const QByteArray& text);
    // One package per byte; with afterEachMs, each followed by that wait.
    void SendEachByte(int link, const QByteArray& bytes, bool text, std::optional<int> afterEachMs = std::nullopt);
    // A negative wait counts as 0.
    void Sleep(int ms);
    void Record(int type, int entry, int value);
    // The steps and map writes of another transcript, after these.
    void Append(const Transcript& other);

    const std::vector<TranscriptStep>& Steps() const { return steps_; }
    const std::vector<MapWrite>& MapWrites() const { return mapWrites_; }
    bool Empty() const { return steps_.empty() && mapWrites_.empty(); }
    int SendCount() const;

    // The whole text form: map lines, then steps.
    QString Text() const;
    // Only the steps, only the map lines.
    QString StepsText() const;
    QString MapText() const;

private:
    std::vector<TranscriptStep> steps_;
    std::vector<MapWrite> mapWrites_;
};

// "C5 B1 01": upper-case hex pairs separated by one blank.
QString HexBytes(const QByteArray& bytes);
// "\"!1:G3*12\\r\"": the quoted text form of a text command.
QString QuotedText(const QByteArray& bytes);
// "AV", "VGA", "DVI", "YUV" for the four signal types.
QString MatrixTypeName(int type);

}  // namespace matrix
