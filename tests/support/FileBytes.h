#pragma once
// A file's whole contents, read and written by tests.

#include <QByteArray>
#include <cstdio>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

// "(none)" when the file cannot be read.
inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// What a stream holds, from its start (a tmpfile a run wrote to).
inline QByteArray ReadAll(std::FILE* f) {
    std::rewind(f);
    QByteArray bytes;
    char buffer[512];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, qsizetype(n));
    return bytes;
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

}  // namespace testsupport
