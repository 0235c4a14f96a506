/*
 * Holds the fixed catalogue of matrix protocols for the AV, VGA, DVI and YUV types and answers
 * lookups on it. Each constexpr list names its protocols by position and, through chained Entry
 * setters, states only where a protocol differs from a ProtocolRow's defaults. BuildRows turns a
 * list into rows, stamping the type, the code (the position) and the type's general link rules
 * where an entry set none; Catalogue builds all four lists once, on first use. The lookups, link
 * choice, input mapping and menu checks all read those rows and never change them.
 */
#include "matrix/ProtocolCatalogue.h"

#include <algorithm>
#include <array>

namespace matrix {

namespace {

// One entry of a list: its text and family, and where the protocol leaves the
// defaults of a ProtocolRow: the link rules of its type, no model-9 rule, the
// input recorded as given, no prefix frame, address and input count shown, no
// recall re-send, no preset commands, no camera keyboard or menus.
struct Entry {
    // The row that lookups hand out once BuildRows has added type, code and any missing link
    // rules; every setter below writes straight into it, so an Entry holds nothing outside this
    // row but the two flags.
    ProtocolRow row;
    // Needed because BuildRows cannot tell from row.link alone whether Link was called; whenever
    // this stays false it overwrites row.link with GeneralLinkRule(type).
    bool ownLink = false;        // else the link rule of the type
    // The same rule for presetLink, raised only by PresetLink; calling Preset alone leaves the
    // preset on the type's general rule.
    bool ownPresetLink = false;  // else the link rule of the type

