/*
 * Rebuilds a plan's matrix crosspoints as a transcript of sends and sleeps, for protocols whose
 * catalogue row names a resend walk. ResendCrosspoints finds that row and builds a Resend whose
 * command context mirrors the live switch's; Run then dispatches on the walk kind. Most walks
 * visit the wall's cells row by row and pass map entries to Entry. Entry skips unwired outputs
 * and, when asked, already-sent ones, then hands the plan input to Emit, which dispatches on the
 * row's command kind. Every step appends to one Transcript, and the sent list lives only for that
 * one Run.
 */
#include "plans/CrosspointResend.h"

#include <algorithm>
#include <optional>

#include "matrix/MatrixSwitch.h"
#include "matrix/ProtocolCatalogue.h"
#include "matrix/SwitchContext.h"
#include "matrix/protocols/AsciiAddrColonCommand.h"
#include "matrix/protocols/AsciiTieCommand.h"
#include "matrix/protocols/BinarySumFrame.h"
#include "matrix/protocols/CrosspointTableCommand.h"
#include "matrix/protocols/FfAaFrame.h"
#include "matrix/protocols/FourByFourCommand.h"
#include "matrix/protocols/KeypadSequenceCommand.h"
#include "matrix/protocols/LenBatchFrame.h"
#include "plans/RecallTimeline.h"

namespace plans {

namespace {

using matrix::CommandContext;
using matrix::Transcript;

// The catalogue row says how a protocol's recall walks and sends.
using Walk = matrix::RecallWalk;
using Command = matrix::RecallCommand;
using ResendRow = matrix::RecallResend;

const ResendRow* FindRow(int type, int code) {
    const matrix::ProtocolRow* row = matrix::FindProtocol(type, code);
    // A row whose walk is None counts as not resending, so IsResendProtocol and ResendCrosspoints
    // treat it like an unknown protocol.
    return row && row->resend.walk != Walk::None ? &row->resend : nullptr;
}

// Commands the recall builds itself, without the live switch's builder.
bool OwnCommand(const ResendRow& row) {
    // These commands and walks never call MatrixSwitchCommand. Every other command does, so it
    // needs a registry entry, which ResendCodesWithoutStep checks for.
    return row.command == Command::Op04 || row.command == Command::TieLetters ||
           row.command == Command::LettersMGA || row.command == Command::TriolionFrame ||
           row.command == Command::OutputKeysFirst || row.walk == Walk::OneCommand || row.walk == Walk::Letters;
}

// The source the live switch would have been given for the matrix.
int SourceOf(int type) {
    switch (type) {
    case core::MatrixVGA: return core::SrcVGA;
    case core::MatrixDVI: return core::SrcDVI;
    case core::MatrixYUV: return core::SrcYPbPr;
    // Any type other than VGA, DVI or YUV gets SrcAV.
    default: return core::SrcAV;
    }
}

// The number of times each command is emitted by FourPerScreen off model 9; only Command::Repeated
// actually uses it.
constexpr int kRepeats = 3;
constexpr int kFirstCells = 16;
// The number of map entries per screen on model 9, and the upper clamp for AvOutputsPerScreen.
constexpr int kScreenEntries = 4;

class Resend {
public:
    Resend(const core::AppState& state, int type, const ResendRow& row, const RecallWall& wall,
           const matrix::ProtocolRegistry& registry)
        : state_(state), type_(type), row_(row), wall_(wall), registry_(registry) {
        // Company selects the protocol; the same code is looked up again below to get the input
        // map rule.
        const int code = state.Matrix[type].Company;
        ctx_ = matrix::MakeCommandContext(state, core::MatrixSignalType(type), code, state.Matrix[type].ID,
                                          SourceOf(type));
        // The context's link is replaced only when the row names its own link.
        if (row.link) ctx_.link = matrix::LinkFor(*row.link, type, state.Links);
        const matrix::ProtocolRow* protocol = matrix::FindProtocol(type, code);
        // Without a protocol row, stored inputs are sent unchanged.
        inputMap_ = protocol ? protocol->inputMap : matrix::InputMapRule::Input;
        // BoardSel 9 switches the screen-based walks over to ScreenEntries.
        model9_ = state.BoardSel == 9;
    }

