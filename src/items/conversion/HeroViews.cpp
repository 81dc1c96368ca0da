/*
 * Turns the cached heroes into the plain values that the conversion rules take, and draws or
 * clears a hero's figure in a panel. It keeps no state: each call reads the cache and the tables
 * afresh.
 */
#include "items/conversion/HeroViews.h"

#include <fmt/format.h>

#include "battle/stage/Figure.h"
#include "cache/HeroCache.h"
#include "data/tables/HeroTables.h"
#include "proto/hero.pb.h"

namespace tarn {
namespace {
constexpr float kFigureScale = 0.45f;
// Badge frames are numbered in race order from here, 33 for race 1 to 37 for race 5.
constexpr int kFirstBadge = 33;
constexpr int kRaces = 5;
}  // namespace

std::vector<ConversionHero> ownedConversionHeroes() {
    std::vector<ConversionHero> heroes;
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        const auto row = g_tab<TAB_Hero>(hero.configid());
        if (!row) continue;
        heroes.push_back({.id = hero.id(),
                          .configid = row->id,
                          .race = row->HeroRace,
                          .star = static_cast<int>(hero.star()),
                          .lv = static_cast<int>(hero.lv()),
                          .locked = hero.lock() == 1,
                          .inLineup = HeroCache::isInLineup(hero.id()).has_value(),
                          .maxLevel = row->Maxlv});
    }
    return heroes;
}

int raceOf(int configid) {
    const auto row = g_tab<TAB_Hero>(configid);
    return row ? row->HeroRace : 0;
}

void showHeroFigure(Node& panel, int configid, int star) {
    // Every child of the panel goes, so the panel must hold nothing but the figure.
    panel.removeAllChildren();
    panel.add<Figure>(shapeOf({.configid = configid, .star = star}), Facing::Right, kFigureScale)
        .setPosition({panel.width() / 2, 0});
}

void clearHeroFigure(Node& panel) {
    panel.removeAllChildren();
}

std::string raceBadgeOf(int race) {
    // Also catches the 0 that raceOf() gives for a kind without a row.
    if (race < 1 || race > kRaces) return {};
    // Race 3 gives 33 + 3 - 1 = 35, so "common_35.png".
    return fmt::format("common_{}.png", kFirstBadge + race - 1);
}

}  // namespace tarn
