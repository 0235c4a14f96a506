#include "plans/PresetCommands.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

#include "matrix/SwitchContext.h"
#include "matrix/protocols/FrameBytes.h"
#include "plans/PresetFields.h"
#include "plans/RecallTimeline.h"

namespace plans {

namespace {

// Plan numbers n = p + 1 run 1 .. 16.
constexpr int kLastPlan = core::kPlanCount;

// What a preset command is built from.
struct Fields {
    int id = 0;          // the type's stored device address
    int plan = 0;        // p, 0 .. 15
    int switchType = 1;  // 0 .. 2
    int n() const { return plan + 1; }
    int idByte() const { return id & 0xFF; }
};

// One package of a command, shown as text or as bytes.
struct Package {
    QByteArray bytes;
    bool text = false;
};
using Packages = std::vector<Package>;
using Builder = Packages (*)(const Fields&);

Packages Binary(const QByteArray& frame) { return {{frame, false}}; }
Packages Text(const std::optional<QByteArray>& text) {
    if (!text) return {};
    return {{*text, true}};
}

// ---- Binary frames

// C5 B1 ID kind 03 op 00 n K; K = the sum of ID .. n, a K of C5 sent as A3.
QByteArray SarvelFrame(int kind, int op, const Fields& f) {
    QByteArray frame = matrix::Bytes({0xC5, 0xB1, f.idByte(), kind, 0x03, op, 0x00, f.n()});
    frame.append(char(Replaced(SumByte(frame, 2, 7), 0xC5, 0xA3)));
    return frame;
}

// start ID op 03 a b K; K = the sum of the six bytes before it, sent as
// computed or with 96 replaced by 6A.
enum class Check96 { Keep, As6A };
QByteArray SumFrame(int start, int op, int a, int b, const Fields& f, Check96 check) {
    QByteArray frame = matrix::Bytes({start, f.idByte(), op, 0x03, a, b});
    const uint8_t sum = SumByte(frame, 0, 5);
    frame.append(char(check == Check96::As6A ? Replaced(sum, 0x96, 0x6A) : sum));
    return frame;
}

// FE EF 00 00 00 ID op 00 n, seven 00, AB.
QByteArray Createk4Frame(int op, const Fields& f) {
    return matrix::Bytes({0xFE, 0xEF, 0x00, 0x00, 0x00, f.idByte(), op, 0x00, f.n(), 0, 0, 0, 0, 0, 0, 0, 0xAB});
}

// FF 05 ID op n K; K makes the six bytes add up to 0.
QByteArray OdinFrame(int op, const Fields& f) {
    QByteArray frame = matrix::Bytes({0xFF, 0x05, f.idByte(), op, f.n()});
    frame.append(char(ZeroSumByte(frame)));
    return frame;
}

// BB 06 op n 00 00 00 K; K = the sum of the six bytes after BB.
QByteArray Lanma2Frame(int op, const Fields& f) {
    QByteArray frame = matrix::Bytes({0xBB, 0x06, op, f.n(), 0x00, 0x00, 0x00});
    frame.append(char(SumByte(frame, 1, 6)));
    return frame;
}

// 7B 7B op 01 p K 7D 7D; K = the sum of the other seven bytes.
QByteArray VastorFrame(int op, const Fields& f) {
    QByteArray frame = matrix::Bytes({0x7B, 0x7B, op, 0x01, f.plan, 0x00, 0x7D, 0x7D});
    frame[5] = char(SumByte(frame, 0, 7));
    return frame;
}

// The DVI Wembra mode byte by switch type.
int WembraMode(const Fields& f) { return matrix::ForSwitchType({0xA5, 0xA0, 0xA1}, f.switchType); }

// ---- Texts

// word c(x) end.
std::optional<QByteArray> WordChar(const char* word, int x, const char* end) {
    return PresetText().Add(word).Char(x).Add(end).Result();
}

// word dec(n) end.
std::optional<QByteArray> WordDec(const char* word, int n, const char* end) {
    return PresetText().Add(word).Dec(n).Add(end).Result();
}

// The address part of the comma texts: dec(ID) ",D," when the address is above 0.
PresetText& AddressPart(PresetText& text, int id) {
    if (id > 0) text.Dec(id).Add(",D,");
    return text;
}

// SL001: the letter "@" + ID for 1 .. 26, "A" else.
std::optional<QByteArray> Sl001(const char* word, const Fields& f) {
    const char letter = f.id >= 1 && f.id <= 26 ? char('@' + f.id) : 'A';
    return PresetText().Add(letter).Add(word).Dec(f.n()).Add('!').Result();
}

// KICON: c(p) "," [address part] end.
std::optional<QByteArray> Kicon(const Fields& f, const char* end) {
    PresetText text;
    text.Char(f.plan).Add(',');
    return AddressPart(text, f.id).Add(end).Result();
}

// DB: "<" dec(n) "," [address part] end; DB002 the same without "<".
std::optional<QByteArray> Db(const Fields& f, const char* start, const char* end) {
    PresetText text;
    text.Add(start).Dec(f.n()).Add(',');
    return AddressPart(text, f.id).Add(end).Result();
}

// DVI001: dec(n) "," dec(a) ",D," letter; a = ID for 1 .. 99, else 1.
std::optional<QByteArray> Dvi001(const Fields& f, char letter) {
    const int a = f.id >= 1 && f.id <= 99 ? f.id : 1;
    return PresetText().Dec(f.n()).Add(',').Dec(a).Add(",D,").Add(letter).Result();
}

// SWITCHER: "@" d2(ID) word c(n) "!".
std::optional<QByteArray> Switcher(const char* word, const Fields& f) {
    return PresetText().Add('@').D2(f.id).Add(word).Char(f.n()).Add('!').Result();
}

// XIE: "#" digit(ID mod 6) word c(n).
std::optional<QByteArray> Xie(const char* word, const Fields& f) {
    return PresetText().Add('#').Digit(f.id < 0 ? -1 : f.id % 6).Add(word).Char(f.n()).Result();
}

// XU and XTA: "P" kind d2(ID) word d2(n) "00NT".
std::optional<QByteArray> Pv(const char* head, const char* word, const Fields& f) {
    return PresetText().Add(head).D2(f.id).Add(word).D2(f.n()).Add("00NT").Result();
}
// The DVI XU head by switch type: "PD", "PH", "PS"; XTA002 "PV", "PR", "PA".
const char* PvHead(const char* const (&heads)[3], const Fields& f) { return heads[matrix::ValidSwitchType(f.switchType)]; }
constexpr const char* kXuHeads[3] = {"PD", "PH", "PS"};
constexpr const char* kXta002Heads[3] = {"PV", "PR", "PA"};

// XIAONIAO: word c(ID) "," c(n) "]".
std::optional<QByteArray> Bracket(const char* word, const Fields& f) {
    return PresetText().Add(word).Char(f.id).Add(',').Char(f.n()).Add(']').Result();
}

// ---- The tables

struct PresetRow {
    std::initializer_list<int> codes;
    Builder recall = nullptr;  // none: no preset recall
    Builder save = nullptr;    // none: no preset save
    int recallLast = kLastPlan;  // the last plan number the command names
    int saveLast = kLastPlan;
    int pauseMs = 0;      // after the command
    int betweenMs = 0;    // between its packages
    int eachByteMs = -1;  // 0 or more: one byte per package, this wait after each
};

using F = const Fields&;

const PresetRow kVgaPresets[] = {
    {.codes = {1, 60},  // Sarvel, Sarvel_VR
     .recall = [](F f) { return Packages{{SarvelFrame(0xA3, 0x11, f)}, {SarvelFrame(0xA4, 0x11, f)}}; },
     .save = [](F f) { return Packages{{SarvelFrame(0xA3, 0x10, f)}, {SarvelFrame(0xA4, 0x10, f)}}; },
     .betweenMs = kPresetBetweenMs},
    {.codes = {2, 18, 42, 57, 95, 96},  // Wembra, Norvik, Ostrel, Mirel, P-VGA, P-RGB
     .recall = [](F f) { return Binary(SumFrame(0x96, 0x15, 0x00, f.n(), f, Check96::Keep)); },
     .save = [](F f) { return Binary(SumFrame(0x96, 0x11, 0x00, f.n(), f, Check96::Keep)); }},
    {.codes = {75},  // Pallun: a recall, no save
     .recall = [](F f) { return Binary(SumFrame(0x96, 0x15, 0x00, f.n(), f, Check96::Keep)); }},
    {.codes = {58},  // XZ001
     .recall = [](F f) { return Binary(SumFrame(0xBA, 0x15, 0x00, f.n(), f, Check96::Keep)); },
     .save = [](F f) { return Binary(SumFrame(0xBA, 0x11, 0x00, f.n(), f, Check96::Keep)); }},
    {.codes = {47},  // PROV
     .recall = [](F f) { return Binary(SumFrame(0xBA, 0x15, 0x00, f.n(), f, Check96::Keep)); },
     .save = [](F f) { return Binary(SumFrame(0xBA, 0x11, 0x00, f.n(), f, Check96::Keep)); },
     .pauseMs = kPresetPauseMs},
    {.codes = {81},  // RL-B
     .recall = [](F f) { return Binary(matrix::Bytes({0x96, f.idByte(), 0x14, 0x03, 0xA0, f.n(), 0x00})); },
     .save = [](F f) { return Binary(matrix::Bytes({0x96, f.idByte(), 0x13, 0x03, 0xA0, f.n(), 0x00})); }},
    {.codes = {3, 6, 39, 59},  // ZC001, XJ, ZC003, QJ
     .recall = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x06, 0x01, f.n(), 0xAA})); },
     .save = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x06, 0x02, f.n(), 0xAA})); }},
    {.codes = {13, 20, 33, 65},  // LW001, LW002, CKDZ, CKDZ2: the plan counted from 0
     .recall = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x06, f.plan, 0x00, 0xAA})); },
     .save = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x05, f.plan, 0x00, 0xAA})); }},
    {.codes = {45},  // CK1
     .recall = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x06, f.n(), 0x00, 0xAA})); },
     .save = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x05, f.n(), 0x00, 0xAA})); }},
    {.codes = {48},  // ODIN
     .recall = [](F f) { return Binary(OdinFrame(0x06, f)); },
     .save = [](F f) { return Binary(OdinFrame(0x05, f)); },
     .pauseMs = kPresetPauseMs},
    {.codes = {36},  // CREATEK4
     .recall = [](F f) { return Binary(Createk4Frame(0x06, f)); },
     .save = [](F f) { return Binary(Createk4Frame(0x05, f)); }},
    {.codes = {19},  // LIGUO
     .recall = [](F f) { return Binary(matrix::Bytes({0xEB, 0x1B, 0x0E, 0x02, 0x00, f.plan})); },
     .save = [](F f) { return Binary(matrix::Bytes({0xEB, 0x1B, 0x0E, 0x02, 0x01, f.plan})); }},
    {.codes = {4},  // CREATEK
     .recall = [](F f) { return Text(WordChar("Recall", f.n(), ".")); },
     .save = [](F f) { return Text(WordChar("Save", f.n(), ".")); },
     .recallLast = 9,
     .saveLast = 9},
    {.codes = {87, 99, 101},  // LCD, CHANGE2, RZET
     .recall = [](F f) { return Text(WordChar("Recall", f.n(), ".")); },
     .save = [](F f) { return Text(WordChar("Save", f.n(), ".")); }},
    {.codes = {82},  // CREATEK6: a save, no recall
     .save = [](F f) { return Text(WordChar("Save", f.n(), "")); },
     .saveLast = 9},
    {.codes = {10, 67},  // CREATEK3, JKLi
     .recall = [](F f) { return Text(WordChar("Recall", f.n(), ".")); },
     .save = [](F f) { return Text(WordChar("Save", f.n(), ".")); },
     .recallLast = 9,
     .saveLast = 9,
     .eachByteMs = kPresetEachByteMs},
    {.codes = {12},  // SL001
     .recall = [](F f) { return Text(Sl001("PL", f)); },
     .save = [](F f) { return Text(Sl001("PS", f)); }},
    {.codes = {15},  // SWITCHER
     .recall = [](F f) { return Text(Switcher(",Recall0", f)); },
     .save = [](F f) { return Text(Switcher(",Save0", f)); },
     .recallLast = 9,
     .saveLast = 9},
    {.codes = {23, 91},  // KICON, KICON1
     .recall = [](F f) { return Text(Kicon(f, "R")); },
     .save = [](F f) { return Text(Kicon(f, "S")); }},
    {.codes = {24},  // XIE
     .recall = [](F f) { return Text(Xie("03C0", f)); },
     .save = [](F f) { return Text(Xie("03S0", f)); },
     .recallLast = 8,
     .saveLast = 8},
    {.codes = {28, 71},  // XU, XTA001
     .recall = [](F f) { return Text(Pv("PV", "RF", f)); },
     .save = [](F f) { return Text(Pv("PV", "SF", f)); },
     .recallLast = 15,
     .saveLast = 15},
    {.codes = {69},  // XU_VR
     .recall = [](F f) { return Text(Pv("PR", "RF", f)); },
     .save = [](F f) { return Text(Pv("PR", "SF", f)); },
     .recallLast = 15,
     .saveLast = 15},
    {.codes = {35, 98},  // DB, CHANGE1
     .recall = [](F f) { return Text(Db(f, "<", "R>")); },
     .save = [](F f) { return Text(Db(f, "<", "S>")); }},
    {.codes = {49},  // TECH
     .recall = [](F f) { return Text(PresetText().D2(f.n()).Add('P').Result()); },
     .save = [](F f) { return Text(PresetText().D2(f.n()).Add('K').Result()); },
     .pauseMs = kPresetPauseMs},
    {.codes = {52},  // CREATEK5: the plan counted from 0
     .recall = [](F f) { return Text(WordChar("BR", f.plan, "")); },
     .save = [](F f) { return Text(WordChar("BS", f.plan, "")); }},
    {.codes = {84},  // SWI: the plan counted from 0
     .recall = [](F f) { return Text(PresetText().Add("^MOD").D3(f.plan).Add('$').Result()); },
     .save = [](F f) { return Text(PresetText().Add("^SAV").D3(f.plan).Add('$').Result()); }},
    {.codes = {88, 93, 100},  // XIAONIAO, Mixed, CHANGE3
     .recall = [](F f) { return Text(Bracket("[CALL,", f)); },
     .save = [](F f) { return Text(Bracket("[SAVE,", f)); }},
};

