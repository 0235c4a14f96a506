#pragma once
// The credits window's texts, the same in every language.

namespace ui {

inline constexpr char kCreditsTitle[] = "设计者";
inline constexpr char kCreditsNotice[] = "Tessaline 版权所有，保留所有权利。";
inline constexpr char kCreditsPhone[] = "电话: 000-0000-0000";
inline constexpr char kCreditsWeb[] = "网址: https://tessaline.example/";

}  // namespace ui