    Transcript Run() {
        switch (row_.walk) {
        case Walk::None: break;
        // The bool says whether the sent list applies; the lambda filters cells by row, column and
        // entry.
        case Walk::FirstCellWins: Cells(true, [](int, int, int) { return true; }); break;
        case Walk::EveryCell: Cells(false, [](int, int, int) { return true; }); break;
        case Walk::Selection: Cells(true, [this](int r, int c, int) { return Selected(r, c); }); break;
        case Walk::First16: Cells(true, [](int, int, int e) { return e < kFirstCells; }); break;
        // Off model 9, times is 3, but Emit ignores it for every command kind except Repeated.
        case Walk::FourPerScreen:
            if (model9_)
                ScreenEntries(kScreenEntries, 1);
            else
                Cells(true, [](int, int, int) { return true; }, kRepeats);
            break;
        case Walk::EntriesPerScreen: EntriesPerScreen(); break;
        // The same as FourPerScreen on model 9; off model 9, each command is sent only once.
        case Walk::InputControlChoice:
            if (model9_)
                ScreenEntries(kScreenEntries, 1);
            else
                Cells(true, [](int, int, int) { return true; });
            break;
        case Walk::OneCommand: OneCommand(); break;
        case Walk::TwoPasses: TwoPasses(); break;
        case Walk::WholeWallTie: WholeWallTie(); break;
        case Walk::Letters: Letters(); break;
        }
        return out_;
    }

private:
    int Rows() const { return wall_.rows; }
    int Cols() const { return wall_.cols; }
    int OutputAt(int entry) const { return state_.MatrixOutputMap[type_][entry]; }
    int InputAt(int entry) const { return state_.MatrixInputMap[type_][entry]; }

    bool Selected(int r, int c) const {
        const core::ScreenRect& s = wall_.selection;
        // The selection bounds are inclusive on all four sides, so Top equal to Bottom still
        // selects one row.
        return r >= s.Top && r <= s.Bottom && c >= s.Left && c <= s.Right;
    }

    // The input the live switch was given when it recorded this value.
    int LiveInput(int stored) const {
        // For example, under InputMinusOne a stored 4 is sent as input 5.
        return inputMap_ == matrix::InputMapRule::InputMinusOne ? stored + 1 : stored;
    }

    // Marks an output sent; false when it was sent before.
    bool FirstTime(int output) {
        // A linear scan over sent_, which only grows during one Run, so an output appears at most
        // once.
        if (std::find(sent_.begin(), sent_.end(), output) != sent_.end()) return false;
        sent_.push_back(output);
        return true;
    }

    // One map entry: the command for its output with its plan input.
    void Entry(int entry, bool sentList, int times) {
        // Entries outside 0..kMapEntries-1 are skipped, so indexes computed by ScreenEntries never
        // read past the maps.
        if (entry < 0 || entry >= core::kMapEntries) return;
        const int output = OutputAt(entry);
        // An output of 0 or less marks an unwired screen; it is skipped before it can enter the
        // sent list.
        if (output <= 0) return;
        if (sentList && !FirstTime(output)) return;
        Emit(LiveInput(InputAt(entry)), output, times);
    }

    // Every cell that `takes` part, entry e = r C + c.
    template <typename Takes>
    void Cells(bool sentList, Takes takes, int times = 1) {
        for (int r = 0; r < Rows(); ++r)
            for (int c = 0; c < Cols(); ++c) {
                // For example, on a 3-column wall, cell (1, 2) is entry 5.
                const int e = r * Cols() + c;
                if (takes(r, c, e)) Entry(e, sentList, times);
            }
    }

