/*
 * Builds the warning about an [Access] key whose value is not well formed, filling the key name
 * and the bounds from AccessCredentials.h into one of three language templates.
 */
#include "ui/AccessTexts.h"

namespace ui {

namespace {

// %1 key, %2 most memory in MiB, %3 most passes, %4 lanes
constexpr const char16_t* kMalformed[] = {
    u"“Setting.ini”中 [Access] 节的键 %1 不是有效的登录值（格式错误，或其开销超过 %2 MiB 内存、%3 遍、"
    u"%4 个通道），此登录不接受任何输入。请存入由 “tessaline --login-hash” 生成的值。",
    u"Key %1 of section [Access] in \"Setting.ini\" holds no valid login value (malformed, or it asks for more "
    u"than %2 MiB of memory, %3 passes or %4 lane), so this login accepts nothing. Store a value made by "
    u"\"tessaline --login-hash\".",
    u"「Setting.ini」中 [Access] 區段的鍵 %1 不是有效的登入值（格式錯誤，或其開銷超過 %2 MiB 記憶體、%3 遍、"
    u"%4 個通道），此登入不接受任何輸入。請存入由「tessaline --login-hash」產生的值。",
};

}  // namespace

QString MalformedAccessValueText(int language, Account account) {
    // Languages 0 and 2 use their own templates; any other value, negative ones included, takes
    // English at index 1.
    const int index = language == 0 || language == 2 ? language : 1;
    // The memory bound is shown in MiB: 262144 KiB divided by 1024 gives 256.
    return QString::fromUtf16(kMalformed[index])
        .arg(AccessKey(account))
        .arg(kMaxAccessMemoryKiB / 1024)
        .arg(kMaxAccessPasses)
        .arg(kAccessLanes);
}

}  // namespace ui
