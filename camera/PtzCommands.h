#pragma once
// The camera keyboard commands that travel on the AV matrix's link. The AV
// protocol's catalogue row (ProtocolRow::ptz) chooses the keyboard:
//
//   Text         ASCII text, no start byte, terminator or checksum
//                (press / release):  up "Ua" / "0Ua", down "Da" / "0Da",
//                left "La" / "0La", right "Ra" / "0Ra", iris close
//                "1Ca" / "0Ca", iris open "1Oa" / "0Oa", near "1Na" /
//                "0Na", far "1Fa" / "0Fa", tele "1Ta" / "0Ta", wide
//                "1Wa" / "0Wa"; monitor n "<n>Ma", camera n "<n>#a".
//                A direction press while the entry holds a number n
//                starts with the digit of n mod 7 ("3Ua").
//   Frames       control  F2 site code 00 speed 00 chk
//                camera   F4 camera 21 monitor 00 00 chk
//   FramesXor    control  F2 site code 00 speed 00 chk^4D 00
//                camera   F4 camera 21 monitor 00 00 chk^4D 00
//
// chk: the sum of bytes 1..5 mod 256 (the start byte not counted). The speed
// rides only on direction presses; releases are 07 (pan, tilt) and 03 (lens)
// with speed 00. Only the text keyboard has a monitor select; the others carry
// the monitor inside the camera frame. Every other protocol has no command.
// `protocol` below is the AV protocol code (MatrixCompany of the AV matrix).

#include <QByteArray>
#include <optional>

#include "camera/PtzEntry.h"

namespace camera {

// The ten command keys of the camera window.
enum class PtzKey { Up, Down, Left, Right, IrisClose, IrisOpen, FocusNear, FocusFar, ZoomTele, ZoomWide };
constexpr int kPtzKeyCount = 10;

// Whether the AV protocol has camera commands.
bool HasPtzCommands(int protocol);
// The protocols whose commands are binary frames.
bool HasControlFrames(int protocol);

bool IsDirection(PtzKey key);

// One command: its bytes, and whether it is a text command.
struct PtzCommand {
    QByteArray bytes;
    bool text = false;
};

// Byte 2 of the control frame: the press code of a key, or its release code.
int PtzCommandCode(PtzKey key, bool press);

// The control frame of a frame protocol; nullopt for another protocol
// or a site, code or speed beyond one byte.
std::optional<QByteArray> PtzControlFrame(int protocol, int site, int code, int speed);
// The camera-select frame of a frame protocol; nullopt for another
// protocol or a camera or monitor beyond one byte.
std::optional<QByteArray> PtzCameraFrame(int protocol, int camera, int monitor);

// The values a key's command reads at the moment of the press or release.
struct PtzKeyInputs {
    int site = 0;
    int speed = 0;
    EntryValue entry;  // direction presses of the text keyboard only
};

// Whether a key's command reads the entry's number: direction presses of the text keyboard.
bool ReadsEntry(int protocol, PtzKey key, bool press);

// The press (press true) or release command of a key; nullopt when the
// protocol has none, or when a text direction press finds an entry too
// large to convert.
std::optional<PtzCommand> PtzKeyCommand(int protocol, PtzKey key, bool press, const PtzKeyInputs& in);
// Monitor select: the text keyboard only.
std::optional<PtzCommand> PtzMonitorCommand(int protocol, int monitor);
// Camera select with the window's monitor value.
std::optional<PtzCommand> PtzCameraCommand(int protocol, int camera, int monitor);

}  // namespace camera
