#pragma once
// The settings file of the largest wall, for the benchmarks: a 30 x 30 wall
// with all 16 plans saved (about 80,000 keys), pop-window records and 50
// timer events.

#include <QString>
#include <functional>

namespace benchsupport {

constexpr int kPlans = 16;
constexpr int kScreens = 30 * 30;
inline const char* const kTypes[] = {"AV", "VGA", "DVI", "YUV"};

// A plan's matrix input key and source key of one screen.
QString InputKey(int plan, const char* type, int screen);
QString SourceKey(int plan, int screen);

// Field f (in the order of wall::kPopFields) of pop-window record i.
using PopValue = std::function<int(int i, int f)>;

// Writes the file with `popRecords` records (ListLeng) whose fields popValue
// gives; returns the number of keys, -1 when the file cannot be written.
int WriteLargeSettingsFile(const QString& path, int popRecords, const PopValue& popValue);

}  // namespace benchsupport
