/*
 * Grows a hero record from its table rows in steps that have to run in order. raiseHero settles
 * level, star and break level; refreshSkills and grownAttributes read those back out of the
 * record; setAttributes then writes the summed attributes and the power that follows from them.
 * Nothing is kept between calls, as the record itself carries the state.
 */
#include "simulator/HeroStats.h"

#include "data/LocalData.h"
#include "data/rules/Attributes.h"
#include "data/rules/HeroGrowth.h"

namespace tarn::sim {
namespace {

constexpr double kWhole = 10000;

HeroStanding standingOf(const hero::Hero& hero) {
    return {static_cast<int>(hero.configid()), static_cast<int>(hero.lv()), static_cast<int>(hero.star()),
            static_cast<int>(hero.breaklv())};
}

}  // namespace

void raiseHero(hero::Hero& hero, int level) {
    const TAB_Hero& kind = *g_tab<TAB_Hero>(hero.configid());
    HeroStanding standing = standingOf(hero);
    // Break levels are used up before a star is added, and the limit is read again for the new
    // star. With a MaxBreakLv of 2, break level 0 goes to 1 and 2, and then the star rises. At the
    // top star with no break level left the loop stops, and the level is cut to the cap below.
    while (levelCapsOf(standing).cap() < level) {
        if (standing.breaklv < LocalData::getElevateStarInfo(kind.StarID, standing.star)->MaxBreakLv) {
            ++standing.breaklv;
        } else if (standing.star < topStarOf(kind.id)) {
            ++standing.star;
        } else {
            break;
        }
    }
    hero.set_lv(std::min(level, levelCapsOf(standing).cap()));
    hero.set_star(standing.star);
    hero.set_breaklv(standing.breaklv);
}

void refreshSkills(hero::Hero& hero) {
    const HeroStanding standing = standingOf(hero);
    const TAB_Hero& kind = *g_tab<TAB_Hero>(standing.configid);
    hero.clear_fixed_skill();
    for (int slot = 1; slot <= kind.u_SkillID.count(); ++slot) {
        bool open = true;
        // Looks through the break levels still ahead until the table has no row. At break level 2,
        // a row 4 that unlocks slot 3 leaves slot 3 closed.
        for (int level = standing.breaklv + 1; const auto step = LocalData::getHeroBreakInfo(kind.BreakID, level);
             ++level) {
            open &= step->Unlock != slot;
        }
        hero::FixeSkill& skill = *hero.add_fixed_skill();
        skill.set_unlock(open);
        skill.set_lv(1);
        for (const SlotLevel& entry : LocalData::getElevateStarInfo(kind.StarID, standing.star)->u_Unlock) {
            if (entry.slot == slot) skill.set_lv(entry.level);
        }
    }
}

AttributeTotals grownAttributes(const hero::Hero& record) {
    const HeroStanding hero = standingOf(record);
    const TAB_Hero& kind = *g_tab<TAB_Hero>(hero.configid);
    const TAB_ElevateStar& star = *LocalData::getElevateStarInfo(kind.StarID, hero.star);
    const TAB_BreakThrough& breakLevel = *LocalData::getHeroBreakInfo(kind.BreakID, hero.breaklv);
    // Level 1 adds nothing. With both multiples at 10000, level 51 and a RacialLife of 20000 give
    // 50 / 10000 * 20000 = 100 hp.
    const double levels = (hero.lv - 1) / kWhole;
    const double lifeScale = star.RacialLifeMultiple / kWhole * breakLevel.LifeMultiple / kWhole;
    const double attackScale = star.RacialAttMultiple / kWhole * breakLevel.AtkMultiple / kWhole;

    AttributeTotals totals;
    addAttributes(totals, kind.u_InitialAttribute);
    addAttribute(totals, attribute::kHp, levels * kind.RacialLife * lifeScale);
    addAttribute(totals, attribute::kAttack, levels * kind.RacialAtt * attackScale);
    addAttribute(totals, attribute::kDefence, levels * kind.RacialDef);
    addAttribute(totals, attribute::kSpeed, levels * kind.RacialSpeed);
    // Rows add up from the initial star to the present one, both included; the break levels do the
    // same from 0.
    for (int step = kind.InitialStar; step <= hero.star; ++step) {
        addAttributes(totals, LocalData::getElevateStarInfo(kind.StarID, step)->u_Attribute);
    }
    for (int step = 0; step <= hero.breaklv; ++step) {
        addAttributes(totals, LocalData::getHeroBreakInfo(kind.BreakID, step)->u_AddAbility);
    }
    return totals;
}

void setAttributes(hero::Hero& hero, const AttributeTotals& totals) {
    std::vector<AttributeValue> attributes;
    hero.clear_attribute();
    for (const AttributeTotal& total : totals) {
        if (total.id == attribute::kLevelCap) continue;
        // The fraction is cut off here, so that power is reckoned from the same whole numbers that
        // the record gets.
        attributes.push_back({total.id, static_cast<int64_t>(total.value)});
        hero::Attribute& attribute = *hero.add_attribute();
        attribute.set_id(total.id);
        attribute.set_value(attributes.back().value);
    }
    hero.set_fight(previewPower(attributes));
}

}  // namespace tarn::sim
