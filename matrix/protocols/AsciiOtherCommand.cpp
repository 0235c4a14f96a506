/*
 * Formats the switch texts of the protocols in kMembers, with one layout function per member. Each
 * layout reads the OtherTextFields that OtherCommand fills from the command context and the stored
 * configuration. OtherText finds the member by signal type and code and returns the text of its
 * layout, or nullopt for a non-member, and TextCommandSteps turns that into the transcript. Live
 * calls go through PerOutputLive, except for the two SWITCHER rows, whose emitter sends
 * SwitcherWholeWallText once when the whole wall is selected. The layouts differ in field widths,
 * in the order of input and output, and in whether the address, stored ID or switch type appears.
 */
#include "matrix/protocols/AsciiOtherCommand.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/TextFields.h"

namespace matrix {

namespace {

using Fields = OtherTextFields;
using Layout = std::optional<QByteArray> (*)(const Fields&);

// The switch-type character of a layout: video and audio, video, audio.
char Kind(const char* letters, const Fields& f) { return letters[ValidSwitchType(f.switchType)]; }

// n modulo m for the fields that wrap; -1 (no form) for a negative n.
int Wrap(int n, int m) { return n < 0 ? -1 : n % m; }

// "*" for address 0, else its digit (1..9).
FieldText& AddAddressMark(FieldText& text, int address) {
    // Address 0 gives '*' and address 3 gives '3'.
    return address == 0 ? text.Add('*') : text.Digit(address);
}

std::optional<QByteArray> Vss(const Fields& f) {
    // Output goes through Letter64 and input is a single digit, followed by CR LF.
    return FieldText().Letter64(f.output).Digit(f.input).Add("\r\n").Result();
}
std::optional<QByteArray> Tech(const Fields& f) {
    return FieldText()
        .Digits(f.output, f.wallScreens > 99 ? 3 : 2)
        .Digits(f.input, f.inputMax > 99 ? 3 : 2)
        .Add(Kind("CVA", f))
        .Result();
}
std::optional<QByteArray> Swi(const Fields& f) {
    // Input first and then output, three digits each: input 1 and output 12 give ^SWI001012$.
    return FieldText().Add("^SWI").Digits(f.input, 3).Digits(f.output, 3).Add('$').Result();
}
std::optional<QByteArray> Smth8Vga(const Fields& f) {
    // Address 1, input 3 and output 12 give <m01#03v12>.
    return FieldText()
        .Add("<m")
        .Digits(f.address, 2)
        .Add('#')
        .Digits(f.input, 2)
        .Add('v')
        .Digits(f.output, 2)
        .Add('>')
        .Result();
}
std::optional<QByteArray> Smth8Av(const Fields& f) {
    // Output first, with both numbers in plain decimal: output 12 and input 3 give 12Ma3#a.
    return FieldText().Decimal(f.output).Add("Ma").Decimal(f.input).Add("#a").Result();
}
std::optional<QByteArray> Switcher(const Fields& f) {
    return FieldText()
        .Add('@')
        .Digits(f.address, 2)
        .Add(',')
        .Digits(f.input, 2)
        .Add('B')
        .Digits(f.output, 2)
        .Add('!')
        .Result();
}
std::optional<QByteArray> QbVga(const Fields& f) {
    // Switch types 1 and 2 both give 'G'.
    return FieldText().Add(Kind("SGG", f)).Digits(f.output, 2).Add('<').Digits(f.input, 2).Add('\r').Result();
}
std::optional<QByteArray> QbAv(const Fields& f) {
    return FieldText().Add(Kind("SVA", f)).Digits(f.output, 2).Add('<').Digits(f.input, 2).Add('\r').Result();
}
std::optional<QByteArray> Xie(const Fields& f, char kind) {
    // The address is reduced modulo 6 to one digit, so 8 gives 2; a negative address has no form
    // because Wrap returns -1. Output comes before input.
    return FieldText()
        .Add('#')
        .Digit(Wrap(f.address, 6))
        .Add("05")
        .Add(kind)
        .Digits(f.output, 2)
        .Digits(f.input, 2)
        .Result();
}
std::optional<QByteArray> XieVga(const Fields& f) { return Xie(f, Kind("GVA", f)); }
// The AV form always uses 'V', whatever the switch type.
std::optional<QByteArray> XieAv(const Fields& f) { return Xie(f, 'V'); }
std::optional<QByteArray> Kedi(const Fields& f, const char* letters) {
    return FieldText().Add('*').Digits(f.input, 2).Add(Kind(letters, f)).Digits(f.output, 2).Add('#').Result();
}
std::optional<QByteArray> KediVga(const Fields& f) { return Kedi(f, "NRA"); }
constexpr int kKediAvInputLimit = 96;
std::optional<QByteArray> KediAv(const Fields& f) {
    // KEDI AV sends nothing for inputs above 96; the VGA form has no such limit.
    if (f.input > kKediAvInputLimit) return std::nullopt;
    return Kedi(f, "NVA");
}
std::optional<QByteArray> Zd(const Fields& f, int address, const char* end) {
    FieldText text;
    text.Add('L');
    // ZD AV with address 0, input 1 and output 12 gives L*001>012V#.
    AddAddressMark(text, address).Digits(f.input, 3).Add('>').Digits(f.output, 3).Add(end);
    return text.Result();
}
// The VGA form takes the stored configuration ID in place of the call's address.
std::optional<QByteArray> ZdVga(const Fields& f) { return Zd(f, f.storedId, "R#"); }
std::optional<QByteArray> ZdAv(const Fields& f) { return Zd(f, f.address, "V#"); }
std::optional<QByteArray> Smth5(const Fields& f) {
    // Address 1, input 3 and output 12 give 01V03V12.
    return FieldText().Digits(f.address, 2).Add('V').Digits(f.input, 2).Add('V').Digits(f.output, 2).Result();
}
std::optional<QByteArray> Ifb(const Fields& f) {
    // One digit each, with a fixed '0' between: input 2 and output 5 give IFBF205P.
    return FieldText().Add("IFBF").Digit(f.input).Add('0').Digit(f.output).Add('P').Result();
}
std::optional<QByteArray> Cir2(const Fields& f) {
    // Both numbers are zero-based single digits, output first: output 2 and input 3 give cir 12
    // followed by CR LF.
    return FieldText().Add("cir ").Digit(f.output - 1).Digit(f.input - 1).Add("\r\n").Result();
}
std::optional<QByteArray> Swit(const Fields& f) {
    return FieldText().Add("<swit,").Decimal(f.output).Add(',').Decimal(f.input).Add('>').Result();
}
std::optional<QByteArray> Det(const Fields& f) {
    // The stored ID leads the text, and the switch type picks the terminator ('!', '&' or '$')
    // before '#'.
    return FieldText()
        .Add('@')
        .Decimal(f.storedId)
        .Add(':')
        .Decimal(f.input)
        .Add('>')
        .Decimal(f.output)
        .Add(Kind("!&$", f))
        .Add('#')
        .Result();
}
std::optional<QByteArray> Sierra(const Fields& f) {
    // Output 12 and input 3 give **Y12,3!!.
    return FieldText().Add("**Y").Decimal(f.output).Add(',').Decimal(f.input).Add("!!").Result();
}
std::optional<QByteArray> Ademco(const Fields& f) {
    return FieldText().Add("SWITCH").Decimal(f.input).Add(',').Decimal(f.output).Add('\r').Result();
}
constexpr char kPeTail[] = "031000000B";
std::optional<QByteArray> Pe5051k(const Fields& f) {
    // Output and input are wrapped modulo 1000 into three digits, so 1005 is written as 005; Lqad
    // below has the same shape without the wrap.
    return FieldText().Add('A').Digits(Wrap(f.output, 1000), 3).Digits(Wrap(f.input, 1000), 3).Add(kPeTail).Result();
}
std::optional<QByteArray> Lqad(const Fields& f) {
    return FieldText().Add('A').Digits(f.output, 3).Digits(f.input, 3).Add(kPeTail).Result();
}
std::optional<QByteArray> Pe5052k(const Fields& f) {
    // The address is not wrapped; the input is wrapped modulo 10000 into four digits.
    return FieldText()
        .Add('A')
        .Digits(f.address, 2)
        .Digits(Wrap(f.output, 1000), 3)
        .Digits(Wrap(f.input, 10000), 4)
        .Add(kPeTail)
        .Result();
}
std::optional<QByteArray> Pe5052ntk(const Fields& f) {
    // Unlike Pe5052k, the address is wrapped modulo 1000 into three digits.
    return FieldText()
        .Add("N01")
        .Digits(Wrap(f.address, 1000), 3)
        .Digits(Wrap(f.output, 1000), 3)
        .Digits(Wrap(f.input, 10000), 4)
        .Add(kPeTail)
        .Result();
}

struct OtherMember {
    core::MatrixSignalType type;
    int code;
    Layout layout;
    bool wholeWall = false;  // SWITCHER's whole-wall form
};
const OtherMember kMembers[] = {
    {core::MatrixVGA, 74, Vss},             // VSS
    {core::MatrixVGA, 49, Tech},            // TECH
    {core::MatrixAV, 66, Tech},             // TECH
    {core::MatrixVGA, 84, Swi},             // SWI
    {core::MatrixVGA, 102, Smth8Vga},       // SMTH8
    {core::MatrixAV, 106, Smth8Av},         // SMTH8
    {core::MatrixVGA, 15, Switcher, true},  // SWITCHER
    {core::MatrixAV, 67, Switcher, true},   // SWITCHER
    {core::MatrixVGA, 46, QbVga},           // QB
    {core::MatrixAV, 60, QbAv},             // QB
    {core::MatrixVGA, 24, XieVga},          // XIE
    {core::MatrixAV, 32, XieAv},            // XIE
    {core::MatrixVGA, 26, KediVga},         // KEDI
    {core::MatrixAV, 34, KediAv},           // KEDI
    {core::MatrixVGA, 32, ZdVga},           // ZD
    {core::MatrixAV, 42, ZdAv},             // ZD
    {core::MatrixVGA, 56, Smth5},           // SMTH5
    {core::MatrixDVI, 27, Ifb},             // IFB
    {core::MatrixDVI, 55, Cir2},            // Cir2
    {core::MatrixDVI, 35, Swit},            // SWIT
    {core::MatrixAV, 57, Det},              // DET
    {core::MatrixAV, 38, Sierra},           // SIERRA
    {core::MatrixAV, 51, Ademco},           // ADEMCO
    {core::MatrixAV, 69, Pe5051k},          // PE5051K
    {core::MatrixAV, 41, Lqad},             // LQAD
    {core::MatrixAV, 63, Pe5052k},          // PE5052K
    {core::MatrixAV, 44, Pe5052ntk},        // PE5052NTK
};

const OtherMember* Member(int type, int code) {
    for (const OtherMember& m : kMembers)
        if (m.type == type && m.code == code) return &m;
    return nullptr;
}

Transcript OtherCommand(const CommandContext& ctx, int input, int output) {
    OtherTextFields f;
    f.input = input;
    f.output = output;
    f.address = ctx.address;
    // The stored ID is read only by the ZD VGA and DET layouts.
    f.storedId = ctx.config.ID;
    f.switchType = ctx.switchType;
    f.inputMax = ctx.config.InputMax;
    // The screen count is read only by Tech, to choose the width of the output field.
    f.wallScreens = ctx.settingRows * ctx.settingCols;
    return TextCommandSteps(ctx, OtherText(ctx.type, ctx.code, f));
}

void OtherLive(SwitchCall& call) { PerOutputLive(call, OtherCommand); }

// The whole-wall text goes out once, without the delay, and the map stays.
void SwitcherLive(SwitchCall& call) {
    // This path returns without walking the outputs. A whole-wall text without a form sends
    // nothing and still skips the per-output commands.
    if (call.WholeWallSelected()) {
        if (const std::optional<QByteArray> text = SwitcherWholeWallText(call.Context().address, call.Input()))
            call.SendText(*text);
        return;
    }
    PerOutputLive(call, OtherCommand);
}

}  // namespace

std::optional<QByteArray> OtherText(int type, int code, const OtherTextFields& fields) {
    const OtherMember* m = Member(type, code);
    if (!m) return std::nullopt;
    // Each row's layout is called directly with the fields, so a non-member is the only case that
    // returns before formatting.
    return m->layout(fields);
}

std::optional<QByteArray> SwitcherWholeWallText(int address, int input) {
    // Address 1 and input 5 give @01,05ALL!.
    return FieldText().Add('@').Digits(address, 2).Add(',').Digits(input, 2).Add("ALL!").Result();
}

void RegisterAsciiOtherCommand(ProtocolRegistry& registry) {
    for (const OtherMember& m : kMembers)
        registry.Add(m.type, m.code, Family::AsciiOtherCommand,
                     {OtherCommand, m.wholeWall ? LiveEmitter(SwitcherLive) : LiveEmitter(OtherLive)});
}

}  // namespace matrix
