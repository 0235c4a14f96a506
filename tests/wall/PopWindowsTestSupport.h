#pragma once
// A stand-in for the roaming window and record descriptions for the tests of
// the pop-window records and the sub-window opening.

#include <QString>
#include <algorithm>
#include <set>
#include <string>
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
