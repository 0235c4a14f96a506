#include "tests/support/windows/ProgramRun.h"

#include "core/AppState.h"
#include "core/Links.h"
#include "core/windows/Forms.h"
#include "core/windows/TForm1.h"
#include "core/windows/TForm9.h"
#include "platform/SerialLink.h"
#include "platform/SerialPortMap.h"

namespace testsupport {

ProgramRun::ProgramRun(const TestFolder& folder, const std::function<void()>& prepare, bool start)
    : prepare_(prepare) {
    core::App() = core::AppState();
    core::App().ExeDir = folder.Path();
    // The start-with-session entry goes into the test folder, never the user's.
    TForm9::SetAutostartFolder(folder.FilePath("autostart"));
    core::ResetLinks();
    seams.messages.onShow = [this](const platform::RecordedMessage& m) { events << "message: " + m.text; };
    platform::SerialLink::SetDialogProvider([this](platform::SerialLink& link, QObject*) {
        int n = 1;
        while (n < core::kLinkCount && &core::YbCommDevice(n) != &link) ++n;
        events << QString("dialog: link %1").arg(n);
        if (dialogAnswers.empty()) return false;
        auto answer = dialogAnswers.front();
        dialogAnswers.pop_front();
        return answer(link);
    });
    if (start) Start();
}

void ProgramRun::Start() {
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
}

void ProgramRun::Activate() { Form1->FormActivate(); }

}  // namespace testsupport