    // Model 9: the `count` entries of each screen, count (r Col + c) + j.
    void ScreenEntries(int count, int times) {
        // The screen index uses the settings' column count, not the wall's. For example, with
        // count 4, Col 3 and cell (1, 0), the entries are 12 to 15.
        const int col = state_.Setting.Col;
        for (int r = 0; r < Rows(); ++r)
            for (int c = 0; c < Cols(); ++c)
                for (int j = 0; j < count; ++j) Entry(count * (r * col + c) + j, true, times);
    }

    void EntriesPerScreen() {
        // Clamped to 1..4, so 0 still emits one entry per screen and 7 emits four.
        const int count = std::clamp(state_.AvOutputsPerScreen, 1, kScreenEntries);
        if (model9_) {
            ScreenEntries(count, 1);
            return;
        }
        // Off model 9 there is one entry per cell, whatever the count.
        Cells(true, [](int, int, int) { return true; });
    }

    void OneCommand() {
        const matrix::LenBatchMember* member = matrix::FindLenBatchMember(type_, ctx_.code);
        const std::optional<matrix::LenBatchHead> head =
            member ? matrix::LenBatchHeadOf(*member, ctx_) : std::nullopt;
        std::vector<matrix::LenBatchPair> pairs;
        for (int r = 0; r < Rows(); ++r)
            for (int c = 0; c < Cols(); ++c) {
                const int e = r * Cols() + c;
                const int output = OutputAt(e);
                // FirstTime runs before the member check, so outputs are marked as sent even when
                // no member exists.
                if (output <= 0 || !FirstTime(output) || !member) continue;
                const std::optional<uint8_t> in = matrix::LenBatchInputByte(*member, LiveInput(InputAt(e)));
                const std::optional<uint8_t> outByte = matrix::LenBatchOutputByte(output);
                // A pair is kept only when both bytes could be formed; either failure drops that
                // output silently.
                if (in && outByte) pairs.push_back({*outByte, *in});
            }
        // With no head or no pairs, only the delay is added.
        if (!head || pairs.empty()) {
            out_.Sleep(ctx_.delayMs);
            return;
        }
        // A frame holds at most 126 pairs, as the live switch's frames do.
        for (size_t first = 0; first < pairs.size(); first += matrix::kLenBatchMaxPairs) {
            const size_t last = std::min(pairs.size(), first + size_t(matrix::kLenBatchMaxPairs));
            out_.Send(ctx_.link, matrix::LenBatchFrame(
                                     *head, std::vector<matrix::LenBatchPair>(pairs.begin() + first, pairs.begin() + last)));
            out_.Sleep(ctx_.delayMs);
        }
    }

    void TwoPasses() {
        // The context's source is switched between passes, so each command is built with that
        // source. There is no sent list, so every wired cell is sent in both passes. The context
        // stays at SrcRGB afterwards.
        ctx_.source = core::SrcVGA;
        Cells(false, [](int, int, int) { return true; });
        out_.Sleep(kResendPassPauseMs);
        ctx_.source = core::SrcRGB;
        Cells(false, [](int, int, int) { return true; });
    }

    void WholeWallTie() {
        const int entries = Rows() * Cols();
        // An empty wall makes tie false, and Cells then visits nothing.
        const int first = entries > 0 ? InputAt(0) : 0;
        bool tie = entries > 0;
        // The check stops at the first differing input; for example, inputs 2, 2, 3 fall back to
        // per-cell commands.
        for (int e = 1; e < entries && tie; ++e) tie = InputAt(e) == first;
        if (!tie) {
            Cells(true, [](int, int, int) { return true; });
            return;
        }
        // When TieWholeWallCommand gives no text, there is neither a send nor a delay.
        if (const std::optional<QByteArray> text = matrix::TieWholeWallCommand(first, TieLetter())) {
            out_.SendText(ctx_.link, *text);
            out_.Sleep(ctx_.delayMs);
        }
    }

