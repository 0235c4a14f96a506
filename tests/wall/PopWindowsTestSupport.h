#pragma once
// A stand-in for the roaming window and record descriptions for the tests of
// the pop-window records and the sub-window opening.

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
#include "wall/PopWindows.h"

namespace poptest {

class FakeRoamView : public wall::RoamView {
public:
    core::RoamRect WindowRect() const override { return rect; }
    void SetWindowRect(const core::RoamRect& r) override { rect = r; }
    int PreviewWidth() const override { return width; }
    int PreviewHeight() const override { return height; }
    void SetPreviewGrid(int r, int c, int rh, int cw) override {
        rows = r;
        cols = c;
        rowHeight = rh;
        colWidth = cw;
    }

    core::RoamRect rect{472, 32, 50, 50};
    int width = 560;
    int height = 280;
    int rows = 0, cols = 0, rowHeight = 0, colWidth = 0;
};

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

using Key = std::pair<uint8_t, uint8_t>;   // start, end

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
    // The first `count` records as the program's table holds them
    // (rectangles zero); false when there are fewer.
    bool CopyTo(core::AppState& s, int count) const {
        if (count > int(recs_.size()) || count > core::kPopWindowCount) return false;
        s.PopWindows = {};
        for (int i = 0; i < count; ++i) {
            const Rec& r = recs_[size_t(i)];
            core::PopWindowEntry& p = s.PopWindows[size_t(i)];
            p.Enable = r.open;
            p.PopStart = r.start;
            p.PopEnd = r.end;
            p.PopCoorS = r.ownerS;
            p.PopCoorE = r.ownerE;
        }
        s.ListLeng = count;
        return true;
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

// Every rectangle of two or more screens of a wall of rows x cols (at most
// 15 x 15), in turn: by top-left row, then column, then bottom-right row,
// then column.
inline std::vector<Key> Rectangles(int rows, int cols) {
    std::vector<Key> out;
    for (int r1 = 1; r1 <= rows; ++r1)
        for (int c1 = 1; c1 <= cols; ++c1)
            for (int r2 = r1; r2 <= rows; ++r2)
                for (int c2 = c1; c2 <= cols; ++c2)
                    if (r2 > r1 || c2 > c1) out.emplace_back(uint8_t(r1 << 4 | c1), uint8_t(r2 << 4 | c2));
    return out;
}

// The table such a wall leaves once every rectangle of two or more screens
// was opened and closed in turn, as far as the 1024 records reach: every
// covered screen's record and the windows', all closed, ListLeng 1024.
inline void WornTable(core::AppState& s, int rows, int cols) {
    EndlessTable endless;
    for (const Key& k : Rectangles(rows, cols)) {
        EndlessTable next = endless;
        next.Open(k.first, k.second);
        next.Close(k.first, k.second);
        if (next.Size() > size_t(core::kPopWindowCount)) break;
        endless = std::move(next);
    }
    endless.CopyTo(s, core::kPopWindowCount);
}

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