const PresetRow kAvPresets[] = {
    {.codes = {1},  // Sarvel
     .recall = [](F f) { return Binary(SarvelFrame(0xA2, 0x11, f)); },
     .save = [](F f) { return Binary(SarvelFrame(0xA2, 0x10, f)); }},
    {.codes = {2, 25, 55, 74},  // Wembra, Norvik, Ostrel, Mirel
     .recall = [](F f) { return Binary(SumFrame(0x96, 0x15, 0x00, f.n(), f, Check96::As6A)); },
     .save = [](F f) { return Binary(SumFrame(0x96, 0x11, 0x00, f.n(), f, Check96::As6A)); }},
    {.codes = {75},  // XZ001
     .recall = [](F f) { return Binary(SumFrame(0xBA, 0x15, 0x00, f.n(), f, Check96::As6A)); },
     .save = [](F f) { return Binary(SumFrame(0xBA, 0x11, 0x00, f.n(), f, Check96::As6A)); }},
    {.codes = {96},  // RL-B
     .recall = [](F f) { return Binary(matrix::Bytes({0x96, f.idByte(), 0x14, 0x03, 0xA0, f.n(), 0x00})); },
     .save = [](F f) { return Binary(matrix::Bytes({0x96, f.idByte(), 0x13, 0x03, 0xA0, f.n(), 0x00})); }},
    {.codes = {4},  // ZC001
     .recall = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x06, 0x01, f.n(), 0xAA})); },
     .save = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x06, 0x02, f.n(), 0xAA})); }},
    {.codes = {15, 45},  // LW001, CKDZ: the plan counted from 0
     .recall = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x06, f.plan, 0x00, 0xAA})); },
     .save = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x05, f.plan, 0x00, 0xAA})); }},
    {.codes = {20, 108},  // LANMA2, HaoCheng
     .recall = [](F f) { return Binary(Lanma2Frame(0x01, f)); },
     .save = [](F f) { return Binary(Lanma2Frame(0x02, f)); },
     .pauseMs = kPresetShortPauseMs},
    {.codes = {26},  // LIGUO16X16
     .recall = [](F f) { return Binary(matrix::Bytes({0xEB, 0x32, 0x0E, 0x02, 0x00, f.plan})); },
     .save = [](F f) { return Binary(matrix::Bytes({0xEB, 0x32, 0x0E, 0x02, 0x01, f.plan})); }},
    {.codes = {50},  // CREATEK4
     .recall = [](F f) { return Binary(Createk4Frame(0x06, f)); },
     .save = [](F f) { return Binary(Createk4Frame(0x05, f)); }},
    {.codes = {61},  // PROV: the sum sent as computed
     .recall = [](F f) { return Binary(SumFrame(0xBA, 0x15, 0x00, f.n(), f, Check96::Keep)); },
     .save = [](F f) { return Binary(SumFrame(0xBA, 0x11, 0x00, f.n(), f, Check96::Keep)); },
     .pauseMs = kPresetPauseMs},
    {.codes = {66},  // TECH
     .recall = [](F f) { return Text(PresetText().D2(f.n()).Add('P').Result()); },
     .save = [](F f) { return Text(PresetText().D2(f.n()).Add('K').Result()); },
     .pauseMs = kPresetPauseMs},
    {.codes = {9},  // CREATEK
     .recall = [](F f) { return Text(WordChar("Recall", f.n(), ".")); },
     .save = [](F f) { return Text(WordChar("Save", f.n(), ".")); },
     .recallLast = 9,
     .saveLast = 9},
    {.codes = {100, 115, 117},  // CREATEK5, CHANGE2, RZET
     .recall = [](F f) { return Text(WordChar("Recall", f.n(), ".")); },
     .save = [](F f) { return Text(WordChar("Save", f.n(), ".")); }},
    {.codes = {118},  // CREATEK6
     .recall = [](F f) { return Text(WordChar("Recall", f.n(), "")); },
     .save = [](F f) { return Text(WordChar("Save", f.n(), "")); }},
    {.codes = {31, 85},  // CREATEK3, JKLi
     .recall = [](F f) { return Text(WordChar("Recall", f.n(), ".")); },
     .save = [](F f) { return Text(WordChar("Save", f.n(), ".")); },
     .recallLast = 9,
     .saveLast = 9,
     .eachByteMs = kPresetEachByteMs},
    {.codes = {110, 112, 116},  // XIAONIAO, Mixed, CHANGE3
     .recall = [](F f) { return Text(Bracket("[CALL,", f)); },
     .save = [](F f) { return Text(Bracket("[SAVE,", f)); }},
    {.codes = {14},  // SL001
     .recall = [](F f) { return Text(Sl001("PL", f)); },
     .save = [](F f) { return Text(Sl001("PS", f)); }},
    {.codes = {29},  // KICON
     .recall = [](F f) { return Text(Kicon(f, "R")); },
     .save = [](F f) { return Text(Kicon(f, "S")); }},
    {.codes = {32},  // XIE
     .recall = [](F f) { return Text(Xie("03C0", f)); },
     .save = [](F f) { return Text(Xie("03S0", f)); },
     .recallLast = 8,
     .saveLast = 8},
    {.codes = {37},  // XU
     .recall = [](F f) { return Text(Pv("PA", "RF", f)); },
     .save = [](F f) { return Text(Pv("PA", "SF", f)); },
     .recallLast = 15,
     .saveLast = 15},
    {.codes = {101},  // XTA001
     .recall = [](F f) { return Text(Pv("PA", "RF", f)); },
     .save = [](F f) { return Text(Pv("PA", "SF", f)); }},
    {.codes = {49, 114},  // DB, CHANGE1
     .recall = [](F f) { return Text(Db(f, "<", "R>")); },
     .save = [](F f) { return Text(Db(f, "<", "S>")); }},
    {.codes = {67},  // SWITCHER
     .recall = [](F f) { return Text(Switcher(",Recall0", f)); },
     .save = [](F f) { return Text(Switcher(",Save0", f)); },
     .recallLast = 9,
     .saveLast = 9},
};

