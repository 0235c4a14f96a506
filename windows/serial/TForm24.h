#pragma once
// The serial monitor: what the wall link receives, one line per package, and
// the monitor's two switches. The main window's tick does the reading.

#include "core/MonitorBudget.h"
#include "platform/windows/Form.h"

class QAction;
class QMenuBar;
class QPlainTextEdit;

class TForm24 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm24(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QAction* N0 = nullptr;   // 打开
    QAction* N1 = nullptr;   // 关闭
    QAction* N3 = nullptr;   // 十六进制
    QAction* N4 = nullptr;   // 字符
    QAction* N2 = nullptr;   // 清空

    // Adds one line at the end; the oldest whole lines leave past the
    // monitor's size budget.
    void AddLine(const QString& line);
    QStringList Lines() const;
    const core::MonitorBudget& Budget() const { return budget_; }

public slots:
    void N0Click();
    void N1Click();
    void N3Click();
    void N4Click();
    void N2Click();

private:
    // The whole text := one line.
    void SetText(const QString& line);

    core::MonitorBudget budget_;
};

extern TForm24* Form24;
