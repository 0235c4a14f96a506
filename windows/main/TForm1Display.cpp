// The main window's display login and logout (wall grid popup, for the AV
// protocols that bring them).
#include "windows/main/TForm1.h"

#include <QComboBox>

#include "camera/DisplayFrames.h"
#include "camera/DisplayLoginArgument.h"
#include "core/AppState.h"
#include "core/BuiltInMessage.h"
#include "core/Links.h"
#include "matrix/ProtocolCatalogue.h"
#include "matrix/TranscriptRunner.h"
#include "windows/wall/TForm4.h"

using core::App;

namespace {

// Both handlers return without sending anything while this is false.
bool DisplayProtocol() { return matrix::DisplayLoginVisible(App()); }

// Names the key, never its value.
void ShowLoginNotSetUp() {
    const QString section = camera::kDisplayLoginSection;
    const QString key = camera::kDisplayLoginKey;
    core::ShowBuiltInMessage(
        App().Setting.Language,
        QStringLiteral("显示器登录未设置: 请在 Setting.ini 的 [%1] 节中设置 %2 (24 个十六进制数字)。").arg(section, key),
        QStringLiteral("提示"),
        QStringLiteral("The display login is not set up: set key %2 in section [%1] of Setting.ini "
                       "(24 hexadecimal digits).")
            .arg(section, key),
        QStringLiteral("Tips"));
}

}  // namespace

void TForm1::PanasonicLogin1Click() {
    if (!DisplayProtocol()) return;
    const core::AppState& s = App();
    // An empty result shows where to set the key and sends nothing.
    const std::optional<QByteArray> argument = camera::ReadDisplayLoginArgument(s.SettingIniPath);
    if (!argument) {
        ShowLoginNotSetUp();
        return;
    }
    // DisplayLogin builds the transcript from the state and the argument; RunTranscript passes it
    // to SendOnLink.
    matrix::RunTranscript(camera::DisplayLogin(s, *argument), core::SendOnLink);
}

void TForm1::PanasonicLogout1Click() {
    if (!DisplayProtocol()) return;
    const core::AppState& s = App();
    // The wall size as the wall-size window holds it.
    const int rows = Form4 ? Form4->ComboBox1->currentIndex() + 1 : s.Setting.Row;
    const int cols = Form4 ? Form4->ComboBox2->currentIndex() + 1 : s.Setting.Col;
    // The logout also carries the current Selection().
    matrix::RunTranscript(camera::DisplayLogout(s, rows, cols, Selection()), core::SendOnLink);
}