const PresetRow kDviPresets[] = {
    {.codes = {1},  // Sarvel
     .recall = [](F f) { return Binary(SarvelFrame(0xA5, 0x11, f)); },
     .save = [](F f) { return Binary(SarvelFrame(0xA5, 0x10, f)); }},
    {.codes = {2},  // Wembra: the plan counted from 0
     .recall = [](F f) { return Binary(SumFrame(0x96, 0x14, WembraMode(f), f.plan, f, Check96::As6A)); },
     .save = [](F f) { return Binary(SumFrame(0x96, 0x13, WembraMode(f), f.plan, f, Check96::As6A)); }},
    {.codes = {26},  // Tolvar: the plan counted from 0
     .recall = [](F f) { return Binary(matrix::Bytes({0x96, f.idByte(), 0x14, 0x03, 0xA0, f.plan, 0x00})); },
     .save = [](F f) { return Binary(matrix::Bytes({0x96, f.idByte(), 0x13, 0x03, 0xA0, f.plan, 0x00})); }},
    {.codes = {4, 33},  // CKDZ, ZC001: the plan counted from 0
     .recall = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x06, f.plan, 0x00, 0xAA})); },
     .save = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x05, f.plan, 0x00, 0xAA})); }},
    {.codes = {9},  // PROV
     .recall = [](F f) { return Binary(SumFrame(0xBA, 0x15, 0x00, f.n(), f, Check96::Keep)); },
     .save = [](F f) { return Binary(SumFrame(0xBA, 0x11, 0x00, f.n(), f, Check96::Keep)); },
     .pauseMs = kPresetPauseMs},
    {.codes = {40},  // A8EXTRON: the plan counted from 0
     .recall = [](F f) { return Binary(matrix::Bytes({0xC8, 0xA5, 0x02, 0x01, f.plan, 0x00, 0x55, 0xAA})); },
     .save = [](F f) { return Binary(matrix::Bytes({0xC8, 0xA5, 0x01, 0x01, f.plan, 0x00, 0x55, 0xAA})); }},
    {.codes = {52},  // Vastor: the plan counted from 0
     .recall = [](F f) { return Binary(VastorFrame(0x03, f)); },
     .save = [](F f) { return Binary(VastorFrame(0x02, f)); }},
    {.codes = {53},  // HVSM: the plan counted from 0
     .recall = [](F f) { return Binary(matrix::Bytes({0xBB, 0x03, f.idByte(), 0x04, f.plan, 0x55})); },
     .save = [](F f) { return Binary(matrix::Bytes({0xBB, 0x03, f.idByte(), 0x06, f.plan, 0x55})); }},
    {.codes = {15, 17, 29, 46, 47, 49, 51},  // HDMx, CREATEK, CREATEK6, P-DVI, P-HDMI, CHANGE2, RZET
     .recall = [](F f) { return Text(WordDec("Recall", f.n(), "")); },
     .save = [](F f) { return Text(WordDec("Save", f.n(), "")); }},
    {.codes = {19},  // CREATEK2
     .recall = [](F f) { return Text(WordDec("Recall", f.n(), ".\r\n")); },
     .save = [](F f) { return Text(WordDec("Save", f.n(), ".\r\n")); }},
    {.codes = {16},  // EXTRON: a save, the recall re-sends; plans 10 to 16 have no save
     .save = [](F f) { return Text(WordChar("SAVE", f.n(), "")); },
     .saveLast = 9},
    {.codes = {21, 25, 48},  // DB, Ulmera, CHANGE1
     .recall = [](F f) { return Text(Db(f, "<", "R>")); },
     .save = [](F f) { return Text(Db(f, "<", "S>")); }},
    {.codes = {22},  // DB002
     .recall = [](F f) { return Text(Db(f, "", "R")); },
     .save = [](F f) { return Text(Db(f, "", "S")); }},
    {.codes = {28},  // DVI001
     .recall = [](F f) { return Text(Dvi001(f, 'R')); },
     .save = [](F f) { return Text(Dvi001(f, 'S')); }},
    {.codes = {31},  // SWITCHER
     .recall = [](F f) { return Text(Switcher(",Recall0", f)); },
     .save = [](F f) { return Text(Switcher(",Save0", f)); },
     .recallLast = 9,
     .saveLast = 9},
    {.codes = {23},  // XU
     .recall = [](F f) { return Text(Pv(PvHead(kXuHeads, f), "RF", f)); },
     .save = [](F f) { return Text(Pv(PvHead(kXuHeads, f), "SF", f)); },
     .recallLast = 15,
     .saveLast = 15},
    {.codes = {34},  // XTA001
     .recall = [](F f) { return Text(Pv(PvHead(kXuHeads, f), "RF", f)); },
     .save = [](F f) { return Text(Pv(PvHead(kXuHeads, f), "SF", f)); }},
    {.codes = {38},  // XUHDMI
     .recall = [](F f) { return Text(Pv("PV", "RF", f)); },
     .save = [](F f) { return Text(Pv("PV", "SF", f)); },
     .recallLast = 15,
     .saveLast = 15},
    {.codes = {57},  // XU_1
     .recall = [](F f) { return Text(Pv("PV", "RF", f)); },
     .save = [](F f) { return Text(Pv("PV", "SF", f)); }},
    {.codes = {44},  // XTA002
     .recall = [](F f) { return Text(Pv(PvHead(kXta002Heads, f), "RF", f)); },
     .save = [](F f) { return Text(Pv(PvHead(kXta002Heads, f), "SF", f)); }},
    {.codes = {39, 43, 50},  // XIAONIAO, Mixed, CHANGE3
     .recall = [](F f) { return Text(Bracket("[CALL,", f)); },
     .save = [](F f) { return Text(Bracket("[SAVE,", f)); }},
};

