#pragma once
// Text of settings and language files: UTF-8, or GB18030 for files written
// by older versions of the program.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(QByteArrayView bytes);

// GB18030 to text through glibc iconv; a byte that starts no valid sequence
// becomes U+FFFD (and *clean false) and decoding goes on with the next byte.
QString DecodeGb18030(QByteArrayView bytes, bool* clean = nullptr);

// UTF-8 when the bytes are valid UTF-8, else GB18030. Short GB18030 texts
// can be valid UTF-8 by chance: valid UTF-8 with nothing above U+07FF whose
// non-ASCII words mix scripts or use rare characters is read as GB18030
// when it decodes cleanly as such. A leading UTF-8 byte order mark marks
// UTF-8; it is dropped and reported in *hadBom.
QString DecodeLegacyText(QByteArrayView bytes, bool* hadBom = nullptr);

}  // namespace platform
