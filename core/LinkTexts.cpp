/*
 * Keeps each link message in three languages as one table of UTF-16 patterns per language, filled
 * in with QString::arg. TextsOf picks a table through InWindowLanguage. LinkName supplies the link
 * name that the refusal, drop and end-cut texts embed, so the name always comes in the same
 * language as the text around it. The end-cut text joins up to four items with the language's own
 * separator.
 */
#include "core/LinkTexts.h"

#include <QStringList>

#include "core/EndCuts.h"
#include "core/WindowLanguage.h"

namespace core {

namespace {

// The tables below are filled by position, so their strings must follow the order of these fields.
struct Texts {
    const char16_t* wallLink;
    const char16_t* matrixLink;   // %1 link number
    const char16_t* sendRefused;  // %1 link name, %2 port number
    const char16_t* receiveDropped;
    // What the end cut: %1 link name, %2 port number, %3 the list.
    const char16_t* cutAtEnd;
    const char16_t* listSeparator;
    const char16_t* cutPlanSave;     // %1 plan number
    const char16_t* cutCloseFrame;   // one
    const char16_t* cutCloseFrames;  // %1 of them, more than one
    const char16_t* cutBytes;        // %1 bytes
};

constexpr Texts kSimplified = {
    u"大屏幕串口",
    u"矩阵串口%1",
    u"命令没有在%1 (COM%2) 上发送：串口已关闭、设备已断开，或设备不接收数据（流控制）。"
    u"请检查电缆、设备和串口设置。",
    u"%1 (COM%2) 接收的数据多于程序能及时处理的数据：最早接收的数据包已丢弃。",
    u"程序结束时，%1 (COM%2) 未发送：%3。",
    u"、",
    u"预案%1的保存（未完成）",
    u"窗口关闭命令",
    u"%1 个窗口关闭命令",
    u"%1 字节待发送数据",
};

constexpr Texts kEnglish = {
    u"the wall link",
    u"matrix link %1",
    u"Commands were not sent on %1 (COM%2): the port is closed, the device is gone, or the device "
    u"takes no data (flow control). Check the cable, the device and the serial settings.",
    u"Data received on %1 (COM%2) came faster than the program took it: the oldest received "
    u"packages were dropped.",
    u"Not sent on %1 (COM%2) as the program ended: %3.",
    u", ",
    u"the plan save of plan %1 (cut short)",
    u"a window's close frame",
    u"%1 windows' close frames",
    u"%1 bytes waiting to be sent",
};

constexpr Texts kTraditional = {
    u"大螢幕序列埠",
    u"矩陣序列埠%1",
    u"命令沒有在%1 (COM%2) 上傳送：序列埠已關閉、裝置已中斷，或裝置不接收資料（流量控制）。"
    u"請檢查纜線、裝置和序列埠設定。",
    u"%1 (COM%2) 接收的資料多於程式能及時處理的資料：最早接收的資料包已捨棄。",
    u"程式結束時，%1 (COM%2) 未傳送：%3。",
    u"、",
    u"預案%1的儲存（未完成）",
    u"視窗關閉命令",
    u"%1 個視窗關閉命令",
    u"%1 位元組待傳送資料",
};

// The three tables are passed in the order of language values 0, 1 and 2.
const Texts& TextsOf(int language) { return InWindowLanguage(language, kSimplified, kEnglish, kTraditional); }

QString LinkText(const char16_t* pattern, int language, int link, int portNo) {
    // arg fills the lowest-numbered marker left, so the name goes to %1 and the port number to %2.
    return QString::fromUtf16(pattern).arg(LinkName(language, link)).arg(portNo);
}

}  // namespace

QString LinkName(int language, int link) {
    const Texts& t = TextsOf(language);
    // Link 1 has a name of its own; any other number, even one outside 2..5, is formatted into the
    // matrix pattern.
    return link == 1 ? QString::fromUtf16(t.wallLink) : QString::fromUtf16(t.matrixLink).arg(link);
}

QString LinkSendRefusedText(int language, int link, int portNo) {
    return LinkText(TextsOf(language).sendRefused, language, link, portNo);
}

QString LinkReceiveDroppedText(int language, int link, int portNo) {
    return LinkText(TextsOf(language).receiveDropped, language, link, portNo);
}

QString LinkCutAtEndText(int language, int link, int portNo, const EndCut& cut) {
    const Texts& t = TextsOf(language);
    QStringList items;
    // A planSave of 0 means no plan save was cut; any other value is the plan number shown.
    if (cut.planSave != 0) items << QString::fromUtf16(t.cutPlanSave).arg(cut.planSave);
    // One close frame takes the singular text and more take the counted one; 0 adds no item.
    if (cut.closeFrames == 1) items << QString::fromUtf16(t.cutCloseFrame);
    if (cut.closeFrames > 1) items << QString::fromUtf16(t.cutCloseFrames).arg(cut.closeFrames);
    if (cut.bytes != 0) items << QString::fromUtf16(t.cutBytes).arg(cut.bytes);
    // In English, with link 2 on port 4, planSave 3, closeFrames 2 and bytes 0, this gives "Not
    // sent on matrix link 2 (COM4): the plan save of plan 3 (cut short), 2 windows' close
    // frames.". With no items, %3 becomes empty.
    return QString::fromUtf16(t.cutAtEnd)
        .arg(LinkName(language, link))
        .arg(portNo)
        .arg(items.join(QString::fromUtf16(t.listSeparator)));
}

}  // namespace core
