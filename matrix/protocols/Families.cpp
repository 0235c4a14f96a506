#include "matrix/protocols/Families.h"

#include "matrix/protocols/AsciiAddrColonCommand.h"
#include "matrix/protocols/AsciiFixedLetterCommand.h"
#include "matrix/protocols/AsciiLetterCommand.h"
#include "matrix/protocols/AsciiTieCommand.h"
#include "matrix/protocols/AddressLetterCommands.h"
#include "matrix/protocols/BracketTextCommands.h"
#include "matrix/protocols/CommaTextCommands.h"
#include "matrix/protocols/HexTextCommands.h"
#include "matrix/protocols/PerOutputTextCommands.h"
#include "matrix/protocols/PvTextCommands.h"
#include "matrix/protocols/SarvelFrames.h"

namespace matrix {

// One line per family file of this folder.
void RegisterAllFamilies(ProtocolRegistry& registry) {
    RegisterSarvelFrames(registry);
    RegisterAsciiTieCommand(registry);
    RegisterAsciiAddrColonCommand(registry);
    RegisterAsciiLetterCommand(registry);
    RegisterAsciiFixedLetterCommand(registry);
    RegisterPvTextCommands(registry);
    RegisterCommaTextCommands(registry);
    RegisterBracketTextCommands(registry);
    RegisterAddressLetterCommands(registry);
    RegisterHexTextCommands(registry);
    RegisterPerOutputTextCommands(registry);
}

}  // namespace matrix
