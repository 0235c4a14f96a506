#pragma once

#include "platform/windows/Form.h"

class QFrame;
class QTableWidget;

class TForm25 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm25(QWidget* parent = nullptr);

    // The preview of the chosen window's screens, and the window rectangle on
    // it (a child of the grid: its left and top are grid coordinates).
    QTableWidget* suiStringGrid1 = nullptr;
    QFrame* Panel3 = nullptr;

public slots:
    void N1Click();   // 输入控制
};

extern TForm25* Form25;
