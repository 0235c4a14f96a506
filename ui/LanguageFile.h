#pragma once
// Window texts of one language from "Language.lang" beside the program:
// section "CHINESE", "ENGLISH" or "TAIWAN", the built-in text where a key is
// missing. The file is only read, never created; it may be missing.

#include <QString>
#include <memory>

namespace platform {
class IniFile;
}

namespace ui {

struct KeyText;

class LanguageFile {
public:
    LanguageFile(const QString& exeDir, int language);
    ~LanguageFile();

    static QString SectionFor(int language);   // "" for a language outside 0..2
    // A built-in text as it shows: trailing ASCII blanks dropped, U+3000 kept.
    static QString BuiltIn(const QString& text);

    // The key's text in the language's section, else the built-in text; a
    // language outside 0..2 always gives the built-in text.
    QString Text(const QString& key, const QString& builtIn) const;
    QString Text(const KeyText& key) const;
    // [SETTING] Caption, built-in "Tessaline", in every language.
    QString Caption() const;
    // [Wall] Wall_Mode<plan>, in every language; else the word and plan + 1.
    QString PlanName(int plan, const QString& word) const;

private:
    QString Read(const QString& section, const QString& key, const QString& builtIn) const;

    QString section_;
    std::unique_ptr<platform::IniFile> ini_;
};

}  // namespace ui
