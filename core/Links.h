#pragma once
// The five serial links: link 1 is the wall link, 2..5 the matrix links.

#include <QByteArray>
#include <array>

#include "core/StartupSettings.h"
#include "platform/SerialLink.h"

class QObject;

namespace core {

constexpr int kLinkCount = 5;

// YbCommDevice1 .. YbCommDevice5; n outside 1..5 gives link 1.
platform::SerialLink& YbCommDevice(int n);

// Hands the bytes to link n (1..5) as one package, open or not; the result
// is not examined, as no sender waits for an answer.
void SendOnLink(int n, const QByteArray& bytes);

void ApplyComSettings(platform::SerialLink& link, const ComSettings& settings);
ComSettings ComSettingsOf(const platform::SerialLink& link);

// The serial component's message language for a window language: 0 gives
// Simplified Chinese (2), 1 English (1), 2 Traditional Chinese (3).
int LinkLanguageFor(int language);

// Opening at start: link 1 always, links 2..5 when their port is not 0, in
// order; a link that fails shows its error text, then its settings dialog,
// and confirmed settings are written back to "Setting.ini".
void OpenLinksAtStartup(const std::array<ComSettings, kLinkCount>& settings, int language, QObject* owner);

// COM numbers lead where section [SerialPorts] of the settings file says.
void UseSettingsPortMap(const QString& settingIniPath);

// Closes every link and restores the settings of a fresh start (tests).
void ResetLinks();

}  // namespace core
