#pragma once
// The older virtual remote keyboard: one code per button for every model.
// Nothing shows it.

#include <vector>

#include "platform/windows/Form.h"

class QPushButton;

class TForm23 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm23(QWidget* parent = nullptr);

    // In the order of wall::OlderRemoteKeys(); the last four stay hidden.
    std::vector<QPushButton*> Keys;
};

extern TForm23* Form23;
