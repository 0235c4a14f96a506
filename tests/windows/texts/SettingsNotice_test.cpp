#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/AppState.h"
#include "tests/support/FileBytes.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "windows/main/TForm1.h"

namespace {

using testsupport::ProgramRun;
using testsupport::TestFolder;

// The program in a folder where "Setting.ini" cannot be written: after a
// language is chosen, the notice that a change (a ticked box) could not be
// stored carries its caption in that language.
TEST(SettingsNotice, CaptionFollowsTheWindowLanguage) {
    const struct {
        int language;
        const char* caption;
    } cases[] = {{0, "警告"}, {1, "Warning"}, {2, "警告"}};
    for (const auto& c : cases) {
        TestFolder folder;
        // A regular file used as the program's folder: nothing can be created under it, by root neither.
        const QString plain = folder.FilePath("plain");
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        ProgramRun run(folder, [&] { core::App().ExeDir = plain; });
        ASSERT_TRUE(run.seams.messages.notices.empty());
        Form1->SetLanguage(c.language);
        Form1->suiCheckBox1->click();
        ASSERT_EQ(run.seams.messages.notices.size(), 1u) << c.language;
        EXPECT_EQ(run.seams.messages.notices[0].caption, c.caption) << c.language;
    }
}

const QString kSimplified = "设置无法保存到 %1（%2）。程序继续运行；更改的设置保留在内存中，"
                            "文件可以写入时再保存，在此之前退出程序则会丢失。";
const QString kEnglish = "Settings cannot be saved to %1 (%2). The program keeps working; changed settings are kept "
                         "in memory and saved once the file can be written, but are lost if the program closes "
                         "before then.";
const QString kTraditional = "設定無法儲存到 %1（%2）。程式繼續執行；變更的設定保留在記憶體中，"
                             "檔案可以寫入時再儲存，在此之前結束程式則會遺失。";

struct Wording {
    QString text;
    const char* caption;
};

Wording ReadOnlyNotice(int language, const QString& path) {
    switch (language) {
    case 0: return {kSimplified.arg(path, "只读"), "警告"};
    case 2: return {kTraditional.arg(path, "唯讀"), "警告"};
    default: return {kEnglish.arg(path, "read-only"), "Warning"};
    }
}

bool SetMode(const QString& path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }

// "Setting.ini" read at start and read-only (mode 444): the notice that a
// ticked box could not be saved is in the window language alone, text,
// reason and caption, and a later incident's notice in the language of its
// moment. A pipe in the file's place cannot be read at start: the program
// runs on its defaults and tells it in both languages, also after runs that
// knew their language.
TEST(SettingsNotice, IsInTheWindowLanguageOnceTheSettingsAreRead) {
    const struct {
        const char* name;
        bool pipe;
        int language;      // in the file
        int switchedTo;    // then, for a second incident; -1: none
    } cases[] = {
        {"Simplified Chinese", false, 0, 2},
        {"English", false, 1, 0},
        {"Traditional Chinese", false, 2, 1},
        {"a pipe at start", true, 2, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const QString ini = folder.SettingIniPath();
        if (c.pipe) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0644), 0);
        } else {
            testsupport::WriteAll(ini, QString("[SETTING]\r\nLanguage=%1\r\n").arg(c.language).toUtf8());
            ASSERT_TRUE(SetMode(ini, 0444));
        }
        const QString shown = QDir::toNativeSeparators(QFileInfo(ini).canonicalFilePath());
        ProgramRun run(folder);
        run.Activate();
        Form1->suiCheckBox1->click();
        const auto& notices = run.seams.messages.notices;
        ASSERT_EQ(notices.size(), 1u) << run.events.join('\n').toStdString();
        if (c.pipe) {
            EXPECT_EQ(notices[0].text, kSimplified.arg(shown, "不是普通文件") + "\n\n" +
                                           kEnglish.arg(shown, "not a regular file"));
            EXPECT_EQ(notices[0].caption, "警告 / Warning");
            continue;
        }
        const Wording first = ReadOnlyNotice(c.language, shown);
        EXPECT_EQ(notices[0].text, first.text);
        EXPECT_EQ(notices[0].caption, first.caption);

        // A save that lands ends the incident; the next one is told in the language of its moment.
        ASSERT_TRUE(SetMode(ini, 0644));
        Form1->SetLanguage(c.switchedTo);
        ASSERT_EQ(core::App().Setting.Language, c.switchedTo);
        ASSERT_TRUE(testsupport::ReadAll(ini).contains(QString("Language=%1").arg(c.switchedTo).toUtf8()));
        ASSERT_TRUE(SetMode(ini, 0444));
        Form1->suiCheckBox1->click();
        ASSERT_EQ(notices.size(), 2u) << run.events.join('\n').toStdString();
        const Wording second = ReadOnlyNotice(c.switchedTo, shown);
        EXPECT_EQ(notices[1].text, second.text);
        EXPECT_EQ(notices[1].caption, second.caption);
    }
}

}  // namespace