    void Letters() {
        std::vector<int> outputs;
        int input = 0;
        bool wired = false;
        for (int r = 0; r < Rows(); ++r)
            for (int c = 0; c < Cols(); ++c) {
                if (!Selected(r, c)) continue;
                const int e = r * Cols() + c;
                const int output = OutputAt(e);
                if (output <= 0) continue;
                wired = true;
                // The input is overwritten at each wired selected cell, so the last such cell's
                // input is the one sent.
                input = LiveInput(InputAt(e));
                // Outputs outside the crosspoint table are dropped from the letters but still
                // count as wired.
                if (FirstTime(output) && matrix::InCrosspointTable(output)) outputs.push_back(output);
            }
        const QByteArray text = wired ? matrix::Pr0404Text(outputs, input) : QByteArray("@0!");
        // An empty Pr0404Text result sends nothing, yet the delay below still runs.
        if (!text.isEmpty()) out_.SendText(ctx_.link, text);
        out_.Sleep(ctx_.delayMs);
    }

    // switchType 0, 1 and 2 select '!', '&' and '$'.
    char TieLetter() const { return "!&$"[ctx_.switchType]; }

    // The command for one output, sent `times` times where the row repeats.
    void Emit(int input, int output, int times) {
        switch (row_.command) {
        case Command::Live:
            // When MatrixSwitchCommand gives no transcript, nothing is emitted for this output.
            if (const std::optional<Transcript> steps = matrix::MatrixSwitchCommand(ctx_, input, output, registry_))
                out_.Append(*steps);
            return;
        case Command::Repeated: FrameTimes(input, output, times); return;
        case Command::Once: FrameTimes(input, output, 1); return;
        case Command::Op04: Op04(input, output); return;
        case Command::TieLetters: Text(matrix::TieCommand(input, output, TieLetter())); return;
        case Command::LettersMGA: LettersMGA(input, output); return;
        case Command::TriolionFrame: Triolion(input, output); return;
        case Command::OutputKeysFirst: OutputKeysFirst(input, output); return;
        }
    }

    void Text(const std::optional<QByteArray>& text) {
        // No text means neither a send nor a delay.
        if (!text) return;
        out_.SendText(ctx_.link, *text);
        out_.Sleep(ctx_.delayMs);
    }

    void Frame(const QByteArray& frame) {
        // An empty frame means neither a send nor a delay.
        if (frame.isEmpty()) return;
        out_.Send(ctx_.link, frame);
        out_.Sleep(ctx_.delayMs);
    }

    // The live command's frame (its last package), `times` times with the delay after each.
    void FrameTimes(int input, int output, int times) {
        const std::optional<Transcript> live = matrix::MatrixSwitchCommand(ctx_, input, output, registry_);
        if (!live) return;
        const matrix::TranscriptStep* frame = nullptr;
        for (const matrix::TranscriptStep& step : live->Steps())
            if (step.kind == matrix::TranscriptStep::Kind::Send) frame = &step;
        if (!frame) return;
        for (int i = 0; i < times; ++i) {
            // Text steps are sent again as text, and the others as binary.
            if (frame->text)
                out_.SendText(ctx_.link, frame->bytes);
            else
                out_.Send(ctx_.link, frame->bytes);
            out_.Sleep(ctx_.delayMs);
        }
    }

    void Op04(int input, int output) {
        const matrix::FfAaMember* member = matrix::FindFfAaMember(type_, ctx_.code);
        std::optional<matrix::FfAaHead> head = member ? matrix::FfAaHeadOf(*member, ctx_, input) : std::nullopt;
        if (!head) return;
        // The live member's head is reused with its op forced to 0x04.
        head->op = 0x04;
        Frame(matrix::FfAaFrame(*head, output));
    }

