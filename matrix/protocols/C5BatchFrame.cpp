/*
 * Builds the Sarvel batch frames, each carrying one input and a list of outputs, and registers
 * them for every member in kMembers. SarvelHead fixes the per-call fields (address, type byte,
 * form, switch byte, input) once, SarvelFrame adds the outputs, length and checksum, SarvelCommand
 * sends a single output, and SarvelLive packs the walked outputs into frames of
 * SarvelFrameCapacity. The form follows the configured InputMax, not the actual input.
 */
#include "matrix/protocols/C5BatchFrame.h"

#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchCall.h"

namespace matrix {

namespace {

constexpr uint8_t kStart = 0xC5;
constexpr uint8_t kWrite = 0xB1;
constexpr uint8_t kOneByteForm = 0x15;
constexpr uint8_t kTwoByteForm = 0x25;
constexpr int kMaxLen = 150;

// The members and their type bytes (for source VGA, for source RGB).
struct SarvelMember {
    core::MatrixSignalType type;
    int code;
    uint8_t typeByte;
    uint8_t rgbTypeByte;
};
const SarvelMember kMembers[] = {
    {core::MatrixAV, 1, 0xA2, 0xA2},   // Sarvel
    {core::MatrixVGA, 1, 0xA3, 0xA4},  // Sarvel
    {core::MatrixVGA, 60, 0xA4, 0xA4}, // Sarvel_VR
    {core::MatrixDVI, 1, 0xA5, 0xA5},  // Sarvel
    {core::MatrixYUV, 1, 0xA6, 0xA6},  // Sarvel
};

// Two-byte numbers go high byte first, so 300 becomes 01 2C.
void AppendNumber(QByteArray& frame, int number, bool twoByte) {
    if (twoByte) frame.append(char((number >> 8) & 0xFF));
    frame.append(char(number & 0xFF));
}

Transcript SarvelCommand(const CommandContext& ctx, int input, int output) {
    Transcript steps;
    const std::optional<SarvelFrameHead> head = SarvelHead(ctx, input);
    if (!head || !SarvelCarries(output, head->twoByte)) return steps;
    steps.Send(ctx.link, SarvelFrame(*head, {output}));
    steps.Sleep(ctx.delayMs);
    return steps;
}

void SarvelLive(SwitchCall& call) {
    const std::optional<SarvelFrameHead> head = SarvelHead(call.Context(), call.Input());
    if (!head) return;
    const size_t capacity = size_t(SarvelFrameCapacity(head->twoByte));
    std::vector<int> batch;
    const auto carried = [&](int output) { return SarvelCarries(output, head->twoByte); };
    WalkCarriedOutputs(call, carried, [&](int output) {
        batch.push_back(output);
        // A full batch is flushed at once. With exactly 147 carried outputs in the one-byte form
        // this sends one full frame, and the closing frame below then carries the input alone.
        if (batch.size() == capacity) {
            call.Send(SarvelFrame(*head, batch));
            call.Delay();
            batch.clear();
        }
    });
    // The closing frame goes out in every case, with the input alone if need be.
    call.Send(SarvelFrame(*head, batch));
    call.Delay();
}

}  // namespace

uint8_t SarvelTypeByte(int type, int code, int source) {
    for (const SarvelMember& m : kMembers)
        if (m.type == type && m.code == code) return source == core::SrcRGB ? m.rgbTypeByte : m.typeByte;
    // 0 marks a non-member. Every listed type byte is nonzero, so SarvelHead can treat 0 as not
    // found.
    return 0;
}

uint8_t SarvelSwitchByte(int switchType) {
    switch (ValidSwitchType(switchType)) {
    case 0: return 0x51;
    case 2: return 0x53;
    // Any switch type other than 0 and 2 maps to the video byte 52.
    default: return 0x52;
    }
}

bool SarvelTwoByteForm(int inputMax) { return inputMax >= 256; }

// Keeps LEN at kMaxLen: in the one-byte form 2 + 1*(1+147) = 150, in the two-byte form 2 +
// 2*(1+73) = 150.
int SarvelFrameCapacity(bool twoByte) { return twoByte ? (kMaxLen - 4) / 2 : kMaxLen - 3; }

bool SarvelCarries(int number, bool twoByte) { return number >= 0 && number <= (twoByte ? 0xFFFF : 0xFF); }

std::optional<SarvelFrameHead> SarvelHead(const CommandContext& ctx, int input) {
    SarvelFrameHead head;
    head.twoByte = SarvelTwoByteForm(ctx.config.InputMax);
    if (ctx.address < 0 || ctx.address > 0xFF || !SarvelCarries(input, head.twoByte)) return std::nullopt;
    head.address = uint8_t(ctx.address);
    head.typeByte = SarvelTypeByte(ctx.type, ctx.code, ctx.source);
    if (head.typeByte == 0) return std::nullopt;
    head.switchByte = SarvelSwitchByte(ctx.switchType);
    head.input = input;
    return head;
}

QByteArray SarvelFrame(const SarvelFrameHead& head, const std::vector<int>& outputs) {
    const int width = head.twoByte ? 2 : 1;
    // LEN counts the form byte, switch byte, input and outputs. The reserve adds the five head
    // bytes before the form byte plus the checksum.
    const int len = 2 + width * (1 + int(outputs.size()));
    QByteArray frame;
    frame.reserve(len + 6);
    frame.append(char(kStart));
    frame.append(char(kWrite));
    frame.append(char(head.address));
    frame.append(char(head.typeByte));
    frame.append(char(len & 0xFF));
    frame.append(char(head.twoByte ? kTwoByteForm : kOneByteForm));
    frame.append(char(head.switchByte));
    AppendNumber(frame, head.input, head.twoByte);
    for (int output : outputs) AppendNumber(frame, output, head.twoByte);
    unsigned sum = 0;
    for (int i = 2; i < frame.size(); ++i) sum += static_cast<unsigned char>(frame[i]);
    const uint8_t check = uint8_t(sum & 0xFF);
    // Only the checksum is substituted; a field that happens to equal C5 is sent unchanged.
    frame.append(char(check == kStart ? 0x3A : check));
    return frame;
}

void RegisterC5BatchFrame(ProtocolRegistry& registry) {
    // All members share the same two functions, and the type byte is looked up from the call's
    // type, code and source.
    for (const SarvelMember& m : kMembers) registry.Add(m.type, m.code, Family::C5BatchFrame, {SarvelCommand, SarvelLive});
}

}  // namespace matrix
