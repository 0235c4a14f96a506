/*
 * Fills a ProtocolRegistry by calling each protocol family's registration function once, all on
 * the same registry. The F4, F8, Ff07, FfAa and Fixed96Ba registrations each walk a member table
 * and add a command builder and a live emitter per row, keyed by signal type and code. After
 * RegisterAllFamilies returns, the registry holds what every listed family added.
 */
#include "matrix/protocols/Families.h"

#include "matrix/protocols/AsciiAddrColonCommand.h"
#include "matrix/protocols/AsciiAddrLetterCommand.h"
#include "matrix/protocols/AsciiBracketCommand.h"
#include "matrix/protocols/AsciiCommaCommand.h"
#include "matrix/protocols/AsciiFixedLetterCommand.h"
#include "matrix/protocols/AsciiHexCommand.h"
#include "matrix/protocols/AsciiLetterCommand.h"
#include "matrix/protocols/AsciiOtherCommand.h"
#include "matrix/protocols/AsciiPvCommand.h"
#include "matrix/protocols/AsciiTieCommand.h"
#include "matrix/protocols/Bb04Frame.h"
#include "matrix/protocols/BinaryPlainFrame.h"
#include "matrix/protocols/BinarySumFrame.h"
#include "matrix/protocols/BinaryXorFrame.h"
#include "matrix/protocols/C5BatchFrame.h"
#include "matrix/protocols/CrosspointTableCommand.h"
#include "matrix/protocols/E0FfFrame.h"
#include "matrix/protocols/F2XorFrame.h"
#include "matrix/protocols/F4SumFrame.h"
#include "matrix/protocols/F8SumFrame.h"
#include "matrix/protocols/Ff07Frame.h"
#include "matrix/protocols/FfAaFrame.h"
#include "matrix/protocols/Fixed96BaFrame.h"
#include "matrix/protocols/FourByFourCommand.h"
#include "matrix/protocols/KeypadSequenceCommand.h"
#include "matrix/protocols/LenBatchFrame.h"
#include "matrix/protocols/SplitSwitchCommand.h"

namespace matrix {

// One line per family of the catalogue.
void RegisterAllFamilies(ProtocolRegistry& registry) {
    // A family missing from this list registers none of its members through this function. A new
    // family needs one added call here.
    RegisterC5BatchFrame(registry);
    RegisterAsciiTieCommand(registry);
    RegisterAsciiAddrColonCommand(registry);
    RegisterAsciiLetterCommand(registry);
    RegisterAsciiFixedLetterCommand(registry);
    RegisterAsciiPvCommand(registry);
    RegisterAsciiCommaCommand(registry);
    RegisterAsciiBracketCommand(registry);
    RegisterAsciiAddrLetterCommand(registry);
    RegisterAsciiHexCommand(registry);
    RegisterAsciiOtherCommand(registry);
    RegisterLenBatchFrame(registry);
    RegisterFixed96BaFrame(registry);
    RegisterFfAaFrame(registry);
    RegisterBb04Frame(registry);
    RegisterFf07Frame(registry);
    RegisterE0FfFrame(registry);
    RegisterF2XorFrame(registry);
    RegisterF8SumFrame(registry);
    RegisterBinaryXorFrame(registry);
    RegisterCrosspointTableCommand(registry);
    RegisterFourByFourCommand(registry);
    RegisterF4SumFrame(registry);
    RegisterBinarySumFrame(registry);
    RegisterBinaryPlainFrame(registry);
    RegisterKeypadSequenceCommand(registry);
    RegisterSplitSwitchCommand(registry);
}

}  // namespace matrix
