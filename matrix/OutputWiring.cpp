/*
 * Keeps the wall's matrix-output map: how many entries each screen owns, its grid cell text,
 * one-to-one or cleared wiring, setting one screen's entries and saving to the [Matrix] ini
 * section. EntriesPerScreen gives the stride, so screen k's entries start at per * k in both the
 * cell text and the setter.
 */
#include "matrix/OutputWiring.h"

#include <algorithm>

#include "core/StartupSettings.h"
#include "platform/IniFile.h"

namespace matrix {

using core::MatrixAV;
using core::MatrixDVI;

int EntriesPerScreen(core::MatrixSignalType type, bool model9) {
    if (!model9) return 1;
    return type == MatrixAV ? 4 : type == MatrixDVI ? 2 : 1;
}

QString WiringCellText(const core::MatrixMap& map, core::MatrixSignalType type, int screen, bool model9) {
    const int per = EntriesPerScreen(type, model9);
    // Empty text for a screen whose last entry would pass the map's end: with four AV entries,
    // screen 3 needs entries 12..15, so it gets text only if kMapEntries is at least 16.
    if (screen < 0 || (screen + 1) * per > core::kMapEntries) return QString();
    QStringList parts;
    for (int j = 0; j < per; ++j) parts << QString::number(map[per * screen + j]);
    return parts.join(type == MatrixDVI ? QStringLiteral("      ") : QStringLiteral(" "));
}

QStringList OutputChoiceList(int count) {
    QStringList list{QStringLiteral("不接矩阵")};
    list.reserve(count + 1);
    for (int i = 1; i <= count; ++i) list << QStringLiteral("矩阵输出") + QString::number(i);
    return list;
}

void WireOneToOne(core::MatrixMap& map, int screens) {
    const int n = std::clamp(screens, 0, core::kMapEntries);
    for (int e = 0; e < n; ++e) map[e] = e + 1;
}

void ClearWiring(core::MatrixMap& map, int screens) {
    std::fill_n(map.begin(), std::clamp(screens, 0, core::kMapEntries), 0);
}

bool SetScreenOutputs(core::MatrixMap& map, core::MatrixSignalType type, int screen, bool model9,
                      const std::vector<int>& outputs) {
    const int per = EntriesPerScreen(type, model9);
    if (screen < 0 || screen >= core::kMaxScreens || int(outputs.size()) != per) return false;
    std::copy(outputs.begin(), outputs.end(), map.begin() + per * screen);
    return true;
}

void WriteOutputMaps(platform::IniFile& ini, const std::array<core::MatrixMap, core::kMatrixTypes>& maps, int rows,
                     int cols, bool model9) {
    // Rows and columns are clamped separately before multiplying, so a negative count writes
    // nothing and an oversized one stops at the largest wall.
    const int screens = std::clamp(rows, 0, core::kMaxRows) * std::clamp(cols, 0, core::kMaxCols);
    auto write = [&](int type, int entry) {
        ini.WriteInteger("Matrix", core::OutputMapKey(type, entry), maps[type][entry]);
    };
    if (model9) {
        for (int e = 0; e < 4 * screens; ++e) write(MatrixAV, e);
        for (int e = 0; e < 2 * screens; ++e) write(MatrixDVI, e);
        return;
    }
    // Without model 9 the keys go screen by screen, each screen's entry k written for every type
    // in turn.
    for (int k = 0; k < screens; ++k)
        for (int t = 0; t < core::kMatrixTypes; ++t) write(t, k);
}

}  // namespace matrix
