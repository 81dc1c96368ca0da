// The names of the pictures that icons are made of. An item's own is `itemIconPath` (data/rules/Items.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarn {

/// The plate behind a picture, and the rim that goes over one. Qualities are 1 to 6; others get the nearest.
std::string qualityPlatePicture(int quality);
std::string qualityRimPicture(int quality);
/// Race 0 stands for all races. Empty for an unknown race.
std::string raceBadgePicture(int race);
/// By the `Icon` column of a star model, a monster or a head; and of a skill.
std::string heroHeadPath(int icon);
/// The head that the icon of a hero of that kind shows: of its star's model, or else of its first.
std::string heroIconHead(int heroId, std::optional<int> star = std::nullopt);
std::string skillIconPath(int icon);
/// A guild's badge, 0 to 15, the same on every screen that shows the guild; one past them, as a record may name,
/// shows the first.
std::string guildBadgePicture(uint32_t badge);

}  // namespace tarn
