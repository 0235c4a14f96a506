/*
 * Reads and writes the polling configuration in an ini file: the top MatrixRoll section holds the
 * group count and interval, and each group's own section holds its flag, entry count and per-entry
 * keys suffixed with the entry number. Reading clamps counts into the table sizes before they
 * bound any loop, and writing bounds its loops the same way, so a stored out-of-range count never
 * reaches past the arrays.
 */
#include "matrix/MatrixRollStore.h"

#include <algorithm>

#include "platform/IniFile.h"

namespace matrix {

namespace {

const QString kSection = QStringLiteral("MatrixRoll");

// EntryKey("SubRoll_In", 3) gives "SubRoll_In3".
QString EntryKey(const char* field, int j) { return QLatin1String(field) + QString::number(j); }

}  // namespace

QString RollGroupSection(int group) { return kSection + QString::number(group); }

void ReadRollConfig(const platform::IniFile& ini, MatrixRollConfig& config) {
    // GroupCount is clamped before it bounds the group loop: a stored 0 becomes 1, a stored 500
    // becomes 100.
    config.GroupCount = std::clamp(ini.ReadInteger(kSection, "GroupCount", 1), 1, kRollGroups);
    config.spTime = std::clamp(ini.ReadInteger(kSection, "spTime", 10), 1, kRollMaxSeconds);
    for (int i = 0; i < config.GroupCount; ++i) {
        MatrixRollGroup& g = config.Groups[i];
        const QString sec = RollGroupSection(i);
        // The value is narrowed to a byte, so only its low eight bits are kept.
        g.Enable = uint8_t(ini.ReadInteger(sec, "Enable", 0));
        g.Count = std::clamp(ini.ReadInteger(sec, "Count", 0), 0, kRollEntries);
        for (int j = 0; j < g.Count; ++j) {
            SubRollEntry& e = g.Entries[j];
            e.En = ini.ReadInteger(sec, EntryKey("SubRoll_En", j), 0);
            // The index comes from the position; the file holds no index key.
            e.index = j;
            e.Name = ini.ReadInteger(sec, EntryKey("SubRoll_Name", j), 0);
            e.Type = ini.ReadInteger(sec, EntryKey("SubRoll_Type", j), 0);
            e.Addr = ini.ReadInteger(sec, EntryKey("SubRoll_Addr", j), 0);
            e.In = ini.ReadInteger(sec, EntryKey("SubRoll_In", j), 0);
            e.Out = ini.ReadInteger(sec, EntryKey("SubRoll_Out", j), 0);
        }
    }
}

void WriteRollConfig(platform::IniFile& ini, const MatrixRollConfig& config) {
    // GroupCount and spTime are written as held, unclamped; only the loops below are bounded.
    ini.WriteInteger(kSection, "GroupCount", config.GroupCount);
    ini.WriteInteger(kSection, "spTime", config.spTime);
    const int groups = std::clamp(config.GroupCount, 0, kRollGroups);
    for (int i = 0; i < groups; ++i) {
        const MatrixRollGroup& g = config.Groups[i];
        const QString sec = RollGroupSection(i);
        ini.WriteInteger(sec, "Enable", g.Enable);
        // Count is written as held, while the entry loop is bounded by RollEntryCount, so a Count
        // of 150 writes 100 entries yet stores 150.
        ini.WriteInteger(sec, "Count", g.Count);
        const int entries = RollEntryCount(g);
        for (int j = 0; j < entries; ++j) {
            const SubRollEntry& e = g.Entries[j];
            ini.WriteInteger(sec, EntryKey("SubRoll_En", j), e.En);
            ini.WriteInteger(sec, EntryKey("SubRoll_Name", j), e.Name);
            ini.WriteInteger(sec, EntryKey("SubRoll_Type", j), e.Type);
            ini.WriteInteger(sec, EntryKey("SubRoll_Addr", j), e.Addr);
            ini.WriteInteger(sec, EntryKey("SubRoll_In", j), e.In);
            ini.WriteInteger(sec, EntryKey("SubRoll_Out", j), e.Out);
        }
    }
}

}  // namespace matrix
