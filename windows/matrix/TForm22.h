#pragma once
// Names of one matrix's inputs, read from and stored in [Matrix] of
// "Setting.ini" (nothing cached).

#include "core/AppState.h"
#include "platform/windows/Form.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class TForm22 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm22(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;   // caption: the type being named
    QComboBox* ComboBox1 = nullptr;   // the names
    QLineEdit* Edit1 = nullptr;       // the name being edited
    QPushButton* BitBtn1 = nullptr;   // 确  认 (store)
    QPushButton* BitBtn2 = nullptr;   // 关  闭

    // Lists the type's InputMax names and shows the window (the matrix
    // settings window's four openers).
    void OpenFor(core::MatrixSignalType type);
    core::MatrixSignalType EditedType() const { return editedType_; }

public slots:
    void suitempComboBox1Change();
    void suitempBitBtn1Click();
    void suitempBitBtn2Click();

private:
    core::MatrixSignalType editedType_ = core::MatrixAV;
};

extern TForm22* Form22;
