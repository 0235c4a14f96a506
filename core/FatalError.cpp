#include "core/FatalError.h"

#include <exception>

#include "core/AppState.h"
#include "core/WindowLanguage.h"
#include "platform/Seams.h"

namespace core {

namespace {

struct Texts {
    const char16_t* error;        // %1 the exception's message
    const char16_t* unexpected;
};

constexpr Texts kSimplified = {
    u"程序因错误而结束：%1",
    u"程序因意外错误而结束。",
};

constexpr Texts kEnglish = {
    u"The program ended because of an error: %1",
    u"An unexpected error ended the program.",
};

constexpr Texts kTraditional = {
    u"程式因錯誤而結束：%1",
    u"程式因意外錯誤而結束。",
};

const Texts& TextsOf(int language) { return InWindowLanguage(language, kSimplified, kEnglish, kTraditional); }

int Fail(const QString& what, std::FILE* err) {
    const QString text = FatalErrorText(App().Setting.Language, what);
    // Standard error first: it gets the text even where no box can be shown.
    std::fprintf(err, "%s\n", text.toUtf8().constData());
    std::fflush(err);
    try {
        platform::messages().Show(text, QStringLiteral("Tessaline"), platform::MsgButtons::Ok,
                                  platform::MsgIcon::Error);
    } catch (...) {
        // The program ends all the same; standard error has the text.
    }
    return kFatalExitStatus;
}

}  // namespace

QString FatalErrorText(int language, const QString& what) {
    const Texts& t = TextsOf(language);
    return what.isEmpty() ? QString::fromUtf16(t.unexpected) : QString::fromUtf16(t.error).arg(what);
}

int RunGuarded(const std::function<void()>& body, std::FILE* err) {
    try {
        body();
    } catch (const std::exception& e) {
        return Fail(QString::fromLocal8Bit(e.what()), err);
    } catch (...) {
        return Fail(QString(), err);
    }
    return 0;
}

}  // namespace core
