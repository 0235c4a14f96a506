/*
 * Checks the pan/tilt/zoom command builders for each protocol number. PtzKeyCommand,
 * PtzCameraCommand and PtzMonitorCommand return an optional PtzCommand, whose bytes are either a
 * binary frame or, under protocol 16, a text command. Shown turns a command into the form the
 * expectations use. In every case here, protocols 5 and 113 give the same seven-byte frames and 92
 * gives eight-byte ones.
 */
#include "camera/PtzCommands.h"

#include <gtest/gtest.h>

#include <string>

#include "matrix/Transcript.h"

namespace {

using camera::EntryValue;
using camera::PtzKey;
using camera::PtzKeyInputs;

// A command as text: hex pairs, a quoted text command, or "" for none.
std::string Shown(const std::optional<camera::PtzCommand>& command) {
    // An absent command shows as an empty string, so "" in a table means nothing is sent.
    if (!command) return "";
    // The text flag picks the quoted form over hex pairs.
    return (command->text ? matrix::QuotedText(command->bytes) : matrix::HexBytes(command->bytes)).toStdString();
}

EntryValue Entry(const QString& text) { return camera::ReadEntry(text); }

// The entry text goes through ReadEntry, so an omitted entry becomes the Empty kind.
PtzKeyInputs Inputs(int site, int speed, const QString& entry = QString()) {
    PtzKeyInputs in;
    in.site = site;
    in.speed = speed;
    in.entry = Entry(entry);
    return in;
}

// Holds the expected press and release for one key: press5/release5 for protocols 5 and 113,
// press92/release92 for 92.
struct FrameCase {
    PtzKey key;
    const char* press5;
    const char* release5;
    const char* press92;
    const char* release92;
};

// Site 1, speed 32: the speed rides only on direction presses.
const FrameCase kFrameCases[] = {
    {PtzKey::Up, "F2 01 01 00 20 00 22", "F2 01 07 00 00 00 08", "F2 01 01 00 20 00 6F 00", "F2 01 07 00 00 00 45 00"},
    {PtzKey::Down, "F2 01 02 00 20 00 23", "F2 01 07 00 00 00 08", "F2 01 02 00 20 00 6E 00",
     "F2 01 07 00 00 00 45 00"},
    {PtzKey::Left, "F2 01 04 00 20 00 25", "F2 01 07 00 00 00 08", "F2 01 04 00 20 00 68 00",
     "F2 01 07 00 00 00 45 00"},
    {PtzKey::Right, "F2 01 08 00 20 00 29", "F2 01 07 00 00 00 08", "F2 01 08 00 20 00 64 00",
     "F2 01 07 00 00 00 45 00"},
    {PtzKey::IrisClose, "F2 01 0C 00 00 00 0D", "F2 01 03 00 00 00 04", "F2 01 0C 00 00 00 40 00",
     "F2 01 03 00 00 00 49 00"},
    {PtzKey::IrisOpen, "F2 01 0B 00 00 00 0C", "F2 01 03 00 00 00 04", "F2 01 0B 00 00 00 41 00",
     "F2 01 03 00 00 00 49 00"},
    {PtzKey::FocusNear, "F2 01 0E 00 00 00 0F", "F2 01 03 00 00 00 04", "F2 01 0E 00 00 00 42 00",
     "F2 01 03 00 00 00 49 00"},
    {PtzKey::FocusFar, "F2 01 0D 00 00 00 0E", "F2 01 03 00 00 00 04", "F2 01 0D 00 00 00 43 00",
     "F2 01 03 00 00 00 49 00"},
    {PtzKey::ZoomTele, "F2 01 10 00 00 00 11", "F2 01 03 00 00 00 04", "F2 01 10 00 00 00 5C 00",
     "F2 01 03 00 00 00 49 00"},
    {PtzKey::ZoomWide, "F2 01 0F 00 00 00 10", "F2 01 03 00 00 00 04", "F2 01 0F 00 00 00 5D 00",
     "F2 01 03 00 00 00 49 00"},
};

// The four direction keys share one release frame and the six lens keys share another.
TEST(PtzCommands, ControlFramesOfEveryKey) {
    for (const FrameCase& c : kFrameCases) {
        SCOPED_TRACE(int(c.key));
        // The entry plays no part in the frames.
        const PtzKeyInputs in = Inputs(1, 32, "5");
        // Protocols 5 and 113 share one expectation, so any difference between them fails here.
        for (int protocol : {5, 113}) {
            EXPECT_EQ(Shown(camera::PtzKeyCommand(protocol, c.key, true, in)), c.press5) << protocol;
            EXPECT_EQ(Shown(camera::PtzKeyCommand(protocol, c.key, false, in)), c.release5) << protocol;
        }
        EXPECT_EQ(Shown(camera::PtzKeyCommand(92, c.key, true, in)), c.press92);
        EXPECT_EQ(Shown(camera::PtzKeyCommand(92, c.key, false, in)), c.release92);
    }
}

// Site goes in the second byte and, on direction presses, speed in the fifth, each as one raw
// byte: site 200 shows as C8 and speed 63 as 3F.
TEST(PtzCommands, FrameExamples) {
    struct Case {
        int protocol;
        PtzKey key;
        bool press;
        int site, speed;
        const char* expected;
    } cases[] = {
        {5, PtzKey::IrisOpen, true, 200, 0, "F2 C8 0B 00 00 00 D3"},
        {92, PtzKey::IrisOpen, true, 200, 0, "F2 C8 0B 00 00 00 9E 00"},
        {113, PtzKey::ZoomTele, true, 250, 0, "F2 FA 10 00 00 00 0A"},
        {113, PtzKey::ZoomTele, false, 250, 0, "F2 FA 03 00 00 00 FD"},
        {5, PtzKey::Right, true, 254, 63, "F2 FE 08 00 3F 00 45"},
        // A speed set under another protocol goes out as it stands.
        {5, PtzKey::Up, true, 0, 200, "F2 00 01 00 C8 00 C9"},
        // A release carries speed 00 whatever the speed value.
        {5, PtzKey::Right, false, 254, 63, "F2 FE 07 00 00 00 05"},
        {92, PtzKey::ZoomWide, true, 9, 63, "F2 09 0F 00 00 00 55 00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(camera::PtzKeyCommand(c.protocol, c.key, c.press, Inputs(c.site, c.speed))), c.expected)
            << c.protocol << " " << int(c.key);
}

// Camera 3 and monitor 2 fill the second and fourth bytes. Protocol 16 instead sends the camera
// number as decimal text and leaves the monitor out, even for camera 0.
TEST(PtzCommands, CameraSelectCarriesTheMonitor) {
    EXPECT_EQ(Shown(camera::PtzCameraCommand(5, 3, 2)), "F4 03 21 02 00 00 26");
    EXPECT_EQ(Shown(camera::PtzCameraCommand(113, 3, 2)), "F4 03 21 02 00 00 26");
    EXPECT_EQ(Shown(camera::PtzCameraCommand(92, 3, 2)), "F4 03 21 02 00 00 6B 00");
    EXPECT_EQ(Shown(camera::PtzCameraCommand(5, 254, 254)), "F4 FE 21 FE 00 00 1D");
    EXPECT_EQ(Shown(camera::PtzCameraCommand(16, 105, 2)), "\"105#a\"");
    EXPECT_EQ(Shown(camera::PtzCameraCommand(16, 0, 2)), "\"0#a\"");
}

TEST(PtzCommands, MonitorSelectOnlyUnderInfinova) {
    EXPECT_EQ(Shown(camera::PtzMonitorCommand(16, 7)), "\"7Ma\"");
    EXPECT_EQ(Shown(camera::PtzMonitorCommand(16, 12)), "\"12Ma\"");
    EXPECT_EQ(Shown(camera::PtzMonitorCommand(16, 254)), "\"254Ma\"");
    // Protocol 16 gives the decimal monitor number as text, up to 254 here; the frame protocols
    // and the others have no monitor command.
    for (int protocol : {5, 113, 92, 0, 28}) EXPECT_EQ(Shown(camera::PtzMonitorCommand(protocol, 7)), "") << protocol;
}

// Under protocol 16, lens presses carry a leading 1 and every release a leading 0, while direction
// presses with an empty entry carry no digit.
TEST(PtzCommands, InfinovaTexts) {
    struct Case {
        PtzKey key;
        const char* press;
        const char* release;
    } cases[] = {
        {PtzKey::Up, "Ua", "0Ua"},         {PtzKey::Down, "Da", "0Da"},       {PtzKey::Left, "La", "0La"},
        {PtzKey::Right, "Ra", "0Ra"},      {PtzKey::IrisClose, "1Ca", "0Ca"}, {PtzKey::IrisOpen, "1Oa", "0Oa"},
        {PtzKey::FocusNear, "1Na", "0Na"}, {PtzKey::FocusFar, "1Fa", "0Fa"},  {PtzKey::ZoomTele, "1Ta", "0Ta"},
        {PtzKey::ZoomWide, "1Wa", "0Wa"},
    };
    for (const Case& c : cases) {
        // Neither site nor speed plays a part; an empty entry gives the two-byte press.
        const PtzKeyInputs in = Inputs(9, 40);
        EXPECT_EQ(Shown(camera::PtzKeyCommand(16, c.key, true, in)), '"' + std::string(c.press) + '"');
        EXPECT_EQ(Shown(camera::PtzKeyCommand(16, c.key, false, in)), '"' + std::string(c.release) + '"');
    }
}

// On protocol 16 direction presses, the digit in every case here equals the entry modulo 7: 10
// gives 3, 13 gives 6, 2147483647 gives 1 and 7 gives 0. Leading zeros are ignored.
TEST(PtzCommands, InfinovaDirectionPressWithANumberInTheEntry) {
    struct Case {
        PtzKey key;
        const char* entry;
        const char* expected;
    } cases[] = {
        {PtzKey::Up, "10", "\"3Ua\""},
        {PtzKey::Left, "6", "\"6La\""},
        {PtzKey::Right, "0000013", "\"6Ra\""},
        {PtzKey::Down, "2147483647", "\"1Da\""},
        // Speed 0 gives the release's text.
        {PtzKey::Up, "7", "\"0Ua\""},
        // Lens presses keep their text whatever the entry holds.
        {PtzKey::ZoomTele, "10", "\"1Ta\""},
        // An entry beyond a 32-bit number: nothing is sent.
        {PtzKey::Up, "2147483648", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(camera::PtzKeyCommand(16, c.key, true, Inputs(0, 0, c.entry))), c.expected) << c.entry;
    // The release never reads the entry.
    EXPECT_EQ(Shown(camera::PtzKeyCommand(16, PtzKey::Up, false, Inputs(0, 0, "99999999999"))), "\"0Ua\"");
}

TEST(PtzCommands, OnlyInfinovaDirectionPressesReadTheEntry) {
    // Among the cases checked, ReadsEntry holds only for a protocol 16 direction press.
    EXPECT_TRUE(camera::ReadsEntry(16, PtzKey::Down, true));
    EXPECT_FALSE(camera::ReadsEntry(16, PtzKey::Down, false));
    EXPECT_FALSE(camera::ReadsEntry(16, PtzKey::IrisOpen, true));
    EXPECT_FALSE(camera::ReadsEntry(5, PtzKey::Down, true));
}

TEST(PtzCommands, OtherProtocolsHaveNoCommand) {
    // The listed numbers, including -1 and 120, give no command of any kind for any key, press or
    // release.
    for (int protocol : {0, 28, 4, 88, 91, 119, -1, 120}) {
        EXPECT_FALSE(camera::HasPtzCommands(protocol)) << protocol;
        // The PtzKey values 0..kPtzKeyCount-1 are cast from ints, so every key is covered.
        for (int k = 0; k < camera::kPtzKeyCount; ++k)
            for (bool press : {true, false})
                EXPECT_EQ(Shown(camera::PtzKeyCommand(protocol, PtzKey(k), press, Inputs(1, 1, "3"))), "")
                    << protocol;
        EXPECT_EQ(Shown(camera::PtzCameraCommand(protocol, 3, 2)), "") << protocol;
        EXPECT_EQ(Shown(camera::PtzMonitorCommand(protocol, 3)), "") << protocol;
    }
    for (int protocol : {16, 5, 113, 92}) EXPECT_TRUE(camera::HasPtzCommands(protocol)) << protocol;
}

// Site, speed and camera must fit one byte: 256 is refused, while 254 and 200 passed earlier.
// Monitor -1 under 92 and camera 1000 under 16 also give nothing.
TEST(PtzCommands, NumbersBeyondOneByteSendNothing) {
    EXPECT_EQ(Shown(camera::PtzKeyCommand(5, PtzKey::Up, true, Inputs(256, 1))), "");
    EXPECT_EQ(Shown(camera::PtzKeyCommand(5, PtzKey::Up, true, Inputs(1, 256))), "");
    EXPECT_EQ(Shown(camera::PtzCameraCommand(5, 256, 1)), "");
    EXPECT_EQ(Shown(camera::PtzCameraCommand(92, 1, -1)), "");
    EXPECT_EQ(Shown(camera::PtzCameraCommand(16, 1000, 1)), "");
}

}  // namespace
