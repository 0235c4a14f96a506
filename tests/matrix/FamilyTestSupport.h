#pragma once
// Member tables of the protocol family tests: one switch per member on a
// one-row wall, compared as a whole transcript, and the same switch under
// each link-flag combination.

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "MatrixTestSupport.h"
#include "matrix/MatrixSwitch.h"

namespace matrixtest {

// Delays that tell the types apart in a transcript.
constexpr int kTypeDelay[core::kMatrixTypes] = {20, 30, 40, 50};

// Links of a member when MatrixUseComOnly is set and when only the type's own
// flag is set (link 1 otherwise).
struct Links {
    int common;
    int own;
};
inline Links GeneralLinks(int type) { return {2, type == core::MatrixAV ? 2 : type + 2}; }

struct MemberCase {
    const char* name;
    int type;
    int code;
    int switchType;
    int address;  // the call's address
    int input;
    std::vector<int> outputs;  // the wired screens of a one-row wall, all selected
    std::string expected;      // the whole transcript, sends on link 1
    Links links;
    int storedId = 1;
};

// Fresh state with the member chosen, its type's delay and stored address,
// and the outputs wired; returns the request.
inline matrix::SwitchRequest SetUpMember(const MemberCase& c) {
    core::App() = core::AppState();
    for (int type = 0; type < core::kMatrixTypes; ++type) core::App().Matrix[type].DelayTime = kTypeDelay[type];
    core::App().Matrix[c.type].Company = c.code;
    core::App().Matrix[c.type].ID = c.storedId;
    core::App().MatrixSwitchType = uint8_t(c.switchType);
    int k = 0;
    for (int output : c.outputs) core::App().MatrixOutputMap[c.type][k++] = output;
    return WholeWall(SourceOf(c.type), c.input, c.address, 1, int(c.outputs.size()));
}

// `text` with every "L1:" replaced by "L<link>:".
inline std::string OnLink(std::string text, int link) {
    const std::string to = 'L' + std::to_string(link) + ':';
    for (size_t at = text.find("L1:"); at != std::string::npos; at = text.find("L1:", at + to.size()))
        text.replace(at, 3, to);
    return text;
}

// The transcript of every member, then on the links of every flag state.
inline void ExpectMembers(const std::vector<MemberCase>& cases) {
    for (const MemberCase& c : cases) {
        SCOPED_TRACE(testing::Message() << matrix::MatrixTypeName(c.type).toStdString() << " " << c.code << " "
                                        << c.name);
        const matrix::SwitchRequest request = SetUpMember(c);
        EXPECT_EQ(Plan(request), c.expected);
        for (int bits = 1; bits < 32; ++bits) {
            const core::LinkFlags flags = FlagsOf(bits);
            const bool own = (bits >> (1 + c.type)) & 1;
            core::App().Links = flags;
            const int link = flags.MatrixUseComOnly ? c.links.common : own ? c.links.own : 1;
            EXPECT_EQ(Plan(request), OnLink(c.expected, link)) << "flags " << bits;
        }
    }
}

// The one-output command of the protocol chosen in the shared state.
inline std::string Command(int type, int address, int input, int output, int source = -1) {
    const matrix::CommandContext ctx = matrix::MakeCommandContext(
        core::App(), core::MatrixSignalType(type), core::App().Matrix[type].Company, address,
        source < 0 ? SourceOf(type) : source);
    const std::optional<matrix::Transcript> steps = matrix::MatrixSwitchCommand(ctx, input, output);
    return steps ? steps->Text().toStdString() : "not built";
}

// A live switch and its whole transcript.
struct LiveCase {
    const char* name;
    std::function<void(core::AppState&)> setup;  // after the reset
    matrix::SwitchRequest request;
    std::string expected;
};
inline void ExpectLive(const std::vector<LiveCase>& cases) {
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::App() = core::AppState();
        c.setup(core::App());
        EXPECT_EQ(Plan(c.request), c.expected);
    }
}

// Chooses a protocol and the switch type.
inline void Use(core::AppState& s, int type, int code, int switchType = 1) {
    s.Matrix[type].Company = code;
    s.MatrixSwitchType = uint8_t(switchType);
}

// The one-output command of members whose bytes depend on the switch type:
// one frame and the delay (100 ms) for switch types 0, 1 and 2.
struct SwitchTypeCase {
    int type;
    int code;
    const char* frames[3];
};
inline void ExpectFramesBySwitchType(const std::vector<SwitchTypeCase>& cases, int address, int input, int output,
                                     int storedId = 1) {
    for (const SwitchTypeCase& c : cases) {
        for (int st = 0; st < 3; ++st) {
            SCOPED_TRACE(testing::Message() << matrix::MatrixTypeName(c.type).toStdString() << " " << c.code
                                            << " switch type " << st);
            core::App() = core::AppState();
            core::App().Matrix[c.type].Company = c.code;
            core::App().Matrix[c.type].ID = storedId;
            core::App().MatrixSwitchType = uint8_t(st);
            EXPECT_EQ(Command(c.type, address, input, output), std::string("L1: ") + c.frames[st] + "\nsleep 100\n");
        }
    }
}

}  // namespace matrixtest
