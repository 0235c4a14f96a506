/*
 * Builds the operator's text for a failed serial open. The language picks one of three pattern
 * tables, the error kind picks a pattern from that table, and Fill puts the port number, device
 * path and detail into its %1, %2 and %3. The error None yields an empty string without touching
 * any table, so callers can pass a success straight through.
 */
#include "platform/SerialLinkTexts.h"

namespace platform {

namespace {

// Holds one pattern per error kind that has a text. A pattern may use only some of %1..%3; values
// it does not mention are simply not placed.
struct Texts {
    const char16_t* noPort;
    const char16_t* badSetting;
    const char16_t* missing;
    const char16_t* busy;
    const char16_t* permission;
    const char16_t* notSerial;
    const char16_t* other;
};

// %1 port number, %2 device path, %3 detail.
constexpr Texts kEnglish = {
    u"No serial port is chosen (COM%1). Choose a port in the serial settings.",
    u"COM%1 cannot be opened: the setting %3 is not valid. Choose a valid value in the serial settings.",
    u"COM%1 cannot be opened: the device %2 does not exist. Check that the cable or USB adapter is "
    u"connected, or choose another device in the serial settings.",
    u"COM%1 cannot be opened: the device %2 is in use by another program. Close that program, or choose "
    u"another device in the serial settings.",
    u"COM%1 cannot be opened: no permission to use %2. Add your user to the \"dialout\" group "
    u"(sudo usermod -aG dialout $USER), then log out and in again.",
    u"COM%1 cannot be opened: %2 is not a serial device. Choose another device in the serial settings.",
    u"COM%1 cannot be opened: %2: %3. Check the device, or choose another one in the serial settings.",
};

constexpr Texts kSimplified = {
    u"未选择串口 (COM%1)。请在串口设置中选择串口。",
    u"无法打开 COM%1：设置 %3 无效。请在串口设置中选择有效的值。",
    u"无法打开 COM%1：设备 %2 不存在。请检查电缆或 USB 转换器是否已连接，或在串口设置中选择其他设备。",
    u"无法打开 COM%1：设备 %2 正被其他程序使用。请关闭该程序，或在串口设置中选择其他设备。",
    u"无法打开 COM%1：没有使用 %2 的权限。请将您的用户加入 \"dialout\" 组 "
    u"(sudo usermod -aG dialout $USER)，然后注销并重新登录。",
    u"无法打开 COM%1：%2 不是串口设备。请在串口设置中选择其他设备。",
    u"无法打开 COM%1：%2：%3。请检查设备，或在串口设置中选择其他设备。",
};

constexpr Texts kTraditional = {
    u"未選擇序列埠 (COM%1)。請在序列埠設定中選擇序列埠。",
    u"無法開啟 COM%1：設定 %3 無效。請在序列埠設定中選擇有效的值。",
    u"無法開啟 COM%1：裝置 %2 不存在。請檢查纜線或 USB 轉換器是否已連接，或在序列埠設定中選擇其他裝置。",
    u"無法開啟 COM%1：裝置 %2 正被其他程式使用。請關閉該程式，或在序列埠設定中選擇其他裝置。",
    u"無法開啟 COM%1：沒有使用 %2 的權限。請將您的使用者加入 \"dialout\" 群組 "
    u"(sudo usermod -aG dialout $USER)，然後登出並重新登入。",
    u"無法開啟 COM%1：%2 不是序列埠裝置。請在序列埠設定中選擇其他裝置。",
    u"無法開啟 COM%1：%2：%3。請檢查裝置，或在序列埠設定中選擇其他裝置。",
};

// Fills %1, %2 and %3 in one pass, so a device path or detail holding "%1"
// stays as it is.
QString Fill(const char16_t* pattern, const QString (&values)[3]) {
    QString in = QString::fromUtf16(pattern), out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        // A % followed by 1, 2 or 3 takes that value; any other % (such as %4, %% or a final %) is
        // copied as it stands. For example "COM%1" with values {"3", ...} gives "COM3". Inserted
        // text is never scanned again, so a detail holding "%2" stays literal.
        if (in[i] == u'%' && i + 1 < in.size() && in[i + 1] >= u'1' && in[i + 1] <= u'3') {
            out += values[in[i + 1].unicode() - u'1'];
            ++i;
        } else {
            out += in[i];
        }
    }
    return out;
}

// Any language other than 2 or 3, including 1 and unknown values, falls back to the English table.
const Texts& TextsOf(int language) {
    switch (language) {
        case 2: return kSimplified;
        case 3: return kTraditional;
        default: return kEnglish;
    }
}

}  // namespace

QString SerialOpenErrorText(int language, SerialOpenError error, int portNo, const QString& device,
                            const QString& detail) {
    const Texts& t = TextsOf(language);
    const char16_t* pattern = nullptr;
    switch (error) {
        case SerialOpenError::None: return {};
        case SerialOpenError::NoPort: pattern = t.noPort; break;
        case SerialOpenError::BadSetting: pattern = t.badSetting; break;
        case SerialOpenError::Missing: pattern = t.missing; break;
        case SerialOpenError::Busy: pattern = t.busy; break;
        case SerialOpenError::Permission: pattern = t.permission; break;
        case SerialOpenError::NotSerial: pattern = t.notSerial; break;
        case SerialOpenError::Other: pattern = t.other; break;
    }
    // The order matches the digits: index 0 is %1 (the port number), 1 is %2 (the device) and 2 is
    // %3 (the detail, empty unless the caller gives one).
    const QString values[3] = {QString::number(portNo), device, detail};
    return Fill(pattern, values);
}

}  // namespace platform
