#include "matrix/ProtocolCatalogue.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace matrix {

namespace {

struct ListEntry {
    const char* name;
    Family family;
};

// The four protocol lists, index = code.
const ListEntry kAvList[] = {
    {"NotUsed", Family::NoSwitch},  // 0
    {"Sarvel", Family::C5BatchFrame},  // 1
    {"Wembra", Family::LenBatchFrame},  // 2
    {"AB8TO4", Family::BinaryPlainFrame},  // 3
    {"ZC001", Family::FfAaFrame},  // 4
    {"MAINVAN", Family::F4SumFrame},  // 5
    {"LANMA", Family::BinarySumFrame},  // 6
    {"XJ", Family::BinarySumFrame},  // 7
    {"ADT", Family::F8SumFrame},  // 8
    {"CREATEK", Family::AsciiLetterCommand},  // 9
    {"CREATEK2", Family::FfAaFrame},  // 10
    {"TRIOLION", Family::BinarySumFrame},  // 11
    {"YM001", Family::F8SumFrame},  // 12
    {"AC", Family::AsciiAddrColonCommand},  // 13
    {"SL001", Family::AsciiAddrLetterCommand},  // 14
    {"LW001", Family::FfAaFrame},  // 15
    {"INFINOVA", Family::SplitSwitchCommand},  // 16
    {"ZHIMIN", Family::F2XorFrame},  // 17
    {"Quintar", Family::AsciiHexCommand},  // 18
    {"SHATIAN", Family::BinarySumFrame},  // 19
    {"LANMA2", Family::BinarySumFrame},  // 20
    {"MINGKONG", Family::Bb04Frame},  // 21
    {"SISO", Family::F2XorFrame},  // 22
    {"SL002", Family::AsciiAddrLetterCommand},  // 23
    {"VINET", Family::BinarySumFrame},  // 24
    {"Norvik", Family::LenBatchFrame},  // 25
    {"LIGUO16X16", Family::BinaryPlainFrame},  // 26
    {"TC8800", Family::BinaryPlainFrame},  // 27
    {"EXTRON", Family::AsciiTieCommand},  // 28
    {"KICON", Family::AsciiCommaCommand},  // 29
    {"LWAD", Family::F8SumFrame},  // 30
    {"CREATEK3", Family::AsciiLetterCommand},  // 31
    {"XIE", Family::AsciiOtherCommand},  // 32
    {"ITRON", Family::AsciiAddrLetterCommand},  // 33
    {"KEDI", Family::AsciiOtherCommand},  // 34
    {"HOKUTO1", Family::F4SumFrame},  // 35
    {"HOKUTO2", Family::F2XorFrame},  // 36
    {"XU", Family::AsciiPvCommand},  // 37
    {"SIERRA", Family::AsciiOtherCommand},  // 38
    {"LANMA3", Family::BinarySumFrame},  // 39
    {"MVIIBR", Family::Fixed96BaFrame},  // 40
    {"LQAD", Family::AsciiOtherCommand},  // 41
    {"ZD", Family::AsciiOtherCommand},  // 42
    {"V1064", Family::BinarySumFrame},  // 43
    {"PE5052NTK", Family::AsciiOtherCommand},  // 44
    {"CKDZ", Family::FfAaFrame},  // 45
    {"PGVAS2406", Family::BinaryPlainFrame},  // 46
    {"CH001", Family::Ff07Frame},  // 47
    {"SYYT", Family::BinaryXorFrame},  // 48
    {"DB", Family::AsciiCommaCommand},  // 49
    {"CREATEK4", Family::BinaryPlainFrame},  // 50
    {"ADEMCO", Family::AsciiOtherCommand},  // 51
    {"KEDI1", Family::AsciiHexCommand},  // 52
    {"KEDI2", Family::AsciiHexCommand},  // 53
    {"HVSM", Family::Bb04Frame},  // 54
    {"Ostrel", Family::LenBatchFrame},  // 55
    {"SITO", Family::BinarySumFrame},  // 56
    {"DET", Family::AsciiOtherCommand},  // 57
    {"EXTB", Family::AsciiTieCommand},  // 58
    {"EXTA", Family::AsciiAddrColonCommand},  // 59
    {"QB", Family::AsciiOtherCommand},  // 60
    {"PROV", Family::Fixed96BaFrame},  // 61
    {"SMTH2", Family::SplitSwitchCommand},  // 62
    {"PE5052K", Family::AsciiOtherCommand},  // 63
    {"SMTH1", Family::SplitSwitchCommand},  // 64
    {"SMTH3", Family::BinarySumFrame},  // 65
    {"TECH", Family::AsciiOtherCommand},  // 66
    {"SWITCHER", Family::AsciiOtherCommand},  // 67
    {"SFLAG", Family::E0FfFrame},  // 68
    {"PE5051K", Family::AsciiOtherCommand},  // 69
    {"HYK", Family::BinarySumFrame},  // 70
    {"SMTH4", Family::AsciiFixedLetterCommand},  // 71
    {"MAINVAN2", Family::F4SumFrame},  // 72
    {"HXD1", Family::BinarySumFrame},  // 73
    {"Mirel", Family::LenBatchFrame},  // 74
    {"XZ001", Family::LenBatchFrame},  // 75
    {"QJ", Family::BinarySumFrame},  // 76
    {"MAINVAN3", Family::F4SumFrame},  // 77
    {"MAINVAN4", Family::F4SumFrame},  // 78
    {"MAINVAN5", Family::F4SumFrame},  // 79
    {"AC002", Family::AsciiAddrColonCommand},  // 80
    {"BV6416", Family::BinarySumFrame},  // 81
    {"SMTH6", Family::BinarySumFrame},  // 82
    {"REA", Family::F8SumFrame},  // 83
    {"ACV", Family::F2XorFrame},  // 84
    {"JKLi", Family::AsciiLetterCommand},  // 85
    {"PEARMAIN", Family::BinaryXorFrame},  // 86
    {"SMTH5", Family::BinaryPlainFrame},  // 87
    {"Panasonic", Family::BinaryPlainFrame},  // 88
    {"SMTH7", Family::BinarySumFrame},  // 89
    {"AC003", Family::AsciiAddrColonCommand},  // 90
    {"MAINVAN6", Family::F4SumFrame},  // 91
    {"MAINVAN7", Family::F4SumFrame},  // 92
    {"MAINVAN8", Family::F4SumFrame},  // 93
    {"ITRON2", Family::AsciiAddrLetterCommand},  // 94
    {"AC6800", Family::KeypadSequenceCommand},  // 95
    {"RL-B", Family::LenBatchFrame},  // 96
    {"AnDiWeiShi", Family::F4SumFrame},  // 97
    {"LANMA4", Family::BinarySumFrame},  // 98
    {"LANMA5", Family::BinarySumFrame},  // 99
    {"CREATEK5", Family::AsciiLetterCommand},  // 100
    {"XTA001", Family::AsciiPvCommand},  // 101
    {"EKL414H", Family::FourByFourCommand},  // 102
    {"MAINVAN9", Family::F4SumFrame},  // 103
    {"MAINVAN10", Family::F4SumFrame},  // 104
    {"FE", Family::BinaryPlainFrame},  // 105
    {"SMTH8", Family::AsciiOtherCommand},  // 106
    {"XTA002", Family::F8SumFrame},  // 107
    {"HaoCheng", Family::BinarySumFrame},  // 108
    {"LWAD2", Family::F8SumFrame},  // 109
    {"XIAONIAO", Family::AsciiBracketCommand},  // 110
    {"CUSTOM", Family::BinaryPlainFrame},  // 111
    {"Mixed", Family::AsciiBracketCommand},  // 112
    {"P-Video", Family::F4SumFrame},  // 113
    {"CHANGE1", Family::AsciiCommaCommand},  // 114
    {"CHANGE2", Family::AsciiLetterCommand},  // 115
    {"CHANGE3", Family::AsciiBracketCommand},  // 116
    {"RZET", Family::AsciiLetterCommand},  // 117
    {"CREATEK6", Family::AsciiLetterCommand},  // 118
    {"ANT", Family::AsciiAddrColonCommand},  // 119
};

const ListEntry kVgaList[] = {
    {"NotUsed", Family::NoSwitch},  // 0
    {"Sarvel", Family::C5BatchFrame},  // 1
    {"Wembra", Family::LenBatchFrame},  // 2
    {"ZC001", Family::FfAaFrame},  // 3
    {"CREATEK", Family::AsciiLetterCommand},  // 4
    {"HRCMS", Family::AsciiHexCommand},  // 5
    {"XJ", Family::FfAaFrame},  // 6
    {"AITE", Family::LenBatchFrame},  // 7
    {"CREATEK2", Family::FfAaFrame},  // 8
    {"TRIOLION", Family::BinarySumFrame},  // 9
    {"CREATEK3", Family::AsciiLetterCommand},  // 10
    {"AC", Family::AsciiAddrColonCommand},  // 11
    {"SL001", Family::AsciiAddrLetterCommand},  // 12
    {"LW001", Family::FfAaFrame},  // 13
    {"ZHIMIN", Family::F2XorFrame},  // 14
    {"SWITCHER", Family::AsciiOtherCommand},  // 15
    {"MINGKONG", Family::Bb04Frame},  // 16
    {"SL002", Family::AsciiAddrLetterCommand},  // 17
    {"Norvik", Family::LenBatchFrame},  // 18
    {"LIGUO", Family::BinaryPlainFrame},  // 19
    {"LW002", Family::FfAaFrame},  // 20
    {"ITRON", Family::AsciiAddrLetterCommand},  // 21
    {"EXTRON", Family::AsciiTieCommand},  // 22
    {"KICON", Family::AsciiCommaCommand},  // 23
    {"XIE", Family::AsciiOtherCommand},  // 24
    {"ITRON312", Family::AsciiAddrLetterCommand},  // 25
    {"KEDI", Family::AsciiOtherCommand},  // 26
    {"SISO", Family::F2XorFrame},  // 27
    {"XU", Family::AsciiPvCommand},  // 28
    {"FST", Family::BinarySumFrame},  // 29
    {"MVIIBR", Family::Fixed96BaFrame},  // 30
    {"NIE", Family::FfAaFrame},  // 31
    {"ZD", Family::AsciiOtherCommand},  // 32
    {"CKDZ", Family::FfAaFrame},  // 33
    {"CH001", Family::Ff07Frame},  // 34
    {"DB", Family::AsciiCommaCommand},  // 35
    {"CREATEK4", Family::BinaryPlainFrame},  // 36
    {"HOKUTO", Family::F2XorFrame},  // 37
    {"KEDI1", Family::AsciiHexCommand},  // 38
    {"ZC003", Family::FfAaFrame},  // 39
    {"KEDI2", Family::AsciiHexCommand},  // 40
    {"HVSM", Family::Bb04Frame},  // 41
    {"Ostrel", Family::LenBatchFrame},  // 42
    {"EXTA", Family::AsciiAddrColonCommand},  // 43
    {"CK", Family::FfAaFrame},  // 44
    {"CK1", Family::FfAaFrame},  // 45
    {"QB", Family::AsciiOtherCommand},  // 46
    {"PROV", Family::Fixed96BaFrame},  // 47
    {"ODIN", Family::Ff07Frame},  // 48
    {"TECH", Family::AsciiOtherCommand},  // 49
    {"SFLAG", Family::E0FfFrame},  // 50
    {"HYK", Family::BinarySumFrame},  // 51
    {"CREATEK5", Family::AsciiLetterCommand},  // 52
    {"SISO2", Family::F2XorFrame},  // 53
    {"SMTH4", Family::AsciiFixedLetterCommand},  // 54
    {"HXD2", Family::Bb04Frame},  // 55
    {"SMTH5", Family::AsciiOtherCommand},  // 56
    {"Mirel", Family::LenBatchFrame},  // 57
    {"XZ001", Family::LenBatchFrame},  // 58
    {"QJ", Family::FfAaFrame},  // 59
    {"Sarvel_VR", Family::C5BatchFrame},  // 60
    {"AC_VR", Family::AsciiAddrColonCommand},  // 61
    {"AC002_VR", Family::AsciiAddrColonCommand},  // 62
    {"Erton", Family::AsciiFixedLetterCommand},  // 63
    {"AC002", Family::AsciiAddrColonCommand},  // 64
    {"CKDZ2", Family::FfAaFrame},  // 65
    {"ACV", Family::F2XorFrame},  // 66
    {"JKLi", Family::AsciiLetterCommand},  // 67
    {"HOKUTO2", Family::F2XorFrame},  // 68
    {"XU_VR", Family::AsciiPvCommand},  // 69
    {"SMTH6", Family::BinaryPlainFrame},  // 70
    {"XTA001", Family::AsciiPvCommand},  // 71
    {"AC003", Family::AsciiAddrColonCommand},  // 72
    {"REA", Family::F8SumFrame},  // 73
    {"VSS", Family::AsciiOtherCommand},  // 74
    {"Pallun", Family::NoSwitch},  // 75
    {"A5", Family::BinarySumFrame},  // 76
    {"ITRON2", Family::AsciiAddrLetterCommand},  // 77
    {"A5_01", Family::BinarySumFrame},  // 78
    {"MAINVAN", Family::F4SumFrame},  // 79
    {"ZX02", Family::F2XorFrame},  // 80
    {"RL-B", Family::LenBatchFrame},  // 81
    {"CREATEK6", Family::AsciiLetterCommand},  // 82
    {"XTA002", Family::AsciiTieCommand},  // 83
    {"SWI", Family::AsciiOtherCommand},  // 84
    {"HaoCheng", Family::Bb04Frame},  // 85
    {"Quintar", Family::AsciiHexCommand},  // 86
    {"LCD", Family::AsciiLetterCommand},  // 87
    {"XIAONIAO", Family::AsciiBracketCommand},  // 88
    {"AC004", Family::AsciiAddrColonCommand},  // 89
    {"LCD001", Family::AsciiTieCommand},  // 90
    {"KICON1", Family::AsciiCommaCommand},  // 91
    {"YUJIN", Family::BinaryPlainFrame},  // 92
    {"Mixed", Family::AsciiBracketCommand},  // 93
    {"SITO", Family::BinarySumFrame},  // 94
    {"P-VGA", Family::LenBatchFrame},  // 95
    {"P-RGB", Family::LenBatchFrame},  // 96
    {"JKJS", Family::BinaryPlainFrame},  // 97
    {"CHANGE1", Family::AsciiCommaCommand},  // 98
    {"CHANGE2", Family::AsciiLetterCommand},  // 99
    {"CHANGE3", Family::AsciiBracketCommand},  // 100
    {"RZET", Family::AsciiLetterCommand},  // 101
    {"SMTH8", Family::AsciiOtherCommand},  // 102
    {"LANMA3", Family::BinarySumFrame},  // 103
};

const ListEntry kDviList[] = {
    {"NotUsed", Family::NoSwitch},  // 0
    {"Sarvel", Family::C5BatchFrame},  // 1
    {"Wembra", Family::LenBatchFrame},  // 2
    {"LKV344", Family::CrosspointTableCommand},  // 3
    {"CKDZ", Family::FfAaFrame},  // 4
    {"HDMI0808", Family::BinaryPlainFrame},  // 5
    {"MVIIBR", Family::Fixed96BaFrame},  // 6
    {"CH001", Family::Ff07Frame},  // 7
    {"ATYC", Family::BinaryPlainFrame},  // 8
    {"PROV", Family::Fixed96BaFrame},  // 9
    {"ODIN", Family::Ff07Frame},  // 10
    {"SFLAG", Family::E0FfFrame},  // 11
    {"IDOT", Family::FourByFourCommand},  // 12
    {"SMTH3", Family::KeypadSequenceCommand},  // 13
    {"JKJS", Family::BinaryPlainFrame},  // 14
    {"HDMx", Family::AsciiLetterCommand},  // 15
    {"EXTRON", Family::AsciiTieCommand},  // 16
    {"CREATEK", Family::AsciiLetterCommand},  // 17
    {"YD4x4", Family::BinaryPlainFrame},  // 18
    {"CREATEK2", Family::AsciiLetterCommand},  // 19
    {"MAINVAN", Family::F4SumFrame},  // 20
    {"DB", Family::AsciiCommaCommand},  // 21
    {"DB002", Family::AsciiCommaCommand},  // 22
    {"XU", Family::AsciiPvCommand},  // 23
    {"ITRON", Family::AsciiAddrLetterCommand},  // 24
    {"Ulmera", Family::AsciiCommaCommand},  // 25
    {"Tolvar", Family::LenBatchFrame},  // 26
    {"IFB", Family::AsciiOtherCommand},  // 27
    {"DVI001", Family::AsciiCommaCommand},  // 28
    {"CREATEK6", Family::AsciiLetterCommand},  // 29
    {"ITRON2", Family::AsciiAddrLetterCommand},  // 30
    {"SWITCHER", Family::AsciiFixedLetterCommand},  // 31
    {"CREATEK7", Family::AsciiLetterCommand},  // 32
    {"ZC001", Family::FfAaFrame},  // 33
    {"XTA001", Family::AsciiPvCommand},  // 34
    {"SWIT", Family::AsciiOtherCommand},  // 35
    {"SISO", Family::F2XorFrame},  // 36
    {"MX0404", Family::FourByFourCommand},  // 37
    {"XUHDMI", Family::AsciiPvCommand},  // 38
    {"XIAONIAO", Family::AsciiBracketCommand},  // 39
    {"A8EXTRON", Family::BinaryPlainFrame},  // 40
    {"CREATEK8", Family::AsciiLetterCommand},  // 41
    {"AC", Family::AsciiAddrColonCommand},  // 42
    {"Mixed", Family::AsciiBracketCommand},  // 43
    {"XTA002", Family::AsciiPvCommand},  // 44
    {"PR0404", Family::FourByFourCommand},  // 45
    {"P-DVI", Family::AsciiLetterCommand},  // 46
    {"P-HDMI", Family::AsciiLetterCommand},  // 47
    {"CHANGE1", Family::AsciiCommaCommand},  // 48
    {"CHANGE2", Family::AsciiLetterCommand},  // 49
    {"CHANGE3", Family::AsciiBracketCommand},  // 50
    {"RZET", Family::AsciiLetterCommand},  // 51
    {"Vastor", Family::BinarySumFrame},  // 52
    {"HVSM", Family::Bb04Frame},  // 53
    {"SMTH9", Family::BinaryPlainFrame},  // 54
    {"Cir2", Family::AsciiOtherCommand},  // 55
    {"CREATEK9", Family::AsciiFixedLetterCommand},  // 56
    {"XU_1", Family::AsciiPvCommand},  // 57
};

const ListEntry kYuvList[] = {
    {"NotUsed", Family::NoSwitch},  // 0
    {"Sarvel", Family::C5BatchFrame},  // 1
    {"MVIIBR", Family::Fixed96BaFrame},  // 2
    {"AC002_VR", Family::AsciiAddrColonCommand},  // 3
};
// Protocols whose commands leave the general link rule.
struct LinkException {
    core::MatrixSignalType type;
    std::initializer_list<int> codes;
    LinkRule rule;
};
const LinkException kLinkExceptions[] = {
    // link 3 when MatrixUseComOnly or the VGA flag is set
    {core::MatrixVGA, {39, 40, 41, 43, 46, 47, 50, 51, 52, 54, 55, 74, 82, 84, 92}, {3, 3}},
    // link 2 when MatrixUseComOnly or the VGA flag is set
    {core::MatrixVGA, {86, 88, 93, 100, 102}, {2, 2}},
    // MAINVAN: link 4 on the VGA flag
    {core::MatrixVGA, {79}, {2, 4}},
    // SMTH5: the AV flag is not consulted
    {core::MatrixAV, {87}, {2, 1}},
    // link 2 when MatrixUseComOnly or the DVI flag is set
    {core::MatrixDVI, {12, 13, 31, 33, 42}, {2, 2}},
    // link 3 on the DVI flag
    {core::MatrixDVI, {24, 30, 45}, {2, 3}},
    // link 3 when MatrixUseComOnly or the DVI flag is set
    {core::MatrixDVI, {32, 41}, {3, 3}},
};

struct CodeSet {
    core::MatrixSignalType type;
    std::initializer_list<int> codes;
};

// Model 9: the AV entry chosen by the position of the source list.
const CodeSet kModel9SourceList[] = {
    {core::MatrixAV, {2, 74, 75, 96,               // length-prefixed batches
                      4, 10, 15, 45, 68,           // short fixed frames
                      22, 36, 84,                  // F2 xor frames
                      5, 35, 113, 104, 92, 78, 79, 77, 72,  // MAINVAN
                      11, 20, 73, 76, 108,         // checksum frames
                      111,                         // CUSTOM
                      37, 101,                     // PV
                      33, 94,                      // ITRON, ITRON2
                      62, 64}},                    // SMTH2, SMTH1
};
// Model 9: the entry chosen by SelectedSource.
const CodeSet kModel9StoredSource[] = {
    {core::MatrixAV, {30, 109, 91, 97, 93, 103, 89, 99}},
    {core::MatrixDVI, {2, 26}},
};
// The input map records the input counted from 0 (TRIOLION, AV LANMA3) or
// its low eight bits (Quintar).
const CodeSet kInputMinusOne[] = {{core::MatrixAV, {11, 39}}, {core::MatrixVGA, {9}}};
const CodeSet kInputMod256[] = {{core::MatrixAV, {18}}, {core::MatrixVGA, {86}}};
// Protocols that get MatrixPrefixFrame before a switch from the input-control window.
const CodeSet kPrefixFrame[] = {{core::MatrixAV, {22, 84}}, {core::MatrixVGA, {27, 37, 66, 80}}, {core::MatrixDVI, {36}}};

template <typename Table>
bool Lists(const Table& table, int type, int code) {
    for (const auto& set : table)
        if (set.type == type && std::find(set.codes.begin(), set.codes.end(), code) != set.codes.end()) return true;
    return false;
}

template <size_t N>
std::vector<ProtocolRow> BuildRows(core::MatrixSignalType type, const ListEntry (&list)[N]) {
    std::vector<ProtocolRow> rows;
    rows.reserve(N);
    for (size_t i = 0; i < N; ++i) {
        const int code = int(i);
        ProtocolRow row;
        row.type = type;
        row.code = code;
        row.name = list[i].name;
        row.family = list[i].family;
        row.link = GeneralLinkRule(type);
        for (const LinkException& e : kLinkExceptions)
            if (e.type == type && std::find(e.codes.begin(), e.codes.end(), code) != e.codes.end()) row.link = e.rule;
        if (Lists(kModel9SourceList, type, code))
            row.model9 = Model9Rule::SourceList;
        else if (Lists(kModel9StoredSource, type, code))
            row.model9 = Model9Rule::StoredSource;
        if (Lists(kInputMinusOne, type, code))
            row.inputMap = InputMapRule::InputMinusOne;
        else if (Lists(kInputMod256, type, code))
            row.inputMap = InputMapRule::InputMod256;
        row.prefixFrame = Lists(kPrefixFrame, type, code);
        rows.push_back(row);
    }
    return rows;
}

const std::array<std::vector<ProtocolRow>, core::kMatrixTypes>& Catalogue() {
    static const std::array<std::vector<ProtocolRow>, core::kMatrixTypes> rows = {
        BuildRows(core::MatrixAV, kAvList), BuildRows(core::MatrixVGA, kVgaList),
        BuildRows(core::MatrixDVI, kDviList), BuildRows(core::MatrixYUV, kYuvList)};
    return rows;
}

}  // namespace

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

