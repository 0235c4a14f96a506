#include "core/Links.h"

#include <memory>

#include "core/AppState.h"
#include "platform/IniFile.h"
#include "platform/IniSerialPortMap.h"
#include "platform/Seams.h"

namespace core {

namespace {

std::array<platform::SerialLink, kLinkCount>& AllLinks() {
    static std::array<platform::SerialLink, kLinkCount> links;
    return links;
}

}  // namespace

platform::SerialLink& YbCommDevice(int n) { return AllLinks()[n >= 1 && n <= kLinkCount ? n - 1 : 0]; }

void SendOnLink(int n, const QByteArray& bytes) {
    if (n < 1 || n > kLinkCount) return;
    YbCommDevice(n).WritePackage(bytes);
}

void ApplyComSettings(platform::SerialLink& link, const ComSettings& c) {
    link.SetPortNo(c.PortNo);
    link.SetBaud(c.Baud);
    link.SetParity(c.Parity);
    link.SetByteSize(c.ByteSize);
    link.SetStopBits(c.StopBits);
    link.SetFlowControl(c.FlowControl);
    link.SetAutoAnswer(c.AutoAnswer);
    link.SetInBufSize(c.InBufSize);
    link.SetOutBufSize(c.OutBufSize);
}

ComSettings ComSettingsOf(const platform::SerialLink& link) {
    ComSettings c;
    c.PortNo = link.PortNo();
    c.Baud = link.Baud();
    c.Parity = link.Parity();
    c.ByteSize = link.ByteSize();
    c.StopBits = link.StopBits();
    c.FlowControl = link.FlowControl();
    c.AutoAnswer = link.AutoAnswer();
    c.InBufSize = link.InBufSize();
    c.OutBufSize = link.OutBufSize();
    return c;
}

int LinkLanguageFor(int language) { return language == 0 ? 2 : language == 1 ? 1 : 3; }

void OpenLinksAtStartup(const std::array<ComSettings, kLinkCount>& settings, int language, QObject* owner) {
    for (int n = 1; n <= kLinkCount; ++n) {
        platform::SerialLink& link = YbCommDevice(n);
        ApplyComSettings(link, settings[n - 1]);
        if (n > 1 && link.PortNo() == 0) continue;
        link.SetPackageType(platform::SerialLink::kTimeGapPackages);
        link.SetUsePackage(true);
        if (n == 1 && !link.Active() && (language == 0 || language == 1)) link.SetLanguage(LinkLanguageFor(language));
        if (!link.Active()) {
            QString error;
            if (!link.SetActive(true, &error)) platform::messages().Show(error, QStringLiteral("Tessaline"));
        }
        if (!link.Active() && link.SettingsDialog(owner)) {
            const QString path = App().SettingIniPath;
            platform::IniFile::EnsureExists(path);
            platform::IniFile ini(path);
            WriteComSettings(ini, n, ComSettingsOf(link));
        }
    }
}

void UseSettingsPortMap(const QString& settingIniPath) {
    static std::unique_ptr<platform::IniSerialPortMap> map;
    platform::InstallSerialPortMap(nullptr);
    map = std::make_unique<platform::IniSerialPortMap>(settingIniPath);
    platform::InstallSerialPortMap(map.get());
}

void ResetLinks() {
    for (int n = 1; n <= kLinkCount; ++n) {
        platform::SerialLink& link = YbCommDevice(n);
        link.SetActive(false);
        ApplyComSettings(link, ComSettings{n == 1 ? 1 : 0});
        link.SetLanguage(1);
    }
}

}  // namespace core
