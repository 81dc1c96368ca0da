#include "widgets/icons/IconPictures.h"

#include <algorithm>

#include <fmt/core.h>

namespace tarn {
namespace {

constexpr int kBestQuality = 6;
constexpr int kRaces = 5;
constexpr int kAllRacesBadge = 32;

}  // namespace

std::string qualityPlatePicture(int quality) {
    return fmt::format("quality_bg_{}.png", std::clamp(quality, 1, kBestQuality));
}

std::string qualityRimPicture(int quality) {
    return fmt::format("quality_{}.png", std::clamp(quality, 1, kBestQuality));
}

std::string raceBadgePicture(int race) {
    return race < 0 || race > kRaces ? "" : fmt::format("common_{}.png", kAllRacesBadge + race);
}

std::string heroHeadPath(int icon) {
    return fmt::format("res/icon/HeroHead/herohead_{}.png", icon);
}

std::string skillIconPath(int icon) {
    return fmt::format("res/icon/Skill/skill_{}.png", icon);
}

}  // namespace tarn
