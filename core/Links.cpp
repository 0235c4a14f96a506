#include "core/Links.h"

#include <functional>
#include <memory>

#include "core/AppState.h"
#include "core/EndCuts.h"
#include "core/LinkTexts.h"
#include "platform/IniSerialPortMap.h"
#include "platform/ProgramEnd.h"
#include "platform/Seams.h"
#include "platform/SettingsFile.h"

namespace core {

namespace {

std::array<platform::SerialLink, kLinkCount>& AllLinks() {
    static std::array<platform::SerialLink, kLinkCount> links;
    return links;
}

// What the operator has been told about each link.
struct LinkNotices {
    bool refusing = false;    // a refused package was reported; no package taken since
    bool dropping = false;    // dropped received packages were reported
    quint64 dropsSeen = 0;    // the link's drop count when last looked at
};

std::array<LinkNotices, kLinkCount>& AllNotices() {
    static std::array<LinkNotices, kLinkCount> notices;
    return notices;
}

// The sending or receiving flow goes on at once; the operator closes the notice when convenient.
void Tell(const QString& text) { platform::messages().Notify(text, QStringLiteral("Tessaline")); }

}  // namespace

platform::SerialLink& YbCommDevice(int n) { return AllLinks()[n >= 1 && n <= kLinkCount ? n - 1 : 0]; }

bool SendOnLink(int n, const QByteArray& bytes) {
    using platform::ProgramEnd;
    using Handed = platform::SerialLink::Handed;
    // The program ends: nothing is sent or told.
    if (n < 1 || n > kLinkCount || !ProgramEnd::SendsTaken()) return false;
    platform::SerialLink& link = YbCommDevice(n);
    // A wait for room is a paced step: the program's end ends it, and that
    // is no refusal of the link's. A close action's frame waits as any send
    // while the program runs; once the end began, until the end's deadline
    // or its link's loss, however long the line is held shut.
    static const std::function<bool()> stepsGoOn = &ProgramEnd::StepsGoOn;
    Handed handed;
    if (ProgramEnd::InCloseAction()) {
        const ProgramEnd::EndWait wait;
        const auto heldShut = ProgramEnd::EndBegan() ? platform::SerialLink::HeldShut::WaitOn
                                                     : platform::SerialLink::HeldShut::Refuse;
        handed = link.WritePackageWhile(bytes, [&wait] { return wait.GoesOn(); }, heldShut);
        if (handed != Handed::Taken && !bytes.isEmpty()) NoteCloseFrameCut(n);
    } else {
        handed = link.WritePackageWhile(bytes, stepsGoOn);
    }
    if (handed == Handed::WaitEnded) return false;
    const bool taken = handed == Handed::Taken;
    if (bytes.isEmpty()) return taken;
    LinkNotices& notices = AllNotices()[n - 1];
    if (taken) {
        notices.refusing = false;
    } else if (!notices.refusing) {
        notices.refusing = true;   // set first: the incident is told once
        Tell(LinkSendRefusedText(App().Setting.Language, n, link.PortNo()));
    }
    return taken;
}

void NoticeReceiveDrops(int n) {
    if (n < 1 || n > kLinkCount) return;
    const platform::SerialLink& link = YbCommDevice(n);
    LinkNotices& notices = AllNotices()[n - 1];
    const quint64 drops = link.ReceiveDrops();
    if (drops != notices.dropsSeen) {
        notices.dropsSeen = drops;
        if (!notices.dropping) {
            notices.dropping = true;
            Tell(LinkReceiveDroppedText(App().Setting.Language, n, link.PortNo()));
        }
    } else if (link.ReceivedBytes() == 0) {
        notices.dropping = false;
    }
}

int LinkLanguageFor(int language) { return language == 0 ? 2 : language == 1 ? 1 : 3; }

bool AskLinkSettings(int n, QObject* owner) {
    platform::SerialLink& link = YbCommDevice(n);
    if (!link.SettingsDialog(owner)) return false;
    platform::SettingsFile ini(App().SettingIniPath);
    WriteComSettings(ini, n, ComSettingsOf(link));
    return true;
}

void OpenLinkOrAsk(int n, QObject* owner) {
    if (!platform::ProgramEnd::LinksMayOpen()) return;
    platform::SerialLink& link = YbCommDevice(n);
    link.SetPackageType(platform::SerialLink::kTimeGapPackages);
    link.SetUsePackage(true);
    if (!link.Active()) {
        QString error;
        if (!link.SetActive(true, &error)) platform::messages().Show(error, QStringLiteral("Tessaline"));
    }
    if (!link.Active()) AskLinkSettings(n, owner);
}

void OpenLinksAtStartup(const std::array<ComSettings, kLinkCount>& settings, int language, QObject* owner) {
    for (int n = 1; n <= kLinkCount; ++n) {
        platform::SerialLink& link = YbCommDevice(n);
        ApplyComSettings(link, settings[n - 1]);
        if (n > 1 && link.PortNo() == 0) continue;
        if (n == 1 && !link.Active() && (language == 0 || language == 1)) link.SetLanguage(LinkLanguageFor(language));
        OpenLinkOrAsk(n, owner);
    }
}

void UseSettingsPortMap(const QString& settingIniPath) {
    static std::unique_ptr<platform::IniSerialPortMap> map;
    platform::InstallSerialPortMap(nullptr);
    map = std::make_unique<platform::IniSerialPortMap>(settingIniPath);
    platform::InstallSerialPortMap(map.get());
}

void HaltLinks() {
    for (int n = 1; n <= kLinkCount; ++n) YbCommDevice(n).Halt();
}

void CloseLinks() {
    std::array<platform::SerialLink*, kLinkCount> links{};
    for (int n = 1; n <= kLinkCount; ++n) links[size_t(n - 1)] = &YbCommDevice(n);
    const std::vector<qsizetype> dropped = platform::SerialLink::CloseTogether(links);
    for (int n = 1; n <= kLinkCount; ++n) NoteBytesDropped(n, dropped[size_t(n - 1)]);
}

void ResetLinks() {
    for (int n = 1; n <= kLinkCount; ++n) {
        // A new link: nothing received, dropped or counted carries over.
        platform::SerialLink& link = YbCommDevice(n);
        std::destroy_at(&link);
        std::construct_at(&link);
        ApplyComSettings(link, DefaultComSettings(n));
        link.SetLanguage(1);
        AllNotices()[n - 1] = LinkNotices{};
    }
}

}  // namespace core
