/*
 * Maps the nine link settings to INI keys and to SerialLink properties through one table of member
 * pointers, and the five routing flags to keys through a second table. Reading starts from the
 * defaults, so a missing key keeps its default. Writing, applying and copying walk the same table
 * in the same order, so the order of kComKeys decides the order in which properties are set on a
 * link.
 */
#include "core/LinkSettings.h"

#include <array>

#include "platform/IniFile.h"
#include "platform/SerialLink.h"

namespace core {

namespace {

struct ComKey {
    const char* key;
    int def;   // PortNo: links 2..5; link 1 defaults to port 1
    // The ComSettings member the key is stored in; get and set are the matching property of
    // SerialLink, called through member pointers.
    int ComSettings::*field;
    int (platform::SerialLink::*get)() const;
    void (platform::SerialLink::*set)(int);
};

using L = platform::SerialLink;
using C = ComSettings;

// PortNo must stay first: WriteComPortNo picks it by index 0, and ApplyComSettings sets it before
// the other eight.
constexpr std::array<ComKey, 9> kComKeys = {{
    {"PortNo", 0, &C::PortNo, &L::PortNo, &L::SetPortNo},
    {"Baud", 6, &C::Baud, &L::Baud, &L::SetBaud},
    {"Parity", 0, &C::Parity, &L::Parity, &L::SetParity},
    {"ByteSize", 8, &C::ByteSize, &L::ByteSize, &L::SetByteSize},
    {"StopBits", 0, &C::StopBits, &L::StopBits, &L::SetStopBits},
    {"FlowControl", 0, &C::FlowControl, &L::FlowControl, &L::SetFlowControl},
    {"AutoAnswer", 0, &C::AutoAnswer, &L::AutoAnswer, &L::SetAutoAnswer},
    {"InBufSize", 8192, &C::InBufSize, &L::InBufSize, &L::SetInBufSize},
    {"OutBufSize", 8192, &C::OutBufSize, &L::OutBufSize, &L::SetOutBufSize},
}};

struct FlagKey {
    const char* key;
    int LinkFlags::*flag;
};

constexpr std::array<FlagKey, 5> kFlagKeys = {{
    {"MatrixUseComOnly", &LinkFlags::MatrixUseComOnly},
    {"AVMatrixUseComOnly", &LinkFlags::AVMatrixUseComOnly},
    {"VGAMatrixUseComOnly", &LinkFlags::VGAMatrixUseComOnly},
    {"DVIMatrixUseComOnly", &LinkFlags::DVIMatrixUseComOnly},
    {"YUVMatrixUseComOnly", &LinkFlags::YUVMatrixUseComOnly},
}};

const QString kFlagSection = QStringLiteral("YbCommDevice");

}  // namespace

// Any integer is formatted without a range check; link 2 gives "YbCommDevice2 Com Set".
QString ComSection(int link) { return QString("YbCommDevice%1 Com Set").arg(link); }

ComSettings DefaultComSettings(int link) {
    ComSettings c;
    for (const ComKey& k : kComKeys) c.*k.field = k.def;
    // The table's PortNo default of 0 suits links 2..5 only, so link 1 is overridden after the
    // loop.
    if (link == 1) c.PortNo = 1;
    return c;
}

ComSettings ReadComSettings(const platform::IniFile& ini, int link) {
    const QString sec = ComSection(link);
    ComSettings c = DefaultComSettings(link);
    // Each key falls back to the value already in c, which is that link's default.
    for (const ComKey& k : kComKeys) c.*k.field = ini.ReadInteger(sec, k.key, c.*k.field);
    return c;
}

void WriteComSettings(platform::IniFile& ini, int link, const ComSettings& c) {
    const QString sec = ComSection(link);
    // All nine keys are written on every call, including those still at their default.
    for (const ComKey& k : kComKeys) ini.WriteInteger(sec, k.key, c.*k.field);
}

void WriteComPortNo(platform::IniFile& ini, int link, int portNo) {
    ini.WriteInteger(ComSection(link), kComKeys[0].key, portNo);
}

void ApplyComSettings(platform::SerialLink& link, const ComSettings& c) {
    // The parentheses around link.*k.set are required, because the call would otherwise bind
    // before the member access.
    for (const ComKey& k : kComKeys) (link.*k.set)(c.*k.field);
}

ComSettings ComSettingsOf(const platform::SerialLink& link) {
    ComSettings c;
    // Every field of the zeroed ComSettings is overwritten by the matching getter, so none of the
    // defaults survive.
    for (const ComKey& k : kComKeys) c.*k.field = (link.*k.get)();
    return c;
}

LinkFlags ReadLinkFlags(const platform::IniFile& ini) {
    LinkFlags f;
    // A missing flag key reads as 0.
    for (const FlagKey& k : kFlagKeys) f.*k.flag = ini.ReadInteger(kFlagSection, k.key, 0);
    return f;
}

void WriteLinkFlags(platform::IniFile& ini, const LinkFlags& f) {
    for (const FlagKey& k : kFlagKeys) ini.WriteInteger(kFlagSection, k.key, f.*k.flag);
}

}  // namespace core
