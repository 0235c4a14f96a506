/*
 * Builds the Matrix-section keys of input names and reads the name list from an ini file, falling
 * back to a numbered default per input.
 */
#include "matrix/InputNames.h"

#include "platform/IniFile.h"

namespace matrix {

QString InputNameKey(core::MatrixSignalType type, int index) {
    static const char* const kPrefix[core::kMatrixTypes] = {"AV_InputName", "VGA_InputName", "DVI_InputName",
                                                             "YUV_InputName"};
    // type indexes the prefix table directly, so it has to lie within 0 .. kMatrixTypes - 1.
    return QString::fromLatin1(kPrefix[type]) + QString::number(index);
}

QString DefaultInputNamePrefix(int language, bool spaced) {
    if (language != 0) return QStringLiteral("MatrixInput");
    return spaced ? QStringLiteral("矩阵输入   ") : QStringLiteral("矩阵输入");
}

QStringList InputNameList(const platform::IniFile& ini, core::MatrixSignalType type, int count,
                          const QString& defaultPrefix) {
    QStringList names;
    // A count of zero or below reserves nothing, and the loop then yields an empty list.
    names.reserve(count > 0 ? count : 0);
    for (int i = 0; i < count; ++i)
        names << ini.ReadString(QStringLiteral("Matrix"), InputNameKey(type, i), defaultPrefix + QString::number(i + 1));
    return names;
}

}  // namespace matrix
