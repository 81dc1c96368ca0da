// What each profile starts with beyond levels: a beginner has grown nothing; a veteran has heroes waiting at every kind
// of growth, and leaves its main lineup as the level-up made it.
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerRecord.h"
#include "data/LocalData.h"
#include "data/rules/HeroGrowth.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "heroes/cache/ResonanceCache.h"
#include "heroes/gear/rules/Gear.h"
#include "heroes/gear/rules/Soul.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"

namespace tarn::test {
namespace {

bool inMainLineup(const hero::Hero& hero) {
    return std::ranges::count(g_player.lineupOf().heroid, hero.id()) > 0;
}

/// At the cap of its break level, below that of its star, with what the breakthrough costs in the bag.
bool waitsForBreakthrough(const hero::Hero& hero) {
    const HeroStanding standing = HeroCache::standingOf(hero);
    const LevelCaps caps = levelCapsOf(standing);
    const TAB_Hero& kind = *g_tab<TAB_Hero>(hero.configid());
    const auto now = LocalData::getHeroBreakInfo(kind.BreakID, standing.breaklv);
    return standing.lv == caps.ofBreak && standing.lv < caps.ofStar && now &&
           ItemCache::checkItemEnough(now->u_NeedItem);
}

bool talentOpenAt(const hero::Hero& hero, int slot) {
    const auto& talents = g_tab<TAB_Hero>(hero.configid())->u_Talent;
    return std::cmp_less_equal(slot, talents.size()) && std::cmp_greater_equal(hero.star(), talents[slot - 1].star);
}

int learnedAt(const hero::Hero& hero, int slot) {
    return slot <= hero.learn_skill_size() ? static_cast<int>(hero.learn_skill(slot - 1)) : 0;
}

bool anySoulOpen(const hero::Hero& hero) {
    return std::ranges::any_of(hero.soul_hole(), [](int32_t soul) { return soul >= 0; });
}

/// The copies of itself that its next star asks for, at hand.
bool keepsCopiesForNextStar(const hero::Hero& hero) {
    const auto step = LocalData::getElevateStarInfo(g_tab<TAB_Hero>(hero.configid())->StarID, int(hero.star()));
    if (!step) return false;
    for (const StarMaterial& material : step->u_Consume1) {
        if (material.kind != StarMaterial::kSameHero || material.count <= 0) continue;
        const auto copies = std::ranges::count_if(HeroCache::heroInfo(), [&](const hero::Hero& other) {
            return other.id() != hero.id() && other.configid() == hero.configid() &&
                   std::cmp_equal(other.star(), material.star);
        });
        if (copies < material.count) return false;
    }
    return true;
}

TEST(GrownState, ABeginnerHasGrownNothing) {
    StartedClient client = beginnerLoggedIn.begin();
    Driver& driver = *client;
    driver.step();
    ASSERT_FALSE(HeroCache::heroInfo().empty());
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        SCOPED_TRACE(hero.configid());
        EXPECT_EQ(hero.star(), uint32_t(g_tab<TAB_Hero>(hero.configid())->InitialStar));
        EXPECT_FALSE(anySoulOpen(hero));
        EXPECT_EQ(learnedAt(hero, 1), 0);
    }
    for (const auto& [slot, record] : ResonanceCache::slots()) EXPECT_EQ(record.heroid(), 0u) << slot;
}

TEST(GrownState, AVeteranHasAHeroWaitingAtEachKindOfGrowthAndItsMainLineupAsRaised) {
    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
    driver.step();

    std::map<std::string, int> found;
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        if (inMainLineup(hero)) {
            // The lineup keeps the star that the level-up gave it, with nothing learned and no soul open.
            EXPECT_EQ(hero.star(), uint32_t(g_tab<TAB_Hero>(hero.configid())->InitialStar)) << hero.configid();
            EXPECT_EQ(learnedAt(hero, 1), 0) << hero.configid();
            EXPECT_FALSE(anySoulOpen(hero)) << hero.configid();
            continue;
        }
        found["a breakthrough"] += waitsForBreakthrough(hero);
        found["an empty talent slot"] += talentOpenAt(hero, 1) && learnedAt(hero, 1) == 0;
        const auto learned = talentOfSkill(learnedAt(hero, 1));
        found["a talent to raise"] += learned && nextTalentLevel(*learned) && talentOpenAt(hero, 1);
        // Raised once, so that the popup of the piece worn there tells of the soul as well.
        found["a soul to raise"] += offersSoul(hero) && soulSlotOf(hero, 1).soul == 1 && soulSlotOf(hero, 1).worn != 0;
        found["a closed soul"] += offersSoul(hero) && soulSlotOf(hero, 2).soul < 0;
        found["copies for a star"] += offersSoul(hero) && keepsCopiesForNextStar(hero);
    }
    for (const auto& [what, heroes] : found) EXPECT_GE(heroes, 1) << what;
    EXPECT_EQ(found.size(), 6u);
    // More than one hero waits with its copy, so that a star-up is within reach from several pages of the roster.
    EXPECT_GT(found["copies for a star"], 1);

    // The tower: its first slot holds a hero, its second is open and free.
    ASSERT_GE(ResonanceCache::slots().size(), 2u);
    EXPECT_NE(ResonanceCache::slots().at(1).heroid(), 0u);
    EXPECT_EQ(ResonanceCache::slots().at(2).heroid(), 0u);
}

}  // namespace
}  // namespace tarn::test
