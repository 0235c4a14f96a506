#pragma once
// The virtual remote keyboard: each button sends its remote key, with the
// code of the controller model chosen at the moment of the press.

#include <vector>

#include "platform/windows/Form.h"

class QPushButton;

class TForm38 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm38(QWidget* parent = nullptr);

    // In the order of wall::ModelRemoteKeys(); the last six stay hidden.
    std::vector<QPushButton*> Keys;
};

extern TForm38* Form38;
