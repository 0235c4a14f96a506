// The main window's parameter files (the system page's group "Config"), and
// SetBoard's step for the system settings window's read-back box.
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QSaveFile>

#include "core/AppState.h"
#include "core/BoardCommands.h"
#include "core/ConfigFile.h"
#include "core/Links.h"
#include "platform/ProgramEnd.h"
#include "platform/Seams.h"
#include "windows/main/TForm1.h"
#include "windows/settings/TForm9.h"

using core::App;

namespace {

const QString kConfigFilter = QStringLiteral("Config (*.cfg)");

bool Chinese() { return App().Setting.Language == 0; }

void ShowFileError(const QString& text) {
    platform::messages().Show(text, QStringLiteral("Tessaline"), platform::MsgButtons::Ok, platform::MsgIcon::Error);
}

QStringList ListLines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

}  // namespace

void TForm1::SetBoardReadBackBox() {
    if (!Form9) return;
    QCheckBox* box = Form9->suiCheckBox3;
    if (App().BoardSel == 3) {
        // Unticking runs the box's rule, which stores bReadEn = 0 and runs
        // SetBoard once more before this run goes on.
        box->setEnabled(false);
        box->setChecked(false);
    } else {
        box->setEnabled(true);
    }
}

// 保存: the list to a parameter file.
void TForm1::suiButton129Click() {
    const QString chosen = platform::files().GetSaveFileName(QString(), kConfigFilter, QStringLiteral("myFile"));
    if (chosen.isEmpty()) return;
    const QString target = core::ConfigFileTarget(chosen);
    if (QFile::exists(target)) {
        const QString question = Chinese() ? QStringLiteral("文件已存在, 是否替换?\n") + target
                                           : QStringLiteral("The file already exists. Replace it?\n") + target;
        const platform::MsgAnswer a = platform::messages().Show(
            question, Chinese() ? QStringLiteral("确认") : QStringLiteral("Confirm"), platform::MsgButtons::YesNo,
            platform::MsgIcon::Question);
        if (a != platform::MsgAnswer::Yes) return;
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        ShowFileError(file.errorString() + ": " + target);
        return;
    }
    file.write(core::ConfigFileBytes(ListLines(ConfigFileList)));
    if (!file.commit()) ShowFileError(file.errorString() + ": " + target);
}

// 导出: the list replaced by the lines of a parameter file.
void TForm1::suiButton130Click() {
    const QString chosen = platform::files().GetOpenFileName(QString(), kConfigFilter);
    if (chosen.isEmpty()) return;
    QFile file(chosen);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowFileError(file.errorString() + ": " + chosen);
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ShowFileError(file.errorString() + ": " + chosen);
        return;
    }
    ConfigFileList->clear();
    ConfigFileList->addItems(core::ConfigFileLines(bytes));
}

// 应用: every line's value written to the selected screens, 10 ms apart;
// the program's end (a stop, the close, a fatal error) ends it at the next
// line, without the message.
void TForm1::suiButton131Click() {
    const core::ConfigApplyPlan plan = core::PlanConfigApply(ListLines(ConfigFileList));
    for (const core::ConfigWrite& w : plan.Writes) {
        if (!platform::ProgramEnd::StepsGoOn()) return;
        core::ButtonWrite(w.Code, w.Value);
        if (!platform::PauseStep(10)) return;
    }
    if (plan.Skipped > 0) {
        const QString text =
            Chinese() ? QStringLiteral("%1 行的参数名无法识别, 未发送.").arg(plan.Skipped)
                      : QStringLiteral("%1 line(s) with an unknown parameter name were not sent.").arg(plan.Skipped);
        platform::messages().Show(text, Chinese() ? QStringLiteral("提示") : QStringLiteral("Tips"),
                                  platform::MsgButtons::Ok, platform::MsgIcon::Information);
    }
}
