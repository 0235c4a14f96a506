#pragma once
// System settings: delays, frame layout, switch order (written on OK) and six
// option boxes (each written at once when its state changes, also by code).

#include "platform/windows/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm9 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    // Where the start-with-session entry lives; empty: the user's autostart
    // folder. Tests point it into their own folder.
    static void SetAutostartFolder(const QString& folder);
    static QString AutostartFolder();

    // Filled from the settings by the main window's menu item before showing.
    void LoadFromSettings();

    QLineEdit* Edit1 = nullptr;          // CmdDelayTime10Ms
    QLineEdit* Edit2 = nullptr;          // PowerDelayTime10Ms
    QComboBox* suiComboBox1 = nullptr;   // CmdForm
    QLineEdit* Edit3 = nullptr;          // MatrixToScreenTime (changed while typing)
    QComboBox* suiComboBox2 = nullptr;   // SwitchOrder
    QCheckBox* suiCheckBox1 = nullptr;   // AutoPowerOn and the autostart entry
    QCheckBox* suiCheckBox2 = nullptr;   // bLogin
    QCheckBox* suiCheckBox3 = nullptr;   // bReadEn, then SetBoard
    QCheckBox* suiCheckBox4 = nullptr;   // bManYou, then SetBoard (hidden)
    QCheckBox* suiCheckBox5 = nullptr;   // bAutoAutoAdjEn
    QCheckBox* suiCheckBox6 = nullptr;   // Began
    QPushButton* BitBtn1 = nullptr;      // 确 定
    QPushButton* BitBtn2 = nullptr;      // 取 消

    // The typed values until OK.
    int CmdDelayEdit = 0;
    int PowerDelayEdit = 0;

public slots:
    void FormActivate();
    void BitBtn1Click();
    void BitBtn2Click();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void suiCheckBox1Click();
    void suiCheckBox2Click();
    void suiCheckBox3Click();
    void suiCheckBox4Click();
    void suiCheckBox5Click();
    void suiCheckBox6Click();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FilterEdit(QLineEdit* edit, int& target);
};

extern TForm9* Form9;
