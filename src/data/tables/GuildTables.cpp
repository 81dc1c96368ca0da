/*
 * Sets the links and row conditions for guild levels, donations, activity, skills, red envelopes
 * and the mini-game. The two skill tables share one id rule through a template, while the activity
 * ladder is compared row by row with its predecessor.
 */
#include "data/tables/GuildTables.h"

#include "data/TableDefinition.h"

namespace tarn {

namespace {

// Works for a row type with `Profession`, `Sequence` and `Lv`, so the regular and the PvP skills
// keep the same id scheme.
template <class Row>
void checkSkillId(const Row& row, DataCheck& check) {
    // Profession 2, sequence 3 and level 15 give 23015. The 64-bit factors keep a wrong, very
    // large cell from overflowing before the comparison.
    check.require(row.id == row.Profession * int64_t{10000} + row.Sequence * int64_t{1000} + row.Lv, row, "Lv",
                  "the row id must be Profession * 10000 + Sequence * 1000 + Lv");
}

}  // namespace

TARN_TABLE(TAB_Guild) {}

TARN_TABLE(TAB_GuildAuthority) {}

TARN_TABLE(TAB_GuildBuild) {
    table.check([](const TAB_GuildBuild& row, DataCheck& check) {
        check.require(row.u_Reward.size() <= 2, row, "u_Reward", "the panel has room for two rewards");
    });
}

TARN_TABLE(TAB_GuildContribute) {
    table.refers(&TAB_GuildContribute::Dropid, "TAB_Drop.DropID");
}

TARN_TABLE(TAB_GuildActive) {
    table.refers(&TAB_GuildActive::Sourceid, "TAB_Source");
}

TARN_TABLE(TAB_GuildMembersLv) {
    table.check([](const TAB_GuildMembersLv& row, DataCheck& check) {
        // A row with no predecessor is compared with 0, so the first level needs a total of at
        // least 1. Equal totals fail, as two levels would then be reached at once.
        const auto before = g_tab<TAB_GuildMembersLv>(row.id - 1);
        check.require(row.LvActive > (before ? before->LvActive : 0), row, "LvActive", "must rise with the level");
    });
}

TARN_TABLE(TAB_GuildSkill) {
    // The target is the same table: a skill row names the row learnt after it.
    table.refers(&TAB_GuildSkill::GotoSkill, "TAB_GuildSkill");
    table.check(checkSkillId<TAB_GuildSkill>);
}

TARN_TABLE(TAB_GuildPvpSkill) {
    table.refers(&TAB_GuildPvpSkill::Skillid, "TAB_Skill");
    table.check(checkSkillId<TAB_GuildPvpSkill>);
}

TARN_TABLE(TAB_GuildRedEnvelope) {
    table.refers(&TAB_GuildRedEnvelope::ItemId, "TAB_Item");
    table.refers(&TAB_GuildRedEnvelope::ItemFixedId, "TAB_Item");
    table.check([](const TAB_GuildRedEnvelope& row, DataCheck& check) {
        check.require(row.Issued > 0, row, "Issued", "must be above 0");
        check.require(row.TypeId >= 32 && row.TypeId <= 34, row, "TypeId", "envelopes are recharge types 32 to 34");
    });
}

TARN_TABLE(TAB_GuildZappetReward) {
    table.refers(&TAB_GuildZappetReward::Reward, "TAB_Drop.DropID");
}

}  // namespace tarn
