/*
 * Switches the window language through the main window's menu and repeats a check for every start
 * language and every switch away and back. Each start language gets its own test folder with the
 * shipped language file and its own program run, which are both destroyed before the next start
 * begins.
 */
#include "tests/support/windows/Languages.h"

#include <QAction>
#include <gtest/gtest.h>

#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "tests/ui/LanguageFixture.h"
#include "windows/main/TForm1.h"

namespace testsupport {

void ChooseLanguage(int language) {
    // The index follows the menu's order, so 0, 1 and 2 trigger N17, N18 and N64; any other number
    // does nothing.
    QAction* const items[kWindowLanguages] = {Form1->N17, Form1->N18, Form1->N64};
    if (language >= 0 && language < kWindowLanguages) items[language]->trigger();
}

void InEveryLanguageAndSwitched(const std::function<void(const QString& route)>& check) {
    InEveryLanguageAndSwitched({}, {}, check);
}

void InEveryLanguageAndSwitched(const std::function<void(const TestFolder& folder)>& prepare,
                                const std::function<void()>& started,
                                const std::function<void(const QString& route)>& check) {
    for (int start = 0; start < kWindowLanguages; ++start) {
        TestFolder folder;
        // An ASSERT returns from this helper, so no further start language runs when the file
        // cannot be placed.
        ASSERT_TRUE(PlaceShippedLanguageFile(folder.Path()));
        folder.SetKey("SETTING", "Language", QString::number(start));
        if (prepare) prepare(folder);
        ProgramRun run(folder);
        run.Activate();
        if (started) started();
        const QString first = QString::number(start);
        check(first);
        // Each start language gives five checks: starting from 0, the routes are "0", "0 > 1", "0
        // > 1 > 0", "0 > 2" and "0 > 2 > 0", fifteen checks in all.
        for (int other = 0; other < kWindowLanguages; ++other) {
            if (other == start) continue;
            ChooseLanguage(other);
            check(QString("%1 > %2").arg(first).arg(other));
            ChooseLanguage(start);
            check(QString("%1 > %2 > %1").arg(first).arg(other));
        }
    }
}

}  // namespace testsupport
