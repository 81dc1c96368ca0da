/*
 * Picks the map pictures by chapter, using chapter 1 when the player's stage has no row, and
 * advances the two sliding strips by the time passed to update().
 */
#include "idle/fight/Landscape.h"

#include <cmath>

#include "cache/PlayerRecord.h"
#include "data/tables/CampaignTables.h"

namespace tarn {
namespace {
constexpr float kPictureWidth = 2180;

std::string pictureOf(std::string_view part) {
    const auto stage = g_tab<TAB_Level>(g_player.levelid);
    return fmt::format("res/map/map_{}_{}.png", part, stage ? stage->ChapterId : 1);
}
}  // namespace

Landscape::Landscape(Node& layout)
    : m_front(layout.get<Image>("Image_fight_front")),
      m_strips{{{layout.get<Image>("Image_fight_up_1"), layout.get<Image>("Image_fight_up_2"), "up", 60},
                {layout.get<Image>("Image_fight_down_1"), layout.get<Image>("Image_fight_down_2"), "down", 12}}} {
    drawMap();
}

std::vector<std::string> Landscape::pictures() {
    return {pictureOf("down"), pictureOf("up"), pictureOf("front")};
}

void Landscape::drawMap() {
    m_front.setPicture(pictureOf("front"));
    for (const Strip& strip : m_strips) {
        strip.first.setPicture(pictureOf(strip.picture));
        strip.second.setPicture(pictureOf(strip.picture));
    }
}

void Landscape::update(float dt) {
    if (!m_moving) return;
    for (Strip& strip : m_strips) {
        // The wrap at one picture width doesn't show, because the second copy then stands where
        // the first restarts. In the 12-second strip, one second adds about 181.7, so 2170 becomes
        // 2351.7 and wraps to 171.7.
        strip.travelled = std::fmod(strip.travelled + dt * kPictureWidth / strip.secondsPerPicture, kPictureWidth);
        strip.first.setPositionX(-strip.travelled);
        strip.second.setPositionX(kPictureWidth - strip.travelled);
    }
}

}  // namespace tarn