    void LettersMGA(int input, int output) {
        const matrix::AddrColonMember* member = matrix::FindAddrColonMember(type_, ctx_.code);
        if (!member) return;
        matrix::AddrColonFields fields;
        fields.address = ctx_.address;
        // switchType 0, 1 and 2 select 'M', 'G' and 'A'.
        fields.letter = "MGA"[ctx_.switchType];
        fields.input = input;
        fields.nul = member->nul;
        fields.tilde = member->tilde;
        Text(matrix::AddrColonCommand(fields, output));
    }

    void Triolion(int input, int output) {
        const std::optional<uint8_t> code = matrix::TriolionDeviceCode(type_, ctx_.config.Type, ctx_.source);
        // The same 1..256 limits as the live command; out-of-range numbers emit nothing.
        if (!code || input < 1 || input > 256 || output < 1 || output > 256) return;
        QByteArray frame = matrix::TriolionFrame(*code, {{uint8_t(output - 1), uint8_t(input - 1)}});
        // Only the last byte, the sum, is checked; pair bytes equal to 0xEB are sent unchanged.
        if (uint8_t(frame.back()) == 0xEB) frame.back() = char(0x14);
        Frame(frame);
    }

    // Every key pressed and released, each event followed by the delay.
    void OutputKeysFirst(int input, int output) {
        constexpr int kSelectOutput = 61, kSelectInput = 73, kConfirm = 76;
        const std::optional<std::vector<int>> out = matrix::NumberKeys(matrix::Keypad::Smth3, output);
        const std::optional<std::vector<int>> in = matrix::NumberKeys(matrix::Keypad::Smth3, input);
        // If no confirm event can be built for this address, or either number has no keys, nothing
        // at all is sent.
        if (!out || !in || !matrix::KeyEvent(matrix::Keypad::Smth3, ctx_.address, kConfirm, true)) return;
        std::vector<int> keys = {kSelectOutput};
        keys.insert(keys.end(), out->begin(), out->end());
        // For example, output 12 with input 3 gives: select-output, the output's keys, confirm,
        // select-input, the input's keys, confirm.
        keys.push_back(kConfirm);
        keys.push_back(kSelectInput);
        keys.insert(keys.end(), in->begin(), in->end());
        keys.push_back(kConfirm);
        for (int key : keys)
            for (bool press : {true, false}) Text(matrix::KeyEvent(matrix::Keypad::Smth3, ctx_.address, key, press));
    }

    const core::AppState& state_;
    int type_;
    // state_, row_ and registry_ are references that must outlive the Resend; wall_ is a copy.
    const ResendRow& row_;
    RecallWall wall_;
    const matrix::ProtocolRegistry& registry_;
    CommandContext ctx_;
    matrix::InputMapRule inputMap_ = matrix::InputMapRule::Input;
    bool model9_ = false;
    std::vector<int> sent_;
    Transcript out_;
};

}  // namespace

// True only when the catalogue row exists and its walk is not None.
bool IsResendProtocol(int type, int code) { return FindRow(type, code) != nullptr; }

std::vector<int> ResendCodesWithoutStep(int type, const matrix::ProtocolRegistry& registry) {
    std::vector<int> codes;
    for (const matrix::ProtocolRow& row : matrix::ProtocolList(type))
        if (row.resend.walk != Walk::None && !OwnCommand(row.resend) && !registry.Find(type, row.code))
            codes.push_back(row.code);
    return codes;
}

matrix::Transcript ResendCrosspoints(const core::AppState& state, int type, const RecallWall& wall,
                                     const matrix::ProtocolRegistry& registry) {
    // An out-of-range type returns an empty transcript without reading state.Matrix.
    if (type < 0 || type >= core::kMatrixTypes) return {};
    const ResendRow* row = FindRow(type, state.Matrix[type].Company);
    if (!row) return {};
    // The wall is clamped before walking, and a new Resend per call starts with an empty sent
    // list.
    return Resend(state, type, *row, ClampedWall(wall), registry).Run();
}

}  // namespace plans
