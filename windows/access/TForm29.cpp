/*
 * Checks a masked access code against the FactoryEntry account, with no user name. On a match, it
 * sends CmdFactoryEntry with the value 1 through core::ButtonIncDec, clears the field and closes.
 * On a mismatch, it shows an error and keeps the code in the field for correction. Any hide clears
 * the field.
 */
#include "windows/access/TForm29.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/AppState.h"
#include "core/BoardCommands.h"
#include "core/BuiltInMessage.h"
#include "windows/access/AccessWindowParts.h"
#include "windows/rows/PageRows.h"
#include "windows/texts/WindowTextApplier.h"

TForm29* Form29 = nullptr;

namespace {

constexpr uint8_t CmdFactoryEntry = 0xC6;

}  // namespace

TForm29::TForm29(QWidget* parent) : platform::Form("Form29", parent) {
    setFixedSize(300, 120);
    Label1 = MakeLabel(this, "Label1", QString(), QRect(20, 24, 110, 22));
    Edit1 = MakeEdit(this, "Edit1", QRect(130, 24, 140, 22));
    MaskAsPassword(Edit1);
    BitBtn2 = MakeButton(this, "BitBtn2", QString(), QRect(110, 70, 80, 28));
    connect(BitBtn2, &QPushButton::clicked, this, &TForm29::suitempBitBtn2Click);
    ui::SetInitialTexts(this, 29);
}

void TForm29::suitempBitBtn2Click() {
    // The user name is passed empty because only the code is checked.
    if (loginCheck_.Accepts(ui::Account::FactoryEntry, QString(), Edit1->text())) {
        core::ButtonIncDec(CmdFactoryEntry, 1);
        Edit1->clear();
        close();
        return;
    }
    core::ShowBuiltInMessage(core::App().Setting.Language, "数据输入错误!", "错误提示", "Data entry errors!", "errors", platform::MsgIcon::Information);
}

void TForm29::hideEvent(QHideEvent* event) {
    // Runs on every hide, including a plain close after a wrong code, so a code never stays in the
    // field.
    Edit1->clear();
    platform::Form::hideEvent(event);
}