LinkRule GeneralLinkRule(int type) {
    switch (type) {
    case core::MatrixVGA: return {2, 3};
    case core::MatrixDVI: return {2, 4};
    case core::MatrixYUV: return {2, 5};
    default: return {2, 2};
    }
}

bool OwnLinkFlag(int type, const core::LinkFlags& flags) {
    switch (type) {
    case core::MatrixAV: return flags.AVMatrixUseComOnly != 0;
    case core::MatrixVGA: return flags.VGAMatrixUseComOnly != 0;
    case core::MatrixDVI: return flags.DVIMatrixUseComOnly != 0;
    case core::MatrixYUV: return flags.YUVMatrixUseComOnly != 0;
    default: return false;
    }
}

int LinkFor(const LinkRule& rule, int type, const core::LinkFlags& flags) {
    if (flags.MatrixUseComOnly != 0) return rule.common;
    if (OwnLinkFlag(type, flags)) return rule.own;
    return 1;
}

int LinkFor(const ProtocolRow& row, const core::LinkFlags& flags) { return LinkFor(row.link, row.type, flags); }

int MapValue(InputMapRule rule, int input) {
    switch (rule) {
    case InputMapRule::InputMinusOne: return input - 1;
    case InputMapRule::InputMod256: return input & 0xFF;
    case InputMapRule::Input: break;
    }
    return input;
}

int ProtocolCount(int type) { return type >= 0 && type < core::kMatrixTypes ? int(Catalogue()[type].size()) : 0; }

const ProtocolRow* FindProtocol(int type, int code) {
    if (code < 0 || code >= ProtocolCount(type)) return nullptr;
    return &Catalogue()[type][code];
}

const std::vector<ProtocolRow>& ProtocolList(int type) {
    static const std::vector<ProtocolRow> none;
    return type >= 0 && type < core::kMatrixTypes ? Catalogue()[type] : none;
}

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

int DelayMs(const core::MatrixConfig& config) { return std::max(config.DelayTime, 0); }

QByteArray MatrixPrefixFrame() { return QByteArray::fromHex("F200002200010023"); }

}  // namespace matrix
