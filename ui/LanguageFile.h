#pragma once
// Window texts of one language from "Language.lang" beside the program:
// section "CHINESE", "ENGLISH" or "TAIWAN", the built-in text where a key is
// missing. The file is only read; it may be missing.

#include <QString>
#include <memory>

namespace platform {
class IniFile;
}

namespace ui {

class LanguageFile {
public:
    LanguageFile(const QString& exeDir, int language);
    ~LanguageFile();

    static QString SectionFor(int language);   // "" for a language outside 0..2

    QString Text(const QString& key, const QString& builtIn) const;
    // [SETTING] Caption, built-in "Tessaline".
    QString Caption() const;

private:
    QString section_;
    std::unique_ptr<platform::IniFile> ini_;
};

}  // namespace ui
