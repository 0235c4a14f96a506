#pragma once
// The protocol catalogue: one row for every entry of the four protocol lists,
// code = the entry's index (MatrixCompany).
// A row holds everything the program knows of a protocol: which frame family
// speaks it and the rules the switch dispatch applies around it (the link,
// the controller-model-9 entry choice, what the input map records, the prefix
// frame), what the matrix settings window shows for it, how a plan recall
// sends its crosspoints again, its preset commands, and the camera and
// display menus it brings. The bytes themselves are the family's
// (matrix/protocols/, registered in ProtocolRegistry); the recall and preset
// commands are built by the planners (plans/) from the kinds named here.
// No code outside this catalogue and matrix/protocols/ names a protocol code.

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

// What the matrix settings window's page shows of its size-model, address and
// input-count controls for a protocol (the rule per type: MatrixSettings).
enum class SettingsControls {
    AddressAndInputs,    // address and input count (VGA: the size model too after a change)
    Nothing,             // none of the three
    SizeModel,           // the size model only; the confirm takes the input count from it
    InputCount,          // the input count only
    AsShownUntilChange,  // showing the page leaves the three as they were; a change: address and input count
};

// How a plan recall sends the crosspoints of a matrix without presets again
// (plans/CrosspointResend). The walk: which cells and map entries it visits.
enum class RecallWalk {
    None,                // the recall sends no crosspoints
    FirstCellWins,       // every cell; an output once, with the first cell's input
    EveryCell,           // every cell, an output as often as it is met
    Selection,           // the grid's selected cells only
    First16,             // cells 0 .. 15 only
    FourPerScreen,       // model 9: four entries per screen; else every command three times
    EntriesPerScreen,    // AvOutputsPerScreen entries per cell
    InputControlChoice,  // model 9: four entries per screen; else the plain walk
    OneCommand,          // every pair in one frame
    TwoPasses,           // every cell with the VGA device code, then with the RGB code
    WholeWallTie,        // one tie command when every plan input agrees
    Letters,             // one text for the selected outputs
};
// The command the recall sends for one output.
enum class RecallCommand {
    Live,             // the live switch's command for that output
    Repeated,         // its frame three times (once in the model-9 walk), the delay after each
    Once,             // its frame once, then the delay: no repeat, no pre-frame
    Op04,             // the FF .. AA frame with op 04 whatever the switch type
    TieLetters,       // the tie text with "!", "&", "$"
    LettersMGA,       // the colon text with "M", "G", "A"
    TriolionFrame,    // EB S 02 02 (out - 1) (in - 1) K, K = EB sent as 14
    OutputKeysFirst,  // the keypad: the output's keys, then the input's
};
struct RecallResend {
    RecallWalk walk = RecallWalk::None;
    RecallCommand command = RecallCommand::Live;
    std::optional<LinkRule> link;  // the recall's link where it differs from the live switch's
};

// The preset commands of a matrix that keeps plans of its own: the command
// that stores the crosspoints as plan n and the one that brings them back
// (plans/PresetCommands builds both from the kind).
enum class PresetCommand {
    None,
    SarvelAv, SarvelVga, SarvelDvi, SarvelYuv,
    WembraAv, WembraVga, WembraDvi,
    Pallun, Xz001Av, Xz001Vga, Prov, RlB, Tolvar,
    Zc001, Lw001, Ck1, Odin, Createk4, Liguo, Liguo16x16, Lanma2, A8Extron, Vastor, Hvsm,
    Createk, Createk3, Lcd, Createk5Vga, Createk6, Createk6SaveOnly, Createk2Dvi, Hdmx, ExtronSaveOnly,
    Sl001, Switcher, Kicon, Xie, Db, Db002, Dvi001, Tech, Swi, Xiaoniao,
    XuPv, XuPr, XuPa, XtaPa, XtaPv, XuBySwitchType, XtaBySwitchType, Xta002BySwitchType,
};

// The camera keyboard commands that go out on the AV matrix's link
// (camera/PtzCommands).
enum class PtzKeyboard {
    None,
    Text,       // text keys, monitor and camera select
    Frames,     // F2 control and F4 camera frames
    FramesXor,  // the same, the check xor 4D and a 00 after it
};

struct ProtocolRow {
    core::MatrixSignalType type = core::MatrixAV;
    int code = 0;
    const char* name = "";  // the list entry's text
    Family family = Family::NoSwitch;
    LinkRule link;
    Model9Rule model9 = Model9Rule::None;
    InputMapRule inputMap = InputMapRule::Input;
    // The input-control window sends MatrixPrefixFrame before this protocol's
    // switch; a timed plan recall sends it after the board frame.
    bool prefixFrame = false;
    // The matrix settings window: the page's controls, an address list with
    // letters ("*", "A".."Z" for 0..26), an input count the confirm always stores.
    SettingsControls pages = SettingsControls::AddressAndInputs;
    bool letterAddresses = false;
    int fixedInputs = 0;  // 0: none
    RecallResend resend;
    PresetCommand preset = PresetCommand::None;
    LinkRule presetLink;  // the link of the preset commands
    PtzKeyboard ptz = PtzKeyboard::None;
    bool cameraMenus = false;   // the main window's camera control and polling menus
    bool displayLogin = false;  // the wall grid's display login and logout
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

// The row of the type's configured protocol (state.Matrix[type].Company), or nullptr.
const ProtocolRow* ConfiguredProtocol(const core::AppState& state, int type);

// The main window's camera control and polling menu items: shown when a
// configured protocol brings them (ProtocolRow::cameraMenus).
bool CameraMenusVisible(const core::AppState& state);
// The wall grid's display login and logout items: shown when a configured
// protocol brings them (ProtocolRow::displayLogin).
bool DisplayLoginVisible(const core::AppState& state);

}  // namespace matrix
