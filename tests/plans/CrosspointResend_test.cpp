/*
 * Tests how plans::ResendCrosspoints and plans::PlanRecallStep turn a wall's stored output and
 * input maps back into matrix switch commands, by comparing the transcript text with expected send
 * and sleep lines. Each test builds a fresh state with one matrix protocol, fills the maps entry
 * by entry and walks a wall from WallOf. The per-type tables pin one expected command for every
 * re-send protocol and check that they cover exactly the set IsResendProtocol reports. Links
 * checks which link each send goes out on. The ResendWalk tests pin how cells are visited: shared
 * and unwired outputs, selection, model 9 grouping, whole-wall ties, map limits and inputs counted
 * from zero.
 */
#include "plans/CrosspointResend.h"

#include <set>

#include "PlanTestSupport.h"
#include "matrix/MatrixSwitch.h"
#include "matrix/ProtocolCatalogue.h"
#include "plans/PlanRecall.h"

namespace {

using namespace planstest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;
using core::MatrixYUV;

// Each constant sets just one of the five LinkFlags positions, so each Links case shows the effect
// of a single flag; a default-constructed LinkFlags ({}) is the no-flag case, which the Links
// table expects to send on link 1.
constexpr core::LinkFlags kCommon{1, 0, 0, 0, 0};
constexpr core::LinkFlags kAvFlag{0, 1, 0, 0, 0};
constexpr core::LinkFlags kVgaFlag{0, 0, 1, 0, 0};
constexpr core::LinkFlags kDviFlag{0, 0, 0, 1, 0};
constexpr core::LinkFlags kYuvFlag{0, 0, 0, 0, 1};

// A matrix of protocol `code` at address 7 with a delay of 100 ms.
std::unique_ptr<core::AppState> MatrixState(int type, int code) {
    // Every test starts from FreshState so that only the fields it sets differ between cases.
    auto s = FreshState();
    // The protocol code lands in the field that later tests reach as Company, which FourPerScreen
    // overwrites to switch protocol in place. The 100 in the last position is why every expected
    // run ends with "sleep 100".
    s->Matrix[type] = {code, 0, 7, 4, 100};
    return s;
}

// Entries 0, 1, ... of a type's output and input maps.
void Wire(core::AppState& s, int type, std::initializer_list<int> outputs, std::initializer_list<int> inputs) {
    // Entries are written from index 0 in list order, so list position k is the map entry for wall
    // cell k. Entries past the end of a list keep whatever FreshState left there.
    int k = 0;
    for (int output : outputs) s.MatrixOutputMap[type][k++] = output;
    // The counter restarts so the input list lines up with the output list. This lets output k and
    // input k describe the same cell.
    k = 0;
    for (int input : inputs) s.MatrixInputMap[type][k++] = input;
}

// Compares whole transcripts as text so that command bytes, link numbers and every sleep step are
// all checked at once.
std::string Resent(const core::AppState& s, int type, const plans::RecallWall& wall) {
    return plans::ResendCrosspoints(s, type, wall).Text().toStdString();
}

// One screen wired to output 3, the plan routing input 5 (2 for the
// four-by-four matrices) to it; the re-sent command.
struct Row {
    // The protocol number within the matrix type. CheckCoverage also collects these to compare
    // against the re-send set.
    int code = 0;
    // The full expected transcript text for one screen. It is built with Lines, in the same form
    // Resent returns.
    std::string run;
    // Most protocols use input 5; a row overrides it where the protocol needs the smaller input.
    int input = 5;
};

// The trace names both the matrix type and the code, so a failure in a long table points at its
// row.
void CheckOneScreen(int type, const Row& r) {
    SCOPED_TRACE(matrix::MatrixTypeName(type).toStdString() + " " + std::to_string(r.code));
    auto s = MatrixState(type, r.code);
    // The single screen is cell 0, so output 3 and the row's input are map entries 0.
    Wire(*s, type, {3}, {r.input});
    EXPECT_EQ(Resent(*s, type, WallOf(1, 1)), r.run);
}

// Duplicate codes collapse in the set, so two rows with the same code would show up as a missing
// code in the coverage check.
std::set<int> Codes(int type, const Row* rows, size_t count) {
    std::set<int> codes;
    for (size_t i = 0; i < count; ++i) codes.insert(rows[i].code);
    return codes;
}

// Every re-send protocol of the type has a row.
void CheckCoverage(int type, const Row* rows, size_t count) {
    // Code 0 is skipped because the loop starts at 1. The comparison at the end runs both ways, so
    // a row for a protocol that is not re-sent fails as well as a missing row.
    std::set<int> resend;
    for (int code = 1; code < matrix::ProtocolCount(type); ++code)
        if (plans::IsResendProtocol(type, code)) resend.insert(code);
    EXPECT_EQ(Codes(type, rows, count), resend);
}

// For each VGA re-send protocol, one screen is wired to output 3 and the plan input is 5; each row
// gives the single expected command followed by the 100 ms delay.
TEST(ResendCommands, Vga) {
    // TRIOLION: two passes, the VGA and the RGB code; EXTRON's one screen is a whole-wall tie.
    const Row rows[] = {
        {.code = 7, .run = Lines({"L1: 96 07 01 04 A0 02 04 00", "sleep 100"})},  // AITE
        {.code = 8, .run = Lines({"L1: FF 07 04 05 03 AA", "sleep 100"})},  // CREATEK2
        {.code = 9, .run = Lines({"L1: EB 50 02 02 02 05 5B", "sleep 100", "sleep 1000", "L1: EB 47 02 02 02 05 52", "sleep 100"})},  // TRIOLION
        {.code = 16, .run = Lines({"L1: BB 04 07 02 05 03 55", "sleep 100"})},  // MINGKONG
        {.code = 17, .run = Lines({"L1: \"G03(05!\"", "sleep 100"})},  // SL002
        {.code = 21, .run = Lines({"L1: \"G03<05!\"", "sleep 100"})},  // ITRON
        {.code = 22, .run = Lines({"L1: \"5*N&\"", "sleep 100"})},  // EXTRON
        {.code = 25, .run = Lines({"L1: \"G03(05!\"", "sleep 100"})},  // ITRON312
        {.code = 26, .run = Lines({"L1: \"*05R03#\"", "sleep 100"})},  // KEDI
        {.code = 27, .run = Lines({"L1: F2 00 05 22 03 07 00 23", "sleep 100"})},  // SISO
        {.code = 29, .run = Lines({"L1: BB 02 04 41 99", "sleep 100"})},  // FST
        {.code = 30, .run = Lines({"L1: 96 07 01 04 A1 02 04 00", "sleep 100"})},  // MVIIBR
        {.code = 31, .run = Lines({"L1: FF 07 05 05 03 AA", "sleep 100"})},  // NIE
        {.code = 32, .run = Lines({"L1: \"L7005>003R#\"", "sleep 100"})},  // ZD
        {.code = 34, .run = Lines({"L1: FF 07 03 02 04 02 EF", "sleep 100"})},  // CH001
        {.code = 37, .run = Lines({"L1: F2 00 05 22 03 07 00 23", "sleep 100"})},  // HOKUTO
        {.code = 38, .run = Lines({"L1: \"\\x01WRVx02y0454\\x04\"", "sleep 100"})},  // KEDI1
        {.code = 40, .run = Lines({"L1: \"*WRVx02y04--#\"", "sleep 100"})},  // KEDI2
        {.code = 41, .run = Lines({"L1: BB 04 07 02 05 03 55", "sleep 100"})},  // HVSM
        {.code = 43, .run = Lines({"L1: \"!7:M5*3\\r\"", "sleep 100"})},  // EXTA
        {.code = 44, .run = Lines({"L1: FF 07 03 05 03 AA", "sleep 100"})},  // CK
        {.code = 46, .run = Lines({"L1: \"G03<05\\r\"", "sleep 100"})},  // QB
        {.code = 50, .run = Lines({"L1: E0 F9 03 FF FF FF FF FF FF FF FF 05 01 A1", "sleep 100"})},  // SFLAG
        {.code = 51, .run = Lines({"L1: 55 05 07 A1 02 04 06", "sleep 100"})},  // HYK
        {.code = 53, .run = Lines({"L1: F2 00 05 22 03 07 00 23", "sleep 100"})},  // SISO2
        {.code = 54, .run = Lines({"L1: \"07V05V03\"", "sleep 100"})},  // SMTH4
        {.code = 55, .run = Lines({"L1: BB 04 07 02 05 03 55", "sleep 100"})},  // HXD2
        {.code = 56, .run = Lines({"L1: \"07V05V03\"", "sleep 100"})},  // SMTH5
        {.code = 63, .run = Lines({"L1: \"V0305\"", "sleep 100"})},  // Erton
        {.code = 66, .run = Lines({"L1: F2 00 05 22 03 07 00 23", "sleep 100"})},  // ACV
        {.code = 68, .run = Lines({"L1: F2 00 05 22 03 07 00 23", "sleep 100"})},  // HOKUTO2
        {.code = 70, .run = Lines({"L1: 7E 07 05 03 00 0D", "sleep 100"})},  // SMTH6
        {.code = 72, .run = Lines({"L1: \"!7:G5*3\\r\"", "sleep 100"})},  // AC003
        {.code = 73, .run = Lines({"L1: F8 01 00 04 02 06 05", "sleep 100"})},  // REA
        {.code = 74, .run = Lines({"L1: \"C5\\r\\n\"", "sleep 100"})},  // VSS
        {.code = 76, .run = Lines({"L1: A5 00 07 01 05 03 02 B7", "sleep 100"})},  // A5
        {.code = 77, .run = Lines({"L1: \"G03<05!\"", "sleep 100"})},  // ITRON2
        {.code = 78, .run = Lines({"L1: A5 00 07 01 03 05 02 B7", "sleep 100"})},  // A5_01
        {.code = 79, .run = Lines({"L1: F4 05 21 03 00 00 29", "sleep 100"})},  // MAINVAN
        {.code = 80, .run = Lines({"L1: F2 00 05 22 03 07 00 23", "sleep 100"})},  // ZX02
        {.code = 83, .run = Lines({"L1: \"5*N&\"", "sleep 100"})},  // XTA002
        {.code = 85, .run = Lines({"L1: BB 04 07 02 05 03 55", "sleep 100"})},  // HaoCheng
        {.code = 86, .run = Lines({"L1: \"\\x0200F0503\\x03\"", "sleep 100"})},  // Quintar
        {.code = 90, .run = Lines({"L1: \"5*N&\"", "sleep 100"})},  // LCD001
        {.code = 94, .run = Lines({"L1: FF 05 00 81 03 00 00 89", "sleep 100"})},  // SITO
        {.code = 97, .run = Lines({"L1: 23 41 00 03 04 02 04 56 FF", "sleep 100"})},  // JKJS
        {.code = 102, .run = Lines({"L1: \"<m07#05v03>\"", "sleep 100"})},  // SMTH8
        {.code = 103, .run = Lines({"L1: BB 01 02 04 00 00 00 C2", "sleep 100"})},  // LANMA3
    };
    // Every row goes through the same one-screen check, so the rows differ only in protocol code
    // and expected text.
    for (const Row& r : rows) CheckOneScreen(MatrixVGA, r);
    // Coverage is checked after the rows, so adding a new re-send protocol without adding a row
    // here fails this test.
    CheckCoverage(MatrixVGA, rows, std::size(rows));
}

TEST(ResendCommands, Av) {
    // ADT and XTA002 without the pre-frame; SISO, HOKUTO2 and ACV once; the
    // MAINVAN group three times; TRIOLION and LANMA3 send the stored input
    // counted from 0 as the live switch sent it.
    const Row rows[] = {
        {.code = 5, .run = Lines({"L1: F4 05 21 03 07 00 30", "sleep 100", "L1: F4 05 21 03 07 00 30", "sleep 100", "L1: F4 05 21 03 07 00 30", "sleep 100"})},  // MAINVAN
        {.code = 6, .run = Lines({"L1: BB 01 03 05 00 00 00 C4", "sleep 100"})},  // LANMA
        {.code = 7, .run = Lines({"L1: BB 01 03 05 00 00 00 C4", "sleep 100"})},  // XJ
        {.code = 8, .run = Lines({"L1: F8 05 00 81 03 00 00 89 FF", "sleep 100"})},  // ADT
        {.code = 11, .run = Lines({"L1: EB 71 02 02 02 05 7C", "sleep 100"})},  // TRIOLION
        {.code = 16, .run = Lines({"L1: \"3Ma\"", "sleep 100", "L1: \"5#a\"", "sleep 100"})},  // INFINOVA
        {.code = 18, .run = Lines({"L1: \"\\x0200F0503\\x03\"", "sleep 100"})},  // Quintar
        {.code = 19, .run = Lines({"L1: 00", "L1: 07", "L1: 05", "L1: 01", "L1: 03", "L1: 05", "L1: 00", "L1: 0D", "L1: 22", "sleep 150", "L1: 00", "L1: 07", "L1: 05", "L1: 01", "L1: 03", "L1: 05", "L1: 00", "L1: 0D", "L1: 22", "sleep 150", "L1: 00", "L1: 07", "L1: 05", "L1: 01", "L1: 03", "L1: 05", "L1: 00", "L1: 0D", "L1: 22", "sleep 100"})},  // SHATIAN
        {.code = 21, .run = Lines({"L1: BB 04 07 01 05 03 55", "sleep 100"})},  // MINGKONG
        {.code = 22, .run = Lines({"L1: F2 00 05 22 03 07 00 23", "sleep 100"})},  // SISO
        {.code = 23, .run = Lines({"L1: \"G03[05!\"", "sleep 100"})},  // SL002
        {.code = 24, .run = Lines({"L1: FC 01 00 04 02 01 04", "sleep 100"})},  // VINET
        {.code = 27, .run = Lines({"L1: FA FA 0C 81 C0 00 03 00 05 07 FD FD", "sleep 100"})},  // TC8800
        {.code = 28, .run = Lines({"L1: \"5*3%\"", "sleep 100"})},  // EXTRON
        {.code = 30, .run = Lines({"L1: F8 05 00 81 03 00 00 89 FF", "sleep 100"})},  // LWAD
        {.code = 33, .run = Lines({"L1: \"G03<05!\"", "sleep 100"})},  // ITRON
        {.code = 34, .run = Lines({"L1: \"*05V03#\"", "sleep 100"})},  // KEDI
        {.code = 35, .run = Lines({"L1: F4 05 21 03 07 00 30", "sleep 100", "L1: F4 05 21 03 07 00 30", "sleep 100", "L1: F4 05 21 03 07 00 30", "sleep 100"})},  // HOKUTO1
        {.code = 36, .run = Lines({"L1: F2 00 05 22 03 07 00 23", "sleep 100"})},  // HOKUTO2
        {.code = 38, .run = Lines({"L1: \"**Y3,5!!\"", "sleep 100"})},  // SIERRA
        {.code = 39, .run = Lines({"L1: BB 01 02 05 00 00 00 C3", "sleep 100"})},  // LANMA3
        {.code = 40, .run = Lines({"L1: 96 07 01 04 A1 02 04 00", "sleep 100"})},  // MVIIBR
        {.code = 41, .run = Lines({"L1: \"A003005031000000B\"", "sleep 100"})},  // LQAD
        {.code = 42, .run = Lines({"L1: \"L7005>003V#\"", "sleep 100"})},  // ZD
        {.code = 43, .run = Lines({"L1: C8 01 00 05 00 03 0D 01", "sleep 100"})},  // V1064
        {.code = 44, .run = Lines({"L1: \"N010070030005031000000B\"", "sleep 100"})},  // PE5052NTK
        {.code = 46, .run = Lines({"L1: BB 07 04 02", "sleep 100"})},  // PGVAS2406
        {.code = 47, .run = Lines({"L1: FF 07 00 02 04 02 F2", "sleep 100"})},  // CH001
        {.code = 48, .run = Lines({"L1: FF FF FF FF 00 00 20 07 00 03 05 80 A1 FE FE FE", "sleep 100"})},  // SYYT
        {.code = 51, .run = Lines({"L1: \"SWITCH5,3\\r\"", "sleep 100"})},  // ADEMCO
        {.code = 52, .run = Lines({"L1: \"\\x01WRVx02y0454\\x04\"", "sleep 100"})},  // KEDI1
        {.code = 53, .run = Lines({"L1: \"*WRVx02y04--#\"", "sleep 100"})},  // KEDI2
        {.code = 54, .run = Lines({"L1: BB 04 07 02 05 03 55", "sleep 100"})},  // HVSM
        {.code = 56, .run = Lines({"L1: FF 05 00 81 03 00 00 89", "sleep 100"})},  // SITO
        {.code = 57, .run = Lines({"L1: \"@7:5>3&#\"", "sleep 100"})},  // DET
        {.code = 58, .run = Lines({"L1: \"5*3%\"", "sleep 100"})},  // EXTB
        {.code = 59, .run = Lines({"L1: \"!7:W5*3\\r\"", "sleep 100"})},  // EXTA
        {.code = 60, .run = Lines({"L1: \"V03<05\\r\"", "sleep 100"})},  // QB
        {.code = 62, .run = Lines({"L1: \"3Ma\"", "sleep 100", "L1: \"5#a\"", "sleep 100", "sleep 100"})},  // SMTH2
        {.code = 63, .run = Lines({"L1: \"A070030005031000000B\"", "sleep 100"})},  // PE5052K
        {.code = 68, .run = Lines({"L1: E0 E9 03 FF FF FF FF FF FF FF FF 05 01 A1", "sleep 100"})},  // SFLAG
        {.code = 69, .run = Lines({"L1: \"A003005031000000B\"", "sleep 100"})},  // PE5051K
        {.code = 70, .run = Lines({"L1: 55 05 07 A1 02 04 06", "sleep 100"})},  // HYK
        {.code = 71, .run = Lines({"L1: \"07V05V03\"", "sleep 100"})},  // SMTH4
        {.code = 73, .run = Lines({"L1: BB 02 01 02 00 00 00 C0", "sleep 100", "L1: BB 02 02 04 00 00 00 C3", "sleep 100"})},  // HXD1
        {.code = 76, .run = Lines({"L1: BB 02 01 02 00 00 00 C0", "sleep 100", "L1: BB 02 02 04 00 00 00 C3", "sleep 100"})},  // QJ
        {.code = 77, .run = Lines({"L1: F4 05 21 03 00 0F 07 3F", "sleep 100"})},  // MAINVAN3
        {.code = 78, .run = Lines({"L1: F4 04 21 02 00 0F 07 3D", "sleep 100"})},  // MAINVAN4
        {.code = 79, .run = Lines({"L1: F4 04 21 03 00 0F 07 3E", "sleep 100"})},  // MAINVAN5
        {.code = 81, .run = Lines({"L1: EA 01 00 05 03 F3", "sleep 100"})},  // BV6416
        {.code = 82, .run = Lines({"L1: FF 07 11 00 05 03 55 75", "sleep 100"})},  // SMTH6
        {.code = 83, .run = Lines({"L1: F8 01 00 04 02 06 05", "sleep 100"})},  // REA
        {.code = 84, .run = Lines({"L1: F2 00 05 22 03 07 00 23", "sleep 100"})},  // ACV
        {.code = 86, .run = Lines({"L1: F6 07 01 03 00 05 1F", "sleep 100"})},  // PEARMAIN
        {.code = 87, .run = Lines({"L1: BB 00 04 02", "sleep 100"})},  // SMTH5
        {.code = 88, .run = Lines({"L1: \"\\x02CMD:H03MS\\x03\"", "sleep 100", "L1: \"\\x02CMD:H03CS005\\x03\"", "sleep 100"})},  // Panasonic
        {.code = 89, .run = Lines({"L1: FF 05 00 81 03 00 00 89", "sleep 100"})},  // SMTH7
        {.code = 90, .run = Lines({"L1: \"!7:V5*3\\r\"", "sleep 100"})},  // AC003
        {.code = 91, .run = Lines({"L1: F4 05 21 03 07 00 7D 00", "sleep 100"})},  // MAINVAN6
        {.code = 92, .run = Lines({"L1: F4 05 21 03 07 00 7D 00", "sleep 100", "L1: F4 05 21 03 07 00 7D 00", "sleep 100", "L1: F4 05 21 03 07 00 7D 00", "sleep 100"})},  // MAINVAN7
        {.code = 93, .run = Lines({"L1: F4 05 21 03 07 00 30 00", "sleep 100"})},  // MAINVAN8
        {.code = 94, .run = Lines({"L1: \"G03<05!\"", "sleep 100"})},  // ITRON2
        {.code = 97, .run = Lines({"L1: F4 05 21 03 07 00 7D 00", "sleep 100"})},  // AnDiWeiShi
        {.code = 98, .run = Lines({"L1: BB 01 02 04 00 00 01 C3", "sleep 100"})},  // LANMA4
        {.code = 99, .run = Lines({"L1: A5 05 00 81 03 00 00 89", "sleep 100"})},  // LANMA5
        {.code = 104, .run = Lines({"L1: F4 05 21 03 07 00 30 00", "sleep 100", "L1: F4 05 21 03 07 00 30 00", "sleep 100", "L1: F4 05 21 03 07 00 30 00", "sleep 100"})},  // MAINVAN10
        {.code = 106, .run = Lines({"L1: \"3Ma5#a\"", "sleep 100"})},  // SMTH8
        {.code = 107, .run = Lines({"L1: F8 05 00 81 03 00 00 89 FF", "sleep 100"})},  // XTA002
        {.code = 109, .run = Lines({"L1: F8 05 00 81 03 00 07 90", "sleep 100"})},  // LWAD2
        {.code = 113, .run = Lines({"L1: F4 05 21 03 07 00 30", "sleep 100", "L1: F4 05 21 03 07 00 30", "sleep 100", "L1: F4 05 21 03 07 00 30", "sleep 100"})},  // P-Video
        {.code = 119, .run = Lines({"L1: \"!\\x007:V\\x005*\\x003\\r\"", "sleep 100"})},  // ANT
    };
    // Rows with several sends, such as the MAINVAN group or SHATIAN, are compared as whole runs,
    // sleeps included.
    for (const Row& r : rows) CheckOneScreen(MatrixAV, r);
    CheckCoverage(MatrixAV, rows, std::size(rows));
}

// Two rows set .input = 2 and so do not use Row's default input of 5.
TEST(ResendCommands, Dvi) {
    // SMTH3: the output's keys first.
    const Row rows[] = {
        {.code = 3, .run = Lines({"L1: 61 30 36 00", "L1: 61 30 36 00", "L1: 61 30 36 00", "sleep 100"}), .input = 2},  // LKV344
        {.code = 5, .run = Lines({"L1: BB 00 04 02", "sleep 100"})},  // HDMI0808
        {.code = 6, .run = Lines({"L1: 96 07 01 04 A0 02 04 00", "sleep 100"})},  // MVIIBR
        {.code = 7, .run = Lines({"L1: FF 07 01 02 04 02 F1", "sleep 100"})},  // CH001
        {.code = 8, .run = Lines({"L1: FF AA 05 04 02 3C", "sleep 100"})},  // ATYC
        {.code = 10, .run = Lines({"L1: FF 07 07 02 04 02 EB", "sleep 100"})},  // ODIN
        {.code = 11, .run = Lines({"L1: E0 D9 03 FF FF FF FF FF FF FF FF 05 01 A1", "sleep 100"})},  // SFLAG
        {.code = 13, .run = Lines({"L1: \"*807K0,61,1\"", "sleep 100", "L1: \"*807K0,61,0\"", "sleep 100", "L1: \"*807K0,64,1\"", "sleep 100", "L1: \"*807K0,64,0\"", "sleep 100", "L1: \"*807K0,76,1\"", "sleep 100", "L1: \"*807K0,76,0\"", "sleep 100", "L1: \"*807K0,73,1\"", "sleep 100", "L1: \"*807K0,73,0\"", "sleep 100", "L1: \"*807K0,66,1\"", "sleep 100", "L1: \"*807K0,66,0\"", "sleep 100", "L1: \"*807K0,76,1\"", "sleep 100", "L1: \"*807K0,76,0\"", "sleep 100"})},  // SMTH3
        {.code = 14, .run = Lines({"L1: 23 41 00 03 04 02 04 56 FF", "sleep 100"})},  // JKJS
        {.code = 16, .run = Lines({"L1: \"5*3%\"", "sleep 100"})},  // EXTRON
        {.code = 20, .run = Lines({"L1: F4 05 21 03 00 00 29", "sleep 100"})},  // MAINVAN
        {.code = 24, .run = Lines({"L1: \"G03<05!\"", "sleep 100"})},  // ITRON
        {.code = 27, .run = Lines({"L1: \"IFBF503P\"", "sleep 100"})},  // IFB
        {.code = 30, .run = Lines({"L1: \"G03<05!\"", "sleep 100"})},  // ITRON2
        {.code = 35, .run = Lines({"L1: \"<swit,3,5>\"", "sleep 100"})},  // SWIT
        {.code = 36, .run = Lines({"L1: F2 00 05 22 03 07 00 23", "sleep 100"})},  // SISO
        {.code = 41, .run = Lines({"L1: \"5\"", "sleep 100", "L1: \"V\"", "sleep 100", "L1: \"3\"", "sleep 100", "L1: \".\"", "sleep 100"})},  // CREATEK8
        {.code = 45, .run = Lines({"L1: \"C@2!\"", "sleep 100"}), .input = 2},  // PR0404
        {.code = 54, .run = Lines({"L1: F0 0F 03 09 00 80 00 00 05 00 00 00 00 00", "sleep 100"})},  // SMTH9
        {.code = 55, .run = Lines({"L1: \"cir 24\\r\\n\"", "sleep 100"})},  // Cir2
        {.code = 56, .run = Lines({"L1: \"@07,05V03!\"", "sleep 100"})},  // CREATEK9
    };
    // As with VGA and AV, the DVI table must list exactly the DVI codes that IsResendProtocol
    // accepts.
    for (const Row& r : rows) CheckOneScreen(MatrixDVI, r);
    CheckCoverage(MatrixDVI, rows, std::size(rows));
}

// YPbPr has a single re-send protocol, so the coverage set here has exactly one member.
TEST(ResendCommands, YPbPr) {
    const Row rows[] = {
        {.code = 2, .run = Lines({"L1: 96 07 01 04 A1 02 04 00", "sleep 100"})},  // MVIIBR
    };
    for (const Row& r : rows) CheckOneScreen(MatrixYUV, r);
    CheckCoverage(MatrixYUV, rows, std::size(rows));
}

// Each case sets one LinkFlags value and expects every send to use one link number. The same
// protocol often appears with several flags to show which flags it reads.
TEST(ResendCommands, Links) {
    const struct {
        int type, code;
        core::LinkFlags flags;
        int link;
    } cases[] = {
        {MatrixVGA, 16, {}, 1},       {MatrixVGA, 16, kCommon, 2},  {MatrixVGA, 16, kVgaFlag, 3},
        {MatrixVGA, 16, kAvFlag, 1},
        // VGA 40, 41, 43, 46, 50, 51, 54, 55, 74: link 3 on either flag.
        {MatrixVGA, 40, kCommon, 3},  {MatrixVGA, 41, kVgaFlag, 3}, {MatrixVGA, 43, kCommon, 3},
        {MatrixVGA, 46, kVgaFlag, 3}, {MatrixVGA, 50, kCommon, 3},  {MatrixVGA, 51, kVgaFlag, 3},
        {MatrixVGA, 54, kCommon, 3},  {MatrixVGA, 55, kVgaFlag, 3}, {MatrixVGA, 74, kCommon, 3},
        {MatrixVGA, 74, {}, 1},
        // VGA 86, 102: link 2 on either flag.
        {MatrixVGA, 86, kCommon, 2},  {MatrixVGA, 86, kVgaFlag, 2}, {MatrixVGA, 102, kVgaFlag, 2},
        // VGA 79 MAINVAN: link 4 on the VGA flag.
        {MatrixVGA, 79, kCommon, 2},  {MatrixVGA, 79, kVgaFlag, 4}, {MatrixVGA, 79, {}, 1},
        {MatrixAV, 21, kCommon, 2},   {MatrixAV, 21, kAvFlag, 2},   {MatrixAV, 21, kVgaFlag, 1},
        // SMTH5: the AV flag is not consulted.
        {MatrixAV, 87, kCommon, 2},   {MatrixAV, 87, kAvFlag, 1},
        {MatrixDVI, 6, kCommon, 2},   {MatrixDVI, 6, kDviFlag, 4},  {MatrixDVI, 6, {}, 1},
        // ODIN: link 3 on the DVI flag; SFLAG, SMTH3: link 2 on either flag.
        {MatrixDVI, 10, kCommon, 2},  {MatrixDVI, 10, kDviFlag, 3}, {MatrixDVI, 11, kCommon, 2},
        {MatrixDVI, 11, kDviFlag, 2}, {MatrixDVI, 13, kDviFlag, 2},
        // ITRON, ITRON2, PR0404: link 3 on the DVI flag; CREATEK8 link 3 on either flag.
        {MatrixDVI, 24, kDviFlag, 3}, {MatrixDVI, 30, kDviFlag, 3}, {MatrixDVI, 45, kDviFlag, 3},
        {MatrixDVI, 45, kCommon, 2},  {MatrixDVI, 41, kCommon, 3},  {MatrixDVI, 41, kDviFlag, 3},
        // ATYC: the DVI link, as its live switch.
        {MatrixDVI, 8, kDviFlag, 4},  {MatrixDVI, 8, kAvFlag, 1},
        {MatrixYUV, 2, kYuvFlag, 5},  {MatrixYUV, 2, kCommon, 2},   {MatrixYUV, 2, kDviFlag, 1},
    };
    // Every case uses one screen on output 3 with plan input 2, so only the type, code and flags
    // change between cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(matrix::MatrixTypeName(c.type).toStdString() + " " + std::to_string(c.code));
        auto s = MatrixState(c.type, c.code);
        s->Links = c.flags;
        Wire(*s, c.type, {3}, {2});
        const matrix::Transcript t = plans::ResendCrosspoints(*s, c.type, WallOf(1, 1));
        // The assertion stops the case if nothing was sent. Without it, the link loop below would
        // pass with no checks at all.
        ASSERT_GT(t.SendCount(), 0);
        for (const matrix::TranscriptStep& step : t.Steps()) {
            // Only Send steps carry a link; sleep steps are skipped.
            if (step.kind == matrix::TranscriptStep::Kind::Send) {
                EXPECT_EQ(step.link, c.link);
            }
        }
    }
}

