#pragma once
// Every protocol family of the catalogue registers its builders here.
//
// Adding a protocol to a family it shares with others (a member):
//   1. matrix/protocols/<Family>.cpp: the member's line in the family's member
//      table (type, code and the member's options) and, where its bytes need
//      one, a layout or builder beside the others;
//   2. matrix/ProtocolCatalogue.cpp: the protocol's row at the end of its
//      type's list (the code is the entry's index): its text and family, and
//      what leaves the defaults: link, model-9 rule, input map, prefix frame,
//      settings page, recall re-send, preset commands, camera and display menus;
//      a new kind of recall or preset command is named in ProtocolCatalogue.h
//      and built by its planner in plans/ (CrosspointResend, PresetCommands);
//   3. tests: the member's bytes in tests/matrix/<Family>_test.cpp, its text in
//      the list texts of tests/matrix/ProtocolCatalogue_test.cpp, and its row's
//      fields in that file's tables where they leave the defaults.
// Nothing else names protocol codes (ctest protocol_codes_only_in_the_catalogue).
//
// Adding a family: a file pair matrix/protocols/<Family>.h/.cpp with the
// family's pure frame builders, its member table, a CommandBuilder for one
// output and, where the live switch is more than one command per new output, a
// LiveEmitter (ProtocolRegistry.h); a Register<Family>(ProtocolRegistry&) that
// adds every member with the family's catalogue name; the family's name in the
// Family enum and FamilyName (ProtocolCatalogue); one call in
// RegisterAllFamilies; then each member as above, its byte tests in a new
// tests/matrix/<Family>_test.cpp.

namespace matrix {

class ProtocolRegistry;

void RegisterAllFamilies(ProtocolRegistry& registry);

}  // namespace matrix
