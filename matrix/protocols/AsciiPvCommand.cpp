/*
 * Builds the twelve-character XU and XTA switch texts. PvCommand looks up the member's two letters
 * for the call's switch type, passes them to PvText with the address, input and output, and turns
 * the text into a send followed by the matrix delay through TextCommandSteps. The live path hands
 * PvCommand to PerOutputLive, which sends one text per selected output.
 */
#include "matrix/protocols/AsciiPvCommand.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/TextFields.h"

namespace matrix {

namespace {

// Letters by switch type 0 (video and audio), 1 (video), 2 (audio).
struct PvMember {
    core::MatrixSignalType type;
    int code;
    const char* first;
    const char* second;
};
// Each string holds one letter per switch type, and the switch type picks the position. For
// example, DVI 23 with switch type 1 takes 'H' from "DHS" and 'V' from "WVA".
const PvMember kMembers[] = {
    {core::MatrixAV, 37, "AAA", "VVV"},    // XU
    {core::MatrixAV, 101, "AAA", "VVV"},   // XTA001
    {core::MatrixVGA, 28, "VVV", "WVA"},   // XU
    {core::MatrixVGA, 71, "VVV", "WVA"},   // XTA001
    {core::MatrixVGA, 69, "RRR", "WWW"},   // XU_VR
    {core::MatrixDVI, 38, "VVV", "WVA"},   // XUHDMI
    {core::MatrixDVI, 44, "VRA", "WWW"},   // XTA002
    {core::MatrixDVI, 23, "DHS", "WVA"},   // XU
    {core::MatrixDVI, 34, "DHS", "WVA"},   // XTA001
    {core::MatrixDVI, 57, "VVV", "WVA"},   // XU_1
};

Transcript PvCommand(const CommandContext& ctx, int input, int output) {
    // A type and code pair that has no row gives no letters, so the transcript stays empty and
    // neither a text nor a delay goes out.
    const std::optional<PvLetters> letters = PvMemberLetters(ctx.type, ctx.code, ctx.switchType);
    if (!letters) return {};
    return TextCommandSteps(ctx, PvText(*letters, ctx.address, input, output));
}

void PvLive(SwitchCall& call) { PerOutputLive(call, PvCommand); }

}  // namespace

std::optional<PvLetters> PvMemberLetters(int type, int code, int switchType) {
    const int kind = ValidSwitchType(switchType);
    for (const PvMember& m : kMembers)
        if (m.type == type && m.code == code) return PvLetters{m.first[kind], m.second[kind]};
    return std::nullopt;
}

// With letters 'H' and 'V', address 1, input 7 and output 12, the text is "PH01SV0712NT".
std::optional<QByteArray> PvText(const PvLetters& letters, int address, int input, int output) {
    return FieldText()
        .Add('P')
        .Add(letters.first)
        .Digits(address, 2)
        .Add('S')
        .Add(letters.second)
        .Digits(input, 2)
        .Digits(output, 2)
        .Add("NT")
        .Result();
}

void RegisterAsciiPvCommand(ProtocolRegistry& registry) {
    // Every row is registered with the same two handlers. The letters are looked up again on each
    // call from ctx.type and ctx.code.
    for (const PvMember& m : kMembers) registry.Add(m.type, m.code, Family::AsciiPvCommand, {PvCommand, PvLive});
}

}  // namespace matrix
