#pragma once
// The matrix settings: the lists of the settings window's pages (protocol,
// size model, address, input count, delay), which page controls a protocol
// shows, the values the confirm takes from the pages, and the [Matrix] keys
// it writes. Window-free; the settings window calls it.

#include <QStringList>
#include <array>
#include <optional>

#include "core/AppState.h"

namespace platform {
class IniFile;
}

namespace matrix {

constexpr int kAddressCount = 256;

// The item texts of a type's protocol list (entry i = MatrixCompany i).
QStringList ProtocolNames(core::MatrixSignalType type);

// Size models: AV 15, VGA 17 entries; DVI and YPbPr have none.
QStringList SizeModelList(core::MatrixSignalType type);
// Inputs of a size model: the first number of its name ("24X16" 24); none
// for an index outside the type's list.
std::optional<int> SizeModelInputs(core::MatrixSignalType type, int model);

// Whether the protocol's address list reads "*", "A".."Z" for entries 0..26
// (the catalogue row says).
bool UsesLetterAddresses(core::MatrixSignalType type, int company);
// Address entries 0..255: "0".."255", or with letters "*", "A".."Z", "27".."255".
QStringList AddressList(bool letters);

// Input counts: "1".."1000"; entry i means i + 1 inputs.
QStringList InputCountList();

// Delay entries: AV and VGA 22 ("0 ms".."2000 ms"), DVI and YPbPr 14.
QStringList DelayList(core::MatrixSignalType type);
// Milliseconds of an entry; none outside the list.
std::optional<int> DelayEntryMs(core::MatrixSignalType type, int entry);
// Entry of a number of milliseconds, -1 when no entry has it.
int DelayEntryOf(core::MatrixSignalType type, int ms);
// The entry the delay list starts on: the stored delay's entry; a delay that
// is no entry selects nothing on AV and VGA (the text "100 ms" stands in the
// empty list) and the "100 ms" entry on DVI and YPbPr.
int InitialDelayEntry(core::MatrixSignalType type, int ms);

// What a protocol does to a page's size-model, address and input-count
// controls (each with its label), by its catalogue row's page rule.
enum class Visibility { Shown, Hidden, Unchanged };
enum class RuleMoment { ShowTime, Change };
struct PageVisibility {
    Visibility model = Visibility::Unchanged;   // Unchanged on DVI and YPbPr: no such control
    Visibility address = Visibility::Unchanged;
    Visibility inputs = Visibility::Unchanged;
    bool operator==(const PageVisibility&) const = default;
};
PageVisibility PageControlVisibility(core::MatrixSignalType type, int company, RuleMoment moment);

// A page's list indexes as the confirm reads them; -1 = nothing selected.
struct PageChoice {
    int company = -1;
    int model = -1;      // AV and VGA
    int address = -1;
    int inputCount = -1;
    int delay = -1;
};

// The configuration a page's confirm stores. A list that selects nothing
// keeps the stored value. The input count: a protocol whose page shows the
// size model only takes the model's inputs (a model outside the list keeps
// the stored count), one with a fixed input count that count, any other
// protocol the chosen count.
core::MatrixConfig ConfirmedConfig(core::MatrixSignalType type, const core::MatrixConfig& stored,
                                   const PageChoice& choice);

// Section "Matrix": AV_Company, AV_Type, AV_ID, Matrix_AV_InputMax,
// Matrix_AV_DelayTime, the same for VGA, then DVI and YUV without _Type.
void WriteMatrixConfig(platform::IniFile& ini, const std::array<core::MatrixConfig, core::kMatrixTypes>& configs);

}  // namespace matrix
