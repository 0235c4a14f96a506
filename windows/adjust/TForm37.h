#pragma once
// The colour-correction palette: a press on a cell shows its colour. Nothing
// shows the window; it sends and stores nothing.

#include <vector>

#include "platform/windows/Form.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

class TForm37 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm37(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;   // 调色板
    QFrame* Panel1 = nullptr;
    QPushButton* suiButton2 = nullptr;   // 刷新
    QLabel* Label1 = nullptr;   // red
    QLabel* Label2 = nullptr;   // green
    QLabel* Label3 = nullptr;   // blue
    // Every layer of cells, the newest last (on top).
    std::vector<QFrame*> Shapes;

public slots:
    // Creates a further layer of 224 cells over the earlier ones.
    void suiButton2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TForm37* Form37;
