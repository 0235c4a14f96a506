#pragma once
// Names of the matrices' inputs, kept in section "Matrix" of "Setting.ini"
// under AV_InputName<i>, VGA_InputName<i>, DVI_InputName<i>, YUV_InputName<i>
// (i counted from 0). Nothing is cached: lists are built from the file.

#include "core/AppState.h"

#include <QString>
#include <QStringList>

namespace platform {
class IniFile;
}

namespace matrix {

// "AV_InputName", "VGA_InputName", "DVI_InputName" or "YUV_InputName" + index.
QString InputNameKey(core::MatrixSignalType type, int index);

// Prefix of a default name: "MatrixInput" when language is not 0, else
// "矩阵输入", followed by three blanks where `spaced` (the input-control
// window's lists).
QString DefaultInputNamePrefix(int language, bool spaced = false);

// The names of inputs 1..count: the stored name (also an empty one), else
// prefix + the input's number.
QStringList InputNameList(const platform::IniFile& ini, core::MatrixSignalType type, int count,
                          const QString& defaultPrefix);

}  // namespace matrix
