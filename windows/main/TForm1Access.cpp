// The main window's skin menu and what an advanced-functions login opens.

#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "core/AppState.h"
#include "platform/SettingsFile.h"
#include "windows/main/TForm1.h"

using core::App;

namespace {

// Page indices of TabSheets.
constexpr int kTabSheet1 = 0, kTabSheet2 = 1, kTabSheet3 = 2, kTabSheet4 = 3, kTabSheet5 = 4, kTabSheet6 = 5,
              kTabSheet7 = 6, kTabSheet8 = 7, kTabSheet9 = 8, kSuiTabSheet1 = 9;

}  // namespace

// Builds sixteen checkable skin entries under N32, records a chosen skin, and shows what a login
// level and the selected board model open. A skin entry's click passes its index to SkinItemClick,
// which stores it in Setting.Pifu, calls the empty SetPifu and writes the value to the settings
// file. ShowAccessItems only shows tabs, menu items and buttons, apart from hiding TabSheet9, then
// lays the window out again so what appeared gets room.
void TForm1::BuildSkinMenu() {
    for (int i = 0; i < 16; ++i) {
        QAction* item = N32->addAction(QString());
        item->setObjectName(QString("N%1").arg(33 + i));
        item->setCheckable(true);
        item->setChecked(i == 0);
        connect(item, &QAction::triggered, this, [this, item, i](bool checked) {
            // The marks never change.
            item->setChecked(!checked);
            SkinItemClick(i);
        });
        SkinItems[i] = item;
    }
}

void TForm1::SkinItemClick(int number) {
    // Stored first because SavePifu writes the setting, not the argument.
    App().Setting.Pifu = number;
    SetPifu();
    SavePifu();
}

void TForm1::SetPifu() {}

void TForm1::SavePifu() {
    const core::AppState& s = App();
    platform::SettingsFile ini(s.SettingIniPath);
    ini.WriteInteger("SETTING", "Pifu", s.Setting.Pifu);
}

void TForm1::ShowAccessItems(int level) {
    // Level 20 opens the factory set; any other level adds tabs by board model, so model 12 adds
    // TabSheet5 and the btn2 and btn3 buttons.
    const bool factory = level == 20;
    const int model = App().BoardSel;
    std::vector<int> tabs = {kTabSheet1, kTabSheet2, kTabSheet4};
    std::vector<QAction*> items = {N22, N23->menuAction(), N9, N65, N13, N10, N29, N8, N21};
    bool buttons = false;
    if (factory) {
        tabs.insert(tabs.end(), {kTabSheet3, kTabSheet5, kTabSheet6, kTabSheet7, kTabSheet8, kSuiTabSheet1});
        items.insert(items.end(), {N62, N19, N11});
        buttons = true;
    } else {
        if (model == 10 || model == 11) tabs.insert(tabs.end(), {kTabSheet5, kTabSheet6});
        if (model == 12) {
            tabs.push_back(kTabSheet5);
            buttons = true;
        }
        if (model == 1) {
            tabs.push_back(kSuiTabSheet1);
            items.push_back(N62);
        }
    }
    for (int tab : tabs) PageControl1->setTabVisible(tab, true);
    PageControl1->setTabVisible(kTabSheet9, false);
    for (QAction* item : items) item->setVisible(true);
    if (buttons) {
        btn2->show();
        btn3->show();
    }
    LayoutMainWindow();
}
