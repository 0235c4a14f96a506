#pragma once
// Pieces shared by the login windows: the name and password rows with their
// confirm and cancel buttons, and their built-in messages.

#include "platform/Seams.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRect;
class QWidget;

struct LoginControls {
    QLabel* Label1 = nullptr;        // 用户名：
    QLineEdit* Edit1 = nullptr;      // user name
    QLabel* Label2 = nullptr;        // 密    码：
    QLineEdit* Edit2 = nullptr;      // password, masked
    QPushButton* BitBtn1 = nullptr;  // 确  认
    QPushButton* BitBtn2 = nullptr;  // 取 消
};

// Builds the controls on the window and sizes it.
LoginControls MakeLoginControls(QWidget* window);

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry);
// Shows the text as '*'.
void MaskAsPassword(QLineEdit* edit);

// A message box with OK: the Chinese text and caption when Language is 0,
// else the English ones.
void ShowBuiltInMessage(const QString& chinese, const QString& chineseCaption, const QString& english,
                        const QString& englishCaption, platform::MsgIcon icon = platform::MsgIcon::None);
