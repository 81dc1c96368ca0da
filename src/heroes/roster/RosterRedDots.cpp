/*
 * Answers whether a hero's growth deserves a red dot, reading the caches and tables afresh at each
 * call and keeping no state. The lineup checks pass hero ids to canGrow, which joins the level and
 * breakthrough test here with the equipment test from the gear code. The widest answer is
 * registered for the heroes dot at the end.
 */
#include "heroes/roster/RosterRedDots.h"

#include "cache/HandbookCache.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/LocalData.h"
#include "data/rules/HeroGrowth.h"
#include "data/rules/Items.h"
#include "heroes/gear/GearRedDots.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {

/// A breakthrough takes gold and one material.
bool canAffordBreak(const TAB_BreakThrough& step) {
    // Every price that isn't gold lands in the same variable, so a step may name just one
    // material.
    ItemCount gold{itemId::kGold}, material;
    for (const ItemCount& price : step.u_NeedItem) (price.id == itemId::kGold ? gold : material) = price;
    return ItemCache::checkItemEnough(std::array{gold, material});
}

bool canAffordLevel(const HeroStanding& hero) {
    // Without both rows there is no next level to price, so previewLevelUp is not reached.
    if (!LocalData::getHeroBaseInfo(hero.configid, hero.star) || !g_tab<TAB_HeroExp>(hero.lv)) return false;
    const LevelUpPreview next = previewLevelUp(hero, g_player.hero_exp, g_player.gold);
    return g_player.hero_exp >= next.exp && g_player.gold >= next.gold;
}

bool canGrow(uint64_t id) {
    return reddotHeroUpper(id) || reddotHeroEquip(id);
}

}  // namespace

bool reddotMainLineup() {
    return HandbookCache::reddotHandbook() || reddotHeroTabMain();
}

bool reddotHeroTabMain() {
    return std::ranges::any_of(g_player.lineupOf().heroid, [](uint64_t id) { return id != 0 && canGrow(id); });
}

bool reddotHeroEach(uint64_t id) {
    // isInLineup gives an optional, and an empty one never equals kMainType.
    return HeroCache::isInLineup(id) == Lineup::kMainType && canGrow(id);
}

bool reddotHeroUpper(uint64_t id) {
    const hero::Hero* record = HeroCache::getHeroInfo(id);
    if (!record || kHeroResonates({.arg = static_cast<int64_t>(id)})) return false;
    const HeroStanding hero = HeroCache::standingOf(*record);
    const auto row = g_tab<TAB_Hero>(hero.configid);
    if (!row) return false;
    const auto star = LocalData::getElevateStarInfo(row->StarID, hero.star);
    const auto breakLevel = LocalData::getHeroBreakInfo(row->BreakID, hero.breaklv);
    if (!star || !breakLevel || hero.lv >= row->Maxlv || hero.lv >= star->MaxLevel) return false;
    // At the breakthrough's cap the next step is the breakthrough itself: with a cap of 30, level
    // 30 asks for its materials and level 29 for experience and gold.
    return hero.lv >= breakLevel->MaxLevel ? canAffordBreak(*breakLevel) : canAffordLevel(hero);
}

namespace {
const AnswerRedDot heroes{kHeroesRedDot, reddotMainLineup};
}

}  // namespace tarn
