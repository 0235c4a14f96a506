#pragma once
// Whether every text of a window shows whole: captions of buttons, check
// boxes, radio buttons, labels and group boxes, the items of lists, tabs and
// the window's caption; whether every visible control lies inside its
// parent (and so inside its window); and whether every column of a table or
// tree lies inside its view, with its header and cells whole.

#include <QList>
#include <QString>
#include <QStringList>

class QStatusBar;
class QWidget;

namespace testsupport {

// Room the title bar needs beside the caption: its buttons and icon.
constexpr int kTitleBarRoom = 120;
// Room a label keeps from the control beside it on its right.
constexpr int kLabelGap = 4;

struct TextFitProblem {
    QString window;     // "Form31"
    QString control;    // object name, or the class when it has none
    QString text;       // the text that does not show whole; empty for a position
    QString what;       // "needs 62 px, has 49" and the like
};

// The problems of a window as it stands now. Only visible controls count
// (the window itself need not be shown).
QList<TextFitProblem> TextFitProblems(QWidget* window);

// The problems of a status bar's panels (its labels, left to right) with
// every text each may show: texts[i] for panel i, each as if the panel showed
// it now; and whether every panel lies inside the bar.
QList<TextFitProblem> StatusBarTextProblems(QStatusBar* bar, const QList<QStringList>& texts);

}  // namespace testsupport
