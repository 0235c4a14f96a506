#pragma once
// The stored settings of the five serial links: the nine keys of section
// "YbCommDevice<n> Com Set" per link and the routing flags of section
// "YbCommDevice". One table gives each link key its name, its default and the
// link property it stands for; reading, writing, applying to a link and
// copying from one all walk it in its order.

#include <QString>

#include "core/AppState.h"

namespace platform {
class IniFile;
class SerialLink;
}  // namespace platform

namespace core {

// The nine stored settings of one serial link; DefaultComSettings gives the
// defaults.
struct ComSettings {
    int PortNo = 0;
    int Baud = 0;
    int Parity = 0;
    int ByteSize = 0;
    int StopBits = 0;
    int FlowControl = 0;
    int AutoAnswer = 0;
    int InBufSize = 0;
    int OutBufSize = 0;
};

QString ComSection(int link);   // "YbCommDevice<link> Com Set", link 1..5
// Link 1 on port 1, links 2..5 on none; 9600 baud, 8 data bits, no parity,
// one stop bit, no flow control, 8192-byte buffers.
ComSettings DefaultComSettings(int link);

ComSettings ReadComSettings(const platform::IniFile& ini, int link);
void WriteComSettings(platform::IniFile& ini, int link, const ComSettings& settings);
// The "PortNo" key alone.
void WriteComPortNo(platform::IniFile& ini, int link, int portNo);

// Port number first: setting it closes the link.
void ApplyComSettings(platform::SerialLink& link, const ComSettings& settings);
ComSettings ComSettingsOf(const platform::SerialLink& link);

// [YbCommDevice] MatrixUseComOnly, AVMatrixUseComOnly, VGAMatrixUseComOnly,
// DVIMatrixUseComOnly, YUVMatrixUseComOnly, in this order; default 0.
LinkFlags ReadLinkFlags(const platform::IniFile& ini);
void WriteLinkFlags(platform::IniFile& ini, const LinkFlags& flags);

}  // namespace core
