#pragma once
// Language files for tests, written into a test folder: as UTF-8 or, like
// files of older versions, as GB18030.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <iconv.h>

namespace testsupport {

inline QByteArray Gb18030(const QString& text) {
    const QByteArray in = text.toUtf8();
    QByteArray out(in.size() * 4 + 16, '\0');
    iconv_t cd = iconv_open("GB18030", "UTF-8");
    char* src = const_cast<char*>(in.constData());
    char* dst = out.data();
    size_t left = size_t(in.size()), room = size_t(out.size());
    iconv(cd, &src, &left, &dst, &room);
    iconv_close(cd);
    out.resize(out.size() - qsizetype(room));
    return out;
}

// The language file that ships beside the program.
inline QString ShippedLanguageFile() { return QStringLiteral(TESSALINE_SHIPPED_LANGUAGE_FILE); }

// A copy of the shipped file into the folder; false when it cannot be made.
inline bool PlaceShippedLanguageFile(const QString& folder) {
    const QString target = folder + "/Language.lang";
    QFile::remove(target);
    return QFile::copy(ShippedLanguageFile(), target);
}

inline void WriteLanguageFile(const QString& folder, const QString& text, bool gb18030 = false) {
    QFile f(folder + "/Language.lang");
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(gb18030 ? Gb18030(text) : text.toUtf8());
}

}  // namespace testsupport
