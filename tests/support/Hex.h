#pragma once
// Frames as text for comparisons: "FB B0 11 11 41 01 AE".

#include <QByteArray>
#include <QString>

#include "tests/support/QtPrint.h"
#include <string>

namespace testsupport {

// Upper-case hex pairs separated by single blanks.
std::string Hex(const QByteArray& bytes);
// The bytes of hex pairs separated by blanks; fails the current test on bad text.
QByteArray FromHex(const std::string& text);

}  // namespace testsupport
