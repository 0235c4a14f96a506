#pragma once
// A line's termios2 words as text, for comparing settings in tables:
// "B9600 CS8", "BOTHER 14400 CS7 PARENB PARODD CMSPAR CSTOPB CRTSCTS IXON IXOFF".

#include <string>

#include "platform/SerialLineSettings.h"

namespace testsupport {

std::string DescribeLine(const platform::LineTermios& t);
// What a pseudo-terminal keeps of a description: its driver forces CS8 and
// clears PARENB whatever was set.
std::string AsPtyKeepsIt(std::string description);
// True when the words are raw: no echo, line editing, signals or translation;
// CLOCAL and CREAD set; VMIN 1, VTIME 0.
bool IsRaw(const platform::LineTermios& t);

}  // namespace testsupport
