#pragma once
// The subtitle overlay editor: a memo with its font, colours and the current
// time. Nothing shows it; it sends and stores nothing.

#include <QColor>
#include <QFont>
#include <functional>
#include <optional>

#include "platform/windows/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TForm36 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm36(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;   // 字幕设置
    QPushButton* btn5 = nullptr;      // 字体
    QPushButton* btn6 = nullptr;      // 字体颜色
    QPushButton* btn7 = nullptr;      // 字幕背景
    QPushButton* btn4 = nullptr;      // 系统时间
    QPushButton* btn3 = nullptr;      // 确定
    QPushButton* btn1 = nullptr;      // 保存
    QPushButton* btn2 = nullptr;      // 加载
    QLabel* lbl1 = nullptr;           // 位置设置：
    QComboBox* cbb2 = nullptr;
    QGroupBox* GroupBox2 = nullptr;   // 字幕内容
    QPlainTextEdit* mmo1 = nullptr;

    // The font and colour dialogs; nothing when the operator cancels.
    std::function<std::optional<QFont>(const QFont& current)> ChooseFont;
    std::function<std::optional<QColor>(const QColor& current)> ChooseColour;

public slots:
    void btn5Click();
    void btn6Click();
    void btn7Click();
    void btn4Click();
};

extern TForm36* Form36;
