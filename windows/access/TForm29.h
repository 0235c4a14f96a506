#pragma once
// The factory-menu entry: the right access code sends the boards the
// factory-entry command.

#include "platform/windows/Form.h"
#include "ui/LoginCheck.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm29 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm29(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;      // access code, masked
    QPushButton* BitBtn2 = nullptr;  // confirm

public slots:
    void suitempBitBtn2Click();

protected:
    // The code never waits in the field for the next person.
    void hideEvent(QHideEvent* event) override;

private:
    ui::LoginCheck loginCheck_;
};

extern TForm29* Form29;
