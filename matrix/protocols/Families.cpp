#include "matrix/protocols/Families.h"

#include "matrix/protocols/Bb04Frames.h"
#include "matrix/protocols/BinaryXorFrames.h"
#include "matrix/protocols/CrosspointTableCommand.h"
#include "matrix/protocols/E0FfFrames.h"
#include "matrix/protocols/F2XorFrames.h"
#include "matrix/protocols/F8SumFrames.h"
#include "matrix/protocols/FfAaFrames.h"
#include "matrix/protocols/Ff07Frames.h"
#include "matrix/protocols/Fixed96BaFrames.h"
#include "matrix/protocols/FourByFourCommands.h"
#include "matrix/protocols/LenBatchFrames.h"
#include "matrix/protocols/SarvelFrames.h"

namespace matrix {

// One line per family file of this folder.
void RegisterAllFamilies(ProtocolRegistry& registry) {
    RegisterSarvelFrames(registry);
    RegisterLenBatchFrames(registry);
    RegisterFixed96BaFrames(registry);
    RegisterFfAaFrames(registry);
    RegisterBb04Frames(registry);
    RegisterFf07Frames(registry);
    RegisterE0FfFrames(registry);
    RegisterF2XorFrames(registry);
    RegisterF8SumFrames(registry);
    RegisterBinaryXorFrames(registry);
    RegisterCrosspointTableCommand(registry);
    RegisterFourByFourCommands(registry);
}

}  // namespace matrix
