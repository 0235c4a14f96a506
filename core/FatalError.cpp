#include "core/FatalError.h"

#include <exception>

#include "core/AppState.h"
#include "core/WindowLanguage.h"
#include "platform/Seams.h"

namespace core {

namespace {

// UTF-8, so that the text can still be written when no memory is left to convert it.
struct Texts {
    const char* error;        // %1 the exception's message
    const char* unexpected;
};

constexpr Texts kSimplified = {
    "程序因错误而结束：%1",
    "程序因意外错误而结束。",
};

constexpr Texts kEnglish = {
    "The program ended because of an error: %1",
    "An unexpected error ended the program.",
};

constexpr Texts kTraditional = {
    "程式因錯誤而結束：%1",
    "程式因意外錯誤而結束。",
};

const Texts& TextsOf(int language) { return InWindowLanguage(language, kSimplified, kEnglish, kTraditional); }

int Fail(const std::function<void()>& halt, const char* what, std::FILE* err) {
    // Nothing more is sent, received or written from here on.
    if (halt) {
        try {
            halt();
        } catch (...) {
            // Told all the same.
        }
    }
    const int language = App().Setting.Language;
    QString text;
    try {
        text = FatalErrorText(language, QString::fromLocal8Bit(what));
        // Standard error first: it gets the text even where no box can be shown.
        std::fprintf(err, "%s\n", text.toUtf8().constData());
    } catch (...) {
        // Short of memory: a text that needs none.
        std::fprintf(err, "%s\n", TextsOf(language).unexpected);
        text.clear();
    }
    std::fflush(err);
    try {
        if (text.isEmpty()) text = QString::fromUtf8(TextsOf(language).unexpected);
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
    return what.isEmpty() ? QString::fromUtf8(t.unexpected) : QString::fromUtf8(t.error).arg(what);
}

int RunGuarded(const std::function<void()>& body, std::FILE* err, const std::function<void()>& halt) {
    try {
        body();
    } catch (const std::exception& e) {
        return Fail(halt, e.what(), err);
    } catch (...) {
        return Fail(halt, "", err);
    }
    return 0;
}

}  // namespace core
