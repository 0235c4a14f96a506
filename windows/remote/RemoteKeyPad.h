#pragma once
// Buttons of the virtual remote keyboards, placed in rows of four.

#include <QSize>

class QPushButton;
class QWidget;

// The key at position index; a hidden key keeps its place but is never shown.
QPushButton* MakeRemoteKeyButton(QWidget* parent, const char* name, const char* caption, bool hidden, int index);
// The window size that holds count keys.
QSize RemoteKeyPadSize(int count);
