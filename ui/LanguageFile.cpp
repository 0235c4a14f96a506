#include "ui/LanguageFile.h"

#include <QFile>

#include "platform/IniFile.h"

namespace ui {

LanguageFile::LanguageFile(const QString& exeDir, int language) : section_(SectionFor(language)) {
    const QString path = exeDir + "/Language.lang";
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

QString LanguageFile::Text(const QString& key, const QString& builtIn) const {
    if (!ini_ || section_.isEmpty()) {
        QString text = builtIn;
        while (text.endsWith(' ')) text.chop(1);
        return text;
    }
    return ini_->ReadString(section_, key, builtIn);
}

QString LanguageFile::Caption() const {
    return ini_ ? ini_->ReadString("SETTING", "Caption", "Tessaline") : QString("Tessaline");
}

}  // namespace ui
