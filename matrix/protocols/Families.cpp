#include "matrix/protocols/Families.h"

#include "matrix/protocols/ChecksumFrames.h"
#include "matrix/protocols/KeypadCommands.h"
#include "matrix/protocols/MainvanFrames.h"
#include "matrix/protocols/PlainFrames.h"
#include "matrix/protocols/SarvelFrames.h"
#include "matrix/protocols/SplitCommands.h"
#include "matrix/protocols/TriolionFrames.h"

namespace matrix {

// One line per family file of this folder.
void RegisterAllFamilies(ProtocolRegistry& registry) {
    RegisterSarvelFrames(registry);
    RegisterMainvanFrames(registry);
    RegisterChecksumFrames(registry);
    RegisterTriolionFrames(registry);
    RegisterPlainFrames(registry);
    RegisterKeypadCommands(registry);
    RegisterSplitCommands(registry);
}

}  // namespace matrix
