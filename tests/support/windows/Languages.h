#pragma once
// The window languages in window tests: chosen from the main window's
// language menu, and programs started in each in turn.

#include <QString>
#include <functional>

namespace testsupport {

class TestFolder;

// 0 Simplified Chinese, 1 English, 2 Traditional Chinese.
constexpr int kWindowLanguages = 3;

// Chooses the language from the main window's menu.
void ChooseLanguage(int language);

// A program started in each language in turn, with the shipped language file;
// in each, check runs after the start and after switching to each other
// language and back. route tells the languages chosen so far ("0", "0 > 1",
// "0 > 1 > 0", ...).
void InEveryLanguageAndSwitched(const std::function<void(const QString& route)>& check);
// The same with settings: prepare sets keys on each test folder before its
// program starts, and started runs once in each program, before its first check.
void InEveryLanguageAndSwitched(const std::function<void(const TestFolder& folder)>& prepare,
                                const std::function<void()>& started,
                                const std::function<void(const QString& route)>& check);

}  // namespace testsupport