const PresetRow kYuvPresets[] = {
    {.codes = {1},  // Sarvel
     .recall = [](F f) { return Binary(SarvelFrame(0xA6, 0x11, f)); },
     .save = [](F f) { return Binary(SarvelFrame(0xA6, 0x10, f)); }},
};

std::span<const PresetRow> PresetTable(int type) {
    switch (type) {
    case core::MatrixAV: return kAvPresets;
    case core::MatrixVGA: return kVgaPresets;
    case core::MatrixDVI: return kDviPresets;
    case core::MatrixYUV: return kYuvPresets;
    default: return {};
    }
}

const PresetRow* FindRow(int type, int code) {
    for (const PresetRow& row : PresetTable(type))
        if (std::find(row.codes.begin(), row.codes.end(), code) != row.codes.end()) return &row;
    return nullptr;
}

// Preset commands off the general link rule.
struct PresetLinkException {
    core::MatrixSignalType type;
    std::initializer_list<int> codes;
    matrix::LinkRule rule;
};
const PresetLinkException kPresetLinks[] = {
    {core::MatrixVGA, {39, 52, 84}, {3, 3}},
    {core::MatrixVGA, {88, 93, 100}, {2, 2}},
    {core::MatrixAV, {67}, {2, 3}},
    {core::MatrixDVI, {23, 31, 34, 38, 44, 57}, {2, 3}},
};

