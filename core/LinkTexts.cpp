#include "core/LinkTexts.h"

#include "core/WindowLanguage.h"

namespace core {

namespace {

struct Texts {
    const char16_t* wallLink;
    const char16_t* matrixLink;   // %1 link number
    const char16_t* sendRefused;  // %1 link name, %2 port number
    const char16_t* receiveDropped;
};

constexpr Texts kSimplified = {
    u"大屏幕串口",
    u"矩阵串口%1",
    u"命令没有在%1 (COM%2) 上发送：串口已关闭、设备已断开，或设备不接收数据（流控制）。"
    u"请检查电缆、设备和串口设置。",
    u"%1 (COM%2) 接收的数据多于程序能及时处理的数据：最早接收的数据包已丢弃。",
};

constexpr Texts kEnglish = {
    u"the wall link",
    u"matrix link %1",
    u"Commands were not sent on %1 (COM%2): the port is closed, the device is gone, or the device "
    u"takes no data (flow control). Check the cable, the device and the serial settings.",
    u"Data received on %1 (COM%2) came faster than the program took it: the oldest received "
    u"packages were dropped.",
};

constexpr Texts kTraditional = {
    u"大螢幕串列埠",
    u"矩陣串列埠%1",
    u"命令沒有在%1 (COM%2) 上傳送：串列埠已關閉、裝置已中斷，或裝置不接收資料（流量控制）。"
    u"請檢查纜線、裝置和串列埠設定。",
    u"%1 (COM%2) 接收的資料多於程式能及時處理的資料：最早接收的資料包已捨棄。",
};

const Texts& TextsOf(int language) { return InWindowLanguage(language, kSimplified, kEnglish, kTraditional); }

QString LinkText(const char16_t* pattern, int language, int link, int portNo) {
    return QString::fromUtf16(pattern).arg(LinkName(language, link)).arg(portNo);
}

}  // namespace

QString LinkName(int language, int link) {
    const Texts& t = TextsOf(language);
    return link == 1 ? QString::fromUtf16(t.wallLink) : QString::fromUtf16(t.matrixLink).arg(link);
}

QString LinkSendRefusedText(int language, int link, int portNo) {
    return LinkText(TextsOf(language).sendRefused, language, link, portNo);
}

QString LinkReceiveDroppedText(int language, int link, int portNo) {
    return LinkText(TextsOf(language).receiveDropped, language, link, portNo);
}

}  // namespace core
