/*
 * Turns the guild cache's records into full lists by slot and finds the table rows for a level.
 * The lists start as blank records and the cached ones are laid over them, so callers can index by
 * position less one even without a guild. Rows are looked up by an id computed from profession,
 * sequence and level, while the counts scan the whole table.
 */
#include "guild/skills/SkillRecords.h"

#include "cache/GuildCache.h"

namespace tarn {

std::vector<player::TRICKINFO> skillRecords(uint32_t profession, SkillKind kind) {
    const uint32_t slots = kind == SkillKind::Stat ? kStatSlots : kGiftSlots;
    std::vector<player::TRICKINFO> records(slots);
    for (uint32_t pos = 1; pos <= slots; ++pos) {
        records[pos - 1].set_profession(profession);
        records[pos - 1].set_pos(pos);
        records[pos - 1].set_skilltype(static_cast<uint32_t>(kind));
    }
    const MyGuild* guild = GuildCache::myGuild();
    if (!guild) return records;
    // The stat skills are optional in the cache and may be absent, hence the null pointer; the
    // gift skills are a plain member.
    const MyGuild::Skills* held =
        kind == SkillKind::Stat ? (guild->skill ? &*guild->skill : nullptr) : &guild->pveSkill;
    if (!held) return records;
    if (const auto found = held->find(profession); found != held->end()) {
        for (const player::TRICKINFO& record : found->second) {
            // A position outside the slots would write past the vector, so it is dropped; of two
            // records for one position the later wins.
            if (record.pos() >= 1 && record.pos() <= slots) records[record.pos() - 1] = record;
        }
    }
    return records;
}

std::vector<std::vector<uint32_t>> statLevelsOfAll() {
    std::vector<std::vector<uint32_t>> all;
    for (uint32_t profession = 1; profession <= 4; ++profession) {
        std::vector<uint32_t>& levels = all.emplace_back();
        for (const player::TRICKINFO& record : skillRecords(profession, SkillKind::Stat)) levels.push_back(record.lv());
    }
    return all;
}

// Profession 2, sequence 3, level 7 gives 20000 + 3000 + 7 = 23007, so a level must stay below
// 1000.
RowRef<TAB_GuildSkill> statRow(uint32_t profession, uint32_t sequence, int64_t level) {
    return g_tab<TAB_GuildSkill>(int64_t{profession} * 10000 + int64_t{sequence} * 1000 + level);
}

RowRef<TAB_GuildPvpSkill> giftRow(uint32_t profession, uint32_t sequence, int64_t level) {
    return g_tab<TAB_GuildPvpSkill>(int64_t{profession} * 10000 + int64_t{sequence} * 1000 + level);
}

int statRowCount(uint32_t profession, uint32_t sequence) {
    int count = 0;
    for (const TAB_GuildSkill& row : g_tabSrc<TAB_GuildSkill>()) {
        count += row.Profession == static_cast<int>(profession) && row.Sequence == static_cast<int>(sequence);
    }
    return count;
}

// With special set, counts the rows of sequence 5; without it, the rows of the other sequences
// together.
int giftRowCount(uint32_t profession, bool special) {
    int count = 0;
    for (const TAB_GuildPvpSkill& row : g_tabSrc<TAB_GuildPvpSkill>()) {
        count += row.Profession == static_cast<int>(profession) &&
                 (row.Sequence == static_cast<int>(kSpecialGift)) == special;
    }
    return count;
}

}  // namespace tarn
