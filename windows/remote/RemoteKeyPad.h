#pragma once
// Buttons of the virtual remote keyboards, placed in rows of four.

#include <QSize>

class QPushButton;
class QWidget;

// The key at position index of window `window`; a hidden key keeps its place
// but is never shown. The caption is the key's text where the window's text
// table gives none.
QPushButton* MakeRemoteKeyButton(QWidget* parent, int window, const char* name, const char* caption, bool hidden,
                                 int index);
// The window size that holds count keys.
QSize RemoteKeyPadSize(int count);
