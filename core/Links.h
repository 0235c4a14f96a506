#pragma once
// The five serial links: link 1 is the wall link, 2..5 the matrix links.

#include <QByteArray>
#include <array>

#include "core/LinkSettings.h"
#include "platform/SerialLink.h"

class QObject;

namespace core {

constexpr int kLinkCount = 5;

// YbCommDevice1 .. YbCommDevice5; n outside 1..5 gives link 1.
platform::SerialLink& YbCommDevice(int n);

// Hands the bytes to link n (1..5) as one package, open or not, and returns
// whether the link took them. A refused package (link closed or lost, or the
// device held shut) is reported to the operator once per link and incident:
// the incident ends when the link takes a package again. Where the
// program's end takes no sends (platform/ProgramEnd: after a stop signal
// but for a whole sequence under way or the close's frames, after a fatal
// error, once the run is over), nothing is sent or told. A wait for room in
// a full queue is a paced step: once the program's end takes no more steps
// (ProgramEnd::StepsGoOn) it ends within a slice, and the package is
// neither sent nor told. A send of a window's close action
// (ProgramEnd::CloseAction) waits for room as any send while the program
// runs; once the end began (a stop signal or the main window's close) until
// the end's waits end (ProgramEnd::EndWait) or the link is closed or lost,
// not cut by the link's bound for a line held shut. One not taken during the
// end is noted for the end's report (core/EndCuts).
bool SendOnLink(int n, const QByteArray& bytes);

// After a package was taken from link n: when the link dropped received
// packages for want of room, the operator is told once per incident; the
// incident ends when everything received has been taken.
void NoticeReceiveDrops(int n);

// The serial component's message language for a window language: 0 gives
// Simplified Chinese (2), 1 English (1), 2 Traditional Chinese (3).
int LinkLanguageFor(int language);

// Shows link n's settings dialog; when the operator confirms, the link's
// nine keys are written to "Setting.ini" from its settings.
bool AskLinkSettings(int n, QObject* owner);

// Link n in time-gap package mode, opened when it is not open; a link that
// fails shows its error text, then its settings dialog (AskLinkSettings). A
// confirmed dialog does not open the link again. Once the program ends, no
// link opens.
void OpenLinkOrAsk(int n, QObject* owner);

// Opening at start: link 1 always, links 2..5 when their port is not 0, in
// order, each by OpenLinkOrAsk.
void OpenLinksAtStartup(const std::array<ComSettings, kLinkCount>& settings, int language, QObject* owner);

// COM numbers lead where section [SerialPorts] of the settings file says.
void UseSettingsPortMap(const QString& settingIniPath);

// Closes every link at once; what waits to be sent is dropped (after a
// fatal error).
void HaltLinks();
// Closes every link once what it was handed has gone out, all of them side
// by side within one SerialLink::kCloseDrain; what a held or slow line has
// not taken by then is dropped and noted for the end's report
// (core/EndCuts): the run's end.
void CloseLinks();

// Every link made anew (closed, nothing received or counted) with the
// settings of a fresh start (tests).
void ResetLinks();

}  // namespace core
