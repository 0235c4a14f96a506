#pragma once
// Per-model source tables of the wall boards. Every lookup is safe for any
// model or source number: outside the tables it gives no source and empty names.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace core {

constexpr int kModelCount = 14;   // BoardSel 0..13
constexpr int kSourceCount = 13;  // SignalSource 0..12

bool IsKnownModel(int boardSel);

// BoardSourceTable: the sources a model offers, in list order, ended by 12.
const std::array<int8_t, kSourceCount>& BoardSourceRow(int boardSel);
// Sources of the model in list order (without the end mark).
std::vector<int> BoardSources(int boardSel);

QString SourceShortName(int boardSel, int source);  // at most 5 characters
QString SourceLongName(int boardSel, int source);   // at most 7 characters

// The number standing for a source in the boards' source commands; 0 outside.
uint8_t SourceToBoardCode(int source);
// The source of a number a board reports; 0 for numbers without a source,
// -1 for numbers beyond the table (no source at all).
int BoardCodeToSource(int code);
// Position of a source in the model's list; 0 for a source it does not offer.
int SourceListIndex(int boardSel, int source);

// WallCellText: "r+1:c+1" two blanks and the source's short name.
QString WallCellText(int boardSel, int row, int col, int source);

}  // namespace core
