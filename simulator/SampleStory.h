// The one story that every sample tells: the player whom the tools sign in, the guild that the player joins and the
// rival that the sample battles set against the player. The gallery's screens, the local server's samples and the
// sample battles all read it, so that a name, a badge or a guild never reads one way on one screen and another way
// on the next.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarn::sample {

/// The account that the tools sign in with on the desktop, as the player chose it.
inline constexpr std::string_view kAccount = "hupan_lvren";
/// The player's own name, as the tools type it when they make the role.
inline constexpr std::string_view kPlayerName = "湖畔旅人";
/// The player whom sample battles set against the player.
inline constexpr std::string_view kRivalName = "北岭游侠";

/// The guild that the samples put the player in: the first guild of the local server, under its badge.
inline constexpr std::string_view kGuildName = "镜湖守望者";
inline constexpr uint32_t kGuildBadge = 3;

}  // namespace tarn::sample
