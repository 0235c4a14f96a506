/*
 * Edits the display names of one matrix type's inputs. OpenFor records the type, captions the
 * group box, reads the names from Setting.ini and fills the list. Picking an entry copies its text
 * into the edit field. Confirming renames the chosen entry and writes the new name under [Matrix]
 * straight away, keyed by the recorded type and the entry's index.
 */
#include "windows/matrix/TForm22.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "matrix/InputNames.h"
#include "platform/IniFile.h"
#include "platform/SettingsFile.h"
#include "windows/rows/PageRows.h"
#include "windows/texts/WindowTextApplier.h"

TForm22* Form22 = nullptr;

using core::App;

TForm22::TForm22(QWidget* parent) : platform::Form("Form22", parent) {
    resize(300, 170);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(12, 8, 276, 104);
    ComboBox1 = MakeList(GroupBox1, "ComboBox1", QRect(16, 28, 244, 24));
    ComboBox1->setMaxVisibleItems(20);
    Edit1 = MakeEdit(GroupBox1, "Edit1", QRect(16, 64, 244, 24));
    BitBtn1 = MakeButton(this, "BitBtn1", {}, QRect(40, 124, 100, 30));
    BitBtn2 = MakeButton(this, "BitBtn2", {}, QRect(160, 124, 100, 30));
    connect(ComboBox1, &QComboBox::activated, this, &TForm22::suitempComboBox1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm22::suitempBitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm22::suitempBitBtn2Click);
    ui::SetInitialTexts(this, 22);
}

void TForm22::OpenFor(core::MatrixSignalType type) {
    // Indexed by the type value, so the captions must follow the order of MatrixSignalType's
    // values.
    static const char* const kCaption[core::kMatrixTypes] = {"AV", "VGA", "DVI", "YPbPr"};
    editedType_ = type;
    GroupBox1->setTitle(kCaption[type]);
    core::AppState& s = App();
    // The path is reset on every opening, so the write in suitempBitBtn1Click goes to the same
    // file that was read here.
    s.SettingIniPath = s.ExeDir + "/Setting.ini";
    QStringList names;
    {
        // Reading only: a missing file stays missing and every name is its default.
        const platform::IniFile ini(s.SettingIniPath);
        names = matrix::InputNameList(ini, type, s.Matrix[type].InputMax,
                                      matrix::DefaultInputNamePrefix(s.Setting.Language));
    }
    {
        const QSignalBlocker block(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(names);
        // With no names the list selects nothing, Edit1 gets empty text, and confirming returns
        // early because the index is -1.
        ComboBox1->setCurrentIndex(names.isEmpty() ? -1 : 0);
    }
    Edit1->setText(ComboBox1->currentText());
    show();
    raise();
}

void TForm22::suitempComboBox1Change() { Edit1->setText(ComboBox1->currentText()); }

void TForm22::suitempBitBtn1Click() {
    const int index = ComboBox1->currentIndex();
    if (index < 0) return;
    const QString name = Edit1->text();
    // The list shows the new name at once, without reading the file again.
    ComboBox1->setItemText(index, name);
    platform::SettingsFile ini(App().SettingIniPath);
    ini.WriteString("Matrix", matrix::InputNameKey(editedType_, index), name);
}

void TForm22::suitempBitBtn2Click() { close(); }
