#pragma once
// The display login and logout of the displays whose AV protocol brings them
// (ProtocolRow::displayLogin), on the AV link:
//
//   login   STX "CMD:" a1 .. a12 ETX      (18 bytes; a: the login argument)
//   logout  STX "CMD:H" n1 n2 "LG" ETX    (11 bytes; n: the screen number in
//                                          two digits, "01" .. "99")
//
// The logout goes to every selected screen of the wall, row by row, each
// frame followed by 60 ms; a screen numbered above 99 gets no frame.

#include <QByteArray>
#include <optional>

#include "core/AppState.h"
#include "core/BoardFrame.h"
#include "matrix/Transcript.h"

namespace camera {

constexpr int kDisplayLogoutPauseMs = 60;
constexpr int kDisplayLoginArgumentLength = 12;

// The login frame; nullopt unless the argument is 12 printable ASCII bytes.
std::optional<QByteArray> DisplayLoginFrame(const QByteArray& argument);
// The logout frame of screen n; nullopt outside 1 .. 99.
std::optional<QByteArray> DisplayLogoutFrame(int screen);

// The login: one frame on the AV link, no wait; no steps for an argument the
// frame cannot carry.
matrix::Transcript DisplayLogin(const core::AppState& state, const QByteArray& argument);

// The logout walk over a wall of rows x cols screens (rows and columns beyond
// the largest wall are not walked): every screen inside the selection, row by
// row, screen number row x cols + column + 1.
matrix::Transcript DisplayLogout(const core::AppState& state, int rows, int cols, const core::ScreenRect& selection);

}  // namespace camera
