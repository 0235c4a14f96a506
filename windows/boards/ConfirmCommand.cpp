/*
 * Builds a small confirmation window with one label and two buttons. OK sends the command byte and
 * value given at construction as a step command and then closes; cancel only closes. No captions
 * are set here, so the subclasses' text tables supply them.
 */
#include "windows/boards/ConfirmCommand.h"

#include <QLabel>
#include <QPushButton>

#include "core/BoardCommands.h"

ConfirmCommand::ConfirmCommand(const QString& name, uint8_t command, uint8_t value, QWidget* parent)
    : platform::Form(name, parent), command_(command), value_(value) {
    resize(260, 120);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(20, 20, 220, 24);
    Label1->setAlignment(Qt::AlignCenter);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(30, 70, 90, 28);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setGeometry(140, 70, 90, 28);
    connect(BitBtn1, &QPushButton::clicked, this, &ConfirmCommand::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &ConfirmCommand::BitBtn2Click);
}

void ConfirmCommand::BitBtn1Click() {
    core::ButtonIncDec(command_, value_);
    close();
}

void ConfirmCommand::BitBtn2Click() { close(); }
