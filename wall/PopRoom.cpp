#include "wall/PopRoom.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <bitset>
#include <climits>

#include "platform/IniFile.h"
#include "wall/PopWindows.h"

namespace wall {

namespace {

int KeyOf(const core::PopWindowEntry& p) { return p.PopStart << 8 | p.PopEnd; }

// The record index of a [WallPop] key made of an index and one of the nine
// field names ("12PopCoorE": 12); INT_MAX for an index past any int; -1
// for any other key ("012Enable" and "12Note" are none).
int RecordIndexOfKey(const QString& key) {
    qsizetype digits = 0;
    while (digits < key.size() && key[digits] >= u'0' && key[digits] <= u'9') ++digits;
    if (digits == 0 || (digits > 1 && key[0] == u'0')) return -1;
    const QStringView field = QStringView(key).sliced(digits);
    const bool known = std::any_of(std::begin(kPopFields), std::end(kPopFields), [&](const char* f) {
        return field.compare(QLatin1String(f), Qt::CaseInsensitive) == 0;
    });
    if (!known) return -1;
    bool ok = false;
    const int index = QStringView(key).first(digits).toInt(&ok);
    return ok ? index : INT_MAX;
}

}  // namespace

int RecordsAdded(const core::AppState& s, uint8_t start, uint8_t end) {
    int added = 1;
    if (start == end) return added;
    for (int r = CodeRow(start); r <= CodeRow(end); ++r)
        for (int c = CodeCol(start); c <= CodeCol(end); ++c) {
            const uint8_t code = uint8_t((r << 4) | c);
            if (GetPopIndex(s, code, code) < 0) ++added;
        }
    return added;
}

bool HasRoomFor(const core::AppState& s, uint8_t start, uint8_t end) {
    return s.ListLeng >= 0 && s.ListLeng + RecordsAdded(s, start, end) <= core::kPopWindowCount;
}

int DropUnreachedRecords(core::AppState& s, platform::IniFile& ini) {
    const int used = std::clamp(s.ListLeng, 0, core::kPopWindowCount);
    // From the top down: the first record met with a key is the one
    // GetPopIndex finds.
    std::bitset<1 << 16> met;
    for (int i = core::kPopWindowCount - 1; i >= used; --i) met.set(size_t(KeyOf(s.PopWindows[i])));
    std::bitset<core::kPopWindowCount> kept;
    for (int i = used - 1; i >= 0; --i) {
        const core::PopWindowEntry& p = s.PopWindows[i];
        const int key = KeyOf(p);
        kept[size_t(i)] = p.Enable || (key != 0 && !met[size_t(key)]);
        met.set(size_t(key));
    }
    int to = 0;
    while (to < used && kept[size_t(to)]) ++to;
    const int firstMoved = to;
    for (int i = to; i < used; ++i)
        if (kept[size_t(i)]) s.PopWindows[to++] = s.PopWindows[i];
    if (to == used) return 0;
    std::fill(s.PopWindows.begin() + to, s.PopWindows.begin() + used, core::PopWindowEntry{});
    s.ListLeng = to;

    for (int i = firstMoved; i < to; ++i) WritePopRecord(ini, s, i);
    // Every record key at or past ListLeng goes, also one a run that ended
    // before its close left there.
    const QString section = QStringLiteral("WallPop");
    QStringList past;
    for (const QString& key : ini.ReadSection(section))
        if (RecordIndexOfKey(key) >= to) past << key;
    ini.DeleteKeys(section, past);
    return used - to;
}

bool MakeRoomFor(core::AppState& s, platform::IniFile& ini, uint8_t start, uint8_t end) {
    if (HasRoomFor(s, start, end)) return true;
    DropUnreachedRecords(s, ini);
    return HasRoomFor(s, start, end);
}

}  // namespace wall