matrix::Transcript PresetSteps(const core::AppState& state, int type, int plan, const PresetRow& row,
                               Builder builder, int lastPlan) {
    matrix::Transcript steps;
    if (!builder || plan < 0 || plan + 1 > lastPlan) return steps;
    const core::MatrixConfig& config = state.Matrix[type];
    Fields fields;
    fields.id = config.ID;
    fields.plan = plan;
    fields.switchType = matrix::ValidSwitchType(state.MatrixSwitchType);
    const Packages packages = builder(fields);
    if (packages.empty()) return steps;
    const int link = matrix::LinkFor(PresetLinkRule(type, config.Company), type, state.Links);
    for (size_t i = 0; i < packages.size(); ++i) {
        const Package& package = packages[i];
        if (i > 0) steps.Sleep(row.betweenMs);
        if (row.eachByteMs >= 0)
            steps.SendEachByte(link, package.bytes, package.text, row.eachByteMs);
        else if (package.text)
            steps.SendText(link, package.bytes);
        else
            steps.Send(link, package.bytes);
    }
    if (row.pauseMs > 0) steps.Sleep(row.pauseMs);
    return steps;
}

bool ValidType(int type) { return type >= 0 && type < core::kMatrixTypes; }

}  // namespace

bool HasPresetRecall(int type, int code) {
    const PresetRow* row = FindRow(type, code);
    return row && row->recall;
}

bool HasPresetSave(int type, int code) {
    const PresetRow* row = FindRow(type, code);
    return row && row->save;
}

matrix::LinkRule PresetLinkRule(int type, int code) {
    for (const PresetLinkException& e : kPresetLinks)
        if (e.type == type && std::find(e.codes.begin(), e.codes.end(), code) != e.codes.end()) return e.rule;
    return matrix::GeneralLinkRule(type);
}

std::optional<matrix::Transcript> PresetRecallCommand(const core::AppState& state, int type, int plan) {
    if (!ValidType(type)) return std::nullopt;
    const PresetRow* row = FindRow(type, state.Matrix[type].Company);
    if (!row || !row->recall) return std::nullopt;
    return PresetSteps(state, type, plan, *row, row->recall, row->recallLast);
}

matrix::Transcript PresetSaveCommand(const core::AppState& state, int type, int plan) {
    if (!ValidType(type)) return {};
    const PresetRow* row = FindRow(type, state.Matrix[type].Company);
    if (!row) return {};
    return PresetSteps(state, type, plan, *row, row->save, row->saveLast);
}

}  // namespace plans
