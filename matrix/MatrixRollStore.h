#pragma once
// The polling groups in "Setting.ini": [MatrixRoll] GroupCount and spTime,
// and per group i a section "MatrixRoll" + i with Enable, Count and the
// entries' keys "SubRoll_En" + j, "SubRoll_Name" + j, "SubRoll_Type" + j,
// "SubRoll_Addr" + j, "SubRoll_In" + j and "SubRoll_Out" + j.

#include <QString>

#include "matrix/MatrixRollGroups.h"

namespace platform {
class IniFile;
}

namespace matrix {

// "MatrixRoll7".
QString RollGroupSection(int group);

// Reads GroupCount, spTime and the groups below GroupCount with their
// entries below Count. Values are held inside the tables: GroupCount
// 1..100, spTime 1..3600, Count 0..100. Groups and entries not read keep
// what config held.
void ReadRollConfig(const platform::IniFile& ini, MatrixRollConfig& config);

// Writes GroupCount, spTime, then for each group below GroupCount its Enable
// and Count and for each entry below Count its six keys in the order En,
// Name, Type, Addr, In, Out. Keys of groups and entries beyond stay.
void WriteRollConfig(platform::IniFile& ini, const MatrixRollConfig& config);

}  // namespace matrix
