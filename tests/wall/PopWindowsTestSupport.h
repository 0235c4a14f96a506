#pragma once
// Record descriptions and a table that never fills, for the tests of the
// pop-window records and the sub-window opening.

#include <QString>
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/AppState.h"
#include "platform/IniFile.h"
#include "tests/support/wall/WornTable.h"
#include "wall/PopWindows.h"

namespace poptest {

inline std::string RectText(const core::RoamRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// "enable start-end left,top WxH owner-start-owner-end", codes in hex.
inline std::string RecordText(const core::PopWindowEntry& p) {
    auto hex = [](uint8_t code) { return QString("%1").arg(code, 2, 16, QChar('0')).toUpper(); };
    return QString("%1 %2-%3 %4,%5 %6x%7 %8-%9")
        .arg(int(p.Enable))
        .arg(hex(p.PopStart), hex(p.PopEnd))
        .arg(p.IntPIPHPos)
        .arg(p.IntPIPVPos)
        .arg(p.IntPIPHSize)
        .arg(p.IntPIPVSize)
        .arg(hex(p.PopCoorS), hex(p.PopCoorE))
        .toStdString();
}

// Record i as the file holds it (missing keys read as 0).
inline std::string StoredRecordText(const QString& iniPath, int i) {
    platform::IniFile ini(iniPath);
    auto v = [&](const char* field) { return ini.ReadInteger("WallPop", wall::PopKey(i, field), 0); };
    core::PopWindowEntry p;
    p.Enable = v("Enable") != 0;
    p.PopStart = uint8_t(v("PopStart"));
    p.PopEnd = uint8_t(v("PopEnd"));
    p.IntPIPHPos = v("IntPIPHPos");
    p.IntPIPVPos = v("IntPIPVPos");
    p.IntPIPHSize = v("IntPIPHSize");
    p.IntPIPVSize = v("IntPIPVSize");
    p.PopCoorS = uint8_t(v("PopCoorS"));
    p.PopCoorE = uint8_t(v("PopCoorE"));
    return RecordText(p);
}

inline core::PopWindowEntry Record(bool enable, uint8_t start, uint8_t end, core::RoamRect r = {}, uint8_t ownerS = 0,
                                   uint8_t ownerE = 0) {
    core::PopWindowEntry p;
    p.Enable = enable;
    p.PopStart = start;
    p.PopEnd = end;
    p.IntPIPHPos = r.left;
    p.IntPIPVPos = r.top;
    p.IntPIPHSize = r.width;
    p.IntPIPVSize = r.height;
    p.PopCoorS = ownerS ? ownerS : start;
    p.PopCoorE = ownerE ? ownerE : end;
    return p;
}

// What the lookups give: for each key (start << 8 | end) the record
// GetPopIndex finds, then the records PopList lists, in its order.
inline std::vector<std::string> Answers(const core::AppState& s, const std::set<int>& keys) {
    std::vector<std::string> out;
    for (int key : keys) {
        const int i = wall::GetPopIndex(s, uint8_t(key >> 8), uint8_t(key));
        out.push_back(QString("%1: ").arg(key, 4, 16, QChar('0')).toStdString() +
                      (i < 0 ? "none" : RecordText(s.PopWindows[i])));
    }
    out.push_back("PopList:");
    for (int i : wall::PopList(s)) out.push_back(RecordText(s.PopWindows[i]));
    return out;
}

// What an opening's frames depend on: open, start-end, owner.
inline std::string Brief(bool open, uint8_t start, uint8_t end, uint8_t ownerS, uint8_t ownerE) {
    char text[24];
    std::snprintf(text, sizeof text, "%d %02X-%02X %02X-%02X", int(open), start, end, ownerS, ownerE);
    return text;
}
inline std::string Brief(const core::PopWindowEntry& p) { return Brief(p.Enable, p.PopStart, p.PopEnd, p.PopCoorS, p.PopCoorE); }

// The record table as the openings use it, with no end: nothing is ever
// dropped from it. Which windows an opening closes, in order, and what a
// lookup finds.
class EndlessTable {
public:
    std::vector<Key> Open(uint8_t start, uint8_t end) {
        std::vector<Key> closed;
        for (int r = wall::CodeRow(start); r <= wall::CodeRow(end); ++r)
            for (int c = wall::CodeCol(start); c <= wall::CodeCol(end); ++c) {
                const uint8_t code = uint8_t(r << 4 | c);
                const int screen = Find(code, code);
                if (screen < 0) {
                    // A one-screen window's record is its screen's.
                    if (start != end) Append({false, code, code, start, end});
                    continue;
                }
                const int owner = Find(recs_[size_t(screen)].ownerS, recs_[size_t(screen)].ownerE);
                if (owner >= 0 && recs_[size_t(owner)].open) {
                    const Key k{recs_[size_t(owner)].ownerS, recs_[size_t(owner)].ownerE};
                    closed.push_back(k);
                    Close(k.first, k.second);
                }
                if (owner >= 0) recs_[size_t(owner)].open = false;
                recs_[size_t(screen)] = {false, code, code, start, end};
            }
        const int old = Find(start, end);
        if (old >= 0 && recs_[size_t(old)].open) {
            Append({});   // counted all the same
        } else {
            Append({true, start, end, start, end});
        }
        return closed;
    }
    void Close(uint8_t start, uint8_t end) {
        const int i = Find(start, end);
        if (i >= 0) recs_[size_t(i)].open = false;
    }
    std::string Found(uint8_t start, uint8_t end) const {
        const int i = Find(start, end);
        return i < 0 ? "none" : Text(recs_[size_t(i)]);
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> out;
        for (const Rec& r : recs_)
            if (r.open) out.push_back(Text(r));
        return out;
    }
    // The keys (start << 8 | end) whose lookup the frames and the roaming
    // window depend on: every open window's, and every screen's whose
    // covering window is open.
    std::set<int> KeysInUse() const {
        std::set<int> keys;
        for (const auto& [k, i] : latest_) {
            const Rec& r = recs_[size_t(i)];
            const int owner = k.first == k.second ? Find(r.ownerS, r.ownerE) : -1;
            if (r.open || (owner >= 0 && recs_[size_t(owner)].open)) keys.insert(k.first << 8 | k.second);
        }
        return keys;
    }
    size_t Size() const { return recs_.size(); }

private:
    struct Rec {
        bool open = false;
        uint8_t start = 0, end = 0, ownerS = 0, ownerE = 0;
    };
    static std::string Text(const Rec& r) { return Brief(r.open, r.start, r.end, r.ownerS, r.ownerE); }
    int Find(uint8_t start, uint8_t end) const {
        const auto at = latest_.find({start, end});
        return at == latest_.end() ? -1 : at->second;
    }
    void Append(const Rec& r) {
        latest_[{r.start, r.end}] = int(recs_.size());
        recs_.push_back(r);
    }
    std::vector<Rec> recs_;
    std::map<Key, int> latest_;   // the last record of each key
};

// The keys of all records of the table, used or not.
inline std::set<int> KeysHeld(const core::AppState& s) {
    std::set<int> keys;
    for (const core::PopWindowEntry& p : s.PopWindows) keys.insert(p.PopStart << 8 | p.PopEnd);
    return keys;
}

// ListLeng and the records below it written as the program writes them, in
// one operation.
inline void StoreTable(const QString& iniPath, const core::AppState& s) {
    platform::IniFile ini(iniPath);
    ini.WriteInteger("WallPopList", "ListLeng", s.ListLeng);
    for (int i = 0; i < s.ListLeng; ++i) wall::WritePopRecord(ini, s, i);
}

// The highest record index among the [WallPop] keys of the file (made of an
// index and a field name); -1 when there is none.
inline int HighestStoredRecord(const QString& iniPath) {
    platform::IniFile ini(iniPath);
    int highest = -1;
    for (const QString& key : ini.ReadSection("WallPop")) {
        qsizetype digits = 0;
        while (digits < key.size() && key[digits].isDigit()) ++digits;
        if (digits > 0) highest = std::max(highest, key.first(digits).toInt());
    }
    return highest;
}

}  // namespace poptest
