#pragma once
// Why a file could not be read, locked or written, and how the program tells
// it. A failure is an errno, or one of the program's own codes below (all
// negative); a new code goes here, with its texts in ReasonOf.

#include <QString>
#include <sys/types.h>

namespace platform {

// Another program held the file for the whole wait.
constexpr int kHeldElsewhere = -1;
// A pipe, socket or device: never locked, read or written.
constexpr int kNotRegularFile = -2;
// No write permission, or no write bit at all: never replaced.
constexpr int kReadOnly = -3;

// Why a file is neither read, locked nor written: EISDIR for a folder,
// kNotRegularFile for a pipe, socket or device; 0 for a regular file.
int NotRegularError(mode_t mode);
// The error of a failed non-blocking open: a socket (ENXIO) is no regular file.
int OpenError(int err);

// A text in the three window languages.
struct LanguageTexts {
    QString simplified, english, traditional;
};
// A failure's reason: the program's own codes and the errors a settings
// file meets in the three languages; any other error in the system's words.
LanguageTexts ReasonOf(int err);

}  // namespace platform
