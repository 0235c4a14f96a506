#pragma once
// A confirmation window with one text line: OK sends one step command to
// the screens selected in the wall grid and closes, cancel only closes. Its
// texts come from its window's text table.

#include <cstdint>

#include "platform/windows/Form.h"

class QLabel;
class QPushButton;

class ConfirmCommand : public platform::Form {
    Q_OBJECT
public:
    ConfirmCommand(const QString& name, uint8_t command, uint8_t value, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;   // OK
    QPushButton* BitBtn2 = nullptr;   // cancel

    void BitBtn1Click();
    void BitBtn2Click();

private:
    uint8_t command_;
    uint8_t value_;
};
