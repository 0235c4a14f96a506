#pragma once
// The picture-adjustment pages of the main window: 图像处理, 视窗处理, 系统,
// 测试画面, 图像调整, 其他控制, and the side panel's action buttons. Built
// into the main window's page panels; the controls other code needs are
// handed to the main window's members.

#include <QObject>

class TForm1;

class PicturePages : public QObject {
    Q_OBJECT
public:
    explicit PicturePages(TForm1& form);

    void BitBtn9Click();   // 图像冻结

private:
    void BuildImagePage();       // 图像处理
    void BuildWindowPage();      // 视窗处理
    void BuildSystemPage();      // 系统
    void BuildTestPatternPage(); // 测试画面
    void BuildAdjustPage();      // 图像调整
    void BuildOtherPage();       // 其他控制
    void BuildSidePanel();

    TForm1& form_;
};
