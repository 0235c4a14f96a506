#pragma once
// The program's own texts come in the three window languages: 0 Simplified
// Chinese, 1 English, 2 Traditional Chinese; any other value takes English.

namespace core {

template <class T>
constexpr const T& InWindowLanguage(int language, const T& simplified, const T& english, const T& traditional) {
    return language == 0 ? simplified : language == 2 ? traditional : english;
}

}  // namespace core
