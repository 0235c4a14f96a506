/*
 * Starts the whole program in-process for a window test and puts the process-wide state back when
 * destroyed. The constructor maps COM numbers that the folder leaves unset to drained
 * pseudo-terminals, resets the shared state onto the test folder and begins a clean run. It then
 * installs hooks that log messages, notices and link dialogs into events and answer the dialogs
 * from dialogAnswers. Start runs prepare and creates the forms, once only. The destructor removes
 * the forms, links, dialog provider and port map, and resets the state, the autostart folder and
 * Qt's translation.
 */
#include "tests/support/windows/ProgramRun.h"

#include "core/AppState.h"
#include "core/Links.h"
#include "platform/SerialLink.h"
#include "platform/SerialPortMap.h"
#include "tests/support/ProgramLinks.h"
#include "tests/support/PtyPair.h"
#include "tests/support/windows/CleanRun.h"
#include "ui/QtTranslation.h"
#include "windows/Forms.h"
#include "windows/main/TForm1.h"
#include "windows/settings/TForm9.h"

#include <array>
#include <atomic>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

// One pseudo-terminal per COM number, whose master side a thread reads and
// discards, as an idle device on the line would.
class SpareDevices {
public:
    SpareDevices() {
        platform::InstallDefaultDevices([this](int portNo) {
            // COM numbers 1 to 5 lead to this run's pseudo-terminals in order; higher numbers get
            // a path that does not exist, so opening such a port fails.
            return portNo <= int(ptys_.size()) ? ptys_[portNo - 1].SlavePath()
                                               : QStringLiteral("/nonexistent/COM%1").arg(portNo);
        });
        drain_ = std::thread([this] {
            char buf[4096];
            // The 20 ms poll timeout means the thread sees stop_ within about that long after the
            // destructor sets it.
            while (!stop_) {
                std::array<pollfd, 5> p{};
                for (size_t i = 0; i < ptys_.size(); ++i) p[i] = {ptys_[i].MasterFd(), POLLIN, 0};
                if (poll(p.data(), p.size(), 20) <= 0) continue;
                for (const pollfd& f : p)
                    if (f.revents & POLLIN) (void)!read(f.fd, buf, sizeof buf);
            }
        });
    }
    ~SpareDevices() {
        // The device map is removed before the drain thread stops, since the map's function reads
        // ptys_.
        platform::InstallDefaultDevices({});
        stop_ = true;
        drain_.join();
    }

private:
    std::array<PtyPair, 5> ptys_;
    std::atomic<bool> stop_{false};
    std::thread drain_;
};


ProgramRun::ProgramRun(const TestFolder& folder, const std::function<void()>& prepare, bool start)
    : spare_(std::make_unique<SpareDevices>()), linkFinder_(ProgramLinkOn), prepare_(prepare) {
    // The shared state is made fresh before ExeDir is set, so nothing from an earlier test carries
    // over.
    core::App() = core::AppState();
    core::App().ExeDir = folder.Path();
    // The start-with-session entry goes into the test folder, never the user's.
    TForm9::SetAutostartFolder(folder.FilePath("autostart"));
    StartCleanRun();
    seams.messages.onShow = [this](const platform::RecordedMessage& m) { events << "message: " + m.text; };
    seams.messages.onNotify = [this](const platform::RecordedNotice& n) { events << "notice: " + n.text; };
    platform::SerialLink::SetDialogProvider([this](platform::SerialLink& link, QObject*) {
        // Finds the link's number by comparing addresses; when no link from 1 up matches, n ends
        // at kLinkCount.
        int n = 1;
        while (n < core::kLinkCount && &core::YbCommDevice(n) != &link) ++n;
        events << QString("dialog: link %1").arg(n);
        // With no answer queued, the dialog counts as cancelled.
        if (dialogAnswers.empty()) return false;
        auto answer = dialogAnswers.front();
        dialogAnswers.pop_front();
        return answer(link);
    });
    if (start) Start();
}

void ProgramRun::Start() {
    // A second call does nothing, so prepare runs and the forms are created at most once.
    if (started_) return;
    started_ = true;
    if (prepare_) prepare_();
    CreateForms();
}

ProgramRun::~ProgramRun() {
    DestroyForms();
    core::ResetLinks();
    platform::SerialLink::SetDialogProvider(nullptr);
    platform::InstallSerialPortMap(nullptr);
    core::App() = core::AppState();
    TForm9::SetAutostartFolder(QString());
    // Qt's own texts in English again, as a fresh process has them.
    ui::UseQtTranslation(1);
}

void ProgramRun::Activate() { Form1->FormActivate(); }

}  // namespace testsupport
