/*
 * Installs Qt's own translation file for the window language and keeps at most one such translator
 * on the application. A process-wide record holds that translator and its file. A call for the
 * file already in use does nothing, and a missing or unloadable file leaves Qt's English texts.
 */
#include "ui/QtTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace ui {

namespace {

struct Installed {
    std::unique_ptr<QTranslator> translator;
    QString file;
};

// A function-local static, created on the first call.
Installed& Current() {
    static Installed installed;
    return installed;
}

}  // namespace

QString QtTranslationName(int language) {
    switch (language) {
        case 0: return QStringLiteral("qtbase_zh_CN.qm");
        case 2: return QStringLiteral("qtbase_zh_TW.qm");
        default: return QString();
    }
}

QString QtTranslationFile(int language, const QString& folder) {
    const QString name = QtTranslationName(language);
    if (name.isEmpty()) return QString();
    const QString path = QDir(folder).filePath(name);
    return QFileInfo(path).isFile() ? path : QString();
}

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool UseQtTranslation(int language) {
    Installed& current = Current();
    const QString file = QtTranslationFile(language, QtTranslationsFolder());
    // An unchanged file skips reloading; when both are empty, English is already in use and false
    // is returned.
    if (file == current.file) return current.translator != nullptr;

    auto translator = std::make_unique<QTranslator>();
    if (file.isEmpty() || !translator->load(file)) translator.reset();
    if (translator) QCoreApplication::installTranslator(translator.get());
    // The old translator is removed from the application before the move below deletes it.
    if (current.translator) QCoreApplication::removeTranslator(current.translator.get());
    current.translator = std::move(translator);
    // The file is kept only when loading succeeded, so a later call for a file that failed to load
    // tries again.
    current.file = current.translator ? file : QString();
    // Windows retranslate Qt's texts now, not at some later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return current.translator != nullptr;
}

}  // namespace ui
