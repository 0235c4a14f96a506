#pragma once
// Every protocol family of the catalogue registers its builders here.
//
// Adding a family: a file pair matrix/protocols/<Family>.h/.cpp with the
// family's pure frame builders, its member table (type, code and the member's
// options), a CommandBuilder for one output and, where the live switch is more
// than one command per new output, a LiveEmitter (ProtocolRegistry.h); a
// Register<Family>(ProtocolRegistry&) that adds every member with the
// family's catalogue name; one call in RegisterAllFamilies; and the family's
// lines deleted from the not-built table of the catalogue tests.

namespace matrix {

class ProtocolRegistry;

void RegisterAllFamilies(ProtocolRegistry& registry);

}  // namespace matrix
