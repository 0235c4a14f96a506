#include "wall/PopRoom.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <bitset>
#include <climits>
#include <vector>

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

using Kept = std::bitset<core::kPopWindowCount>;

// For every key (start << 8 | end) the record GetPopIndex finds; -1 none.
std::vector<int> Answers(const core::AppState& s) {
    std::vector<int> found(size_t(1) << 16, -1);
    for (int i = 0; i < core::kPopWindowCount; ++i) found[size_t(KeyOf(s.PopWindows[i]))] = i;
    return found;
}

// Whether the window that covered a screen last (the record's owner) is open.
bool OwnerOpen(const core::AppState& s, const std::vector<int>& answers, const core::PopWindowEntry& p) {
    const int q = answers[size_t(p.PopCoorS << 8 | p.PopCoorE)];
    return q >= 0 && s.PopWindows[q].Enable;
}

// On a full table: the used, closed 00-00 record a lookup finds when it is
// screen 00's record and its covering window is open (it goes to record
// 1023); -1 otherwise.
int Screen00Record(const core::AppState& s, const std::vector<int>& answers, int used) {
    const int a = answers[0];
    if (a < 0 || a >= used) return -1;
    const core::PopWindowEntry& p = s.PopWindows[a];
    return !p.Enable && OwnerOpen(s, answers, p) ? a : -1;
}

// Keeps the used records marked in `kept`, moved down in their order, and
// `top` (a used record, or -1) at record 1023 past the new ListLeng; in
// memory and in [WallPop]. Returns how many records went.
int KeepOnly(core::AppState& s, platform::IniFile& ini, int used, const Kept& kept, int top) {
    const core::PopWindowEntry topRecord = top >= 0 ? s.PopWindows[top] : core::PopWindowEntry{};
    int to = 0;
    while (to < used && kept[size_t(to)]) ++to;
    const int firstMoved = to;
    for (int i = to; i < used; ++i)
        if (kept[size_t(i)]) s.PopWindows[to++] = s.PopWindows[i];
    if (to == used) return 0;
    std::fill(s.PopWindows.begin() + to, s.PopWindows.begin() + used, core::PopWindowEntry{});
    if (top >= 0) s.PopWindows[core::kPopWindowCount - 1] = topRecord;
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
    const std::vector<int> answers = Answers(s);
    Kept kept;
    for (int i = 0; i < used; ++i) {
        const core::PopWindowEntry& p = s.PopWindows[i];
        const int key = KeyOf(p);
        kept[size_t(i)] = p.Enable || (key != 0 && answers[size_t(key)] == i);
    }
    return KeepOnly(s, ini, used, kept, Screen00Record(s, answers, used));
}

int DropRecordsNoFrameNeeds(core::AppState& s, platform::IniFile& ini) {
    const int used = std::clamp(s.ListLeng, 0, core::kPopWindowCount);
    const std::vector<int> answers = Answers(s);
    std::bitset<size_t(1) << 16> open;
    for (const core::PopWindowEntry& p : s.PopWindows)
        if (p.Enable) open.set(size_t(KeyOf(p)));
    Kept kept;
    for (int i = 0; i < used; ++i) {
        const core::PopWindowEntry& p = s.PopWindows[i];
        const int key = KeyOf(p);
        if (p.Enable || key == 0 || answers[size_t(key)] != i) {
            kept[size_t(i)] = p.Enable;
            continue;
        }
        // The record a lookup finds: kept for a screen whose covering
        // window is open, and when it hides an open record.
        kept[size_t(i)] = (p.PopStart == p.PopEnd && OwnerOpen(s, answers, p)) || open[size_t(key)];
    }
    return KeepOnly(s, ini, used, kept, Screen00Record(s, answers, used));
}

bool MakeRoomFor(core::AppState& s, platform::IniFile& ini, uint8_t start, uint8_t end) {
    if (HasRoomFor(s, start, end)) return true;
    DropUnreachedRecords(s, ini);
    if (HasRoomFor(s, start, end)) return true;
    DropRecordsNoFrameNeeds(s, ini);
    return HasRoomFor(s, start, end);
}

}  // namespace wall
