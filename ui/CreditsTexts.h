#pragma once
// The credits window's fixed texts, the same in every language.

inline constexpr char kCreditsCaption[] = "设计者";
inline constexpr char kCreditsRightsNotice[] = "Copyright (C) the Tessaline developers. All rights reserved.";
inline constexpr char kCreditsTelephoneLine[] = "Tel: 000-0000-0000";
inline constexpr char kCreditsWebAddress[] = "https://tessaline.example/";
