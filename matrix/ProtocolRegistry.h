#pragma once
// The builders of the catalogue's protocols. Each family file in
// matrix/protocols/ registers its members here (RegisterAllFamilies): for every
// code a one-output command (MatrixSwitchCommand, also used by plan recall)
// and, where the live switch is more than one command per new output, a live
// emitter. A protocol without a registered builder is "not built": switching
// it sends nothing.

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "matrix/ProtocolCatalogue.h"
#include "matrix/SwitchContext.h"
#include "matrix/Transcript.h"

namespace matrix {

class SwitchCall;

// The steps that switch `input` to `output`, exactly as the live switch sends
// them for that one output: sends on ctx.link (with their repeats, pre-frames,
// per-byte packages) and the waits after them (ctx.delayMs and any own
// pauses). An empty transcript: the numbers cannot be carried, nothing is sent.
// Never records map entries.
using CommandBuilder = std::function<Transcript(const CommandContext& ctx, int input, int output)>;

// The whole live switch of one MatrixControl call (batches, lists, whole-wall
// forms, keypad sequences, extra waits); it walks the screens through the call.
using LiveEmitter = std::function<void(SwitchCall& call)>;

struct ProtocolImpl {
    CommandBuilder command;  // required
    LiveEmitter live;        // empty: one `command` per newly collected output
};

class ProtocolRegistry {
public:
    // Registers a protocol. Refused (false, and a line in Errors()) when the
    // code is outside the type's list, its catalogue row has another family or
    // no switch command, the command builder is missing, or the code is
    // registered already.
    bool Add(core::MatrixSignalType type, int code, Family family, ProtocolImpl impl);

    // nullptr when the protocol is not built.
    const ProtocolImpl* Find(int type, int code) const;

    // Codes of a type whose catalogue row has a switch command but no builder.
    std::vector<int> NotBuiltCodes(int type) const;

    const QStringList& Errors() const { return errors_; }

private:
    std::map<std::pair<int, int>, ProtocolImpl> impls_;
    QStringList errors_;
};

// The program's registry, filled once by RegisterAllFamilies.
const ProtocolRegistry& Protocols();

}  // namespace matrix
