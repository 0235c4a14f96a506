#include "plans/PresetCommands.h"

#include <algorithm>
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

// The commands of a kind the catalogue names.
struct PresetRow {
    matrix::PresetCommand kind;
    Builder recall = nullptr;  // none: no preset recall
    Builder save = nullptr;    // none: no preset save
    int recallLast = kLastPlan;  // the last plan number the command names
    int saveLast = kLastPlan;
    int pauseMs = 0;      // after the command
    int betweenMs = 0;    // between its packages
    int eachByteMs = -1;  // 0 or more: one byte per package, this wait after each
};

using F = const Fields&;
using P = matrix::PresetCommand;

const PresetRow kPresets[] = {
    {.kind = P::SarvelVga,  // Sarvel, Sarvel_VR
     .recall = [](F f) { return Packages{{SarvelFrame(0xA3, 0x11, f)}, {SarvelFrame(0xA4, 0x11, f)}}; },
     .save = [](F f) { return Packages{{SarvelFrame(0xA3, 0x10, f)}, {SarvelFrame(0xA4, 0x10, f)}}; },
     .betweenMs = kPresetBetweenMs},
    {.kind = P::WembraVga,  // Wembra, Norvik, Ostrel, Mirel, P-VGA, P-RGB
     .recall = [](F f) { return Binary(SumFrame(0x96, 0x15, 0x00, f.n(), f, Check96::Keep)); },
     .save = [](F f) { return Binary(SumFrame(0x96, 0x11, 0x00, f.n(), f, Check96::Keep)); }},
    {.kind = P::Pallun,  // Pallun: a recall, no save
     .recall = [](F f) { return Binary(SumFrame(0x96, 0x15, 0x00, f.n(), f, Check96::Keep)); }},
    {.kind = P::Xz001Vga,  // XZ001
     .recall = [](F f) { return Binary(SumFrame(0xBA, 0x15, 0x00, f.n(), f, Check96::Keep)); },
     .save = [](F f) { return Binary(SumFrame(0xBA, 0x11, 0x00, f.n(), f, Check96::Keep)); }},
    {.kind = P::Prov,  // PROV: the sum sent as computed
     .recall = [](F f) { return Binary(SumFrame(0xBA, 0x15, 0x00, f.n(), f, Check96::Keep)); },
     .save = [](F f) { return Binary(SumFrame(0xBA, 0x11, 0x00, f.n(), f, Check96::Keep)); },
     .pauseMs = kPresetPauseMs},
    {.kind = P::RlB,  // RL-B
     .recall = [](F f) { return Binary(matrix::Bytes({0x96, f.idByte(), 0x14, 0x03, 0xA0, f.n(), 0x00})); },
     .save = [](F f) { return Binary(matrix::Bytes({0x96, f.idByte(), 0x13, 0x03, 0xA0, f.n(), 0x00})); }},
    {.kind = P::Zc001,  // ZC001, XJ, ZC003, QJ
     .recall = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x06, 0x01, f.n(), 0xAA})); },
     .save = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x06, 0x02, f.n(), 0xAA})); }},
    {.kind = P::Lw001,  // LW001, LW002, CKDZ, CKDZ2, ZC001: the plan counted from 0
     .recall = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x06, f.plan, 0x00, 0xAA})); },
     .save = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x05, f.plan, 0x00, 0xAA})); }},
    {.kind = P::Ck1,  // CK1
     .recall = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x06, f.n(), 0x00, 0xAA})); },
     .save = [](F f) { return Binary(matrix::Bytes({0xFF, f.idByte(), 0x05, f.n(), 0x00, 0xAA})); }},
    {.kind = P::Odin,  // ODIN
     .recall = [](F f) { return Binary(OdinFrame(0x06, f)); },
     .save = [](F f) { return Binary(OdinFrame(0x05, f)); },
     .pauseMs = kPresetPauseMs},
    {.kind = P::Createk4,  // CREATEK4
     .recall = [](F f) { return Binary(Createk4Frame(0x06, f)); },
     .save = [](F f) { return Binary(Createk4Frame(0x05, f)); }},
    {.kind = P::Liguo,  // LIGUO
     .recall = [](F f) { return Binary(matrix::Bytes({0xEB, 0x1B, 0x0E, 0x02, 0x00, f.plan})); },
     .save = [](F f) { return Binary(matrix::Bytes({0xEB, 0x1B, 0x0E, 0x02, 0x01, f.plan})); }},
    {.kind = P::Createk,  // CREATEK
     .recall = [](F f) { return Text(WordChar("Recall", f.n(), ".")); },
     .save = [](F f) { return Text(WordChar("Save", f.n(), ".")); },
     .recallLast = 9,
     .saveLast = 9},
    {.kind = P::Lcd,  // LCD, CHANGE2, RZET, CREATEK5
     .recall = [](F f) { return Text(WordChar("Recall", f.n(), ".")); },
     .save = [](F f) { return Text(WordChar("Save", f.n(), ".")); }},
    {.kind = P::Createk6SaveOnly,  // CREATEK6: a save, no recall
     .save = [](F f) { return Text(WordChar("Save", f.n(), "")); },
     .saveLast = 9},
    {.kind = P::Createk3,  // CREATEK3, JKLi
     .recall = [](F f) { return Text(WordChar("Recall", f.n(), ".")); },
     .save = [](F f) { return Text(WordChar("Save", f.n(), ".")); },
     .recallLast = 9,
     .saveLast = 9,
     .eachByteMs = kPresetEachByteMs},
    {.kind = P::Sl001,  // SL001
     .recall = [](F f) { return Text(Sl001("PL", f)); },
     .save = [](F f) { return Text(Sl001("PS", f)); }},
    {.kind = P::Switcher,  // SWITCHER
     .recall = [](F f) { return Text(Switcher(",Recall0", f)); },
     .save = [](F f) { return Text(Switcher(",Save0", f)); },
     .recallLast = 9,
     .saveLast = 9},
    {.kind = P::Kicon,  // KICON, KICON1
     .recall = [](F f) { return Text(Kicon(f, "R")); },
     .save = [](F f) { return Text(Kicon(f, "S")); }},
    {.kind = P::Xie,  // XIE
     .recall = [](F f) { return Text(Xie("03C0", f)); },
     .save = [](F f) { return Text(Xie("03S0", f)); },
     .recallLast = 8,
     .saveLast = 8},
    {.kind = P::XuPv,  // XU, XTA001, XUHDMI
     .recall = [](F f) { return Text(Pv("PV", "RF", f)); },
     .save = [](F f) { return Text(Pv("PV", "SF", f)); },
     .recallLast = 15,
     .saveLast = 15},
    {.kind = P::XuPr,  // XU_VR
     .recall = [](F f) { return Text(Pv("PR", "RF", f)); },
     .save = [](F f) { return Text(Pv("PR", "SF", f)); },
     .recallLast = 15,
     .saveLast = 15},
    {.kind = P::Db,  // DB, CHANGE1, Ulmera
     .recall = [](F f) { return Text(Db(f, "<", "R>")); },
     .save = [](F f) { return Text(Db(f, "<", "S>")); }},
    {.kind = P::Tech,  // TECH
     .recall = [](F f) { return Text(PresetText().D2(f.n()).Add('P').Result()); },
     .save = [](F f) { return Text(PresetText().D2(f.n()).Add('K').Result()); },
     .pauseMs = kPresetPauseMs},
    {.kind = P::Createk5Vga,  // CREATEK5: the plan counted from 0
     .recall = [](F f) { return Text(WordChar("BR", f.plan, "")); },
     .save = [](F f) { return Text(WordChar("BS", f.plan, "")); }},
    {.kind = P::Swi,  // SWI: the plan counted from 0
     .recall = [](F f) { return Text(PresetText().Add("^MOD").D3(f.plan).Add('$').Result()); },
     .save = [](F f) { return Text(PresetText().Add("^SAV").D3(f.plan).Add('$').Result()); }},
    {.kind = P::Xiaoniao,  // XIAONIAO, Mixed, CHANGE3
     .recall = [](F f) { return Text(Bracket("[CALL,", f)); },
     .save = [](F f) { return Text(Bracket("[SAVE,", f)); }},
    {.kind = P::SarvelAv,  // Sarvel
     .recall = [](F f) { return Binary(SarvelFrame(0xA2, 0x11, f)); },
     .save = [](F f) { return Binary(SarvelFrame(0xA2, 0x10, f)); }},
    {.kind = P::WembraAv,  // Wembra, Norvik, Ostrel, Mirel
     .recall = [](F f) { return Binary(SumFrame(0x96, 0x15, 0x00, f.n(), f, Check96::As6A)); },
     .save = [](F f) { return Binary(SumFrame(0x96, 0x11, 0x00, f.n(), f, Check96::As6A)); }},
    {.kind = P::Xz001Av,  // XZ001
     .recall = [](F f) { return Binary(SumFrame(0xBA, 0x15, 0x00, f.n(), f, Check96::As6A)); },
     .save = [](F f) { return Binary(SumFrame(0xBA, 0x11, 0x00, f.n(), f, Check96::As6A)); }},
    {.kind = P::Lanma2,  // LANMA2, HaoCheng
     .recall = [](F f) { return Binary(Lanma2Frame(0x01, f)); },
     .save = [](F f) { return Binary(Lanma2Frame(0x02, f)); },
     .pauseMs = kPresetShortPauseMs},
    {.kind = P::Liguo16x16,  // LIGUO16X16
     .recall = [](F f) { return Binary(matrix::Bytes({0xEB, 0x32, 0x0E, 0x02, 0x00, f.plan})); },
     .save = [](F f) { return Binary(matrix::Bytes({0xEB, 0x32, 0x0E, 0x02, 0x01, f.plan})); }},
    {.kind = P::Createk6,  // CREATEK6
     .recall = [](F f) { return Text(WordChar("Recall", f.n(), "")); },
     .save = [](F f) { return Text(WordChar("Save", f.n(), "")); }},
    {.kind = P::XuPa,  // XU
     .recall = [](F f) { return Text(Pv("PA", "RF", f)); },
     .save = [](F f) { return Text(Pv("PA", "SF", f)); },
     .recallLast = 15,
     .saveLast = 15},
    {.kind = P::XtaPa,  // XTA001
     .recall = [](F f) { return Text(Pv("PA", "RF", f)); },
     .save = [](F f) { return Text(Pv("PA", "SF", f)); }},
    {.kind = P::SarvelDvi,  // Sarvel
     .recall = [](F f) { return Binary(SarvelFrame(0xA5, 0x11, f)); },
     .save = [](F f) { return Binary(SarvelFrame(0xA5, 0x10, f)); }},
    {.kind = P::WembraDvi,  // Wembra: the plan counted from 0
     .recall = [](F f) { return Binary(SumFrame(0x96, 0x14, WembraMode(f), f.plan, f, Check96::As6A)); },
     .save = [](F f) { return Binary(SumFrame(0x96, 0x13, WembraMode(f), f.plan, f, Check96::As6A)); }},
    {.kind = P::Tolvar,  // Tolvar: the plan counted from 0
     .recall = [](F f) { return Binary(matrix::Bytes({0x96, f.idByte(), 0x14, 0x03, 0xA0, f.plan, 0x00})); },
     .save = [](F f) { return Binary(matrix::Bytes({0x96, f.idByte(), 0x13, 0x03, 0xA0, f.plan, 0x00})); }},
    {.kind = P::A8Extron,  // A8EXTRON: the plan counted from 0
     .recall = [](F f) { return Binary(matrix::Bytes({0xC8, 0xA5, 0x02, 0x01, f.plan, 0x00, 0x55, 0xAA})); },
     .save = [](F f) { return Binary(matrix::Bytes({0xC8, 0xA5, 0x01, 0x01, f.plan, 0x00, 0x55, 0xAA})); }},
    {.kind = P::Vastor,  // Vastor: the plan counted from 0
     .recall = [](F f) { return Binary(VastorFrame(0x03, f)); },
     .save = [](F f) { return Binary(VastorFrame(0x02, f)); }},
    {.kind = P::Hvsm,  // HVSM: the plan counted from 0
     .recall = [](F f) { return Binary(matrix::Bytes({0xBB, 0x03, f.idByte(), 0x04, f.plan, 0x55})); },
     .save = [](F f) { return Binary(matrix::Bytes({0xBB, 0x03, f.idByte(), 0x06, f.plan, 0x55})); }},
    {.kind = P::Hdmx,  // HDMx, CREATEK, CREATEK6, P-DVI, P-HDMI, CHANGE2, RZET
     .recall = [](F f) { return Text(WordDec("Recall", f.n(), "")); },
     .save = [](F f) { return Text(WordDec("Save", f.n(), "")); }},
    {.kind = P::Createk2Dvi,  // CREATEK2
     .recall = [](F f) { return Text(WordDec("Recall", f.n(), ".\r\n")); },
     .save = [](F f) { return Text(WordDec("Save", f.n(), ".\r\n")); }},
    {.kind = P::ExtronSaveOnly,  // EXTRON: a save, the recall re-sends; plans 10 to 16 have no save
     .save = [](F f) { return Text(WordChar("SAVE", f.n(), "")); },
     .saveLast = 9},
    {.kind = P::Db002,  // DB002
     .recall = [](F f) { return Text(Db(f, "", "R")); },
     .save = [](F f) { return Text(Db(f, "", "S")); }},
    {.kind = P::Dvi001,  // DVI001
     .recall = [](F f) { return Text(Dvi001(f, 'R')); },
     .save = [](F f) { return Text(Dvi001(f, 'S')); }},
    {.kind = P::XuBySwitchType,  // XU
     .recall = [](F f) { return Text(Pv(PvHead(kXuHeads, f), "RF", f)); },
     .save = [](F f) { return Text(Pv(PvHead(kXuHeads, f), "SF", f)); },
     .recallLast = 15,
     .saveLast = 15},
    {.kind = P::XtaBySwitchType,  // XTA001
     .recall = [](F f) { return Text(Pv(PvHead(kXuHeads, f), "RF", f)); },
     .save = [](F f) { return Text(Pv(PvHead(kXuHeads, f), "SF", f)); }},
    {.kind = P::XtaPv,  // XU_1
     .recall = [](F f) { return Text(Pv("PV", "RF", f)); },
     .save = [](F f) { return Text(Pv("PV", "SF", f)); }},
    {.kind = P::Xta002BySwitchType,  // XTA002
     .recall = [](F f) { return Text(Pv(PvHead(kXta002Heads, f), "RF", f)); },
     .save = [](F f) { return Text(Pv(PvHead(kXta002Heads, f), "SF", f)); }},
    {.kind = P::SarvelYuv,  // Sarvel
     .recall = [](F f) { return Binary(SarvelFrame(0xA6, 0x11, f)); },
     .save = [](F f) { return Binary(SarvelFrame(0xA6, 0x10, f)); }},
};

const PresetRow* FindRow(int type, int code) {
    const matrix::ProtocolRow* protocol = matrix::FindProtocol(type, code);
    if (!protocol || protocol->preset == P::None) return nullptr;
    for (const PresetRow& row : kPresets)
        if (row.kind == protocol->preset) return &row;
    return nullptr;
}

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
    const matrix::ProtocolRow* row = matrix::FindProtocol(type, code);
    return row ? row->presetLink : matrix::GeneralLinkRule(type);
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
