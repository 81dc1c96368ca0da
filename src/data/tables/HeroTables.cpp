/*
 * Checks heroes, monsters and reinforcements against the skill, item, star and break tables.
 * `checkHero` tests the hero's own cells, then walks its star line and passes one star at a time
 * to `checkStar`, which follows that star into the model, break and skill tables. A fault is
 * reported on the row that holds the wrong cell, which may be a star or an item instead of the
 * hero. The lookups go through `LocalData` and `g_tab`, so they read other tables than the one
 * being checked.
 */
#include "data/tables/HeroTables.h"

#include "data/LocalData.h"
#include "data/TableDefinition.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SkillTables.h"

namespace tarn {
namespace {

// A template, so that heroes and monsters can share it; the row type needs only `HeroRace` and
// `HeroType` besides what `DataCheck` asks of it.
template <class Unit>
void checkRaceAndJob(const Unit& unit, DataCheck& check) {
    check.require(Band{1, kRaceCount}.contains(unit.HeroRace), unit, "HeroRace", "expected 1 to 5");
    check.require(Band{1, kJobCount}.contains(unit.HeroType), unit, "HeroType", "expected 1 to 4");
}

// Tests one star row for the hero that uses it; the hero gives the first star, the break line and
// the skill groups.
void checkStar(const TAB_Hero& hero, const TAB_ElevateStar& star, DataCheck& check) {
    // Stars below the initial one need no model row. With an initial star of 5, the rows for stars
    // 1 to 4 skip this part but still pass through the checks below.
    if (star.StarLevel >= hero.InitialStar) {
        const auto model = LocalData::getHeroBaseInfo(hero.id, star.StarLevel);
        check.require(bool(model), star, "StarLevel", "TAB_StarModel has no row for this hero and star");
        check.require(!model || model->Level == star.MaxLevel, star, "MaxLevel", "differs from TAB_StarModel.Level");
    }
    // Break levels count from 0 and include the maximum, so a `MaxBreakLv` of 3 needs four rows.
    // The loop stops at the first gap, which gives one report per star.
    for (int level = 0; level <= star.MaxBreakLv; ++level) {
        if (LocalData::getHeroBreakInfo(hero.BreakID, level)) continue;
        check.require(false, star, "MaxBreakLv", "TAB_BreakThrough lacks a level up to this one");
        break;
    }
    check.require(star.u_Unlock.size() == hero.u_SkillID.size(), star, "u_Unlock",
                  "needs an entry for each skill slot");
    for (const auto [slot, level] : star.u_Unlock) {
        // `hasNth` comes first because `nth` may be asked only for a slot that the hero has; slots
        // count from 1.
        check.require(hero.u_SkillID.hasNth(slot) && LocalData::skillModel(hero.u_SkillID.nth(slot), level), star,
                      "u_Unlock", "TAB_Skill has no row for this slot and level");
    }
}

void checkHero(const TAB_Hero& hero, DataCheck& check) {
    checkRaceAndJob(hero, check);
    check.requireRow<TAB_Item>(hero.id, "a hero's card");
    if (const auto card = g_tab<TAB_Item>(hero.id)) {
        check.require(card->HeroID == hero.id, *card, "HeroID", "a hero's card must name the hero");
    }
    check.require(hero.StarID == hero.id, hero, "StarID", "must be the hero's id");
    check.require(Band{2, 4}.contains(hero.u_SkillID.count()), hero, "u_SkillID", "expected 2 to 4 entries");
    check.require(hero.u_Rune.empty() || hero.u_Rune.size() == 2, hero, "u_Rune", "expected 0 or 2 entries");
    // A single talent is refused, while none, two or three pass.
    check.require(hero.u_Talent.size() != 1 && hero.u_Talent.size() <= 3, hero, "u_Talent",
                  "expected 0, 2 or 3 entries");

    const auto stars = LocalData::elevateStarModel(hero.StarID);
    check.require(stars.hasNth(hero.InitialStar), hero, "InitialStar", "TAB_ElevateStar has no row for this star");
    // The place in the line must equal the star, since lookups by star use `nth`. If rows held
    // stars 1, 2 and 4, the third would be reported.
    for (int star = 1; star <= stars.count(); ++star) {
        check.require(stars.nth(star)->StarLevel == star, *stars.nth(star), "StarLevel",
                      "stars count from 1, with no gap");
        checkStar(hero, *stars.nth(star), check);
    }
}

}  // namespace

TARN_TABLE(TAB_Hero) {
    table.refers(&TAB_Hero::NormalAttID, "TAB_Skill.GroupID");
    table.refers(&TAB_Hero::u_SkillID, "TAB_Skill.GroupID");
    table.check(checkHero);
}

TARN_TABLE(TAB_StarModel) {
    table.refers(&TAB_StarModel::HeroId, "TAB_Hero");
}

TARN_TABLE(TAB_Monster) {
    // Monsters name rows of TAB_Skill directly, where heroes name skill groups whose level comes
    // from the star.
    table.refers(&TAB_Monster::NormalAttID, "TAB_Skill");
    table.refers(&TAB_Monster::u_SkillID, "TAB_Skill");
    table.check([](const TAB_Monster& row, DataCheck& check) {
        checkRaceAndJob(row, check);
        constexpr Band kTrainingFrontRow{1001, 1021};  // extreme training shares these ids with items
        // An item with id 1010 does not clash, as it lies in the shared band, but one with id 2000
        // does. A hero with the same id is refused in either case.
        const bool isItem = g_tab<TAB_Item>(row.id) && !kTrainingFrontRow.contains(row.id);
        check.require(!g_tab<TAB_Hero>(row.id) && !isItem, row, "s_Name",
                      "the row's id is also that of a hero or an item");
    });
}

TARN_TABLE(TAB_Reinforcements) {
    table.refers(&TAB_Reinforcements::Heroid, "TAB_Hero");
    table.refers(&TAB_Reinforcements::u_SkillID, "TAB_Skill");
}

TARN_TABLE(TAB_Biography) {
    table.check([](const TAB_Biography& row, DataCheck& check) {
        check.requireRow<TAB_Hero>(row.id, "a biography");
        check.require(!row.u_Reward.empty(), row, "u_Reward", "needs an entry");
    });
}

TARN_TABLE(TAB_Character) {}

TARN_TABLE(TAB_Lot) {}

}  // namespace tarn