// Cell 2 has output 0 and is skipped. Cell 4 repeats output 2, which cell 1 already set to input
// 5, so input 9 never goes out. That leaves four commands out of six cells. PlanRecallStep then
// adds its own sleep 1000 after the re-sent commands.
TEST(ResendWalk, MingkongWorkedExample) {
    auto s = MatrixState(MatrixVGA, 16);
    Wire(*s, MatrixVGA, {1, 2, 0, 4, 2, 12}, {3, 5, 7, 10, 9, 1});
    EXPECT_EQ(plans::PlanRecallStep(*s, MatrixVGA, WallOf(2, 3)).Text().toStdString(),
              Lines({"L1: BB 04 07 02 03 01 55", "sleep 100", "L1: BB 04 07 02 05 02 55", "sleep 100",
                     "L1: BB 04 07 02 0A 04 55", "sleep 100", "L1: BB 04 07 02 01 0C 55", "sleep 100", "sleep 1000"}));
}

// The same two commands are expected for switch type 0 and switch type 1. The third cell repeats
// output 1 and adds no command, so only the first cell's pair goes out.
TEST(ResendWalk, MviibrWorkedExample) {
    for (int switchType : {0, 1}) {
        auto s = MatrixState(MatrixDVI, 6);
        s->MatrixSwitchType = uint8_t(switchType);
        Wire(*s, MatrixDVI, {1, 2, 1}, {5, 6, 7});
        EXPECT_EQ(plans::PlanRecallStep(*s, MatrixDVI, WallOf(1, 3)).Text().toStdString(),
                  Lines({"L1: 96 07 01 04 A0 00 04 00", "sleep 100", "L1: 96 07 01 04 A0 01 05 00", "sleep 100",
                         "sleep 1000"}));
    }
}

