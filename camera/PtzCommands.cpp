/*
 * Turns a camera key, monitor or camera selection into command bytes for the AV protocol's
 * keyboard kind. KeyboardOf looks up the catalogue row, and every public function branches on the
 * result. Text keyboards build ASCII through TextKey and NumberText. Frame keyboards build
 * checksummed control or switch frames. Binary and Text wrap the bytes in a PtzCommand and mark
 * whether they are text, which PtzSend later passes on.
 */
#include "camera/PtzCommands.h"

#include "matrix/ProtocolCatalogue.h"
#include "matrix/protocols/F4SumFrame.h"
#include "matrix/protocols/FrameBytes.h"
#include "matrix/protocols/TextFields.h"

namespace camera {

namespace {

using matrix::FitsByte;
using matrix::PtzKeyboard;

// The keyboard of an AV protocol; none for a code outside the list.
PtzKeyboard KeyboardOf(int protocol) {
    const matrix::ProtocolRow* row = matrix::FindProtocol(core::MatrixAV, protocol);
    // A protocol code missing from the AV catalogue counts as having no keyboard, so every command
    // for it is nullopt.
    return row ? row->ptz : PtzKeyboard::None;
}

bool TextKeys(int protocol) { return KeyboardOf(protocol) == PtzKeyboard::Text; }

constexpr int kControlStart = 0xF2;
constexpr int kPanTiltRelease = 0x07;
constexpr int kLensRelease = 0x03;
constexpr int kXorMainvan7 = 0x4D;
constexpr int kInfinovaSpeeds = 7;

struct KeyRow {
    int pressCode;
    char letter;  // text keyboard
};
// In PtzKey order.
constexpr KeyRow kKeys[kPtzKeyCount] = {
    {0x01, 'U'},  // up
    {0x02, 'D'},  // down
    {0x04, 'L'},  // left
    {0x08, 'R'},  // right
    {0x0C, 'C'},  // iris close
    {0x0B, 'O'},  // iris open
    {0x0E, 'N'},  // focus near
    {0x0D, 'F'},  // focus far
    {0x10, 'T'},  // zoom tele
    {0x0F, 'W'},  // zoom wide
};

const KeyRow& RowOf(PtzKey key) { return kKeys[int(key)]; }

std::optional<PtzCommand> Binary(const std::optional<QByteArray>& bytes) {
    if (!bytes) return std::nullopt;
    return PtzCommand{*bytes, false};
}

std::optional<PtzCommand> Text(const std::optional<QByteArray>& text) {
    if (!text) return std::nullopt;
    return PtzCommand{*text, true};
}

// Text keyboard: a number, then the letters of the command.
std::optional<QByteArray> NumberText(int n, const char* letters) {
    return matrix::FieldText().Decimal(n).Add(letters).Result();
}

std::optional<QByteArray> TextKey(PtzKey key, bool press, const EntryValue& entry) {
    // For example, ZoomTele gives the tail "Ta". A release always sends "0Ta", whatever the entry
    // holds.
    const QByteArray tail = QByteArray(1, RowOf(key).letter) + "a";
    if (!press) return "0" + tail;
    if (!IsDirection(key)) return "1" + tail;
    switch (entry.kind) {
    // An empty entry leaves a direction press without a leading digit ("Ua"). An entry too large
    // to convert means the key sends nothing.
    case EntryValue::Kind::Empty: return tail;
    case EntryValue::Kind::TooLarge: return std::nullopt;
    case EntryValue::Kind::Number: break;
    }
    // Only one digit fits, so the number wraps modulo 7: an entry of 10 sends "3Ua".
    return matrix::FieldText().Digit(entry.number % kInfinovaSpeeds).Add(tail).Result();
}

}  // namespace

bool HasPtzCommands(int protocol) { return KeyboardOf(protocol) != PtzKeyboard::None; }

bool HasControlFrames(int protocol) {
    const PtzKeyboard keyboard = KeyboardOf(protocol);
    return keyboard == PtzKeyboard::Frames || keyboard == PtzKeyboard::FramesXor;
}

bool IsDirection(PtzKey key) {
    return key == PtzKey::Up || key == PtzKey::Down || key == PtzKey::Left || key == PtzKey::Right;
}

int PtzCommandCode(PtzKey key, bool press) {
    // Releases do not use the key's own code: every pan or tilt key releases with 07, and every
    // lens key releases with 03.
    if (press) return RowOf(key).pressCode;
    return IsDirection(key) ? kPanTiltRelease : kLensRelease;
}

std::optional<QByteArray> PtzControlFrame(int protocol, int site, int code, int speed) {
    if (!HasControlFrames(protocol) || !FitsByte(site) || !FitsByte(code) || !FitsByte(speed)) return std::nullopt;
    // The range checks above guarantee that every field fits in one byte.
    QByteArray frame = matrix::Bytes({kControlStart, site, code, 0, speed, 0});
    // The start byte is left out of the sum. For site 1, up (code 01) and speed 0x20, the sum is
    // 0x22.
    const int sum = matrix::SumOf(frame, 1, 5);
    if (KeyboardOf(protocol) == PtzKeyboard::FramesXor) {
        // The XOR keyboard sends 0x22 ^ 0x4D = 0x6F in place of 0x22, followed by an extra 00
        // byte.
        matrix::AppendByte(frame, sum ^ kXorMainvan7);
        matrix::AppendByte(frame, 0);
    } else {
        matrix::AppendByte(frame, sum);
    }
    return frame;
}

std::optional<QByteArray> PtzCameraFrame(int protocol, int camera, int monitor) {
    // The MAINVAN switch frame with camera as input, monitor as output and
    // address 0; a camera above 255 would set the high-input flag.
    if (!HasControlFrames(protocol) || !FitsByte(camera) || !FitsByte(monitor)) return std::nullopt;
    // Each frame keyboard has its own MainvanFrame shape and flag. The monitor comes from the
    // caller because these keyboards have no separate monitor command.
    if (KeyboardOf(protocol) == PtzKeyboard::FramesXor) return matrix::MainvanFrame(matrix::F4Shape::LowOnly8, true, camera, monitor, 0);
    return matrix::MainvanFrame(matrix::F4Shape::NoAddress7, false, camera, monitor, 0);
}

bool ReadsEntry(int protocol, PtzKey key, bool press) {
    return TextKeys(protocol) && press && IsDirection(key);
}

std::optional<PtzCommand> PtzKeyCommand(int protocol, PtzKey key, bool press, const PtzKeyInputs& in) {
    if (TextKeys(protocol)) return Text(TextKey(key, press, in.entry));
    // Only direction presses carry the speed. Releases and lens keys send speed 0.
    const int speed = press && IsDirection(key) ? in.speed : 0;
    return Binary(PtzControlFrame(protocol, in.site, PtzCommandCode(key, press), speed));
}

std::optional<PtzCommand> PtzMonitorCommand(int protocol, int monitor) {
    if (!TextKeys(protocol)) return std::nullopt;
    return Text(NumberText(monitor, "Ma"));
}

std::optional<PtzCommand> PtzCameraCommand(int protocol, int camera, int monitor) {
    // Text keyboards ignore `monitor` here, because they select it separately with
    // PtzMonitorCommand.
    if (TextKeys(protocol)) return Text(NumberText(camera, "#a"));
    return Binary(PtzCameraFrame(protocol, camera, monitor));
}

}  // namespace camera
