/*
 * Checks PresetRecallCommand and PresetSaveCommand for each matrix type across protocol codes,
 * addresses, plans, switch types and link flags. Each Row describes one case; Check applies it to
 * a fresh state and compares both transcripts, counting a recall that returns no command as empty.
 * For each protocol, the rows fix the frame or text layout and whether the plan counts from 0 or
 * 1. They also fix which plans and addresses have a form, the pause after the send, and the link
 * chosen from the flags.
 */
#include "plans/PresetCommands.h"

#include "PlanTestSupport.h"

namespace {

using namespace planstest;
using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixVGA;
using core::MatrixYUV;

// LinkFlags values are given in the order common, AV, VGA, DVI, YPbPr, as the constants' names
// show.
constexpr core::LinkFlags kNoFlag{};
// Under the general rule, no flag sends on link 1, the common flag on link 2, and a type's own
// flag on that type's link: AV 2, VGA 3, DVI 4, YPbPr 5.
constexpr core::LinkFlags kCommon{1, 0, 0, 0, 0};
constexpr core::LinkFlags kAvFlag{0, 1, 0, 0, 0};
constexpr core::LinkFlags kVgaFlag{0, 0, 1, 0, 0};
constexpr core::LinkFlags kDviFlag{0, 0, 0, 1, 0};
constexpr core::LinkFlags kYuvFlag{0, 0, 0, 0, 1};

// One protocol, address, plan and link choice; the preset-recall and the
// preset-save command it gives ("" for nothing).
struct Row {
    // Rows override these defaults with designated initializers: code 0, address 7, plan index 0,
    // switch type 1 and no link flag.
    int code = 0;
    int id = 7;
    int plan = 0;
    std::string recall;
    std::string save;
    int switchType = 1;
    core::LinkFlags flags = kNoFlag;
};

void Check(int type, const Row& r) {
    SCOPED_TRACE("code " + std::to_string(r.code) + " id " + std::to_string(r.id) + " plan " +
                 std::to_string(r.plan) + " switch type " + std::to_string(r.switchType));
    auto s = FreshState();
    s->Matrix[type].Company = r.code;
    s->Matrix[type].ID = r.id;
    // MatrixSwitchType is a byte, so the int is narrowed explicitly; only DVI rows change it from
    // 1.
    s->MatrixSwitchType = uint8_t(r.switchType);
    s->Links = r.flags;
    const std::optional<matrix::Transcript> recall = plans::PresetRecallCommand(*s, type, r.plan);
    // A recall with no value and an empty recall read the same here;
    // NumbersWithoutAFormSendNothing tells the two apart.
    EXPECT_EQ(recall ? recall->Text().toStdString() : "", r.recall);
    EXPECT_EQ(plans::PresetSaveCommand(*s, type, r.plan).Text().toStdString(), r.save);
}

// Recall and save usually differ in one byte or letter: 11 against 10 for code 1, 15 against 11
// after 96 or BA, 14 against 13 for code 81, R against S, and Recall against Save. Code 1 sends
// the A3 and A4 frames 500 ms apart, with index 4 as 05. Frames led by 96 count the plan from 1,
// so index 15 is 10 hex, while codes 13, 20, 33 and 65 count it from 0.
TEST(PresetCommands, Vga) {
    // Single-character plan fields add the index to a digit: code 87 at index 9 gives '1' + 9 =
    // ':', code 99 at 15 gives '@', and code 52 at 10 gives '0' + 10 = ':'. Code 12 puts '@' plus
    // the address first, so address 7 gives 'G', while 0 and 27 fall back to 'A'. Decimal fields
    // keep their width: code 28 at index 14 gives "15", and code 84 at 15 gives "015". Code 12 at
    // index 11 gives "12". Code 35 with address 0 drops the address part, and code 49 adds 500 ms.
    const Row rows[] = {
        // Sarvel: the VGA and the RGB frame, 500 ms apart; a sum of C5 goes as A3.
        {.code = 1, .plan = 4,
         .recall = Lines({"L1: C5 B1 07 A3 03 11 00 05 C3", "sleep 500", "L1: C5 B1 07 A4 03 11 00 05 C4"}),
         .save = Lines({"L1: C5 B1 07 A3 03 10 00 05 C2", "sleep 500", "L1: C5 B1 07 A4 03 10 00 05 C3"})},
        {.code = 60, .id = 0x0D,
         .recall = Lines({"L1: C5 B1 0D A3 03 11 00 01 A3", "sleep 500", "L1: C5 B1 0D A4 03 11 00 01 C6"}),
         .save = Lines({"L1: C5 B1 0D A3 03 10 00 01 C4", "sleep 500", "L1: C5 B1 0D A4 03 10 00 01 A3"})},
        // The Wembra family: the sum is sent as computed, also 96.
        {.code = 2, .recall = Lines({"L1: 96 07 15 03 00 01 B6"}), .save = Lines({"L1: 96 07 11 03 00 01 B2"})},
        {.code = 18, .id = 0xE7, .recall = Lines({"L1: 96 E7 15 03 00 01 96"}),
         .save = Lines({"L1: 96 E7 11 03 00 01 92"})},
        {.code = 95, .id = 0xEB, .recall = Lines({"L1: 96 EB 15 03 00 01 9A"}),
         .save = Lines({"L1: 96 EB 11 03 00 01 96"})},
        {.code = 42, .plan = 15, .recall = Lines({"L1: 96 07 15 03 00 10 C5"}),
         .save = Lines({"L1: 96 07 11 03 00 10 C1"})},
        {.code = 57, .recall = Lines({"L1: 96 07 15 03 00 01 B6"}), .save = Lines({"L1: 96 07 11 03 00 01 B2"})},
        {.code = 96, .recall = Lines({"L1: 96 07 15 03 00 01 B6"}), .save = Lines({"L1: 96 07 11 03 00 01 B2"})},
        // Pallun: a recall, no save.
        {.code = 75, .recall = Lines({"L1: 96 07 15 03 00 01 B6"}), .save = ""},
        {.code = 58, .recall = Lines({"L1: BA 07 15 03 00 01 DA"}), .save = Lines({"L1: BA 07 11 03 00 01 D6"})},
        // PROV: 500 ms after; the general link rule (link 2 on MatrixUseComOnly).
        {.code = 47, .recall = Lines({"L2: BA 07 15 03 00 01 DA", "sleep 500"}),
         .save = Lines({"L2: BA 07 11 03 00 01 D6", "sleep 500"}), .flags = kCommon},
        {.code = 47, .recall = Lines({"L3: BA 07 15 03 00 01 DA", "sleep 500"}),
         .save = Lines({"L3: BA 07 11 03 00 01 D6", "sleep 500"}), .flags = kVgaFlag},
        {.code = 81, .recall = Lines({"L1: 96 07 14 03 A0 01 00"}), .save = Lines({"L1: 96 07 13 03 A0 01 00"})},
        {.code = 3, .recall = Lines({"L1: FF 07 06 01 01 AA"}), .save = Lines({"L1: FF 07 06 02 01 AA"})},
        {.code = 6, .plan = 9, .recall = Lines({"L3: FF 07 06 01 0A AA"}), .save = Lines({"L3: FF 07 06 02 0A AA"}),
         .flags = kVgaFlag},
        {.code = 59, .recall = Lines({"L2: FF 07 06 01 01 AA"}), .save = Lines({"L2: FF 07 06 02 01 AA"}),
         .flags = kCommon},
        // ZC003: link 3 on either flag.
        {.code = 39, .recall = Lines({"L3: FF 07 06 01 01 AA"}), .save = Lines({"L3: FF 07 06 02 01 AA"}),
         .flags = kCommon},
        // The plan counted from 0.
        {.code = 13, .plan = 5, .recall = Lines({"L1: FF 07 06 05 00 AA"}), .save = Lines({"L1: FF 07 05 05 00 AA"})},
        {.code = 20, .recall = Lines({"L1: FF 07 06 00 00 AA"}), .save = Lines({"L1: FF 07 05 00 00 AA"})},
        {.code = 33, .plan = 15, .recall = Lines({"L1: FF 07 06 0F 00 AA"}),
         .save = Lines({"L1: FF 07 05 0F 00 AA"})},
        {.code = 65, .recall = Lines({"L1: FF 07 06 00 00 AA"}), .save = Lines({"L1: FF 07 05 00 00 AA"})},
        {.code = 45, .plan = 5, .recall = Lines({"L1: FF 07 06 06 00 AA"}), .save = Lines({"L1: FF 07 05 06 00 AA"})},
        // ODIN: the six bytes add up to 0; 500 ms after.
        {.code = 48, .recall = Lines({"L1: FF 05 07 06 01 EE", "sleep 500"}),
         .save = Lines({"L1: FF 05 07 05 01 EF", "sleep 500"})},
        {.code = 36, .recall = Lines({"L1: FE EF 00 00 00 07 06 00 01 00 00 00 00 00 00 00 AB"}),
         .save = Lines({"L1: FE EF 00 00 00 07 05 00 01 00 00 00 00 00 00 00 AB"})},
        {.code = 19, .plan = 3, .recall = Lines({"L1: EB 1B 0E 02 00 03"}), .save = Lines({"L1: EB 1B 0E 02 01 03"})},
        // CREATEK: plans 1 to 9 only; LCD and the others every plan.
        {.code = 4, .recall = Lines({"L1: \"Recall1.\""}), .save = Lines({"L1: \"Save1.\""})},
        {.code = 4, .plan = 9, .recall = "", .save = ""},
        {.code = 87, .plan = 9, .recall = Lines({"L1: \"Recall:.\""}), .save = Lines({"L1: \"Save:.\""})},
        {.code = 99, .plan = 15, .recall = Lines({"L1: \"Recall@.\""}), .save = Lines({"L1: \"Save@.\""})},
        {.code = 101, .recall = Lines({"L1: \"Recall1.\""}), .save = Lines({"L1: \"Save1.\""})},
        // CREATEK6: a save for plans 1 to 9, no recall.
        {.code = 82, .plan = 8, .recall = "", .save = Lines({"L3: \"Save9\""}), .flags = kVgaFlag},
        {.code = 82, .plan = 9, .recall = "", .save = ""},
        // CREATEK3 and JKLi: one byte per package, 100 ms after each; plans 1 to 9.
        {.code = 10, .recall = EachByte(1, "Recall1.", 100), .save = EachByte(1, "Save1.", 100)},
        {.code = 67, .plan = 8, .recall = EachByte(1, "Recall9.", 100), .save = EachByte(1, "Save9.", 100)},
        {.code = 67, .plan = 9, .recall = "", .save = ""},
        // SL001: "@" + address for 1 to 26, "A" else.
        {.code = 12, .plan = 11, .recall = Lines({"L1: \"GPL12!\""}), .save = Lines({"L1: \"GPS12!\""})},
        {.code = 12, .id = 0, .recall = Lines({"L1: \"APL1!\""}), .save = Lines({"L1: \"APS1!\""})},
        {.code = 12, .id = 27, .recall = Lines({"L1: \"APL1!\""}), .save = Lines({"L1: \"APS1!\""})},
        {.code = 15, .recall = Lines({"L1: \"@07,Recall01!\""}), .save = Lines({"L1: \"@07,Save01!\""})},
        {.code = 15, .plan = 9, .recall = "", .save = ""},
        {.code = 15, .id = 100, .recall = "", .save = ""},
        // KICON: the address part only for an address above 0; nothing after "R".
        {.code = 23, .id = 12, .recall = Lines({"L1: \"0,12,D,R\""}), .save = Lines({"L1: \"0,12,D,S\""})},
        {.code = 91, .id = 0, .plan = 9, .recall = Lines({"L1: \"9,R\""}), .save = Lines({"L1: \"9,S\""})},
        {.code = 24, .recall = Lines({"L1: \"#103C01\""}), .save = Lines({"L1: \"#103S01\""})},
        {.code = 24, .id = 12, .plan = 7, .recall = Lines({"L1: \"#003C08\""}), .save = Lines({"L1: \"#003S08\""})},
        {.code = 24, .plan = 8, .recall = "", .save = ""},
        // XU and XTA001: plans 1 to 15.
        {.code = 28, .plan = 14, .recall = Lines({"L1: \"PV07RF1500NT\""}), .save = Lines({"L1: \"PV07SF1500NT\""})},
        {.code = 28, .plan = 15, .recall = "", .save = ""},
        {.code = 71, .plan = 15, .recall = "", .save = ""},
        {.code = 71, .recall = Lines({"L1: \"PV07RF0100NT\""}), .save = Lines({"L1: \"PV07SF0100NT\""})},
        {.code = 69, .recall = Lines({"L1: \"PR07RF0100NT\""}), .save = Lines({"L1: \"PR07SF0100NT\""})},
        {.code = 69, .plan = 15, .recall = "", .save = ""},
        {.code = 35, .id = 0, .plan = 9, .recall = Lines({"L1: \"<10,R>\""}), .save = Lines({"L1: \"<10,S>\""})},
        {.code = 98, .id = 12, .recall = Lines({"L1: \"<1,12,D,R>\""}), .save = Lines({"L1: \"<1,12,D,S>\""})},
        {.code = 49, .plan = 15, .recall = Lines({"L1: \"16P\"", "sleep 500"}),
         .save = Lines({"L1: \"16K\"", "sleep 500"})},
        // CREATEK5 and SWI: the plan counted from 0; link 3 on either flag.
        {.code = 52, .recall = Lines({"L3: \"BR0\""}), .save = Lines({"L3: \"BS0\""}), .flags = kCommon},
        {.code = 52, .plan = 10, .recall = Lines({"L3: \"BR:\""}), .save = Lines({"L3: \"BS:\""}),
         .flags = kVgaFlag},
        {.code = 84, .plan = 2, .recall = Lines({"L3: \"^MOD002$\""}), .save = Lines({"L3: \"^SAV002$\""}),
         .flags = kCommon},
        {.code = 84, .plan = 15, .recall = Lines({"L1: \"^MOD015$\""}), .save = Lines({"L1: \"^SAV015$\""})},
        // XIAONIAO, Mixed, CHANGE3: link 2 on either flag.
        {.code = 88, .plan = 9, .recall = Lines({"L2: \"[CALL,7,:]\""}), .save = Lines({"L2: \"[SAVE,7,:]\""}),
         .flags = kVgaFlag},
        {.code = 93, .recall = Lines({"L2: \"[CALL,7,1]\""}), .save = Lines({"L2: \"[SAVE,7,1]\""}),
         .flags = kCommon},
        {.code = 100, .recall = Lines({"L1: \"[CALL,7,1]\""}), .save = Lines({"L1: \"[SAVE,7,1]\""})},
    };
    // Every row goes through the same Check with the VGA type, so the link rule applied is VGA's.
    for (const Row& r : rows) Check(MatrixVGA, r);
}

// AV code 1 sends one frame with A2 instead of two frames. The rows show where AV frames replace a
// sum of 96 with 6A, unlike VGA, where it goes out unchanged.
TEST(PresetCommands, Av) {
    // Code 20 at index 0 takes n = 1, giving 08 for recall and 09 for save; code 108 at index 15
    // takes n = 10 hex, giving 17 and 18. Code 66 writes the plan in two digits, so index 8 gives
    // "09" and index 9 gives "10". Code 14 prefixes '@' plus the address: 1 gives 'A', 26 gives
    // 'Z'. Code 116 writes address 12 as '0' + 12 = '<'. Code 118 has no trailing period. Code 101
    // accepts index 15 as "1600", where code 37 gives nothing.
    const Row rows[] = {
        {.code = 1, .recall = Lines({"L1: C5 B1 07 A2 03 11 00 01 BE"}),
         .save = Lines({"L1: C5 B1 07 A2 03 10 00 01 BD"})},
        {.code = 1, .id = 0x0E, .recall = Lines({"L1: C5 B1 0E A2 03 11 00 01 A3"}),
         .save = Lines({"L1: C5 B1 0E A2 03 10 00 01 C4"})},
        {.code = 1, .id = 0x0F, .recall = Lines({"L1: C5 B1 0F A2 03 11 00 01 C6"}),
         .save = Lines({"L1: C5 B1 0F A2 03 10 00 01 A3"})},
        // The Wembra family: a sum of 96 goes as 6A, recall and save.
        {.code = 2, .recall = Lines({"L2: 96 07 15 03 00 01 B6"}), .save = Lines({"L2: 96 07 11 03 00 01 B2"}),
         .flags = kAvFlag},
        {.code = 25, .id = 0xE7, .recall = Lines({"L1: 96 E7 15 03 00 01 6A"}),
         .save = Lines({"L1: 96 E7 11 03 00 01 92"})},
        {.code = 55, .id = 0xEB, .recall = Lines({"L1: 96 EB 15 03 00 01 9A"}),
         .save = Lines({"L1: 96 EB 11 03 00 01 6A"})},
        {.code = 74, .plan = 15, .recall = Lines({"L2: 96 07 15 03 00 10 C5"}),
         .save = Lines({"L2: 96 07 11 03 00 10 C1"}), .flags = kCommon},
        {.code = 75, .recall = Lines({"L1: BA 07 15 03 00 01 DA"}), .save = Lines({"L1: BA 07 11 03 00 01 D6"})},
        {.code = 75, .id = 0xC3, .recall = Lines({"L1: BA C3 15 03 00 01 6A"}),
         .save = Lines({"L1: BA C3 11 03 00 01 92"})},
        {.code = 96, .recall = Lines({"L1: 96 07 14 03 A0 01 00"}), .save = Lines({"L1: 96 07 13 03 A0 01 00"})},
        {.code = 4, .recall = Lines({"L1: FF 07 06 01 01 AA"}), .save = Lines({"L1: FF 07 06 02 01 AA"})},
        {.code = 15, .plan = 3, .recall = Lines({"L1: FF 07 06 03 00 AA"}), .save = Lines({"L1: FF 07 05 03 00 AA"})},
        {.code = 45, .recall = Lines({"L1: FF 07 06 00 00 AA"}), .save = Lines({"L1: FF 07 05 00 00 AA"})},
        // LANMA2 and HaoCheng: K = n + 7 (recall), n + 8 (save); 200 ms after.
        {.code = 20, .recall = Lines({"L1: BB 06 01 01 00 00 00 08", "sleep 200"}),
         .save = Lines({"L1: BB 06 02 01 00 00 00 09", "sleep 200"})},
        {.code = 108, .plan = 15, .recall = Lines({"L1: BB 06 01 10 00 00 00 17", "sleep 200"}),
         .save = Lines({"L1: BB 06 02 10 00 00 00 18", "sleep 200"})},
        {.code = 26, .plan = 3, .recall = Lines({"L1: EB 32 0E 02 00 03"}), .save = Lines({"L1: EB 32 0E 02 01 03"})},
        {.code = 50, .recall = Lines({"L1: FE EF 00 00 00 07 06 00 01 00 00 00 00 00 00 00 AB"}),
         .save = Lines({"L1: FE EF 00 00 00 07 05 00 01 00 00 00 00 00 00 00 AB"})},
        // PROV: the sum sent as computed; 500 ms after.
        {.code = 61, .recall = Lines({"L1: BA 07 15 03 00 01 DA", "sleep 500"}),
         .save = Lines({"L1: BA 07 11 03 00 01 D6", "sleep 500"})},
        {.code = 61, .id = 0xC3, .recall = Lines({"L1: BA C3 15 03 00 01 96", "sleep 500"}),
         .save = Lines({"L1: BA C3 11 03 00 01 92", "sleep 500"})},
        {.code = 66, .plan = 8, .recall = Lines({"L1: \"09P\"", "sleep 500"}),
         .save = Lines({"L1: \"09K\"", "sleep 500"})},
        {.code = 66, .plan = 9, .recall = Lines({"L1: \"10P\"", "sleep 500"}),
         .save = Lines({"L1: \"10K\"", "sleep 500"})},
        {.code = 9, .recall = Lines({"L1: \"Recall1.\""}), .save = Lines({"L1: \"Save1.\""})},
        {.code = 9, .plan = 9, .recall = "", .save = ""},
        {.code = 100, .plan = 9, .recall = Lines({"L1: \"Recall:.\""}), .save = Lines({"L1: \"Save:.\""})},
        {.code = 115, .recall = Lines({"L1: \"Recall1.\""}), .save = Lines({"L1: \"Save1.\""})},
        {.code = 117, .plan = 15, .recall = Lines({"L1: \"Recall@.\""}), .save = Lines({"L1: \"Save@.\""})},
        {.code = 118, .recall = Lines({"L1: \"Recall1\""}), .save = Lines({"L1: \"Save1\""})},
        {.code = 118, .plan = 9, .recall = Lines({"L1: \"Recall:\""}), .save = Lines({"L1: \"Save:\""})},
        {.code = 31, .recall = EachByte(2, "Recall1.", 100), .save = EachByte(2, "Save1.", 100), .flags = kAvFlag},
        {.code = 85, .plan = 9, .recall = "", .save = ""},
        {.code = 110, .recall = Lines({"L1: \"[CALL,7,1]\""}), .save = Lines({"L1: \"[SAVE,7,1]\""})},
        {.code = 112, .plan = 9, .recall = Lines({"L1: \"[CALL,7,:]\""}), .save = Lines({"L1: \"[SAVE,7,:]\""})},
        {.code = 116, .id = 12, .recall = Lines({"L1: \"[CALL,<,1]\""}), .save = Lines({"L1: \"[SAVE,<,1]\""})},
        {.code = 14, .id = 1, .recall = Lines({"L1: \"APL1!\""}), .save = Lines({"L1: \"APS1!\""})},
        {.code = 14, .id = 1, .plan = 11, .recall = Lines({"L1: \"APL12!\""}), .save = Lines({"L1: \"APS12!\""})},
        {.code = 14, .id = 26, .recall = Lines({"L1: \"ZPL1!\""}), .save = Lines({"L1: \"ZPS1!\""})},
        {.code = 29, .id = 0, .recall = Lines({"L1: \"0,R\""}), .save = Lines({"L1: \"0,S\""})},
        // 30 2C 37 2C 44 2C 53, nothing after the "S".
        {.code = 29, .recall = Lines({"L1: \"0,7,D,R\""}), .save = Lines({"L1: \"0,7,D,S\""})},
        {.code = 32, .recall = Lines({"L1: \"#103C01\""}), .save = Lines({"L1: \"#103S01\""})},
        {.code = 32, .plan = 8, .recall = "", .save = ""},
        {.code = 37, .recall = Lines({"L1: \"PA07RF0100NT\""}), .save = Lines({"L1: \"PA07SF0100NT\""})},
        {.code = 37, .plan = 15, .recall = "", .save = ""},
        {.code = 101, .plan = 15, .recall = Lines({"L1: \"PA07RF1600NT\""}), .save = Lines({"L1: \"PA07SF1600NT\""})},
        {.code = 49, .id = 0, .plan = 9, .recall = Lines({"L1: \"<10,R>\""}), .save = Lines({"L1: \"<10,S>\""})},
        {.code = 49, .id = 0, .plan = 15, .recall = Lines({"L1: \"<16,R>\""}), .save = Lines({"L1: \"<16,S>\""})},
        {.code = 114, .id = 12, .recall = Lines({"L1: \"<1,12,D,R>\""}), .save = Lines({"L1: \"<1,12,D,S>\""})},
        // SWITCHER: plans 1 to 9; link 3 on the AV flag.
        {.code = 67, .recall = Lines({"L3: \"@07,Recall01!\""}), .save = Lines({"L3: \"@07,Save01!\""}),
         .flags = kAvFlag},
        {.code = 67, .recall = Lines({"L2: \"@07,Recall01!\""}), .save = Lines({"L2: \"@07,Save01!\""}),
         .flags = kCommon},
        {.code = 67, .plan = 9, .recall = "", .save = ""},
    };
    // Every row goes through Check with the AV type, so a lone AV flag picks link 2 under the
    // general rule, while code 67 takes link 3 instead.
    for (const Row& r : rows) Check(MatrixAV, r);
}

// For DVI, switch type picks a mode byte or letter. For code 2 the mode byte is A5, A0 or A1 for
// types 0, 1 and 2. Code 23 gives PD, PH or PS, and code 44 gives PV, PR or PA.
TEST(PresetCommands, Dvi) {
    // Code 2 counts the plan from 0, so index 0 gives 00, and address 49 hex yields the 6A form.
    // Code 52 at index 15 gives 0F. Text forms here write the plan in decimal, so code 17 at index
    // 9 gives "Recall10" rather than a single character. Code 19's text ends in CR LF, shown
    // escaped. Code 16 has only a save, for indexes 0 to 8. Code 22 with address 0 drops the
    // address. Code 28 replaces addresses 0 and 100 with 1, so index 9 gives "10,1,D,R".
    const Row rows[] = {
        {.code = 1, .recall = Lines({"L4: C5 B1 07 A5 03 11 00 01 C1"}),
         .save = Lines({"L4: C5 B1 07 A5 03 10 00 01 C0"}), .flags = kDviFlag},
        {.code = 1, .id = 0x0B, .recall = Lines({"L1: C5 B1 0B A5 03 11 00 01 A3"}),
         .save = Lines({"L1: C5 B1 0B A5 03 10 00 01 C4"})},
        // Wembra: the mode byte by switch type, the plan counted from 0, 96 as 6A.
        {.code = 2, .recall = Lines({"L1: 96 07 14 03 A5 00 59"}), .save = Lines({"L1: 96 07 13 03 A5 00 58"}),
         .switchType = 0},
        {.code = 2, .recall = Lines({"L1: 96 07 14 03 A0 00 54"}), .save = Lines({"L1: 96 07 13 03 A0 00 53"})},
        {.code = 2, .recall = Lines({"L1: 96 07 14 03 A1 00 55"}), .save = Lines({"L1: 96 07 13 03 A1 00 54"}),
         .switchType = 2},
        {.code = 2, .id = 0x49, .recall = Lines({"L1: 96 49 14 03 A0 00 6A"}),
         .save = Lines({"L1: 96 49 13 03 A0 00 95"})},
        {.code = 26, .plan = 4, .recall = Lines({"L1: 96 07 14 03 A0 04 00"}),
         .save = Lines({"L1: 96 07 13 03 A0 04 00"})},
        {.code = 4, .plan = 2, .recall = Lines({"L1: FF 07 06 02 00 AA"}), .save = Lines({"L1: FF 07 05 02 00 AA"})},
        // ZC001: the general rule (link 4 on the DVI flag).
        {.code = 33, .recall = Lines({"L4: FF 07 06 00 00 AA"}), .save = Lines({"L4: FF 07 05 00 00 AA"}),
         .flags = kDviFlag},
        {.code = 9, .recall = Lines({"L1: BA 07 15 03 00 01 DA", "sleep 500"}),
         .save = Lines({"L1: BA 07 11 03 00 01 D6", "sleep 500"})},
        {.code = 40, .plan = 3, .recall = Lines({"L1: C8 A5 02 01 03 00 55 AA"}),
         .save = Lines({"L1: C8 A5 01 01 03 00 55 AA"})},
        {.code = 52, .recall = Lines({"L1: 7B 7B 03 01 00 F4 7D 7D"}), .save = Lines({"L1: 7B 7B 02 01 00 F3 7D 7D"})},
        {.code = 52, .plan = 15, .recall = Lines({"L1: 7B 7B 03 01 0F 03 7D 7D"}),
         .save = Lines({"L1: 7B 7B 02 01 0F 02 7D 7D"})},
        {.code = 53, .plan = 2, .recall = Lines({"L1: BB 03 07 04 02 55"}), .save = Lines({"L1: BB 03 07 06 02 55"})},
        {.code = 15, .recall = Lines({"L1: \"Recall1\""}), .save = Lines({"L1: \"Save1\""})},
        {.code = 17, .plan = 9, .recall = Lines({"L1: \"Recall10\""}), .save = Lines({"L1: \"Save10\""})},
        {.code = 29, .recall = Lines({"L1: \"Recall1\""}), .save = Lines({"L1: \"Save1\""})},
        {.code = 46, .plan = 15, .recall = Lines({"L1: \"Recall16\""}), .save = Lines({"L1: \"Save16\""})},
        {.code = 47, .recall = Lines({"L1: \"Recall1\""}), .save = Lines({"L1: \"Save1\""})},
        {.code = 49, .recall = Lines({"L1: \"Recall1\""}), .save = Lines({"L1: \"Save1\""})},
        {.code = 51, .recall = Lines({"L1: \"Recall1\""}), .save = Lines({"L1: \"Save1\""})},
        {.code = 19, .plan = 9, .recall = Lines({"L1: \"Recall10.\\r\\n\""}), .save = Lines({"L1: \"Save10.\\r\\n\""})},
        // EXTRON: the recall re-sends; a save for plans 1 to 9 only.
        {.code = 16, .recall = "", .save = Lines({"L1: \"SAVE1\""})},
        {.code = 16, .plan = 9, .recall = "", .save = ""},
        {.code = 21, .id = 0, .plan = 9, .recall = Lines({"L1: \"<10,R>\""}), .save = Lines({"L1: \"<10,S>\""})},
        {.code = 25, .recall = Lines({"L1: \"<1,7,D,R>\""}), .save = Lines({"L1: \"<1,7,D,S>\""})},
        {.code = 48, .recall = Lines({"L1: \"<1,7,D,R>\""}), .save = Lines({"L1: \"<1,7,D,S>\""})},
        {.code = 22, .recall = Lines({"L1: \"1,7,D,R\""}), .save = Lines({"L1: \"1,7,D,S\""})},
        {.code = 22, .id = 0, .recall = Lines({"L1: \"1,R\""}), .save = Lines({"L1: \"1,S\""})},
        // DVI001: address 1 outside 1 .. 99.
        {.code = 28, .recall = Lines({"L1: \"1,7,D,R\""}), .save = Lines({"L1: \"1,7,D,S\""})},
        {.code = 28, .id = 0, .recall = Lines({"L1: \"1,1,D,R\""}), .save = Lines({"L1: \"1,1,D,S\""})},
        {.code = 28, .id = 100, .plan = 9, .recall = Lines({"L1: \"10,1,D,R\""}), .save = Lines({"L1: \"10,1,D,S\""})},
        // SWITCHER, XU, XTA001, XUHDMI, XTA002, XU_1: link 3 on the DVI flag.
        {.code = 31, .recall = Lines({"L3: \"@07,Recall01!\""}), .save = Lines({"L3: \"@07,Save01!\""}),
         .flags = kDviFlag},
        {.code = 31, .plan = 9, .recall = "", .save = ""},
        {.code = 23, .recall = Lines({"L3: \"PD07RF0100NT\""}), .save = Lines({"L3: \"PD07SF0100NT\""}),
         .switchType = 0, .flags = kDviFlag},
        {.code = 23, .recall = Lines({"L2: \"PH07RF0100NT\""}), .save = Lines({"L2: \"PH07SF0100NT\""}),
         .flags = kCommon},
        {.code = 23, .plan = 14, .recall = Lines({"L1: \"PS07RF1500NT\""}), .save = Lines({"L1: \"PS07SF1500NT\""}),
         .switchType = 2},
        {.code = 23, .plan = 15, .recall = "", .save = ""},
        {.code = 34, .plan = 15, .recall = Lines({"L3: \"PH07RF1600NT\""}), .save = Lines({"L3: \"PH07SF1600NT\""}),
         .flags = kDviFlag},
        {.code = 38, .recall = Lines({"L3: \"PV07RF0100NT\""}), .save = Lines({"L3: \"PV07SF0100NT\""}),
         .flags = kDviFlag},
        {.code = 38, .plan = 15, .recall = "", .save = ""},
        {.code = 57, .plan = 15, .recall = Lines({"L1: \"PV07RF1600NT\""}), .save = Lines({"L1: \"PV07SF1600NT\""})},
        {.code = 44, .recall = Lines({"L3: \"PV07RF0100NT\""}), .save = Lines({"L3: \"PV07SF0100NT\""}),
         .switchType = 0, .flags = kDviFlag},
        {.code = 44, .recall = Lines({"L1: \"PR07RF0100NT\""}), .save = Lines({"L1: \"PR07SF0100NT\""})},
        {.code = 44, .plan = 15, .recall = Lines({"L1: \"PA07RF1600NT\""}), .save = Lines({"L1: \"PA07SF1600NT\""}),
         .switchType = 2},
        {.code = 39, .recall = Lines({"L1: \"[CALL,7,1]\""}), .save = Lines({"L1: \"[SAVE,7,1]\""})},
        {.code = 43, .recall = Lines({"L1: \"[CALL,7,1]\""}), .save = Lines({"L1: \"[SAVE,7,1]\""})},
        {.code = 50, .plan = 9, .recall = Lines({"L1: \"[CALL,7,:]\""}), .save = Lines({"L1: \"[SAVE,7,:]\""})},
    };
    // Every row goes through Check with the DVI type, where the DVI flag alone picks link 4 under
    // the general rule, or link 3 for the codes noted above.
    for (const Row& r : rows) Check(MatrixDVI, r);
}

TEST(PresetCommands, YPbPr) {
    // Code 1 sends a single A6 frame, on link 5 with the YPbPr flag and on link 2 with the common
    // flag. Address 9 at index 1 gives 09 and 02. Codes 2 and 3 give neither a recall nor a save.
    const Row rows[] = {
        {.code = 1, .recall = Lines({"L5: C5 B1 07 A6 03 11 00 01 C2"}),
         .save = Lines({"L5: C5 B1 07 A6 03 10 00 01 C1"}), .flags = kYuvFlag},
        {.code = 1, .id = 0x09, .plan = 1, .recall = Lines({"L2: C5 B1 09 A6 03 11 00 02 A3"}),
         .save = Lines({"L2: C5 B1 09 A6 03 10 00 02 C4"}), .flags = kCommon},
        {.code = 2, .recall = "", .save = ""},
        {.code = 3, .recall = "", .save = ""},
    };
    for (const Row& r : rows) Check(MatrixYUV, r);
}

TEST(PresetCommands, NumbersWithoutAFormSendNothing) {
    // Two-digit and decimal address fields hold 0 .. 99; a one-character
    // field stays within one byte.
    const struct {
        // Each case gives an address the protocol's field cannot hold: 100 or more for two-digit
        // and decimal fields, and 208 for code 88's one-character field, where '0' (48) + 208 =
        // 256 no longer fits in a byte.
        int type, code, id;
    } cases[] = {
        {MatrixVGA, 23, 100}, {MatrixVGA, 35, 120}, {MatrixAV, 37, 100},  {MatrixDVI, 21, 100},
        {MatrixDVI, 22, 255}, {MatrixDVI, 31, 100}, {MatrixDVI, 57, 100}, {MatrixVGA, 88, 208},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto s = FreshState();
        s->Matrix[c.type].Company = c.code;
        s->Matrix[c.type].ID = c.id;
        // The recall still returns a value, only an empty one; the ASSERT also keeps the next line
        // from dereferencing an empty optional.
        ASSERT_TRUE(plans::PresetRecallCommand(*s, c.type, 0).has_value());
        EXPECT_EQ(plans::PresetRecallCommand(*s, c.type, 0)->Text().toStdString(), "");
        // The save likewise sends nothing for these addresses.
        EXPECT_EQ(plans::PresetSaveCommand(*s, c.type, 0).Text().toStdString(), "");
    }
}

}  // namespace
