/*
 * Builds a fixed-size window whose single edit holds the main window's caption, with a picture
 * path edit and chooser button that start hidden. OK copies the edit into the app setting,
 * retitles the main window, stores the caption in the settings file and closes. Cancel closes
 * without storing anything.
 */
#include "windows/settings/TForm11.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/AppState.h"
#include "platform/Seams.h"
#include "platform/SettingsFile.h"
#include "windows/main/TForm1.h"
#include "windows/rows/PageRows.h"
#include "windows/texts/WindowTextApplier.h"

TForm11* Form11 = nullptr;

using core::App;

TForm11::TForm11(QWidget* parent) : platform::Form("Form11", parent) {
    setFixedSize(330, 150);
    UseGradientCaptionColour();
    Label1 = MakeLabel(this, "Label1", {}, QRect(16, 24, 60, 22));
    Edit1 = MakeEdit(this, "Edit1", QRect(80, 24, 230, 22));
    Label2 = MakeLabel(this, "Label2", "标  志", QRect(16, 56, 60, 22));
    Edit2 = MakeEdit(this, "Edit2", QRect(80, 56, 160, 22));
    BitBtn3 = MakeButton(this, "BitBtn3", "选   择", QRect(246, 56, 64, 24));
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Edit2, BitBtn3}) w->hide();
    BitBtn1 = MakeButton(this, "BitBtn1", {}, QRect(80, 104, 80, 28));
    BitBtn2 = MakeButton(this, "BitBtn2", {}, QRect(200, 104, 80, 28));
    connect(BitBtn1, &QPushButton::clicked, this, &TForm11::suitempBitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm11::suitempBitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm11::suitempBitBtn3Click);

    // Created before the language is applied: the caption is still empty.
    Edit1->setText(App().Setting.Caption);
    Edit2->setText(App().Setting.ImageFile);
    // Runs after both edits are filled, so the window's texts are applied on top of the built
    // controls.
    ui::SetInitialTexts(this, 11);
}

void TForm11::suitempBitBtn1Click() {
    core::AppState& s = App();
    s.Setting.Caption = Edit1->text();
    // The main window is retitled only when it exists; the setting and the file are updated either
    // way.
    if (Form1) Form1->setWindowTitle(s.Setting.Caption);
    {
        // The braces end the settings object's life before close() runs.
        platform::SettingsFile ini(s.SettingIniPath);
        ini.WriteString("SETTING", "Caption", s.Setting.Caption);
    }
    close();
}

void TForm11::suitempBitBtn2Click() { close(); }

void TForm11::suitempBitBtn3Click() {
    const QString file = platform::files().GetOpenFileName(
        QString(), "Pictures (*.bmp *.jpg *.jpeg *.png *.ico *.emf *.wmf);;All files (*)");
    // An empty result, as when the chooser is cancelled, leaves the path edit unchanged.
    if (!file.isEmpty()) Edit2->setText(file);
}