// Each case uses the same wiring. Protocols in the two-send cases keep only the first cell of a
// shared output plus output 6. Protocols in the three-send cases send every wired cell, including
// both cells on output 4. The unwired third cell never sends.
TEST(ResendWalk, SharedOutputsFirstCellOrEveryCell) {
    // Outputs 4, 4, none, 6; plan inputs 2, 7, 9, 3.
    const struct {
        int type, code, switchType;
        std::string run;
    } cases[] = {
        {MatrixAV, 21, 1, Lines({"L1: BB 04 07 01 02 04 55", "sleep 100", "L1: BB 04 07 01 03 06 55", "sleep 100"})},
        {MatrixDVI, 55, 1, Lines({"L1: \"cir 31\\r\\n\"", "sleep 100", "L1: \"cir 52\\r\\n\"", "sleep 100"})},
        {MatrixAV, 8, 1,
         Lines({"L1: F8 02 00 81 04 00 00 87 FF", "sleep 100", "L1: F8 07 00 81 04 00 00 8C FF", "sleep 100",
                "L1: F8 03 00 81 06 00 00 8A FF", "sleep 100"})},
        {MatrixVGA, 8, 0,
         Lines({"L1: FF 07 04 02 04 AA", "sleep 100", "L1: FF 07 04 07 04 AA", "sleep 100", "L1: FF 07 04 03 06 AA",
                "sleep 100"})},
        {MatrixVGA, 31, 2,
         Lines({"L1: FF 07 05 02 04 AA", "sleep 100", "L1: FF 07 05 07 04 AA", "sleep 100", "L1: FF 07 05 03 06 AA",
                "sleep 100"})},
        // The stored inputs of TRIOLION are counted from 0 already.
        {MatrixAV, 11, 1,
         Lines({"L1: EB 43 02 02 03 02 4C", "sleep 100", "L1: EB 43 02 02 03 07 51", "sleep 100",
                "L1: EB 43 02 02 05 03 4F", "sleep 100"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(matrix::MatrixTypeName(c.type).toStdString() + " " + std::to_string(c.code));
        auto s = MatrixState(c.type, c.code);
        // Type is set to 2 in every case, so the cases differ only in protocol and switch type.
        s->Matrix[c.type].Type = 2;
        s->MatrixSwitchType = uint8_t(c.switchType);
        Wire(*s, c.type, {4, 4, 0, 6}, {2, 7, 9, 3});
        EXPECT_EQ(Resent(*s, c.type, WallOf(1, 4)), c.run);
    }
}

// The map values are chosen for the single cell so that the test name's condition holds. VGA
// TRIOLION still makes both passes with the 1000 ms pause between them, while AV TRIOLION makes
// one pass.
TEST(ResendWalk, TriolionCheckOfEbGoesAs14) {
    auto vga = MatrixState(MatrixVGA, 9);
    Wire(*vga, MatrixVGA, {0x48}, {0x50});
    EXPECT_EQ(Resent(*vga, MatrixVGA, WallOf(1, 1)),
              Lines({"L1: EB 50 02 02 47 50 14", "sleep 100", "sleep 1000", "L1: EB 47 02 02 47 50 E2", "sleep 100"}));
    auto av = MatrixState(MatrixAV, 11);
    Wire(*av, MatrixAV, {0x31}, {0x46});
    EXPECT_EQ(Resent(*av, MatrixAV, WallOf(1, 1)), Lines({"L1: EB 71 02 02 30 46 14", "sleep 100"}));
    // A size model without a device code sends nothing; the passes still pause.
    vga->Matrix[MatrixVGA].Type = 17;
    // With no command from either pass, only the pause between the passes is left; no 100 ms delay
    // follows because nothing was sent.
    EXPECT_EQ(Resent(*vga, MatrixVGA, WallOf(1, 1)), "sleep 1000\n");
}

// For protocols whose input field counts from 0, the map entry written by a live switch must
// re-send as the very same bytes. The loop covers AV codes 11 and 39 and VGA code 9.
TEST(ResendWalk, InputsCountedFromZeroGoOutAsTheLiveSwitchSentThem) {
    // A live switch of input 6 to the one screen, its map entry, then the recall.
    const struct {
        int type, code, source;
    } cases[] = {{MatrixAV, 11, core::SrcAV}, {MatrixAV, 39, core::SrcAV}, {MatrixVGA, 9, core::SrcVGA}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto s = MatrixState(c.type, c.code);
        // The map starts with input 1 so that the check below shows the live switch really rewrote
        // the entry.
        Wire(*s, c.type, {3}, {1});
        matrix::SwitchRequest request;
        request.source = c.source;
        request.input = 6;
        request.address = 7;
        request.wallRows = 1;
        request.wallCols = 1;
        const matrix::Transcript live = matrix::PlanMatrixSwitch(*s, request);
        // The live switch's map writes are applied to the state, as they would be after a real
        // switch.
        matrix::RecordMapWrites(live, *s);
        // The live switch asked for input 6 and the stored entry is 5, one lower, because the
        // entry counts from 0.
        EXPECT_EQ(s->MatrixInputMap[c.type][0], 5);
        const matrix::Transcript recall = plans::ResendCrosspoints(*s, c.type, WallOf(1, 1));
        ASSERT_GT(recall.SendCount(), 0);
        // Only the first step is compared: the first send of the recall and the first step of the
        // live switch must be byte for byte equal.
        EXPECT_EQ(recall.Steps().front().bytes, live.Steps().front().bytes);
    }
}

// With cells numbered 0 to 3 across the rows, the bottom-left screen is cell 2. So each expected
// command pairs output 3 with plan input 7, and the other three cells send nothing.
TEST(ResendWalk, Selection) {
    // A 2 x 2 wall wired to outputs 1 .. 4, plan inputs 5 .. 8; only the
    // bottom-left screen is selected.
    const struct {
        int type, code;
        std::string run;
    } cases[] = {
        {MatrixVGA, 63, Lines({"L1: \"V0307\"", "sleep 100"})},
        {MatrixVGA, 56, Lines({"L1: \"07V07V03\"", "sleep 100"})},
        {MatrixAV, 6, Lines({"L1: BB 01 03 07 00 00 00 C6", "sleep 100"})},
        {MatrixDVI, 35, Lines({"L1: \"<swit,3,7>\"", "sleep 100"})},
    };
    plans::RecallWall wall = WallOf(2, 2);
    // The same selection is used for every case, and all four cases depend on it.
    wall.selection = {0, 1, 0, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto s = MatrixState(c.type, c.code);
        Wire(*s, c.type, {1, 2, 3, 4}, {5, 6, 7, 8});
        EXPECT_EQ(Resent(*s, c.type, wall), c.run);
    }
}

// All 25 cells are wired to distinct outputs with input 1, but only 16 commands go out.
TEST(ResendWalk, FirstSixteenCells) {
    // KEDI2 on a 5 x 5 wall: rows 1 to 3 and the first cell of row 4.
    auto s = MatrixState(MatrixAV, 53);
    for (int k = 0; k < 25; ++k) {
        s->MatrixOutputMap[MatrixAV][k] = k + 1;
        s->MatrixInputMap[MatrixAV][k] = 1;
    }
    const matrix::Transcript t = plans::ResendCrosspoints(*s, MatrixAV, WallOf(5, 5));
    // The count is checked separately from the bytes, so a walk that stops early or goes past
    // sixteen cells fails here.
    EXPECT_EQ(t.SendCount(), 16);
    // Each send is followed by one sleep step, so step 30 is the sixteenth send, at index 2 × 15.
    // That is the first cell of row 4.
    EXPECT_EQ(t.Steps()[30].bytes, "*WRVx0Fy00--#");
}

// With model 9, the eight entries split four per screen. Entries with output 0 (indices 1 and 6)
// drop out, leaving six commands, each paired with the input at the same index: 11, 13, 14, 15,
// 16, 18.
TEST(ResendWalk, FourPerScreen) {
    // Model 9: entries 3 0 5 6 for the first screen, 7 8 0 10 for the second,
    // inputs 11 to 18; each command once. Other models: the plain walk, each
    // command three times.
    auto s = MatrixState(MatrixAV, 5);
    s->BoardSel = 9;
    // The column count matches the wall's two columns and is set before the model 9 walk below.
    s->Setting.Col = 2;
    Wire(*s, MatrixAV, {3, 0, 5, 6, 7, 8, 0, 10}, {11, 12, 13, 14, 15, 16, 17, 18});
    EXPECT_EQ(Resent(*s, MatrixAV, WallOf(1, 2)),
              Lines({"L1: F4 0B 21 03 07 00 36", "sleep 100", "L1: F4 0D 21 05 07 00 3A", "sleep 100",
                     "L1: F4 0E 21 06 07 00 3C", "sleep 100", "L1: F4 0F 21 07 07 00 3E", "sleep 100",
                     "L1: F4 10 21 08 07 00 40", "sleep 100", "L1: F4 12 21 0A 07 00 44", "sleep 100"}));
    s->BoardSel = 5;
    // Outside model 9 each cell uses only its own entry. Cell 1's entry is output 0, so only cell
    // 0's pair of output 3 and input 11 goes out, repeated three times.
    EXPECT_EQ(Resent(*s, MatrixAV, WallOf(1, 2)),
              Lines({"L1: F4 0B 21 03 07 00 36", "sleep 100", "L1: F4 0B 21 03 07 00 36", "sleep 100",
                     "L1: F4 0B 21 03 07 00 36", "sleep 100"}));
    // MAINVAN10 sends once live; the recall three times outside model 9.
    s->Matrix[MatrixAV].Company = 104;
    // The protocol is switched to code 104 in place, keeping the wiring. The plain walk again
    // yields one pair sent three times, which makes 3 sends.
    EXPECT_EQ(plans::ResendCrosspoints(*s, MatrixAV, WallOf(1, 2)).SendCount(), 3);
    s->BoardSel = 9;
    // Under model 9 the same protocol sends the six grouped entries once each.
    EXPECT_EQ(plans::ResendCrosspoints(*s, MatrixAV, WallOf(1, 2)).SendCount(), 6);
}

// Each case crosses a protocol with a model and a per-screen count, using the same wiring as
// FourPerScreen, so the runs can be compared between cases.
TEST(ResendWalk, EntriesPerScreenAndInputControlChoice) {
    const struct {
        int code, board, perScreen;
        std::string run;
    } cases[] = {
        {30, 9, 4,
         Lines({"L1: F8 0B 00 81 03 00 00 8F FF", "sleep 100", "L1: F8 0D 00 81 05 00 00 93 FF", "sleep 100",
                "L1: F8 0E 00 81 06 00 00 95 FF", "sleep 100", "L1: F8 0F 00 81 07 00 00 97 FF", "sleep 100",
                "L1: F8 10 00 81 08 00 00 99 FF", "sleep 100", "L1: F8 12 00 81 0A 00 00 9D FF", "sleep 100"})},
        // Four entries counted per cell elsewhere visit the cell's entry again and again.
        {30, 5, 4, Lines({"L1: F8 0B 00 81 03 00 00 8F FF", "sleep 100"})},
        {77, 9, 4,
         Lines({"L1: F4 0B 21 03 00 0F 07 45", "sleep 100", "L1: F4 0D 21 05 00 0F 07 49", "sleep 100",
                "L1: F4 0E 21 06 00 0F 07 4B", "sleep 100", "L1: F4 0F 21 07 00 0F 07 4D", "sleep 100",
                "L1: F4 10 21 08 00 0F 07 4F", "sleep 100", "L1: F4 12 21 0A 00 0F 07 53", "sleep 100"})},
        {77, 5, 1, Lines({"L1: F4 0B 21 03 00 0F 07 45", "sleep 100"})},
    };
    // The trace names both the code and the model, since the same code appears twice with
    // different models.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " model " + std::to_string(c.board));
        auto s = MatrixState(MatrixAV, c.code);
        s->BoardSel = uint8_t(c.board);
        // The per-screen count is set in each case; in the model 5 cases the expected run has only
        // one send, for cell 0's entry.
        s->AvOutputsPerScreen = c.perScreen;
        s->Setting.Col = 2;
        Wire(*s, MatrixAV, {3, 0, 5, 6, 7, 8, 0, 10}, {11, 12, 13, 14, 15, 16, 17, 18});
        EXPECT_EQ(Resent(*s, MatrixAV, WallOf(1, 2)), c.run);
    }
}

// MINGKONG on model 9 with four entries per screen still reads one entry per cell. Cell 1's entry
// is output 0, so only output 3 with input 11 is sent, and entry 2 (output 5) is never reached.
TEST(ResendWalk, PlainProtocolsOnModelNineTakeTheEntriesAsTheyAre) {
    auto s = MatrixState(MatrixAV, 21);
    s->BoardSel = 9;
    s->AvOutputsPerScreen = 4;
    Wire(*s, MatrixAV, {3, 0, 5}, {11, 12, 13});
    EXPECT_EQ(Resent(*s, MatrixAV, WallOf(1, 2)), Lines({"L1: BB 04 07 01 0B 03 55", "sleep 100"}));
}

// A 30 × 30 wall under model 9, with every output map entry filled, must stay within kMapEntries
// while grouping entries per screen.
TEST(ResendWalk, ModelNineOnTheLargestWallStaysInsideTheMaps) {
    auto s = MatrixState(MatrixAV, 5);
    s->BoardSel = 9;
    s->Setting.Row = 30;
    s->Setting.Col = 30;
    // The fill cycles outputs 1 to 250, so no entry is unwired and 250 distinct output values
    // occur.
    for (int e = 0; e < core::kMapEntries; ++e) s->MatrixOutputMap[MatrixAV][e] = e % 250 + 1;
    // The expected send count equals the 250 distinct output values that the fill makes.
    EXPECT_EQ(plans::ResendCrosspoints(*s, MatrixAV, WallOf(30, 30)).SendCount(), 250);
}

// AITE packs every wired pair into one command. Output 4 appears twice and the third cell is
// unwired, yet a single send goes out.
TEST(ResendWalk, OneCommandForEveryPair) {
    auto s = MatrixState(MatrixVGA, 7);
    Wire(*s, MatrixVGA, {4, 4, 0, 6}, {2, 7, 9, 3});
    EXPECT_EQ(Resent(*s, MatrixVGA, WallOf(1, 4)), Lines({"L1: 96 07 01 06 A0 03 01 05 02 00", "sleep 100"}));
    // With every cell unwired, no command is built but the transcript still ends with the 100 ms
    // delay.
    Wire(*s, MatrixVGA, {0, 0, 0, 0}, {2, 7, 9, 3});
    EXPECT_EQ(Resent(*s, MatrixVGA, WallOf(1, 4)), "sleep 100\n");
}

// EXTRON, XTA002 and LCD001 are run through the same four cases: one tie command when all inputs
// match, otherwise one command per wired cell.
TEST(ResendWalk, WholeWallTie) {
    const struct {
        const char* name;
        int switchType;
        std::initializer_list<int> inputs;
        std::string run;
    } cases[] = {
        {"every input 3, the unwired cell's too", 1, {3, 3, 3, 3}, Lines({"L1: \"3*N&\"", "sleep 100"})},
        {"audio", 2, {12, 12, 12, 12}, Lines({"L1: \"12*N$\"", "sleep 100"})},
        {"the unwired cell differs", 0, {3, 3, 3, 4},
         Lines({"L1: \"3*1!\"", "sleep 100", "L1: \"3*2!\"", "sleep 100", "L1: \"3*3!\"", "sleep 100"})},
        {"mixed", 1, {3, 5, 3, 3},
         Lines({"L1: \"3*1&\"", "sleep 100", "L1: \"5*2&\"", "sleep 100", "L1: \"3*3&\"", "sleep 100"})},
    };
    // Each of the three codes must give the same runs for every case.
    for (int code : {22, 83, 90})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(code));
            auto s = MatrixState(MatrixVGA, code);
            s->MatrixSwitchType = uint8_t(c.switchType);
            // Cells 0 to 2 are wired to outputs 1 to 3. Only cell 3 is unwired, which is why the
            // per-cell runs have exactly three sends.
            Wire(*s, MatrixVGA, {1, 2, 3, 0}, c.inputs);
            EXPECT_EQ(Resent(*s, MatrixVGA, WallOf(2, 2)), c.run);
        }
}

