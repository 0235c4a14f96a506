/*
 * Maps file failures to codes and texts. NotRegularError and OpenError fold file kinds, and a
 * socket's ENXIO, into EISDIR or the program's kNotRegularFile. ReasonOf gives each code a reason
 * in simplified Chinese, English and traditional Chinese, falling back to strerror for any other
 * error.
 */
#include "platform/FileErrors.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace platform {

// A folder keeps the standard EISDIR so its text says folder, while pipes, sockets and devices
// share kNotRegularFile.
int NotRegularError(mode_t mode) {
    if (S_ISREG(mode)) return 0;
    return S_ISDIR(mode) ? EISDIR : kNotRegularFile;
}

// Opening a socket fails with ENXIO, which is reported as kNotRegularFile; every other error
// passes through unchanged.
int OpenError(int err) { return err == ENXIO ? kNotRegularFile : err; }

// The negative codes belong to the program, so each needs a case here; otherwise it falls through
// to strerror, which has no text for them.
LanguageTexts ReasonOf(int err) {
    switch (err) {
    case kHeldElsewhere:
        return {QStringLiteral("另一个程序正占用该文件"), QStringLiteral("another program holds the file"),
                QStringLiteral("另一個程式正佔用該檔案")};
    case kNotRegularFile:
        return {QStringLiteral("不是普通文件"), QStringLiteral("not a regular file"), QStringLiteral("不是一般檔案")};
    case kReadOnly:
        return {QStringLiteral("只读"), QStringLiteral("read-only"), QStringLiteral("唯讀")};
    case EACCES:
        return {QStringLiteral("权限不足"), QStringLiteral("permission denied"), QStringLiteral("權限不足")};
    case EPERM:
        return {QStringLiteral("不允许的操作"), QStringLiteral("operation not permitted"), QStringLiteral("不允許的操作")};
    case EROFS:
        return {QStringLiteral("只读文件系统"), QStringLiteral("read-only file system"), QStringLiteral("唯讀檔案系統")};
    case ENOSPC:
        return {QStringLiteral("磁盘空间不足"), QStringLiteral("no space left on the disk"), QStringLiteral("磁碟空間不足")};
    case EDQUOT:
        return {QStringLiteral("超出磁盘配额"), QStringLiteral("disk quota exceeded"), QStringLiteral("超出磁碟配額")};
    case EISDIR:
        return {QStringLiteral("是文件夹"), QStringLiteral("is a folder"), QStringLiteral("是資料夾")};
    case EIO:
        return {QStringLiteral("输入/输出错误"), QStringLiteral("input/output error"), QStringLiteral("輸入/輸出錯誤")};
    case ENOENT:
        return {QStringLiteral("文件或其所在文件夹不存在"), QStringLiteral("the file or its folder does not exist"),
                QStringLiteral("檔案或其所在資料夾不存在")};
    case ENOTDIR:
        return {QStringLiteral("路径中有一部分不是文件夹"), QStringLiteral("part of the path is not a folder"),
                QStringLiteral("路徑中有一部分不是資料夾")};
    case ENAMETOOLONG:
        return {QStringLiteral("文件名过长"), QStringLiteral("file name too long"), QStringLiteral("檔案名稱過長")};
    case ELOOP:
        return {QStringLiteral("符号链接层数过多"), QStringLiteral("too many levels of symbolic links"),
                QStringLiteral("符號連結層數過多")};
    case EFBIG:
        return {QStringLiteral("文件过大"), QStringLiteral("file too large"), QStringLiteral("檔案過大")};
    default: {
        // Any other errno uses the system's own text, decoded from the local 8-bit encoding and
        // identical in all three languages.
        const QString text = QString::fromLocal8Bit(std::strerror(err));
        return {text, text, text};
    }
    }
}

}  // namespace platform
