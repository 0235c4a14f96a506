/*
 * Reads one language's texts from Language.lang beside the program, falling back to built-in
 * texts. Text reads the language's own section, while Caption and PlanName read fixed sections
 * whatever the language. Without the file, ini_ stays null and every read gives the trimmed
 * built-in text.
 */
#include "ui/LanguageFile.h"

#include <QFile>

#include "platform/IniFile.h"
#include "ui/WindowTexts.h"

namespace ui {

LanguageFile::LanguageFile(const QString& exeDir, int language) : section_(SectionFor(language)) {
    const QString path = exeDir + "/Language.lang";
    // The file is opened only if it exists; otherwise ini_ stays null.
    if (QFile::exists(path)) ini_ = std::make_unique<platform::IniFile>(path);
}

LanguageFile::~LanguageFile() = default;

QString LanguageFile::SectionFor(int language) {
    switch (language) {
        case 0: return "CHINESE";
        case 1: return "ENGLISH";
        case 2: return "TAIWAN";
        default: return {};
    }
}

QString LanguageFile::BuiltIn(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\t')) --end;
    return text.first(end);
}

QString LanguageFile::Read(const QString& section, const QString& key, const QString& builtIn) const {
    const QString def = BuiltIn(builtIn);
    // The default given to the file is trimmed as well, so a key that is missing from the file
    // yields the same text as having no file.
    return ini_ ? ini_->ReadString(section, key, def) : def;
}

QString LanguageFile::Text(const QString& key, const QString& builtIn) const {
    return section_.isEmpty() ? BuiltIn(builtIn) : Read(section_, key, builtIn);
}

QString LanguageFile::Text(const KeyText& key) const {
    return Text(QString::fromUtf8(key.key), QString::fromUtf8(key.builtIn));
}

QString LanguageFile::Caption() const { return Read("SETTING", "Caption", "Tessaline"); }

QString LanguageFile::PlanName(int plan, const QString& word) const {
    // Plans count from 0 in the key but from 1 in the default: plan 0 reads Wall_Mode0, with the
    // word followed by 1 as fallback.
    return Read("Wall", "Wall_Mode" + QString::number(plan), word + QString::number(plan + 1));
}

}  // namespace ui
