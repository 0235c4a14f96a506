#pragma once
// The lists and texts of a language application that no table row names
// item by item: the no-signal list on model 3, Form19's outputs, the timer
// window's lists and Form39's memo.

class QWidget;

namespace ui {

class LanguageFile;

// Runs right after the window's table; nothing for a window without such texts.
void ApplyComposedTexts(int window, QWidget* form, const LanguageFile& texts);

}  // namespace ui
