#pragma once
// The program started on a test folder whose [Access] holds credentials made
// for the test (at the lowest cost), with a watch on the main window's close.

#include <QEvent>
#include <QObject>

#include <memory>

#include "tests/support/PtyPair.h"
#include "tests/support/TestFolder.h"
#include "tests/support/windows/ProgramRun.h"
#include "ui/AccessCredentials.h"
#include "windows/main/TForm1.h"

namespace accesstest {

// Made-up credentials of the test folder.
inline constexpr char kUser[] = "op", kUserPassword[] = "login-1";
inline constexpr char kLevel1[] = "tech", kLevel1Password[] = "level-1";
inline constexpr char kFactory[] = "works", kFactoryPassword[] = "level-20";
inline constexpr char kCode[] = "4711";

// Counts the close events of a window (the program ends with the main window's).
class CloseWatch : public QObject {
public:
    explicit CloseWatch(QObject* window) { window->installEventFilter(this); }
    int closes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) ++closes;
        return QObject::eventFilter(watched, event);
    }
};

struct Program {
    testsupport::TestFolder folder;
    testsupport::PtyPair wall;
    std::unique_ptr<testsupport::ProgramRun> run;
    std::unique_ptr<CloseWatch> mainClose;

    // Writes the credentials and the given [SETTING] Language and [System]
    // BoardSel; start creates the windows.
    explicit Program(int language = 0, int boardSel = 5) {
        folder.PointComAt(1, wall.SlavePath());
        folder.SetKey("SETTING", "Language", QString::number(language));
        folder.SetKey("System", "BoardSel", QString::number(boardSel));
        Store(ui::Account::UserLogin, kUser, kUserPassword);
        Store(ui::Account::AdvancedLevel1, kLevel1, kLevel1Password);
        Store(ui::Account::AdvancedFactory, kFactory, kFactoryPassword);
        Store(ui::Account::FactoryEntry, "", kCode);
    }
    void Store(ui::Account account, const QString& name, const QString& secret) const {
        folder.SetKey("Access", ui::AccessKey(account), ui::MakeAccessValue(name, secret, ui::HashCost::Minimal));
    }
    void Start() {
        run = std::make_unique<testsupport::ProgramRun>(folder);
        mainClose = std::make_unique<CloseWatch>(Form1);
    }
    // Started and activated.
    void StartActive() {
        Start();
        run->Activate();
    }
    ~Program() {
        mainClose.reset();
        run.reset();
    }
    QStringList Messages() const {
        QStringList shown;
        for (const auto& m : run->seams.messages.shown) shown << m.caption + ": " + m.text;
        return shown;
    }
};

}  // namespace accesstest
