#include "core/FatalError.h"

#include <QCoreApplication>
#include <exception>
#include <utility>

#include "core/AppState.h"
#include "core/WindowLanguage.h"
#include "platform/FatalHandOff.h"
#include "platform/Seams.h"

namespace core {

namespace {

// UTF-8, so that the text can still be written when no memory is left to convert it.
struct Texts {
    const char* error;        // %1 the exception's message
    const char* unexpected;
    const char* further;      // a later fault while the program ends; %1 its message
    const char* furtherUnexpected;
};

constexpr Texts kSimplified = {
    "程序因错误而结束：%1",
    "程序因意外错误而结束。",
    "结束时又发生错误：%1",
    "结束时又发生意外错误。",
};

constexpr Texts kEnglish = {
    "The program ended because of an error: %1",
    "An unexpected error ended the program.",
    "A further error while ending: %1",
    "A further unexpected error while ending.",
};

constexpr Texts kTraditional = {
    "程式因錯誤而結束：%1",
    "程式因意外錯誤而結束。",
    "結束時又發生錯誤：%1",
    "結束時又發生意外錯誤。",
};

const Texts& TextsOf(int language) { return InWindowLanguage(language, kSimplified, kEnglish, kTraditional); }

// A fault's text: withMessage around its message, or without one.
QString Composed(const char* withMessage, const char* without, const QString& what) {
    return what.isEmpty() ? QString::fromUtf8(without) : QString::fromUtf8(withMessage).arg(what);
}

// Standard error only: short of memory, a text that needs none. A fault
// after the first (further) has its own wording, so that a log shows one end.
void WriteText(std::FILE* err, int language, const char* what, bool further = false) {
    const Texts& t = TextsOf(language);
    const char* const withMessage = further ? t.further : t.error;
    const char* const without = further ? t.furtherUnexpected : t.unexpected;
    try {
        std::fprintf(err, "%s\n", Composed(withMessage, without, QString::fromLocal8Bit(what)).toUtf8().constData());
    } catch (...) {
        std::fprintf(err, "%s\n", without);
    }
    std::fflush(err);
}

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
    // Standard error first: it gets the text even where no box can be shown.
    WriteText(err, language, what);
    try {
        QString text;
        try {
            text = FatalErrorText(language, QString::fromLocal8Bit(what));
        } catch (...) {
        }
        if (text.isEmpty()) text = QString::fromUtf8(TextsOf(language).unexpected);
        platform::messages().Show(text, QStringLiteral("Tessaline"), platform::MsgButtons::Ok,
                                  platform::MsgIcon::Error);
    } catch (...) {
        // The program ends all the same; standard error has the text.
    }
    return kFatalExitStatus;
}

// The message of a caught fault; empty for one that is no std::exception.
template <class Act>
auto WithMessage(std::exception_ptr fault, const Act& act) {
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& e) {
        return act(e.what());
    } catch (...) {
        return act("");
    }
}

// The run that RunGuarded is running.
struct Run {
    std::FILE* err = stderr;
    std::function<void()> halt;
    enum State { Going, Telling, Told } state = Going;
};

Run*& CurrentRun() {
    static Run* run = nullptr;
    return run;
}

// A fault caught where its event was delivered: the first is told, and the
// loops end; later ones go to standard error.
void TakeEventFault(std::exception_ptr fault) {
    Run* run = CurrentRun();
    if (!run) return;
    if (run->state != Run::Going) {
        WithMessage(fault, [&](const char* what) { WriteText(run->err, App().Setting.Language, what, true); });
        return;
    }
    run->state = Run::Telling;
    WithMessage(fault, [&](const char* what) { return Fail(run->halt, what, run->err); });
    run->state = Run::Told;
    // Every loop running now ends, and one started from here on returns at once.
    QCoreApplication::exit(kFatalExitStatus);
}

}  // namespace

QString FatalErrorText(int language, const QString& what) {
    const Texts& t = TextsOf(language);
    return Composed(t.error, t.unexpected, what);
}

QString FurtherErrorText(int language, const QString& what) {
    const Texts& t = TextsOf(language);
    return Composed(t.further, t.furtherUnexpected, what);
}

int RunGuarded(const std::function<void()>& body, std::FILE* err, const std::function<void()>& halt) {
    Run run{err, halt};
    Run* const outer = std::exchange(CurrentRun(), &run);
    platform::SetEventFaultTaker(&TakeEventFault);
    struct Restore {
        Run* outer;
        ~Restore() {
            CurrentRun() = outer;
            if (!outer) platform::SetEventFaultTaker({});
        }
    } restore{outer};
    try {
        body();
    } catch (...) {
        if (run.state == Run::Going) {
            run.state = Run::Told;
            return WithMessage(std::current_exception(), [&](const char* what) { return Fail(halt, what, err); });
        }
        WithMessage(std::current_exception(), [&](const char* what) { WriteText(err, App().Setting.Language, what, true); });
    }
    return run.state == Run::Going ? kCleanExitStatus : kFatalExitStatus;
}

bool FatalErrorTold() {
    const Run* run = CurrentRun();
    return run && run->state != Run::Going;
}

}  // namespace core
