#pragma once
// Shared set-up of the matrix tests: a fresh shared state, recording seams,
// and small helpers to wire a wall and describe a switch.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <string>

#include "core/AppState.h"
#include "matrix/MatrixSwitch.h"
#include "platform/RecordingSeams.h"

namespace matrixtest {

class MatrixTest : public ::testing::Test {
protected:
    void SetUp() override { core::App() = core::AppState(); }
    platform::ScopedSeams seams;
};

// Entries 0, 1, ... of a type's output map, in cell order.
// Names prefix + 1 .. prefix + count.
inline QStringList Numbered(const QString& prefix, int count) {
    QStringList list;
    for (int n = 1; n <= count; ++n) list << prefix + QString::number(n);
    return list;
}

// A source whose signal selects the type's matrix.
inline int SourceOf(int type) {
    switch (type) {
    case core::MatrixVGA: return core::SrcVGA;
    case core::MatrixDVI: return core::SrcDVI;
    case core::MatrixYUV: return core::SrcYPbPr;
    default: return core::SrcAV;
    }
}

// The routing flags with only the type's own flag set.
inline core::LinkFlags OwnFlag(int type) {
    core::LinkFlags f;
    f.AVMatrixUseComOnly = type == core::MatrixAV;
    f.VGAMatrixUseComOnly = type == core::MatrixVGA;
    f.DVIMatrixUseComOnly = type == core::MatrixDVI;
    f.YUVMatrixUseComOnly = type == core::MatrixYUV;
    return f;
}

// The routing flags of a bit pattern: bit 0 MatrixUseComOnly, bits 1..4 the
// AV, VGA, DVI and YUV flags.
inline core::LinkFlags FlagsOf(int bits) {
    core::LinkFlags f;
    f.MatrixUseComOnly = bits & 1;
    f.AVMatrixUseComOnly = (bits >> 1) & 1;
    f.VGAMatrixUseComOnly = (bits >> 2) & 1;
    f.DVIMatrixUseComOnly = (bits >> 3) & 1;
    f.YUVMatrixUseComOnly = (bits >> 4) & 1;
    return f;
}

inline void Wire(int type, std::initializer_list<int> outputs, int first = 0) {
    int k = first;
    for (int output : outputs) core::App().MatrixOutputMap[type][k++] = output;
}

// Entries 0 .. count-1 wired one-to-one to outputs 1 .. count.
inline void WireOneToOne(int type, int count) {
    for (int k = 0; k < count; ++k) core::App().MatrixOutputMap[type][k] = k + 1;
}

inline core::ScreenRect Rect(int top, int left, int bottom, int right) {
    core::ScreenRect r;
    r.Top = top;
    r.Left = left;
    r.Bottom = bottom;
    r.Right = right;
    return r;
}

// A switch of `source` to `input` on a rows x cols wall with every cell selected.
inline matrix::SwitchRequest WholeWall(int source, int input, int address, int rows, int cols) {
    matrix::SwitchRequest r;
    r.source = source;
    r.input = input;
    r.address = address;
    r.wallRows = rows;
    r.wallCols = cols;
    r.selection = Rect(0, 0, rows - 1, cols - 1);
    return r;
}

inline std::string Plan(const matrix::SwitchRequest& request) {
    return matrix::PlanMatrixSwitch(core::App(), request).Text().toStdString();
}

// "01 02 ... 93": numbers from..to as hex pairs, one or two bytes each.
inline std::string HexRun(int from, int to, bool twoByte = false) {
    QString out;
    for (int n = from; n <= to; ++n) {
        if (!out.isEmpty()) out += ' ';
        if (twoByte) out += QString::asprintf("%02X ", (n >> 8) & 0xFF);
        out += QString::asprintf("%02X", n & 0xFF);
    }
    return out.toStdString();
}

}  // namespace matrixtest
