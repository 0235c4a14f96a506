/*
 * Renames the selected plan in the main window's plan list. OK checks the typed name against every
 * entry of that list and shows an error for an empty or repeated name, in Chinese when the
 * language setting is 0 and in English otherwise. An accepted name goes into the list row and into
 * the settings file under that row's key. The window keeps no plan state: each press reads the
 * list and its selection again through the global Form1.
 */
#include "windows/plans/TForm8.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "core/AppState.h"
#include "plans/PlanKeys.h"
#include "plans/PlanNames.h"
#include "platform/Seams.h"
#include "platform/SettingsFile.h"
#include "windows/main/TForm1.h"
#include "windows/texts/WindowTextApplier.h"

TForm8* Form8 = nullptr;

TForm8::TForm8(QWidget* parent) : platform::Form("Form8", parent) {
    setModal(false);
    resize(264, 183);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(24, 32, 80, 22);
    Edit1 = new QLineEdit("模式1", this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(104, 32, 136, 22);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(32, 120, 88, 28);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm8::BitBtn1Click);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setGeometry(144, 120, 88, 28);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm8::BitBtn2Click);
    ui::SetInitialTexts(this, 8);
}

void TForm8::BitBtn1Click() {
    // Without the main window there is no list to rename in, so the press does nothing.
    if (!Form1) return;
    QListWidget* list = Form1->ListBox1;
    QStringList entries;
    // Every entry goes to the name check, the selected one included.
    for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();

    const core::AppState& s = core::App();
    const bool chinese = s.Setting.Language == 0;
    const QString name = Edit1->text();
    switch (plans::CheckPlanName(name, entries)) {
    case plans::NameVerdict::Empty:
        platform::messages().Show(chinese ? QStringLiteral("预案名不能为空") : QStringLiteral("Name can not be empty"),
                                  chinese ? QStringLiteral("错误提示") : QStringLiteral("ERROR"));
        return;
    case plans::NameVerdict::Duplicate:
        platform::messages().Show(chinese ? QStringLiteral("  有重命名") : QStringLiteral("Repeat name"),
                                  chinese ? QStringLiteral("错误提示") : QStringLiteral("ERROR"));
        return;
    case plans::NameVerdict::Accept: break;
    }

    // The name is checked before the row. An empty or repeated name is therefore reported even
    // when nothing is selected, while a good name with no valid row returns quietly and leaves the
    // window open.
    const int i = list->currentRow();
    if (!plans::ValidPlan(i) || i >= list->count()) return;
    list->item(i)->setText(name);
    list->setCurrentRow(i);
    {
        platform::SettingsFile ini(s.SettingIniPath);
        // The key comes from the row index, so the stored name follows the plan's position in the
        // list.
        ini.WriteString("Wall", plans::NameKey(i), name);
    }
    close();
}

void TForm8::BitBtn2Click() { close(); }
