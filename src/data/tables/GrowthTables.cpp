/*
 * Sets the links and row conditions for what hero levels, break levels, stars, rebirth and talents
 * cost. The conditions back what other code takes for granted, such as a first price entry or one
 * talent row per skill.
 */
#include "data/tables/GrowthTables.h"

#include "data/TableDefinition.h"
#include "data/tables/HeroTables.h"

namespace tarn {

TARN_TABLE(TAB_HeroExp) {
    table.check([](const TAB_HeroExp& row, DataCheck& check) {
        // `gold` calls `front` with no test of its own, which is undefined on an empty list.
        check.require(!row.u_Consume.empty(), row, "u_Consume", "needs the gold price");
    });
}

TARN_TABLE(TAB_BreakThrough) {
    table.refers(&TAB_BreakThrough::BreakID, "TAB_Hero.BreakID");
}

TARN_TABLE(TAB_ElevateStar) {
    table.refers(&TAB_ElevateStar::StarID, "TAB_Hero");
    table.check([](const TAB_ElevateStar& row, DataCheck& check) {
        for (const StarMaterial& material : row.u_Consume1) {
            // One integer carries four meanings: -1 and 0 are the two constants, 1 to `kRaceCount`
            // is a race, and other values must be a hero id.
            check.require(
                Band{StarMaterial::kAnyHero, kRaceCount}.contains(material.kind) || g_tab<TAB_Hero>(material.kind), row,
                "u_Consume1", "a kind is -1, 0, a race or a hero");
        }
    });
}

TARN_TABLE(TAB_HeroReborn) {}

TARN_TABLE(TAB_LearnSkill) {
    table.refers(&TAB_LearnSkill::ItemId, "TAB_Item");
    table.refers(&TAB_LearnSkill::SkillId, "TAB_Skill");
    table.check([](const TAB_LearnSkill& row, DataCheck& check) {
        check.require(!row.u_NeedItem.empty(), row, "u_NeedItem", "needs the book");
        // The search finds at least the row itself. Of two rows that share a skill, the later
        // finds the earlier and fails.
        const auto first = findRow<TAB_LearnSkill>([&](const auto& other) { return other.SkillId == row.SkillId; });
        check.require(!first || first->id == row.id, row, "SkillId", "stands in an earlier row too");
    });
}

}  // namespace tarn
