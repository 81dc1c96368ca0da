/*
 * Builds picture names and paths from table values and ids, bringing most out-of-range input back
 * to a usable name instead of failing.
 */
#include "widgets/icons/IconPictures.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/LocalData.h"
#include "data/tables/HeroTables.h"

namespace tarn {
namespace {

constexpr int kBestQuality = 6;
constexpr int kRaces = 5;
constexpr int kAllRacesBadge = 32;

}  // namespace

std::string qualityPlatePicture(int quality) {
    // Quality 0 gives plate 1, and 9 gives plate 6.
    return fmt::format("quality_bg_{}.png", std::clamp(quality, 1, kBestQuality));
}

std::string qualityRimPicture(int quality) {
    return fmt::format("quality_{}.png", std::clamp(quality, 1, kBestQuality));
}

std::string raceBadgePicture(int race) {
    // Race 0 gives common_32.png and race 5 common_37.png; -1 and 6 give an empty name.
    return race < 0 || race > kRaces ? "" : fmt::format("common_{}.png", kAllRacesBadge + race);
}

std::string heroHeadPath(int icon) {
    return fmt::format("res/icon/HeroHead/herohead_{}.png", icon);
}

std::string heroIconHead(int heroId, std::optional<int> star) {
    auto model = LocalData::getHeroBaseInfo(heroId, star);
    // A star without a model falls back to the lookup by hero alone. If that finds nothing either,
    // the path is built with icon 0.
    if (!model) model = LocalData::getHeroBaseInfo(heroId);
    return heroHeadPath(model ? model->Icon : 0);
}

std::string skillIconPath(int icon) {
    return fmt::format("res/icon/Skill/skill_{}.png", icon);
}

std::string guildBadgePicture(uint32_t badge) {
    constexpr uint32_t kBadges = 16;
    return fmt::format("res/icon/UIGuild/guild_head_icon_{}.png", badge < kBadges ? badge : 0);
}

}  // namespace tarn
