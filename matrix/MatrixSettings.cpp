/*
 * Supplies the matrix settings window with its list contents and translates between list positions
 * and stored values. Static tables hold the size models and delay steps; the protocol catalogue,
 * looked up by type and company code, decides the address style, which page controls show and how
 * the input count is found. ConfirmedConfig merges a page's selected indexes into the stored
 * configuration, and WriteMatrixConfig saves all four types to the Matrix section.
 */
#include "matrix/MatrixSettings.h"

#include <algorithm>
#include <vector>

#include "matrix/ProtocolCatalogue.h"
#include "platform/IniFile.h"

namespace matrix {

using core::MatrixAV;
using core::MatrixDVI;
using core::MatrixSignalType;
using core::MatrixVGA;
using core::MatrixYUV;

namespace {

// AV size models: the list position is the stored AV Type, and each name begins with its input
// count.
const char* const kAvModels[] = {"4X4",   "8X4",   "8X8",   "16X8",  "16X16", "24X8",  "24X16",  "24X24",
                                 "32X8",  "32X16", "32X32", "64X24", "64X48", "64X64", "128X128"};
// VGA models follow the same scheme; "8X2F2" still yields 8 inputs, from the digits before its
// first X.
const char* const kVgaModels[] = {"5X2",   "4X4",   "8X2F2", "8X4",   "8X8",   "16X4",  "16X8",  "16X16",  "24X8",
                                  "24X16", "32X8",  "32X16", "32X32", "64X24", "64X48", "64X64", "128X128"};

const std::vector<int>& DelayValues(MatrixSignalType type) {
    // AV and VGA use the 22-step table; every other type uses the 14-step one.
    static const std::vector<int> kAvVga = {0,   10,  20,  30,  40,  50,  60,  70,   80,   90,   100,
                                            200, 300, 400, 500, 600, 700, 800, 900, 1000, 1500, 2000};
    static const std::vector<int> kDviYuv = {0, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1500, 2000};
    return type == MatrixAV || type == MatrixVGA ? kAvVga : kDviYuv;
}

// The catalogue's page rule of a protocol; a code outside the list gets the general one.
SettingsControls ControlsOf(MatrixSignalType type, int company) {
    const ProtocolRow* row = FindProtocol(type, company);
    // A company code missing from the catalogue falls back to the address-and-inputs rule.
    return row ? row->pages : SettingsControls::AddressAndInputs;
}

QStringList Numbers(int from, int to) {
    QStringList list;
    // The range is inclusive: Numbers(1, 3) gives "1", "2", "3".
    list.reserve(to - from + 1);
    for (int i = from; i <= to; ++i) list << QString::number(i);
    return list;
}

}  // namespace

QStringList ProtocolNames(MatrixSignalType type) {
    QStringList names;
    // Names are taken in catalogue order.
    for (const ProtocolRow& row : ProtocolList(type)) names << QString::fromLatin1(row.name);
    return names;
}

QStringList SizeModelList(MatrixSignalType type) {
    QStringList list;
    if (type == MatrixAV)
        for (const char* m : kAvModels) list << m;
    else if (type == MatrixVGA)
        for (const char* m : kVgaModels) list << m;
    return list;
}

std::optional<int> SizeModelInputs(MatrixSignalType type, int model) {
    const QStringList list = SizeModelList(type);
    if (model < 0 || model >= list.size()) return std::nullopt;
    // The digits before the first X give the inputs: "16X8" yields 16.
    return list[model].section('X', 0, 0).toInt();
}

bool UsesLetterAddresses(MatrixSignalType type, int company) {
    const ProtocolRow* row = FindProtocol(type, company);
    // A code missing from the catalogue gets plain numeric addresses.
    return row && row->letterAddresses;
}

QStringList AddressList(bool letters) {
    QStringList list = Numbers(0, kAddressCount - 1);
    if (letters) {
        list[0] = QStringLiteral("*");
        // Entry 0 becomes "*" and entries 1..26 become "A".."Z"; entries from 27 on keep their
        // numbers.
        for (int i = 1; i <= 26; ++i) list[i] = QString(QChar('A' + i - 1));
    }
    return list;
}

// Entry i stands for i + 1 inputs, which ConfirmedConfig undoes with inputCount + 1.
QStringList InputCountList() { return Numbers(1, core::kMaxMatrixInputs); }

QStringList DelayList(MatrixSignalType type) {
    QStringList list;
    for (int ms : DelayValues(type)) list << QString::number(ms) + QStringLiteral(" ms");
    return list;
}

std::optional<int> DelayEntryMs(MatrixSignalType type, int entry) {
    const std::vector<int>& values = DelayValues(type);
    if (entry < 0 || entry >= int(values.size())) return std::nullopt;
    return values[entry];
}

int DelayEntryOf(MatrixSignalType type, int ms) {
    const std::vector<int>& values = DelayValues(type);
    const auto it = std::find(values.begin(), values.end(), ms);
    // Only an exact match counts: 150 ms is no entry and gives -1.
    return it == values.end() ? -1 : int(it - values.begin());
}

int InitialDelayEntry(MatrixSignalType type, int ms) {
    const int entry = DelayEntryOf(type, ms);
    // AV and VGA return -1 for an unmatched delay; DVI and YPbPr fall back to the 100 ms entry,
    // index 2 of their table.
    if (entry >= 0 || type == MatrixAV || type == MatrixVGA) return entry;
    return DelayEntryOf(type, 100);
}

PageVisibility PageControlVisibility(MatrixSignalType type, int company, RuleMoment moment) {
    constexpr Visibility S = Visibility::Shown, H = Visibility::Hidden, U = Visibility::Unchanged;
    // Types outside AV..YUV leave all three controls unchanged.
    if (type < MatrixAV || type > MatrixYUV) return {};
    const bool sizeModel = type == MatrixAV || type == MatrixVGA;  // DVI and YPbPr have none
    // Hidden for AV and VGA; Unchanged for DVI and YPbPr, which have no size-model control.
    const Visibility model = sizeModel ? H : U;
    switch (ControlsOf(type, company)) {
    case SettingsControls::Nothing: return {model, H, H};
    case SettingsControls::SizeModel: return {sizeModel ? S : U, H, H};
    case SettingsControls::InputCount: return {model, H, S};
    case SettingsControls::AsShownUntilChange:
        // At show time this rule leaves everything as it is; on a change it falls through to the
        // general rule below.
        if (moment == RuleMoment::ShowTime) return {U, U, U};
        break;
    case SettingsControls::AddressAndInputs: break;
    }
    // VGA shows its size model after a change of protocol.
    if (type == MatrixVGA && moment == RuleMoment::Change) return {S, S, S};
    // General rule: address and input count shown, the size model hidden where it exists.
    return {model, S, S};
}

core::MatrixConfig ConfirmedConfig(MatrixSignalType type, const core::MatrixConfig& stored, const PageChoice& choice) {
    core::MatrixConfig c = stored;
    // A negative index means nothing selected and keeps the stored field.
    auto take = [](int index, int& field) {
        if (index >= 0) field = index;
    };
    take(choice.company, c.Company);
    // Only AV and VGA have a size model, so only they take the model index as Type.
    if (type == MatrixAV || type == MatrixVGA) take(choice.model, c.Type);
    take(choice.address, c.ID);
    // The lookup uses the merged company, so a newly chosen protocol is what decides the input
    // count.
    const ProtocolRow* row = FindProtocol(type, c.Company);
    if (row && row->pages == SettingsControls::SizeModel) {
        // Example: VGA model 4 is "8X8", so InputMax becomes 8; a model outside the list keeps the
        // stored count.
        if (const auto inputs = SizeModelInputs(type, c.Type)) c.InputMax = *inputs;
    } else if (row && row->fixedInputs > 0) {
        c.InputMax = row->fixedInputs;
    } else if (choice.inputCount >= 0) {
        // List entry i means i + 1 inputs: entry 0 stores 1.
        c.InputMax = choice.inputCount + 1;
    }
    // A delay index outside the table keeps the stored DelayTime.
    if (const auto ms = DelayEntryMs(type, choice.delay)) c.DelayTime = *ms;
    return c;
}

void WriteMatrixConfig(platform::IniFile& ini, const std::array<core::MatrixConfig, core::kMatrixTypes>& configs) {
    static const char* const kName[core::kMatrixTypes] = {"AV", "VGA", "DVI", "YUV"};
    for (int t = 0; t < core::kMatrixTypes; ++t) {
        const QString name = kName[t];
        const core::MatrixConfig& c = configs[t];
        ini.WriteInteger("Matrix", name + "_Company", c.Company);
        // _Type is written only for AV and VGA, matching how ConfirmedConfig handles Type.
        if (t == MatrixAV || t == MatrixVGA) ini.WriteInteger("Matrix", name + "_Type", c.Type);
        ini.WriteInteger("Matrix", name + "_ID", c.ID);
        // The input-maximum and delay keys carry a Matrix_ prefix, unlike Company, Type and ID.
        ini.WriteInteger("Matrix", "Matrix_" + name + "_InputMax", c.InputMax);
        ini.WriteInteger("Matrix", "Matrix_" + name + "_DelayTime", c.DelayTime);
    }
}

}  // namespace matrix
