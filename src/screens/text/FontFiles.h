// The two faces of the game.
#pragma once

#include <string_view>

namespace tarn {

inline constexpr std::string_view kBodyFont = "res/font/fangzheng.ttf";
inline constexpr std::string_view kTitleFont = "res/font/kuhei.ttf";

}  // namespace tarn
