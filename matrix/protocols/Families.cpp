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
    RegisterMainvanFrames(registry);
    RegisterChecksumFrames(registry);
    RegisterTriolionFrames(registry);
    RegisterPlainFrames(registry);
    RegisterKeypadCommands(registry);
    RegisterSplitCommands(registry);
}

}  // namespace matrix