// PR0404 sends one command for the whole selection, on link 3 because the DVI flag is set. In the
// last case, the top row's two cells share output 1 and the command carries input 3, from the
// second cell, not input 2 from the first.
TEST(ResendWalk, Pr0404Letters) {
    const struct {
        const char* name;
        core::ScreenRect selection;
        std::initializer_list<int> outputs;
        std::initializer_list<int> inputs;
        std::string run;
    } cases[] = {
        {"top row", {0, 0, 1, 0}, {1, 2, 3, 4}, {1, 2, 3, 4}, Lines({"L3: \"AB@2!\"", "sleep 100"})},
        {"one screen", {1, 1, 1, 1}, {1, 2, 3, 4}, {1, 2, 3, 4}, Lines({"L3: \"D@4!\"", "sleep 100"})},
        {"unwired screens", {0, 0, 1, 0}, {0, 0, 3, 4}, {1, 2, 3, 4}, Lines({"L3: \"@0!\"", "sleep 100"})},
        {"the last wired cell's input", {0, 0, 1, 0}, {1, 1, 3, 4}, {2, 3, 1, 1}, Lines({"L3: \"A@3!\"", "sleep 100"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = MatrixState(MatrixDVI, 45);
        // The DVI flag is what moves these commands onto link 3; the Links test shows link 2 under
        // the common flag.
        s->Links = kDviFlag;
        Wire(*s, MatrixDVI, c.outputs, c.inputs);
        plans::RecallWall wall = WallOf(2, 2);
        // Selections are set per case, so the same 2 × 2 wall covers a row, a single screen, and
        // an unwired row.
        wall.selection = c.selection;
        EXPECT_EQ(Resent(*s, MatrixDVI, wall), c.run);
    }
}

// Three cells over two distinct outputs give 26 sends: 12 in the first group and 14 in the second.
TEST(ResendWalk, KeysOncePerOutput) {
    auto s = MatrixState(MatrixDVI, 13);
    Wire(*s, MatrixDVI, {3, 3, 12}, {5, 6, 7});
    const matrix::Transcript t = plans::ResendCrosspoints(*s, MatrixDVI, WallOf(1, 3));
    EXPECT_EQ(t.SendCount(), 12 + 14);
    // Step 24 is the first step after twelve send-and-sleep pairs, so it starts the second group,
    // with the same first key text as in the one-screen DVI row.
    EXPECT_EQ(t.Steps()[24].bytes, "*807K0,61,1");
    EXPECT_EQ(t.Steps()[26].bytes, "*807K0,61,0");
    // Two steps on, the second group's next key differs from the first group's, so the group is
    // not a plain repeat.
    EXPECT_EQ(t.Steps()[28].bytes, "*807K0,62,1");
}

// Sweeps every matrix type and every re-send protocol: a recall must never produce map writes and
// must never send MatrixPrefixFrame. Only the live switch path does either.
TEST(ResendWalk, NeverARecordOrThePrefixFrame) {
    for (int type = 0; type < core::kMatrixTypes; ++type)
        for (int code = 1; code < matrix::ProtocolCount(type); ++code) {
            if (!plans::IsResendProtocol(type, code)) continue;
            SCOPED_TRACE(matrix::MatrixTypeName(type).toStdString() + " " + std::to_string(code));
            auto s = MatrixState(type, code);
            Wire(*s, type, {1, 2, 3, 4}, {1, 2, 3, 4});
            const matrix::Transcript t = plans::ResendCrosspoints(*s, type, WallOf(2, 2));
            // With no map writes, the recall leaves the stored maps as the plan saved them.
            EXPECT_TRUE(t.MapWrites().empty());
            for (const matrix::TranscriptStep& step : t.Steps())
                EXPECT_NE(step.bytes, matrix::MatrixPrefixFrame());
        }
}

// Both 0 and -1 count as unwired outputs, and the last two cells are also 0, so no command is
// sent. PlanRecallStep still emits its 1000 ms pause.
TEST(ResendWalk, UnwiredWallSendsNothingButTheStepStillPauses) {
    auto s = MatrixState(MatrixAV, 21);
    Wire(*s, MatrixAV, {0, -1, 0, 0}, {1, 2, 3, 4});
    EXPECT_EQ(plans::PlanRecallStep(*s, MatrixAV, WallOf(2, 2)).Text().toStdString(), "sleep 1000\n");
}

TEST(ResendWalk, PlanInputZero) {
    // Carried as 0 where the command carries the input itself; a field that
    // counts from 0 has no form for it and the command is not sent.
    auto s = MatrixState(MatrixAV, 21);
    // MINGKONG carries the input value directly, so plan input 0 goes out as 0.
    Wire(*s, MatrixAV, {3}, {0});
    EXPECT_EQ(Resent(*s, MatrixAV, WallOf(1, 1)), Lines({"L1: BB 04 07 01 00 03 55", "sleep 100"}));
    auto d = MatrixState(MatrixDVI, 6);
    Wire(*d, MatrixDVI, {3}, {0});
    // MVIIBR's field counts from 0, so input 0 has no form. No command is built, and unlike an
    // all-unwired AITE wall, the transcript text is empty, with no delay.
    EXPECT_EQ(Resent(*d, MatrixDVI, WallOf(1, 1)), "");
}

}  // namespace
