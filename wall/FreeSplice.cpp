/*
 * Turns the six free-splice texts into four board writes: the unit's start and size as whole
 * percents of the wall. Also loads and stores the texts, as typed, under [Anomaly]. kAnomalyKeys
 * lists the keys in the same order as AnomalyTexts.
 */
#include "wall/FreeSplice.h"

#include "core/DecimalDigits.h"
#include "platform/IniFile.h"

namespace wall {

namespace {

const char* const kAnomalyKeys[6] = {"Hs", "Vs", "Hst", "Vst", "Hsc", "Vsc"};

// Truncates, so 333 of 1000 gives 33. whole is never 0 here, because FreeSpliceWrites refuses a
// zero wall width or height first.
uint32_t Percent(uint64_t part, uint64_t whole) { return uint32_t(part * 100 / whole); }

}  // namespace

std::optional<std::array<BoardOp, 4>> FreeSpliceWrites(const AnomalyTexts& texts) {
    std::array<uint64_t, 6> v{};
    for (size_t i = 0; i < texts.size(); ++i) {
        const core::DigitsNumber n = core::ReadDigits(texts[i]);
        // One bad text refuses the whole entry, so no write is made for any field.
        if (!n.Any || n.Over) return std::nullopt;
        v[i] = n.Value;
    }
    const uint64_t hs = v[0], vs = v[1], hst = v[2], vst = v[3], hsc = v[4], vsc = v[5];
    if (hs == 0 || vs == 0) return std::nullopt;
    // Start and size are each checked alone against the wall. A value equal to the wall passes and
    // gives 100.
    if (hst > hs || hsc > hs || vst > vs || vsc > vs) return std::nullopt;
    // A 1920 x 1080 wall with unit start 480, 270 and size 960, 540 gives the writes 25, 50, 25,
    // 50 in this order.
    return std::array<BoardOp, 4>{WriteOp(CmdSpliceHStart, Percent(hst, hs)), WriteOp(CmdSpliceHSpan, Percent(hsc, hs)),
                                  WriteOp(CmdSpliceVStart, Percent(vst, vs)), WriteOp(CmdSpliceVSpan, Percent(vsc, vs))};
}

FreeSpliceError FreeSpliceErrorFor(int language) {
    // Language 0 gives Chinese; any other value gives English.
    if (language == 0) return {QStringLiteral("数据输入错误!"), QStringLiteral("命令提示信息框")};
    return {QStringLiteral("Data entry errors!"), QStringLiteral("Command prompt message box")};
}

AnomalyTexts LoadAnomalyTexts(const platform::IniFile& ini) {
    AnomalyTexts texts;
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = ini.ReadString("Anomaly", kAnomalyKeys[i], QString());
    return texts;
}

void StoreAnomalyTexts(platform::IniFile& ini, const AnomalyTexts& texts) {
    for (size_t i = 0; i < texts.size(); ++i) ini.WriteString("Anomaly", kAnomalyKeys[i], texts[i]);
}

}  // namespace wall