    // Stores the name pointer as given, without copying; every list passes a string literal, so
    // the pointer stays valid for the life of the program. Everything else keeps ProtocolRow's
    // defaults until a setter changes it.
    constexpr Entry(const char* name, Family family) {
        row.name = name;
        row.family = family;
    }
    // Each setter returns *this so calls chain inside one constant expression, which lets the
    // lists be built at compile time. Link also raises ownLink; e.g. VGA ZC003 calls Link(3, 3),
    // so LinkFor gives 3 with either flag set, where the VGA default would give 2 or 3.
    constexpr Entry& Link(int common, int own) {
        row.link = LinkRule{common, own};
        ownLink = true;
        return *this;
    }
    // Only the AV and DVI lists call this, with SourceList or StoredSource; no VGA or YUV row has
    // a model-9 rule.
    constexpr Entry& Model9(Model9Rule rule) {
        row.model9 = rule;
        return *this;
    }
    // The rule is applied by MapValue; only rows named TRIOLION, Quintar or (in the AV list)
    // LANMA3 set one, e.g. InputMinusOne turns input 5 into 4.
    constexpr Entry& InputMap(InputMapRule rule) {
        row.inputMap = rule;
        return *this;
    }
    // Marks the row only; the bytes come from MatrixPrefixFrame. Every row in the lists that calls
    // this is of family F2XorFrame.
    constexpr Entry& PrefixFrame() {
        row.prefixFrame = true;
        return *this;
    }
    // Chooses which settings controls show for the protocol; code 0 in every list uses S::Nothing,
    // and AV AB8TO4 does too.
    constexpr Entry& Pages(SettingsControls controls) {
        row.pages = controls;
        return *this;
    }
    // Called only by the ITRON2 rows of the AV, VGA and DVI lists.
    constexpr Entry& LetterAddresses() {
        row.letterAddresses = true;
        return *this;
    }
    // Only AV AB8TO4 calls this, fixing its input count at 8; every other row keeps the default,
    // where the count is shown.
    constexpr Entry& FixedInputs(int count) {
        row.fixedInputs = count;
        return *this;
    }
    // Walk and command are set together: with one argument the command falls back to
    // RecallCommand::Live, so Resend(W::Selection) means Selection with Live, not any command set
    // earlier.
    constexpr Entry& Resend(RecallWalk walk, RecallCommand command = RecallCommand::Live) {
        row.resend.walk = walk;
        row.resend.command = command;
        return *this;
    }
    // Sets resend.link without any flag, and BuildRows never touches resend.link, so rows that
    // don't call this keep ProtocolRow's default there; only DVI ODIN and SFLAG call it.
    constexpr Entry& ResendLink(int common, int own) {
        row.resend.link = LinkRule{common, own};
        return *this;
    }
    // Several rows share one preset command, e.g. AV Wembra, Norvik, Ostrel and Mirel all use
    // WembraAv.
    constexpr Entry& Preset(PresetCommand command) {
        row.preset = command;
        return *this;
    }
    // Raises ownPresetLink so BuildRows keeps these values; e.g. AV SWITCHER sets (2, 3) against
    // the AV general rule (2, 2), so with only the AV flag set LinkFor gives 3 for its presetLink
    // but 2 for its row.link.
    constexpr Entry& PresetLink(int common, int own) {
        row.presetLink = LinkRule{common, own};
        ownPresetLink = true;
        return *this;
    }
    // Camera keyboard kind; only the AV rows MAINVAN, INFINOVA, MAINVAN7 and P-Video set one.
    constexpr Entry& Ptz(PtzKeyboard keyboard) {
        row.ptz = keyboard;
        return *this;
    }
    // Read by CameraMenusVisible; any configured row with this set makes the menus visible.
    constexpr Entry& CameraMenus() {
        row.cameraMenus = true;
        return *this;
    }
    // Read by DisplayLoginVisible; only AV Panasonic (code 88) calls it.
    constexpr Entry& DisplayLogin() {
        row.displayLogin = true;
        return *this;
    }
};

using E = Entry;
using C = RecallCommand;
using M9 = Model9Rule;
using Map = InputMapRule;
using P = PresetCommand;
using Ptz = PtzKeyboard;
using S = SettingsControls;
using W = RecallWalk;
using enum Family;

// The four protocol lists, index = code.
constexpr Entry kAvList[] = {
    E("NotUsed", NoSwitch).Pages(S::Nothing),  // 0
    E("Sarvel", C5BatchFrame).Preset(P::SarvelAv),  // 1
    E("Wembra", LenBatchFrame).Model9(M9::SourceList).Pages(S::AsShownUntilChange).Preset(P::WembraAv),  // 2
    E("AB8TO4", BinaryPlainFrame).Pages(S::Nothing).FixedInputs(8),  // 3
    E("ZC001", FfAaFrame).Model9(M9::SourceList).Preset(P::Zc001),  // 4
    E("MAINVAN", F4SumFrame).Model9(M9::SourceList).Resend(W::FourPerScreen, C::Repeated).Ptz(Ptz::Frames)
        .CameraMenus(),  // 5
    E("LANMA", BinarySumFrame).Pages(S::InputCount).Resend(W::Selection),  // 6
    E("XJ", BinarySumFrame).Pages(S::InputCount).Resend(W::Selection),  // 7
    E("ADT", F8SumFrame).Pages(S::InputCount).Resend(W::EveryCell, C::Once),  // 8
    E("CREATEK", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Createk),  // 9
    E("CREATEK2", FfAaFrame).Model9(M9::SourceList),  // 10
    E("TRIOLION", BinarySumFrame).Model9(M9::SourceList).InputMap(Map::InputMinusOne).Pages(S::SizeModel)
        .Resend(W::EveryCell, C::TriolionFrame),  // 11
    E("YM001", F8SumFrame).Pages(S::InputCount),  // 12
    E("AC", AsciiAddrColonCommand),  // 13
    E("SL001", AsciiAddrLetterCommand).Preset(P::Sl001),  // 14
    E("LW001", FfAaFrame).Model9(M9::SourceList).Preset(P::Lw001),  // 15
    E("INFINOVA", SplitSwitchCommand).Pages(S::InputCount).Resend(W::FirstCellWins).Ptz(Ptz::Text).CameraMenus(),  // 16
    E("ZHIMIN", F2XorFrame).Pages(S::InputCount),  // 17
    E("Quintar", AsciiHexCommand).InputMap(Map::InputMod256).Pages(S::InputCount).Resend(W::FirstCellWins),  // 18
    E("SHATIAN", BinarySumFrame).Resend(W::FirstCellWins),  // 19
    E("LANMA2", BinarySumFrame).Model9(M9::SourceList).Pages(S::InputCount).Preset(P::Lanma2),  // 20
    E("MINGKONG", Bb04Frame).Resend(W::FirstCellWins),  // 21
    E("SISO", F2XorFrame).Model9(M9::SourceList).PrefixFrame().Resend(W::FirstCellWins, C::Once),  // 22
    E("SL002", AsciiAddrLetterCommand).Resend(W::FirstCellWins),  // 23
    E("VINET", BinarySumFrame).Pages(S::InputCount).Resend(W::FirstCellWins),  // 24
    E("Norvik", LenBatchFrame).Preset(P::WembraAv),  // 25
    E("LIGUO16X16", BinaryPlainFrame).Pages(S::InputCount).Preset(P::Liguo16x16),  // 26
    E("TC8800", BinaryPlainFrame).Resend(W::FirstCellWins),  // 27
    E("EXTRON", AsciiTieCommand).Pages(S::InputCount).Resend(W::FirstCellWins).CameraMenus(),  // 28
    E("KICON", AsciiCommaCommand).Preset(P::Kicon),  // 29
    E("LWAD", F8SumFrame).Model9(M9::StoredSource).Pages(S::InputCount).Resend(W::EntriesPerScreen),  // 30
    E("CREATEK3", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Createk3),  // 31
    E("XIE", AsciiOtherCommand).Preset(P::Xie),  // 32
    E("ITRON", AsciiAddrLetterCommand).Model9(M9::SourceList).Resend(W::InputControlChoice),  // 33
    E("KEDI", AsciiOtherCommand).Pages(S::InputCount).Resend(W::FirstCellWins),  // 34
    E("HOKUTO1", F4SumFrame).Model9(M9::SourceList).Pages(S::InputCount).Resend(W::FourPerScreen, C::Repeated),  // 35
    E("HOKUTO2", F2XorFrame).Model9(M9::SourceList).Resend(W::FirstCellWins, C::Once),  // 36
    E("XU", AsciiPvCommand).Model9(M9::SourceList).Preset(P::XuPa),  // 37
    E("SIERRA", AsciiOtherCommand).Pages(S::InputCount).Resend(W::FirstCellWins),  // 38
    E("LANMA3", BinarySumFrame).InputMap(Map::InputMinusOne).Pages(S::InputCount).Resend(W::FirstCellWins),  // 39
    E("MVIIBR", Fixed96BaFrame).Resend(W::FirstCellWins),  // 40
    E("LQAD", AsciiOtherCommand).Pages(S::InputCount).Resend(W::FirstCellWins),  // 41
    E("ZD", AsciiOtherCommand).Resend(W::FirstCellWins),  // 42
    E("V1064", BinarySumFrame).Pages(S::InputCount).Resend(W::FirstCellWins),  // 43
    E("PE5052NTK", AsciiOtherCommand).Resend(W::FirstCellWins),  // 44
    E("CKDZ", FfAaFrame).Model9(M9::SourceList).Preset(P::Lw001),  // 45
    E("PGVAS2406", BinaryPlainFrame).Resend(W::FirstCellWins),  // 46
    E("CH001", Ff07Frame).Pages(S::InputCount).Resend(W::FirstCellWins),  // 47
    E("SYYT", BinaryXorFrame).Resend(W::Selection),  // 48
    E("DB", AsciiCommaCommand).Preset(P::Db),  // 49
    E("CREATEK4", BinaryPlainFrame).Preset(P::Createk4),  // 50
    E("ADEMCO", AsciiOtherCommand).Pages(S::InputCount).Resend(W::FirstCellWins),  // 51
    E("KEDI1", AsciiHexCommand).Pages(S::InputCount).Resend(W::FirstCellWins),  // 52
    E("KEDI2", AsciiHexCommand).Pages(S::InputCount).Resend(W::First16),  // 53
    E("HVSM", Bb04Frame).Resend(W::FirstCellWins),  // 54
    E("Ostrel", LenBatchFrame).Preset(P::WembraAv),  // 55
    E("SITO", BinarySumFrame).Pages(S::InputCount).Resend(W::FirstCellWins),  // 56
    E("DET", AsciiOtherCommand).Resend(W::FirstCellWins),  // 57
    E("EXTB", AsciiTieCommand).Pages(S::InputCount).Resend(W::FirstCellWins),  // 58
    E("EXTA", AsciiAddrColonCommand).Resend(W::FirstCellWins),  // 59
    E("QB", AsciiOtherCommand).Pages(S::InputCount).Resend(W::FirstCellWins),  // 60
    E("PROV", Fixed96BaFrame).Preset(P::Prov),  // 61
    E("SMTH2", SplitSwitchCommand).Model9(M9::SourceList).Pages(S::InputCount).Resend(W::InputControlChoice),  // 62
    E("PE5052K", AsciiOtherCommand).Resend(W::FirstCellWins),  // 63
    E("SMTH1", SplitSwitchCommand).Model9(M9::SourceList).Pages(S::InputCount),  // 64
    E("SMTH3", BinarySumFrame),  // 65
    E("TECH", AsciiOtherCommand).Pages(S::InputCount).Preset(P::Tech),  // 66
    E("SWITCHER", AsciiOtherCommand).Preset(P::Switcher).PresetLink(2, 3),  // 67
    E("SFLAG", E0FfFrame).Model9(M9::SourceList).Pages(S::InputCount).Resend(W::InputControlChoice),  // 68
    E("PE5051K", AsciiOtherCommand).Pages(S::InputCount).Resend(W::FirstCellWins),  // 69
    E("HYK", BinarySumFrame).Resend(W::FirstCellWins),  // 70
    E("SMTH4", AsciiFixedLetterCommand).Resend(W::FirstCellWins),  // 71
    E("MAINVAN2", F4SumFrame).Model9(M9::SourceList),  // 72
    E("HXD1", BinarySumFrame).Model9(M9::SourceList).Pages(S::InputCount).Resend(W::FirstCellWins),  // 73
    E("Mirel", LenBatchFrame).Model9(M9::SourceList).Preset(P::WembraAv),  // 74
    E("XZ001", LenBatchFrame).Model9(M9::SourceList).Preset(P::Xz001Av),  // 75
    E("QJ", BinarySumFrame).Model9(M9::SourceList).Pages(S::InputCount).Resend(W::FirstCellWins),  // 76
    E("MAINVAN3", F4SumFrame).Model9(M9::SourceList).Resend(W::InputControlChoice),  // 77
    E("MAINVAN4", F4SumFrame).Model9(M9::SourceList).Resend(W::InputControlChoice),  // 78
    E("MAINVAN5", F4SumFrame).Model9(M9::SourceList).Resend(W::InputControlChoice),  // 79
    E("AC002", AsciiAddrColonCommand),  // 80
    E("BV6416", BinarySumFrame).Pages(S::InputCount).Resend(W::FirstCellWins),  // 81
    E("SMTH6", BinarySumFrame).Resend(W::FirstCellWins),  // 82
    E("REA", F8SumFrame).Resend(W::FirstCellWins),  // 83
    E("ACV", F2XorFrame).Model9(M9::SourceList).PrefixFrame().Resend(W::FirstCellWins, C::Once),  // 84
    E("JKLi", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Createk3),  // 85
    E("PEARMAIN", BinaryXorFrame).Resend(W::FirstCellWins),  // 86
    E("SMTH5", BinaryPlainFrame).Link(2, 1).Pages(S::InputCount).Resend(W::FirstCellWins),  // 87
    E("Panasonic", BinaryPlainFrame).Pages(S::InputCount).Resend(W::FirstCellWins).DisplayLogin(),  // 88
    E("SMTH7", BinarySumFrame).Model9(M9::StoredSource).Pages(S::InputCount).Resend(W::EntriesPerScreen),  // 89
    E("AC003", AsciiAddrColonCommand).Resend(W::FirstCellWins),  // 90
    E("MAINVAN6", F4SumFrame).Model9(M9::StoredSource).Resend(W::EntriesPerScreen),  // 91
    E("MAINVAN7", F4SumFrame).Model9(M9::SourceList).Resend(W::FourPerScreen, C::Repeated).Ptz(Ptz::FramesXor),  // 92
    E("MAINVAN8", F4SumFrame).Model9(M9::StoredSource).Resend(W::EntriesPerScreen),  // 93
    E("ITRON2", AsciiAddrLetterCommand).Model9(M9::SourceList).LetterAddresses().Resend(W::InputControlChoice),  // 94
    E("AC6800", KeypadSequenceCommand),  // 95
    E("RL-B", LenBatchFrame).Model9(M9::SourceList).Preset(P::RlB),  // 96
    E("AnDiWeiShi", F4SumFrame).Model9(M9::StoredSource).Resend(W::EntriesPerScreen),  // 97
    E("LANMA4", BinarySumFrame).Pages(S::InputCount).Resend(W::Selection),  // 98
    E("LANMA5", BinarySumFrame).Model9(M9::StoredSource).Pages(S::InputCount).Resend(W::EntriesPerScreen),  // 99
    E("CREATEK5", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Lcd),  // 100
    E("XTA001", AsciiPvCommand).Model9(M9::SourceList).Preset(P::XtaPa),  // 101
    E("EKL414H", FourByFourCommand).Pages(S::InputCount),  // 102
    E("MAINVAN9", F4SumFrame).Model9(M9::StoredSource),  // 103
    E("MAINVAN10", F4SumFrame).Model9(M9::SourceList).Resend(W::FourPerScreen, C::Repeated),  // 104
    E("FE", BinaryPlainFrame).Pages(S::InputCount),  // 105
    E("SMTH8", AsciiOtherCommand).Pages(S::InputCount).Resend(W::FirstCellWins),  // 106
    E("XTA002", F8SumFrame).Pages(S::InputCount).Resend(W::EveryCell, C::Once),  // 107
    E("HaoCheng", BinarySumFrame).Model9(M9::SourceList).Pages(S::InputCount).Preset(P::Lanma2),  // 108
    E("LWAD2", F8SumFrame).Model9(M9::StoredSource).Resend(W::EntriesPerScreen),  // 109
    E("XIAONIAO", AsciiBracketCommand).Preset(P::Xiaoniao),  // 110
    E("CUSTOM", BinaryPlainFrame).Model9(M9::SourceList),  // 111
    E("Mixed", AsciiBracketCommand).Preset(P::Xiaoniao),  // 112
    E("P-Video", F4SumFrame).Model9(M9::SourceList).Resend(W::FourPerScreen, C::Repeated).Ptz(Ptz::Frames)
        .CameraMenus(),  // 113
    E("CHANGE1", AsciiCommaCommand).Preset(P::Db),  // 114
    E("CHANGE2", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Lcd),  // 115
    E("CHANGE3", AsciiBracketCommand).Preset(P::Xiaoniao),  // 116
    E("RZET", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Lcd),  // 117
    E("CREATEK6", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Createk6),  // 118
    E("ANT", AsciiAddrColonCommand).Resend(W::FirstCellWins),  // 119
};

// As in every list, a row's position is its code, the number ConfiguredProtocol reads from
// state.Matrix[type].Company, so inserting or removing a row would make an existing code select
// another protocol; only appending keeps existing codes. Many VGA rows call Link(3, 3), using link
// 3 under either flag, and VGA Pallun (75) is NoSwitch yet has a preset.
constexpr Entry kVgaList[] = {
    E("NotUsed", NoSwitch).Pages(S::Nothing),  // 0
    E("Sarvel", C5BatchFrame).Preset(P::SarvelVga),  // 1
    E("Wembra", LenBatchFrame).Preset(P::WembraVga),  // 2
    E("ZC001", FfAaFrame).Preset(P::Zc001),  // 3
    E("CREATEK", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Createk),  // 4
    E("HRCMS", AsciiHexCommand).Pages(S::InputCount),  // 5
    E("XJ", FfAaFrame).Preset(P::Zc001),  // 6
    E("AITE", LenBatchFrame).Resend(W::OneCommand),  // 7
    E("CREATEK2", FfAaFrame).Resend(W::EveryCell, C::Op04),  // 8
    E("TRIOLION", BinarySumFrame).InputMap(Map::InputMinusOne).Pages(S::SizeModel)
        .Resend(W::TwoPasses, C::TriolionFrame),  // 9
    E("CREATEK3", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Createk3),  // 10
    E("AC", AsciiAddrColonCommand),  // 11
    E("SL001", AsciiAddrLetterCommand).Preset(P::Sl001),  // 12
    E("LW001", FfAaFrame).Preset(P::Lw001),  // 13
    E("ZHIMIN", F2XorFrame).Pages(S::InputCount),  // 14
    E("SWITCHER", AsciiOtherCommand).Preset(P::Switcher),  // 15
    E("MINGKONG", Bb04Frame).Resend(W::FirstCellWins),  // 16
    E("SL002", AsciiAddrLetterCommand).Resend(W::FirstCellWins),  // 17
    E("Norvik", LenBatchFrame).Preset(P::WembraVga),  // 18
    E("LIGUO", BinaryPlainFrame).Pages(S::InputCount).Preset(P::Liguo),  // 19
    E("LW002", FfAaFrame).Preset(P::Lw001),  // 20
    E("ITRON", AsciiAddrLetterCommand).Resend(W::FirstCellWins),  // 21
    E("EXTRON", AsciiTieCommand).Pages(S::InputCount).Resend(W::WholeWallTie, C::TieLetters),  // 22
    E("KICON", AsciiCommaCommand).Preset(P::Kicon),  // 23
    E("XIE", AsciiOtherCommand).Preset(P::Xie),  // 24
    E("ITRON312", AsciiAddrLetterCommand).Resend(W::FirstCellWins),  // 25
    E("KEDI", AsciiOtherCommand).Pages(S::InputCount).Resend(W::FirstCellWins),  // 26
    E("SISO", F2XorFrame).PrefixFrame().Resend(W::FirstCellWins),  // 27
    E("XU", AsciiPvCommand).Preset(P::XuPv),  // 28
    E("FST", BinarySumFrame).Pages(S::InputCount).Resend(W::FirstCellWins),  // 29
    E("MVIIBR", Fixed96BaFrame).Resend(W::FirstCellWins),  // 30
    E("NIE", FfAaFrame).Resend(W::EveryCell),  // 31
    E("ZD", AsciiOtherCommand).Resend(W::FirstCellWins),  // 32
    E("CKDZ", FfAaFrame).Preset(P::Lw001),  // 33
    E("CH001", Ff07Frame).Pages(S::InputCount).Resend(W::FirstCellWins),  // 34
    E("DB", AsciiCommaCommand).Preset(P::Db),  // 35
    E("CREATEK4", BinaryPlainFrame).Preset(P::Createk4),  // 36
    E("HOKUTO", F2XorFrame).PrefixFrame().Resend(W::FirstCellWins),  // 37
    E("KEDI1", AsciiHexCommand).Pages(S::InputCount).Resend(W::FirstCellWins),  // 38
    E("ZC003", FfAaFrame).Link(3, 3).Preset(P::Zc001).PresetLink(3, 3),  // 39
    E("KEDI2", AsciiHexCommand).Link(3, 3).Pages(S::InputCount).Resend(W::FirstCellWins),  // 40
    E("HVSM", Bb04Frame).Link(3, 3).Resend(W::FirstCellWins),  // 41
    E("Ostrel", LenBatchFrame).Preset(P::WembraVga),  // 42
    E("EXTA", AsciiAddrColonCommand).Link(3, 3).Resend(W::FirstCellWins),  // 43
    E("CK", FfAaFrame).Resend(W::FirstCellWins),  // 44
    E("CK1", FfAaFrame).Preset(P::Ck1),  // 45
    E("QB", AsciiOtherCommand).Link(3, 3).Pages(S::InputCount).Resend(W::FirstCellWins),  // 46
    E("PROV", Fixed96BaFrame).Link(3, 3).Preset(P::Prov),  // 47
    E("ODIN", Ff07Frame).Preset(P::Odin),  // 48
    E("TECH", AsciiOtherCommand).Preset(P::Tech),  // 49
    E("SFLAG", E0FfFrame).Link(3, 3).Pages(S::InputCount).Resend(W::FirstCellWins),  // 50
    E("HYK", BinarySumFrame).Link(3, 3).Resend(W::FirstCellWins),  // 51
    E("CREATEK5", AsciiLetterCommand).Link(3, 3).Pages(S::InputCount).Preset(P::Createk5Vga).PresetLink(3, 3)
        .CameraMenus(),  // 52
    E("SISO2", F2XorFrame).Resend(W::FirstCellWins),  // 53
    E("SMTH4", AsciiFixedLetterCommand).Link(3, 3).Resend(W::FirstCellWins),  // 54
    E("HXD2", Bb04Frame).Link(3, 3).Resend(W::FirstCellWins),  // 55
    E("SMTH5", AsciiOtherCommand).Resend(W::Selection),  // 56
    E("Mirel", LenBatchFrame).Preset(P::WembraVga),  // 57
    E("XZ001", LenBatchFrame).Preset(P::Xz001Vga),  // 58
    E("QJ", FfAaFrame).Preset(P::Zc001),  // 59
    E("Sarvel_VR", C5BatchFrame).Preset(P::SarvelVga),  // 60
    E("AC_VR", AsciiAddrColonCommand),  // 61
    E("AC002_VR", AsciiAddrColonCommand),  // 62
    E("Erton", AsciiFixedLetterCommand).Pages(S::InputCount).Resend(W::Selection),  // 63
    E("AC002", AsciiAddrColonCommand),  // 64
    E("CKDZ2", FfAaFrame).Preset(P::Lw001),  // 65
    E("ACV", F2XorFrame).PrefixFrame().Resend(W::FirstCellWins),  // 66
    E("JKLi", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Createk3),  // 67
    E("HOKUTO2", F2XorFrame).Resend(W::FirstCellWins),  // 68
    E("XU_VR", AsciiPvCommand).Preset(P::XuPr),  // 69
    E("SMTH6", BinaryPlainFrame).Resend(W::FirstCellWins),  // 70
    E("XTA001", AsciiPvCommand).Preset(P::XuPv),  // 71
    E("AC003", AsciiAddrColonCommand).Resend(W::FirstCellWins, C::LettersMGA),  // 72
    E("REA", F8SumFrame).Resend(W::FirstCellWins),  // 73
    E("VSS", AsciiOtherCommand).Link(3, 3).Pages(S::InputCount).Resend(W::FirstCellWins),  // 74
    E("Pallun", NoSwitch).Preset(P::Pallun),  // 75
    E("A5", BinarySumFrame).Resend(W::FirstCellWins),  // 76
    E("ITRON2", AsciiAddrLetterCommand).LetterAddresses().Resend(W::FirstCellWins),  // 77
    E("A5_01", BinarySumFrame).Resend(W::FirstCellWins),  // 78
    E("MAINVAN", F4SumFrame).Link(2, 4).Resend(W::FirstCellWins),  // 79
    E("ZX02", F2XorFrame).PrefixFrame().Resend(W::FirstCellWins),  // 80
    E("RL-B", LenBatchFrame).Preset(P::RlB),  // 81
    E("CREATEK6", AsciiLetterCommand).Link(3, 3).Pages(S::InputCount).Preset(P::Createk6SaveOnly),  // 82
    E("XTA002", AsciiTieCommand).Pages(S::InputCount).Resend(W::WholeWallTie, C::TieLetters),  // 83
    E("SWI", AsciiOtherCommand).Link(3, 3).Pages(S::InputCount).Preset(P::Swi).PresetLink(3, 3),  // 84
    E("HaoCheng", Bb04Frame).Resend(W::FirstCellWins),  // 85
    E("Quintar", AsciiHexCommand).Link(2, 2).InputMap(Map::InputMod256).Resend(W::FirstCellWins),  // 86
    E("LCD", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Lcd),  // 87
    E("XIAONIAO", AsciiBracketCommand).Link(2, 2).Preset(P::Xiaoniao).PresetLink(2, 2),  // 88
    E("AC004", AsciiAddrColonCommand),  // 89
    E("LCD001", AsciiTieCommand).Pages(S::InputCount).Resend(W::WholeWallTie, C::TieLetters),  // 90
    E("KICON1", AsciiCommaCommand).Preset(P::Kicon),  // 91
    E("YUJIN", BinaryPlainFrame).Link(3, 3).Pages(S::InputCount),  // 92
    E("Mixed", AsciiBracketCommand).Link(2, 2).Preset(P::Xiaoniao).PresetLink(2, 2),  // 93
    E("SITO", BinarySumFrame).Resend(W::FirstCellWins),  // 94
    E("P-VGA", LenBatchFrame).Preset(P::WembraVga),  // 95
    E("P-RGB", LenBatchFrame).Preset(P::WembraVga),  // 96
    E("JKJS", BinaryPlainFrame).Resend(W::FirstCellWins),  // 97
    E("CHANGE1", AsciiCommaCommand).Preset(P::Db),  // 98
    E("CHANGE2", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Lcd),  // 99
    E("CHANGE3", AsciiBracketCommand).Link(2, 2).Preset(P::Xiaoniao).PresetLink(2, 2),  // 100
    E("RZET", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Lcd),  // 101
    E("SMTH8", AsciiOtherCommand).Link(2, 2).Resend(W::FirstCellWins),  // 102
    E("LANMA3", BinarySumFrame).Pages(S::InputCount).Resend(W::FirstCellWins),  // 103
};

// DVI rows without Link use the DVI general rule (2, 4); IDOT, SMTH3, SWITCHER, ZC001 and AC
// override it with (2, 2), ITRON, ITRON2 and PR0404 with (2, 3), and CREATEK7 and CREATEK8 with
// (3, 3).
constexpr Entry kDviList[] = {
    E("NotUsed", NoSwitch).Pages(S::Nothing),  // 0
    E("Sarvel", C5BatchFrame).Preset(P::SarvelDvi),  // 1
    E("Wembra", LenBatchFrame).Model9(M9::StoredSource).Preset(P::WembraDvi),  // 2
    E("LKV344", CrosspointTableCommand).Pages(S::InputCount).Resend(W::FirstCellWins),  // 3
    E("CKDZ", FfAaFrame).Preset(P::Lw001),  // 4
    E("HDMI0808", BinaryPlainFrame).Pages(S::InputCount).Resend(W::FirstCellWins),  // 5
    E("MVIIBR", Fixed96BaFrame).Resend(W::FirstCellWins),  // 6
    E("CH001", Ff07Frame).Pages(S::InputCount).Resend(W::FirstCellWins),  // 7
    E("ATYC", BinaryPlainFrame).Pages(S::InputCount).Resend(W::FirstCellWins),  // 8
    E("PROV", Fixed96BaFrame).Preset(P::Prov),  // 9
    E("ODIN", Ff07Frame).Resend(W::FirstCellWins).ResendLink(2, 3),  // 10
    E("SFLAG", E0FfFrame).Pages(S::InputCount).Resend(W::FirstCellWins).ResendLink(2, 2),  // 11
    E("IDOT", FourByFourCommand).Link(2, 2).Pages(S::InputCount),  // 12
    E("SMTH3", KeypadSequenceCommand).Link(2, 2).Resend(W::FirstCellWins, C::OutputKeysFirst),  // 13
    E("JKJS", BinaryPlainFrame).Resend(W::FirstCellWins),  // 14
    E("HDMx", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Hdmx),  // 15
    E("EXTRON", AsciiTieCommand).Pages(S::InputCount).Resend(W::FirstCellWins).Preset(P::ExtronSaveOnly),  // 16
    E("CREATEK", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Hdmx),  // 17
    E("YD4x4", BinaryPlainFrame),  // 18
    E("CREATEK2", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Createk2Dvi),  // 19
    E("MAINVAN", F4SumFrame).Pages(S::InputCount).Resend(W::FirstCellWins),  // 20
    E("DB", AsciiCommaCommand).Preset(P::Db),  // 21
    E("DB002", AsciiCommaCommand).Preset(P::Db002),  // 22
    E("XU", AsciiPvCommand).Preset(P::XuBySwitchType).PresetLink(2, 3),  // 23
    E("ITRON", AsciiAddrLetterCommand).Link(2, 3).Resend(W::FirstCellWins),  // 24
    E("Ulmera", AsciiCommaCommand).Preset(P::Db),  // 25
    E("Tolvar", LenBatchFrame).Model9(M9::StoredSource).Preset(P::Tolvar),  // 26
    E("IFB", AsciiOtherCommand).Pages(S::InputCount).Resend(W::FirstCellWins),  // 27
    E("DVI001", AsciiCommaCommand).Preset(P::Dvi001),  // 28
    E("CREATEK6", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Hdmx),  // 29
    E("ITRON2", AsciiAddrLetterCommand).Link(2, 3).LetterAddresses().Resend(W::FirstCellWins),  // 30
    E("SWITCHER", AsciiFixedLetterCommand).Link(2, 2).Preset(P::Switcher).PresetLink(2, 3),  // 31
    E("CREATEK7", AsciiLetterCommand).Link(3, 3).Pages(S::InputCount),  // 32
    E("ZC001", FfAaFrame).Link(2, 2).Preset(P::Lw001),  // 33
    E("XTA001", AsciiPvCommand).Preset(P::XtaBySwitchType).PresetLink(2, 3),  // 34
    E("SWIT", AsciiOtherCommand).Pages(S::InputCount).Resend(W::Selection),  // 35
    E("SISO", F2XorFrame).PrefixFrame().Resend(W::FirstCellWins),  // 36
    E("MX0404", FourByFourCommand).Pages(S::InputCount),  // 37
    E("XUHDMI", AsciiPvCommand).Preset(P::XuPv).PresetLink(2, 3),  // 38
    E("XIAONIAO", AsciiBracketCommand).Preset(P::Xiaoniao),  // 39
    E("A8EXTRON", BinaryPlainFrame).Pages(S::InputCount).Preset(P::A8Extron),  // 40
    E("CREATEK8", AsciiLetterCommand).Link(3, 3).Pages(S::InputCount).Resend(W::FirstCellWins),  // 41
    E("AC", AsciiAddrColonCommand).Link(2, 2),  // 42
    E("Mixed", AsciiBracketCommand).Preset(P::Xiaoniao),  // 43
    E("XTA002", AsciiPvCommand).Preset(P::Xta002BySwitchType).PresetLink(2, 3),  // 44
    E("PR0404", FourByFourCommand).Link(2, 3).Resend(W::Letters),  // 45
    E("P-DVI", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Hdmx),  // 46
    E("P-HDMI", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Hdmx),  // 47
    E("CHANGE1", AsciiCommaCommand).Preset(P::Db),  // 48
    E("CHANGE2", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Hdmx),  // 49
    E("CHANGE3", AsciiBracketCommand).Preset(P::Xiaoniao),  // 50
    E("RZET", AsciiLetterCommand).Pages(S::InputCount).Preset(P::Hdmx),  // 51
    E("Vastor", BinarySumFrame).Pages(S::InputCount).Preset(P::Vastor),  // 52
    E("HVSM", Bb04Frame).Preset(P::Hvsm),  // 53
    E("SMTH9", BinaryPlainFrame).Pages(S::InputCount).Resend(W::FirstCellWins),  // 54
    E("Cir2", AsciiOtherCommand).Pages(S::InputCount).Resend(W::FirstCellWins),  // 55
    E("CREATEK9", AsciiFixedLetterCommand).Resend(W::Selection),  // 56
    E("XU_1", AsciiPvCommand).Preset(P::XtaPv).PresetLink(2, 3),  // 57
};

// Four rows, codes 0..3, so ProtocolCount(MatrixYUV) is 4 and FindProtocol returns nullptr for a
// YUV code of 4 or more; every row here takes the YUV general rule (2, 5).
constexpr Entry kYuvList[] = {
    E("NotUsed", NoSwitch).Pages(S::Nothing),  // 0
    E("Sarvel", C5BatchFrame).Preset(P::SarvelYuv),  // 1
    E("MVIIBR", Fixed96BaFrame).Resend(W::FirstCellWins),  // 2
    E("AC002_VR", AsciiAddrColonCommand),  // 3
};

// Takes the array by reference so N is deduced and codes run 0..N-1 with no separate count to keep
// in step. Each row is copied from its Entry, then stamped with the type and its index; link rules
// the entry did not set are filled from GeneralLinkRule. E.g. VGA Wembra (code 2) gets link and
// preset link (2, 3), while VGA ZC003 (39) keeps its own (3, 3) for both.
template <size_t N>
std::vector<ProtocolRow> BuildRows(core::MatrixSignalType type, const Entry (&list)[N]) {
    std::vector<ProtocolRow> rows;
    rows.reserve(N);
    for (size_t i = 0; i < N; ++i) {
        ProtocolRow row = list[i].row;
        row.type = type;
        row.code = int(i);
        if (!list[i].ownLink) row.link = GeneralLinkRule(type);
        if (!list[i].ownPresetLink) row.presetLink = GeneralLinkRule(type);
        rows.push_back(row);
    }
    return rows;
}

// Built once, on the first call of any lookup, as a function-local static (C++ makes that first
// initialization thread-safe) and never changed after, so row pointers and references handed out
// stay valid. The element order must match the numeric values of MatrixAV, MatrixVGA, MatrixDVI
// and MatrixYUV, since lookups index this array by type while BuildRows stamps each row with the
// type given here.
const std::array<std::vector<ProtocolRow>, core::kMatrixTypes>& Catalogue() {
    static const std::array<std::vector<ProtocolRow>, core::kMatrixTypes> rows = {
        BuildRows(core::MatrixAV, kAvList), BuildRows(core::MatrixVGA, kVgaList),
        BuildRows(core::MatrixDVI, kDviList), BuildRows(core::MatrixYUV, kYuvList)};
    return rows;
}

}  // namespace

// Returns a literal for each Family value; the switch has no default, so a value outside the
// listed cases, such as an out-of-range cast, reaches the final "?".
const char* FamilyName(Family family) {
    switch (family) {
    case Family::NoSwitch: return "NoSwitch";
    case Family::C5BatchFrame: return "C5BatchFrame";
    case Family::LenBatchFrame: return "LenBatchFrame";
    case Family::Fixed96BaFrame: return "Fixed96BaFrame";
    case Family::FfAaFrame: return "FfAaFrame";
    case Family::Bb04Frame: return "Bb04Frame";
    case Family::Ff07Frame: return "Ff07Frame";
    case Family::E0FfFrame: return "E0FfFrame";
    case Family::F2XorFrame: return "F2XorFrame";
    case Family::F8SumFrame: return "F8SumFrame";
    case Family::BinaryXorFrame: return "BinaryXorFrame";
    case Family::CrosspointTableCommand: return "CrosspointTableCommand";
    case Family::F4SumFrame: return "F4SumFrame";
    case Family::BinarySumFrame: return "BinarySumFrame";
    case Family::BinaryPlainFrame: return "BinaryPlainFrame";
    case Family::AsciiPvCommand: return "AsciiPvCommand";
    case Family::AsciiTieCommand: return "AsciiTieCommand";
    case Family::AsciiAddrColonCommand: return "AsciiAddrColonCommand";
    case Family::AsciiLetterCommand: return "AsciiLetterCommand";
    case Family::AsciiCommaCommand: return "AsciiCommaCommand";
    case Family::AsciiBracketCommand: return "AsciiBracketCommand";
    case Family::AsciiFixedLetterCommand: return "AsciiFixedLetterCommand";
    case Family::AsciiAddrLetterCommand: return "AsciiAddrLetterCommand";
    case Family::AsciiHexCommand: return "AsciiHexCommand";
    case Family::AsciiOtherCommand: return "AsciiOtherCommand";
    case Family::KeypadSequenceCommand: return "KeypadSequenceCommand";
    case Family::SplitSwitchCommand: return "SplitSwitchCommand";
    case Family::FourByFourCommand: return "FourByFourCommand";
    }
    return "?";
}

// Default link rule of a type as {common, own}; AV and any other value, including an out-of-range
// type, get {2, 2}. BuildRows puts this into every row that did not call Link or PresetLink.
LinkRule GeneralLinkRule(int type) {
    switch (type) {
    case core::MatrixVGA: return {2, 3};
    case core::MatrixDVI: return {2, 4};
    case core::MatrixYUV: return {2, 5};
    default: return {2, 2};
    }
}

// A flag counts as set when nonzero; a type outside the four gives false, so LinkFor then falls
// back to 1 unless the common flag is set.
bool OwnLinkFlag(int type, const core::LinkFlags& flags) {
    switch (type) {
    case core::MatrixAV: return flags.AVMatrixUseComOnly != 0;
    case core::MatrixVGA: return flags.VGAMatrixUseComOnly != 0;
    case core::MatrixDVI: return flags.DVIMatrixUseComOnly != 0;
    case core::MatrixYUV: return flags.YUVMatrixUseComOnly != 0;
    default: return false;
    }
}

// The common flag wins over the type's own flag, and with neither set the link is 1 whatever the
// rule. E.g. VGA rule (2, 3): MatrixUseComOnly 1 gives 2; MatrixUseComOnly 0 with
// VGAMatrixUseComOnly 1 gives 3; both 0 gives 1.
int LinkFor(const LinkRule& rule, int type, const core::LinkFlags& flags) {
    if (flags.MatrixUseComOnly != 0) return rule.common;
    if (OwnLinkFlag(type, flags)) return rule.own;
    return 1;
}

// Uses the row's stamped type to pick the own flag, so the answer matches the list the row came
// from; only row.link is used here, not presetLink or resend.link.
int LinkFor(const ProtocolRow& row, const core::LinkFlags& flags) { return LinkFor(row.link, row.type, flags); }

// Turns an input number into the value the protocol records. E.g. InputMinusOne maps 1 to 0;
// InputMod256 keeps the low eight bits, so 300 gives 44 and 256 gives 0; Input, or any value not
// in the switch, returns the input unchanged.
int MapValue(InputMapRule rule, int input) {
    switch (rule) {
    case InputMapRule::InputMinusOne: return input - 1;
    case InputMapRule::InputMod256: return input & 0xFF;
    case InputMapRule::Input: break;
    }
    return input;
}

// Row count of one list: 120 for AV, 104 for VGA, 58 for DVI, 4 for YUV, and 0 for a type outside
// 0..kMatrixTypes-1, which keeps Catalogue() from being indexed out of range.
int ProtocolCount(int type) { return type >= 0 && type < core::kMatrixTypes ? int(Catalogue()[type].size()) : 0; }

// A bad type gives a count of 0, so one range test rejects both a bad type and a code that is
// negative or past the list's end; the returned pointer stays valid for the program's life because
// the catalogue never changes.
const ProtocolRow* FindProtocol(int type, int code) {
    if (code < 0 || code >= ProtocolCount(type)) return nullptr;
    return &Catalogue()[type][code];
}

// For a bad type returns a static empty vector instead of failing, so callers can loop over the
// result without checking the type.
const std::vector<ProtocolRow>& ProtocolList(int type) {
    static const std::vector<ProtocolRow> none;
    return type >= 0 && type < core::kMatrixTypes ? Catalogue()[type] : none;
}

// Groups sources by the matrix that carries them: VGA and RGB use the VGA matrix, the five AV
// sources the AV matrix, YPbPr the YUV matrix, DVI and HDMI the DVI matrix; any other source gives
// nullopt.
std::optional<core::MatrixSignalType> MatrixTypeOfSource(int source) {
    switch (source) {
    case core::SrcVGA:
    case core::SrcRGB: return core::MatrixVGA;
    case core::SrcAV:
    case core::SrcAV2:
    case core::SrcAV3:
    case core::SrcAV4:
    case core::SrcAV5: return core::MatrixAV;
    case core::SrcYPbPr: return core::MatrixYUV;
    case core::SrcDVI:
    case core::SrcHDMI: return core::MatrixDVI;
    default: return std::nullopt;
    }
}

// A negative DelayTime is read as 0, e.g. -50 gives 0 while 300 stays 300.
int DelayMs(const core::MatrixConfig& config) { return std::max(config.DelayTime, 0); }

// Parses the fixed hex text into a new byte array on each call, so a caller may change its copy
// freely.
QByteArray MatrixPrefixFrame() { return QByteArray::fromHex("F200002200010023"); }

// Checks the type before indexing state.Matrix, then treats its Company value as the code. A code
// of 0 returns the NotUsed row, whose family is NoSwitch, not nullptr; nullptr comes only from a
// bad type or a code outside the list.
const ProtocolRow* ConfiguredProtocol(const core::AppState& state, int type) {
    if (type < 0 || type >= core::kMatrixTypes) return nullptr;
    return FindProtocol(type, state.Matrix[type].Company);
}

namespace {

// Walks the types from 0 up to kMatrixTypes-1 and returns true at the first configured row that
// satisfies the predicate; a type whose code finds no row is skipped, so with nothing configured
// the answer is false.
template <typename Brings>
bool AnyConfigured(const core::AppState& state, Brings brings) {
    for (int type = 0; type < core::kMatrixTypes; ++type)
        if (const ProtocolRow* row = ConfiguredProtocol(state, type); row && brings(*row)) return true;
    return false;
}

}  // namespace

// True when any type's configured protocol has cameraMenus set: in the lists that is AV MAINVAN,
// INFINOVA, EXTRON and P-Video, and VGA CREATEK5.
bool CameraMenusVisible(const core::AppState& state) {
    return AnyConfigured(state, [](const ProtocolRow& row) { return row.cameraMenus; });
}

// Since only AV Panasonic sets displayLogin, this is true exactly when the AV type's configured
// code is 88.
bool DisplayLoginVisible(const core::AppState& state) {
    return AnyConfigured(state, [](const ProtocolRow& row) { return row.displayLogin; });
}

}  // namespace matrix
