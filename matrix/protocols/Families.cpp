#include "matrix/protocols/Families.h"

#include "matrix/protocols/SarvelFrames.h"

namespace matrix {

// One line per family file of this folder.
void RegisterAllFamilies(ProtocolRegistry& registry) {
    RegisterSarvelFrames(registry);
}

}  // namespace matrix
