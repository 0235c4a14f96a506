#pragma once
// One live MatrixControl call as a protocol's live emitter sees it: the
// command context, the screen walk with its input-map update and output
// collection, and the steps it adds to the call's transcript.
//
// The walk: rows r = 0 .. rows-1, columns c = 0 .. cols-1 of the wall-size
// window's lists, row by row. A cell takes part when it lies in the selection
// and its map entry's output is above 0; its MatrixInputMap entry then records
// the input (as the protocol's input-map rule says), also when its output was
// met before; an output is handed on once, the first time the walk meets it.
// The map entry is k = r * cols + c, or with controller model 9 and a protocol
// with the model-9 entry choice 4s + j (AV) or 2s + j (DVI), s = r * Col + c.

#include <QByteArray>
#include <functional>
#include <optional>

#include "matrix/ProtocolCatalogue.h"
#include "matrix/ProtocolRegistry.h"
#include "matrix/SwitchContext.h"
#include "matrix/Transcript.h"

namespace matrix {

// Controller model 9: the entry j of a screen that a protocol with the given
// rule switches, from the input-control window's last choices. AV: source
// list position 1..4 (or SelectedSource 2..5) is j = 0..3; the quad source
// (position 5, SelectedSource 6) takes j from the sub-signal "AV1".."AV4".
// DVI: SelectedSource 10 is j = 0, 11 is j = 1. No entry (nullopt) for the
// sub-signal "NULL" or any other source: the call then switches nothing.
std::optional<int> Model9Entry(Model9Rule rule, int type, const SwitchRequest& request);

class SwitchCall {
public:
    SwitchCall(const core::AppState& state, const SwitchRequest& request, const ProtocolRow& row,
               const CommandContext& context, Transcript& out);

    const CommandContext& Context() const { return ctx_; }
    const ProtocolRow& Row() const { return row_; }
    const SwitchRequest& Request() const { return request_; }
    const core::AppState& State() const { return state_; }
    int Input() const { return request_.input; }
    Transcript& Out() { return out_; }

    // Steps on the call's link, and waits.
    void Send(const QByteArray& bytes) { out_.Send(ctx_.link, bytes); }
    void SendText(const QByteArray& text) { out_.SendText(ctx_.link, text); }
    void SendEachByte(const QByteArray& bytes, bool text, std::optional<int> afterEachMs = std::nullopt) {
        out_.SendEachByte(ctx_.link, bytes, text, afterEachMs);
    }
    void Delay() { out_.Sleep(ctx_.delayMs); }
    void Sleep(int ms) { out_.Sleep(ms); }
    void Append(const Transcript& steps) { out_.Append(steps); }

    // The wall as the walk takes it (at most 30 x 30).
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }

    struct Screen {
        int row = 0;
        int col = 0;
        int entry = 0;   // map entry of the screen (k, or 4s + j / 2s + j)
        int output = 0;  // its wired output, above 0
    };
    struct Cell {
        int row = 0;
        int col = 0;
        bool last = false;  // the wall's last cell (bottom row, right column)
    };
    struct WalkHooks {
        // Each output once, in the order the walk first meets it.
        std::function<void(int output)> newOutput;
        // Every selected wired screen, after its map write, duplicates included.
        std::function<void(const Screen&)> screen;
        // Every cell of the wall, selected or not, after the cell is handled.
        std::function<void(const Cell&)> afterCell;
        // false: the walk records no map entries.
        bool recordMap = true;
    };
    void Walk(const WalkHooks& hooks);
    void WalkOutputs(const std::function<void(int output)>& newOutput);

    // The selection covers every cell of the wall (a one-cell wall included).
    bool WholeWallSelected() const;
    // Records the input for map entries 0 .. rows x cols - 1, wired or not.
    void RecordWholeWall();
    // The value the input map records for this call's input.
    int MapValue() const;

    // False when controller model 9 leaves this protocol no entry to switch.
    bool HasEntry() const { return hasEntry_; }

private:
    bool EntryOf(int row, int col, int* entry) const;

    const core::AppState& state_;
    const SwitchRequest& request_;
    const ProtocolRow& row_;
    CommandContext ctx_;
    Transcript& out_;
    int rows_ = 0;
    int cols_ = 0;
    bool model9_ = false;
    int model9Entry_ = 0;
    bool hasEntry_ = true;
};

// The walk of a protocol that cannot carry every output: only carried
// outputs reach newOutput, and a screen records the input only when its
// output is carried, so the map keeps saying what each screen shows.
void WalkCarriedOutputs(SwitchCall& call, const std::function<bool(int output)>& carried,
                        const std::function<void(int output)>& newOutput);

// The live switch of a protocol that sends one command per new output. A
// screen records the input only when the command for its output is sent: an
// output whose command cannot carry its numbers (an empty transcript) leaves
// the map entries of its screens as they were, and a call whose input or
// address cannot be carried changes nothing at all.
void PerOutputLive(SwitchCall& call, const CommandBuilder& command);

}  // namespace matrix
