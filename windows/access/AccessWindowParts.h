#pragma once
// A piece of the access windows: the password mask.

class QLineEdit;

// Shows the text as '*'.
void MaskAsPassword(QLineEdit* edit);
