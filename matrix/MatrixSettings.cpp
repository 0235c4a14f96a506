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

const char* const kAvModels[] = {"4X4",   "8X4",   "8X8",   "16X8",  "16X16", "24X8",  "24X16",  "24X24",
                                 "32X8",  "32X16", "32X32", "64X24", "64X48", "64X64", "128X128"};
const char* const kVgaModels[] = {"5X2",   "4X4",   "8X2F2", "8X4",   "8X8",   "16X4",  "16X8",  "16X16",  "24X8",
                                  "24X16", "32X8",  "32X16", "32X32", "64X24", "64X48", "64X64", "128X128"};

const std::vector<int>& DelayValues(MatrixSignalType type) {
    static const std::vector<int> kAvVga = {0,   10,  20,  30,  40,  50,  60,  70,   80,   90,   100,
                                            200, 300, 400, 500, 600, 700, 800, 900, 1000, 1500, 2000};
    static const std::vector<int> kDviYuv = {0, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1500, 2000};
    return type == MatrixAV || type == MatrixVGA ? kAvVga : kDviYuv;
}

// Protocols that show the input count only.
bool InputsOnly(MatrixSignalType type, int company) {
    static const std::vector<int> kAv = {6,  7,  8,  9,  12, 16, 17, 18, 20, 24, 26,  28,  30,  31,  34,  35,  38,
                                         39, 41, 43, 47, 51, 52, 53, 56, 58, 60, 62,  64,  66,  68,  69,  73,  76,
                                         81, 85, 87, 88, 89, 98, 99, 100, 102, 105, 106, 107, 108, 115, 117, 118};
    static const std::vector<int> kVga = {4,  5,  10, 14, 19, 22, 26, 29, 34, 38, 40, 46, 50,
                                          52, 63, 67, 74, 82, 83, 84, 87, 90, 92, 99, 101, 103};
    static const std::vector<int> kDvi = {3,  5,  7,  8,  11, 12, 15, 16, 17, 19, 20, 27, 29,
                                          32, 35, 37, 40, 41, 46, 47, 49, 51, 52, 54, 55};
    const std::vector<int>* group = type == MatrixAV ? &kAv : type == MatrixVGA ? &kVga : type == MatrixDVI ? &kDvi : nullptr;
    return group && std::binary_search(group->begin(), group->end(), company);
}

QStringList Numbers(int from, int to) {
    QStringList list;
    list.reserve(to - from + 1);
    for (int i = from; i <= to; ++i) list << QString::number(i);
    return list;
}

}  // namespace

QStringList ProtocolNames(MatrixSignalType type) {
    QStringList names;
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
    return list[model].section('X', 0, 0).toInt();
}

bool UsesLetterAddresses(MatrixSignalType type, int company) {
    return (type == MatrixAV && company == 94) || (type == MatrixVGA && company == 77) ||
           (type == MatrixDVI && company == 30);
}

QStringList AddressList(bool letters) {
    QStringList list = Numbers(0, kAddressCount - 1);
    if (letters) {
        list[0] = QStringLiteral("*");
        for (int i = 1; i <= 26; ++i) list[i] = QString(QChar('A' + i - 1));
    }
    return list;
}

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
    return it == values.end() ? -1 : int(it - values.begin());
}

int InitialDelayEntry(MatrixSignalType type, int ms) {
    const int entry = DelayEntryOf(type, ms);
    if (entry >= 0 || type == MatrixAV || type == MatrixVGA) return entry;
    return DelayEntryOf(type, 100);
}

PageVisibility PageControlVisibility(MatrixSignalType type, int company, RuleMoment moment) {
    constexpr Visibility S = Visibility::Shown, H = Visibility::Hidden, U = Visibility::Unchanged;
    switch (type) {
    case MatrixAV:
        if (company == 0 || company == 3) return {H, H, H};
        if (company == 11) return {S, H, H};
        if (InputsOnly(type, company)) return {H, H, S};
        if (company == 2 && moment == RuleMoment::ShowTime) return {U, U, U};
        return {H, S, S};
    case MatrixVGA:
        if (company == 0) return {H, H, H};
        if (company == 9) return {S, H, H};
        if (InputsOnly(type, company)) return {H, H, S};
        return {moment == RuleMoment::ShowTime ? H : S, S, S};
    case MatrixDVI:
        if (company == 0) return {U, H, H};
        if (InputsOnly(type, company)) return {U, H, S};
        return {U, S, S};
    case MatrixYUV:
        return company == 0 ? PageVisibility{U, H, H} : PageVisibility{U, S, S};
    }
    return {};
}

core::MatrixConfig ConfirmedConfig(MatrixSignalType type, const core::MatrixConfig& stored, const PageChoice& choice) {
    core::MatrixConfig c = stored;
    auto take = [](int index, int& field) {
        if (index >= 0) field = index;
    };
    take(choice.company, c.Company);
    if (type == MatrixAV || type == MatrixVGA) take(choice.model, c.Type);
    take(choice.address, c.ID);
    const bool triolion = (type == MatrixAV && c.Company == 11) || (type == MatrixVGA && c.Company == 9);
    if (triolion) {
        if (const auto inputs = SizeModelInputs(type, c.Type)) c.InputMax = *inputs;
    } else if (type == MatrixAV && c.Company == 3) {
        c.InputMax = 8;
    } else if (choice.inputCount >= 0) {
        c.InputMax = choice.inputCount + 1;
    }
    if (const auto ms = DelayEntryMs(type, choice.delay)) c.DelayTime = *ms;
    return c;
}

void WriteMatrixConfig(platform::IniFile& ini, const std::array<core::MatrixConfig, core::kMatrixTypes>& configs) {
    static const char* const kName[core::kMatrixTypes] = {"AV", "VGA", "DVI", "YUV"};
    for (int t = 0; t < core::kMatrixTypes; ++t) {
        const QString name = kName[t];
        const core::MatrixConfig& c = configs[t];
        ini.WriteInteger("Matrix", name + "_Company", c.Company);
        if (t == MatrixAV || t == MatrixVGA) ini.WriteInteger("Matrix", name + "_Type", c.Type);
        ini.WriteInteger("Matrix", name + "_ID", c.ID);
        ini.WriteInteger("Matrix", "Matrix_" + name + "_InputMax", c.InputMax);
        ini.WriteInteger("Matrix", "Matrix_" + name + "_DelayTime", c.DelayTime);
    }
}

}  // namespace matrix
