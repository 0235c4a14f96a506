#pragma once
// The timer system window: the list of timed events, the pickers of a new
// event's moment and repeat mode, the add and delete buttons and the master
// switch. Added events address the wall grid's selection.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <cstdint>

#include "platform/windows/Form.h"

class TForm26 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm26(QWidget* parent = nullptr);

    QComboBox* ComboBox6 = nullptr;        // repeat mode
    QDateEdit* DateTimePicker1 = nullptr;  // date (year of every event)
    QComboBox* ComboBox3 = nullptr;        // weekday, 0 = Sunday
    QComboBox* ComboBox4 = nullptr;        // month
    QComboBox* ComboBox5 = nullptr;        // day 1..30
    QComboBox* ComboBox1 = nullptr;        // hour
    QComboBox* ComboBox2 = nullptr;        // minute
    QComboBox* ComboBox8 = nullptr;        // second
    QComboBox* ComboBox7 = nullptr;        // plan
    QPushButton* BitBtn3 = nullptr;        // 增加调预案
    QPushButton* BitBtn1 = nullptr;        // 增加开机
    QPushButton* BitBtn2 = nullptr;        // 增加关机
    QPushButton* BitBtn4 = nullptr;        // 删除
    QPushButton* BitBtn5 = nullptr;        // 增加自定义 (hidden)
    QLineEdit* Edit1 = nullptr;            // custom command (hidden)
    QLineEdit* Edit2 = nullptr;            // custom value (hidden)
    QListWidget* ListBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;        // ON / OFF

    // The event slot a list line stands for (-1: its slot holds a newer event).
    static int LineSlot(const QListWidgetItem* item);

public slots:
    void FormCreate();
    void FormShow();
    void suitempComboBox6Change();
    void DateTimePicker1Change();
    void suitempBitBtn3Click();
    void suitempBitBtn1Click();
    void suitempBitBtn2Click();
    void suitempBitBtn5Click();
    void suitempBitBtn4Click();
    void CheckBox1Click();

private:
    void BuildWidgets();
    // The pickers a repeat mode uses; the others are hidden.
    void ShowPickers(int mode);
    // Month, day and weekday lists from a date.
    void SetDayLists(const QDate& date);
    // Fills the first free slot from the pickers and the grid's selection,
    // stores it and appends its line; nothing when all slots are in use.
    void AddEvent(uint8_t command, uint8_t value);
    void AppendLine(int slot);
};

extern TForm26* Form26;
