/*
 * Builds "[SWCH," address "," input ",0," output "]" texts for the nine listed codes. Each row is
 * registered with the same builder and a per-output live switch, so type and code never change the
 * bytes.
 */
#include "matrix/protocols/AsciiBracketCommand.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"
#include "matrix/protocols/TextFields.h"

namespace matrix {

namespace {

struct BracketMember {
    core::MatrixSignalType type;
    int code;
};
const BracketMember kMembers[] = {
    {core::MatrixVGA, 88},   // XIAONIAO
    {core::MatrixVGA, 93},   // Mixed
    {core::MatrixVGA, 100},  // CHANGE3
    {core::MatrixAV, 110},   // XIAONIAO
    {core::MatrixAV, 112},   // Mixed
    {core::MatrixAV, 116},   // CHANGE3
    {core::MatrixDVI, 39},   // XIAONIAO
    {core::MatrixDVI, 43},   // Mixed
    {core::MatrixDVI, 50},   // CHANGE3
};

Transcript BracketCommand(const CommandContext& ctx, int input, int output) {
    return TextCommandSteps(ctx, BracketText(ctx.address, input, output));
}

void BracketLive(SwitchCall& call) { PerOutputLive(call, BracketCommand); }

}  // namespace

std::optional<QByteArray> BracketText(int address, int input, int output) {
    // Address 1, input 3 to output 12 gives "[SWCH,1,3,0,12]". The address is one digit, input and
    // output are decimal up to 99, and the ",0," between them is fixed text.
    return FieldText()
        .Add("[SWCH,")
        .Digit(address)
        .Add(',')
        .Decimal(input, 99)
        .Add(",0,")
        .Decimal(output, 99)
        .Add(']')
        .Result();
}

void RegisterAsciiBracketCommand(ProtocolRegistry& registry) {
    // Every row gets the same two functions; only the table decides which type and code are
    // handled.
    for (const BracketMember& m : kMembers)
        registry.Add(m.type, m.code, Family::AsciiBracketCommand, {BracketCommand, BracketLive});
}

}  // namespace matrix
