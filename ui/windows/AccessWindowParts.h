#pragma once
// Small pieces of the access windows: an edit and the password mask.

class QLineEdit;
class QRect;
class QWidget;

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry);

// Shows the text as '*'.
void MaskAsPassword(QLineEdit* edit);
