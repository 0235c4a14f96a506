#pragma once
// The PTZ camera window: an on-screen camera keyboard. The operator types a
// number and assigns it as site, monitor, camera or speed; the direction and
// lens keys send a press command when a mouse button goes down and a release
// command when it comes up, on the AV matrix's link, while "AV" is the target.

#include <array>

#include "camera/PtzCommands.h"
#include "platform/windows/Form.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TForm31 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm31(QWidget* parent = nullptr);

    // Target: [System] PTZ 1..4.
    QGroupBox* suiGroupBox4 = nullptr;   // 云台选择
    QRadioButton* suiRadioButton1 = nullptr;   // AV
    QRadioButton* suiRadioButton2 = nullptr;   // VGA
    QRadioButton* suiRadioButton3 = nullptr;   // DVI
    QRadioButton* suiRadioButton4 = nullptr;   // YPbPr
    QButtonGroup* TargetGroup = nullptr;

    // Headings and the values they show (the labels hold the values).
    QLabel* Label1 = nullptr;   // 站点
    QLabel* Label2 = nullptr;   // 监视器
    QLabel* Label3 = nullptr;   // 摄像机
    QLabel* lbl1 = nullptr;     // 速度
    QLabel* Label4 = nullptr;   // site
    QLabel* Label5 = nullptr;   // monitor
    QLabel* Label6 = nullptr;   // camera
    QLabel* lbl2 = nullptr;     // speed

    // Entry and keypad.
    QLineEdit* suiEdit1 = nullptr;
    QPushButton* suiButton13 = nullptr;   // 清除
    QPushButton* suiButton1 = nullptr;    // "1" .. "9"
    QPushButton* suiButton2 = nullptr;
    QPushButton* suiButton3 = nullptr;
    QPushButton* suiButton4 = nullptr;
    QPushButton* suiButton5 = nullptr;
    QPushButton* suiButton6 = nullptr;
    QPushButton* suiButton7 = nullptr;
    QPushButton* suiButton8 = nullptr;
    QPushButton* suiButton9 = nullptr;
    QPushButton* suiButton11 = nullptr;   // "0"
    QPushButton* suiButton10 = nullptr;   // 监视器
    QPushButton* suiButton12 = nullptr;   // 摄像机
    QPushButton* btn1 = nullptr;          // ID
    QPushButton* btn2 = nullptr;          // SD
    QPushButton* btn3 = nullptr;          // blank

    // Command keys.
    QPushButton* BitBtn1 = nullptr;       // UP
    QPushButton* BitBtn4 = nullptr;       // DOWN
    QPushButton* BitBtn2 = nullptr;       // LEFT
    QPushButton* BitBtn3 = nullptr;       // RIGHT
    QLabel* Panel1 = nullptr;             // 遥杆
    QGroupBox* suiGroupBox1 = nullptr;    // 镜头调节
    QGroupBox* suiGroupBox2 = nullptr;    // 焦距
    QGroupBox* suiGroupBox3 = nullptr;    // 缩放
    QPushButton* suiButton14 = nullptr;   // 光圈缩
    QPushButton* suiButton17 = nullptr;   // 光圈放
    QPushButton* suiButton15 = nullptr;   // 近焦
    QPushButton* suiButton18 = nullptr;   // 远焦
    QPushButton* suiButton16 = nullptr;   // 近景
    QPushButton* suiButton19 = nullptr;   // 远景

    // The button of a command key.
    QPushButton* CommandKey(camera::PtzKey key) const { return commandKeys_[int(key)]; }

public slots:
    void FormCreate();
    void TargetClick(int target);   // suiRadioButton1Click .. suiRadioButton4Click
    void suiButton13Click();        // 清除
    void DigitClick(int digit);     // suiButton1Click .. suiButton9Click, suiButton11Click
    void btn1Click();               // ID
    void suiButton10Click();        // 监视器
    void suiButton12Click();        // 摄像机
    void btn2Click();               // SD

    // A command key's press (mouse down) and release (mouse up).
    void CommandKeyDown(camera::PtzKey key);
    void CommandKeyUp(camera::PtzKey key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class ValueKey { Site, Monitor, Camera, Speed };
    void BuildTarget();
    void BuildValues();
    void BuildKeypad();
    void BuildCommandKeys();
    // Steps 1 to 5 of a value key: the value written to its label, or -1
    // when the entry is empty or too large (after its message).
    int TakeValue(ValueKey key);
    bool AvTarget() const;
    void ShowTooLarge();
    void SendKey(camera::PtzKey key, bool press);

    std::array<QPushButton*, camera::kPtzKeyCount> commandKeys_{};
};

extern TForm31* Form31;
