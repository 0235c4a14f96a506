#pragma once
// The protocol catalogue: one row for every entry of the four protocol lists,
// code = the entry's index (MatrixCompany).
// A row says which frame family speaks the protocol and the rules the switch
// dispatch applies around it: the link, the controller-model-9 entry choice,
// what the input map records. The bytes themselves are the family's
// (matrix/protocols/, registered in ProtocolRegistry).

#include <QByteArray>
#include <optional>
#include <vector>

#include "core/AppState.h"

namespace matrix {

// Frame families of the switch commands. NoSwitch: "NotUsed" and the entries
// without a switch command.
enum class Family {
    NoSwitch,
    C5BatchFrame,
    LenBatchFrame,
    Fixed96BaFrame,
    FfAaFrame,
    Bb04Frame,
    Ff07Frame,
    E0FfFrame,
    F2XorFrame,
    F8SumFrame,
    BinaryXorFrame,
    CrosspointTableCommand,
    F4SumFrame,
    BinarySumFrame,
    BinaryPlainFrame,
    AsciiPvCommand,
    AsciiTieCommand,
    AsciiAddrColonCommand,
    AsciiLetterCommand,
    AsciiCommaCommand,
    AsciiBracketCommand,
    AsciiFixedLetterCommand,
    AsciiAddrLetterCommand,
    AsciiHexCommand,
    AsciiOtherCommand,
    KeypadSequenceCommand,
    SplitSwitchCommand,
    FourByFourCommand,
};
constexpr int kFamilyCount = int(Family::FourByFourCommand) + 1;
const char* FamilyName(Family family);

// Link of a command: `common` when MatrixUseComOnly is set, else `own` when the
// type's own flag (AVMatrixUseComOnly ...) is set, else link 1. The general
// rule is {2, type's link}: AV {2, 2}, VGA {2, 3}, DVI {2, 4}, YUV {2, 5}.
struct LinkRule {
    int common = 2;
    int own = 2;
    bool operator==(const LinkRule&) const = default;
};
LinkRule GeneralLinkRule(int type);
bool OwnLinkFlag(int type, const core::LinkFlags& flags);
int LinkFor(const LinkRule& rule, int type, const core::LinkFlags& flags);

// Controller model 9: which source picks the screen's AV or DVI map entry.
enum class Model9Rule {
    None,          // one entry per screen, also on model 9
    SourceList,    // AV: the position of the input-control window's source list
    StoredSource,  // AV and DVI: SelectedSource
};

// What MatrixInputMap records for a switched screen.
enum class InputMapRule {
    Input,          // the input
    InputMinusOne,  // the input counted from 0
    InputMod256,    // the input's low eight bits
};
int MapValue(InputMapRule rule, int input);

struct ProtocolRow {
    core::MatrixSignalType type = core::MatrixAV;
    int code = 0;
    const char* name = "";  // the list entry's text
    Family family = Family::NoSwitch;
    LinkRule link;
    Model9Rule model9 = Model9Rule::None;
    InputMapRule inputMap = InputMapRule::Input;
    // The input-control window sends MatrixPrefixFrame before this protocol's switch.
    bool prefixFrame = false;
};

// Number of entries of a type's list (0 for an unknown type).
int ProtocolCount(int type);
// The row of a code, or nullptr for a code outside the type's list.
const ProtocolRow* FindProtocol(int type, int code);
// All rows of a type, in code order.
const std::vector<ProtocolRow>& ProtocolList(int type);

int LinkFor(const ProtocolRow& row, const core::LinkFlags& flags);

// The matrix a board source selects: 0-1 VGA, 2-6 AV, 8 YUV, 10-11 DVI; none else.
std::optional<core::MatrixSignalType> MatrixTypeOfSource(int source);

// The pause after each command to a matrix; a negative delay counts as 0.
int DelayMs(const core::MatrixConfig& config);

// MatrixPrefixFrame: F2 00 00 22 00 01 00 23.
QByteArray MatrixPrefixFrame();

}  // namespace matrix
