/*
 * Calculates a hero's level limits, what the next level, break and star steps cost or open, and
 * how talents rank. Most functions join a HeroStanding with table rows and change nothing. Star-up
 * materials are counted in two ways that must agree: countStarUpMaterials walks the heroes one by
 * one, and HeroesAtHand works from tallies, falling back to the walk where tallies cannot decide.
 * A change to how slots match heroes therefore has to be made in fitsMaterial and in Slot and
 * overlap alike.
 */
#include "data/rules/HeroGrowth.h"

#include <algorithm>

#include "base/Strings.h"
#include "data/LocalData.h"
#include "data/rules/Totals.h"
#include "data/tables/SkillTables.h"

namespace tarn {
namespace {

constexpr int kMostLevelsAPress = 5;
constexpr int kSingleLevelsFrom = 100;

}  // namespace

int LevelCaps::cap() const {
    return std::min({ofStar, ofBreak, ceiling});
}

LevelCaps levelCapsOf(const HeroStanding& hero) {
    // The hero's row and the rows for its star and break level must all exist, since they are read
    // without a check.
    const TAB_Hero& row = *g_tab<TAB_Hero>(hero.configid);
    return {.ofStar = LocalData::getHeroBaseInfo(hero.configid, hero.star)->Level,
            .ofBreak = LocalData::getHeroBreakInfo(row.BreakID, hero.breaklv)->MaxLevel,
            .ceiling = row.Maxlv};
}

int topStarOf(int heroId) {
    // Takes the last row as the top, so the line must not be empty and has to be ordered by star.
    return LocalData::elevateStarModel(heroId).back()->StarLevel;
}

LevelUpPreview previewLevelUp(const HeroStanding& hero, int64_t exp, int64_t gold) {
    // At or above the cap this is 0 or less, the loop does not run, and the preview stays all
    // zero.
    const int most = std::min(kMostLevelsAPress, levelCapsOf(hero).cap() - hero.lv);
    LevelUpPreview preview;
    while (preview.levels < most) {
        // The row of a level holds the price of leaving it, so the first step reads the hero's
        // current level.
        const TAB_HeroExp& step = *g_tab<TAB_HeroExp>(hero.lv + preview.levels);
        const LevelUpPreview next{preview.levels + 1, preview.exp + step.Exp, preview.gold + step.gold()};
        // Tested before the price, so this step is returned even when it cannot be paid. It looks
        // at the starting level only: a press at 98 can still buy several levels and pass 100.
        if (hero.lv >= kSingleLevelsFrom) return next;
        // Both totals must fit. If steps cost 10, 12 and 15 experience and 25 is at hand, the
        // totals 10 and 22 pass and 37 does not: the preview is two levels for 22, given enough
        // gold.
        if (next.exp > exp || next.gold > gold)
            return preview.levels > 0 ? preview : LevelUpPreview{0, next.exp, next.gold};
        preview = next;
    }
    return preview;
}

std::optional<int> slotOfNextBreak(const HeroStanding& hero) {
    const TAB_Hero& row = *g_tab<TAB_Hero>(hero.configid);
    const auto next = LocalData::getHeroBreakInfo(row.BreakID, hero.breaklv + 1);
    // A next break whose Unlock is not the number of one of the hero's skills opens no slot.
    if (!next || !row.u_SkillID.hasNth(next->Unlock)) return std::nullopt;
    return next->Unlock;
}

std::vector<SkillRise> skillRisesOfStarUp(int heroId, int star) {
    const auto next = LocalData::getElevateStarInfo(heroId, star + 1);
    if (!next) return {};
    std::vector<SkillRise> rises;
    // Goes through the slots of the current star, so a slot that first appears at the next star is
    // not reported as a rise. Where a next row exists, the current one must too.
    for (const SlotLevel& now : LocalData::getElevateStarInfo(heroId, star)->u_Unlock) {
        const auto then = std::ranges::find(next->u_Unlock, now.slot, &SlotLevel::slot);
        if (then != next->u_Unlock.end() && then->level > now.level)
            rises.push_back({now.slot, now.level, then->level});
    }
    return rises;
}

bool fitsMaterial(const StarMaterial& material, int heroId, const HeroStanding& candidate) {
    // The star must match exactly, even for a slot open to any hero; a higher star does not fit.
    if (candidate.star != material.star) return false;
    if (material.kind == StarMaterial::kAnyHero) return true;
    if (material.kind == StarMaterial::kSameHero) return candidate.configid == heroId;
    // With the two special kinds dealt with above, the number is either a race, up to kRaceCount,
    // or the configid of one particular hero.
    if (material.kind > kRaceCount) return candidate.configid == material.kind;
    const auto row = g_tab<TAB_Hero>(candidate.configid);
    return row && row->HeroRace == material.kind;
}

MaterialCount countStarUpMaterials(const TAB_ElevateStar& step, std::span<const HeroStanding> owned) {
    MaterialCount count;
    std::vector<bool> taken(owned.size());
    const auto fill = [&](const StarMaterial& material) {
        // Need grows before the early return below, so a step with a slot open to any hero stays
        // incomplete by this count.
        count.need += material.count;
        // A slot open to any hero is filled by the player alone: no hero at hand counts for it.
        if (material.kind == StarMaterial::kAnyHero) return;
        int missing = material.count;
        for (size_t i = 0; i < owned.size() && missing > 0; ++i) {
            // Slots are filled greedily in the order of `owned`, and `taken` keeps a hero from
            // serving two slots. A general slot placed early may use up heroes that a later,
            // narrower one needs.
            if (taken[i] || !fitsMaterial(material, step.StarID, owned[i])) continue;
            taken[i] = true;
            --missing;
            ++count.have;
        }
    };
    // The rising hero is the first slot, so one copy of it at the current star is set aside before
    // the materials choose.
    fill({.kind = StarMaterial::kSameHero, .star = step.StarLevel, .count = 1, .quality = 0});
    std::ranges::for_each(step.u_Consume1, fill);
    return count;
}

namespace {
/// The heroes that a slot takes: one line or one race at one star; or any, whom the player chooses.
struct Slot {
    enum class Kind { Hero, Race, Any } kind;
    int star;
    int of;  ///< the line or the race
    int count;
    // Stays empty for a line without a row. Such a line lies within no race, just as fitsMaterial
    // refuses its heroes for race slots.
    std::optional<int> raceOfHero;  ///< of `of`, for a line

    static Slot from(const StarMaterial& material, int heroId) {
        // The kinds are told apart in the same order as in fitsMaterial, so that both ways of
        // counting read a material alike.
        if (material.kind == StarMaterial::kAnyHero) return {Kind::Any, material.star, 0, material.count, {}};
        const int line = material.kind == StarMaterial::kSameHero ? heroId : material.kind;
        if (material.kind == StarMaterial::kSameHero || material.kind > kRaceCount)
            return {Kind::Hero, material.star, line, material.count, HeroesAtHand::raceOf(line)};
        return {Kind::Race, material.star, material.kind, material.count, {}};
    }
};

enum class Overlap { Within, Apart, Around };

/// How the heroes of `earlier` lie against those of `later`: all among them, none, or more than them. A slot open to
/// any hero takes none at hand, so it lies against no other.
Overlap overlap(const Slot& earlier, const Slot& later) {
    using Kind = Slot::Kind;
    // Slots of different stars can share no hero, since fitsMaterial asks for the exact star.
    if (earlier.star != later.star) return Overlap::Apart;
    if (earlier.kind == later.kind) return earlier.of == later.of ? Overlap::Within : Overlap::Apart;
    if (earlier.kind == Kind::Hero)  // and the later slot a race
        return earlier.raceOfHero == later.of ? Overlap::Within : Overlap::Apart;
    // What remains is an earlier race slot against a later line: the race's heroes include the
    // line if it is of that race.
    return later.raceOfHero == earlier.of ? Overlap::Around : Overlap::Apart;
}
}  // namespace

HeroesAtHand::HeroesAtHand(std::span<const HeroStanding> owned) : m_owned(owned) {
    std::unordered_map<int, std::optional<int>> races;
    for (const HeroStanding& hero : owned) {
        ++m_byHero[key(hero.star, hero.configid)];
        auto [race, fresh] = races.try_emplace(hero.configid);
        // The race is looked up once for each distinct line, however many copies are owned.
        if (fresh) race->second = raceOf(hero.configid);
        // A hero whose line has no row is tallied by line only, so it fills no race slot.
        if (race->second) ++m_byRace[key(hero.star, *race->second)];
    }
}

std::optional<int> HeroesAtHand::raceOf(int heroId) {
    const auto row = g_tab<TAB_Hero>(heroId);
    return row ? std::optional(row->HeroRace) : std::nullopt;
}

int HeroesAtHand::heroes(int star, int heroId) const {
    const auto found = m_byHero.find(key(star, heroId));
    return found == m_byHero.end() ? 0 : found->second;
}

int HeroesAtHand::ofRace(int star, int race) const {
    const auto found = m_byRace.find(key(star, race));
    return found == m_byRace.end() ? 0 : found->second;
}

MaterialCount HeroesAtHand::count(const TAB_ElevateStar& step) const {
    // With three copies of one line at star 5, all of race R, the hero's own slot takes one. A
    // following slot for three of race R at star 5 finds 3 - 1 = 2 left, so the result is have 3,
    // need 4.
    std::vector<Slot> slots{
        Slot::from({.kind = StarMaterial::kSameHero, .star = step.StarLevel, .count = 1}, step.StarID)};
    for (const StarMaterial& material : step.u_Consume1) slots.push_back(Slot::from(material, step.StarID));
    // Each slot takes what is left of its heroes once the earlier slots have taken theirs. An earlier slot whose
    // heroes lie around a later one's took some of them or not by their order: then only walking them tells.
    std::vector<int> taken;
    MaterialCount count;
    for (const Slot& slot : slots) {
        count.need += slot.count;
        if (slot.kind == Slot::Kind::Any) {
            taken.push_back(0);
            continue;
        }
        int left = slot.kind == Slot::Kind::Race ? ofRace(slot.star, slot.of) : heroes(slot.star, slot.of);
        for (size_t i = 0; i < taken.size(); ++i) {
            // A slot that took nothing leaves the later ones untouched. This also keeps open slots
            // out of overlap and avoids a needless walk.
            if (taken[i] == 0) continue;
            switch (overlap(slots[i], slot)) {
                case Overlap::Within: left -= taken[i]; break;
                case Overlap::Apart: break;
                // The tally cannot tell whether the race slot took heroes of this line, so the
                // partial count is dropped and the whole step is walked.
                case Overlap::Around: return countStarUpMaterials(step, m_owned);
            }
        }
        // std::clamp needs an upper bound no lower than 0, hence the inner max; a negative count
        // takes nothing, as in the walk.
        taken.push_back(std::clamp(left, 0, std::max(slot.count, 0)));
        count.have += taken.back();
    }
    return count;
}

std::vector<ItemCount> dismissalReturn(std::span<const HeroStanding> heroes) {
    std::vector<ItemCount> items;
    for (const HeroStanding& hero : heroes) {
        // A hero whose line has no row at its star returns nothing.
        if (const auto step = LocalData::getElevateStarInfo(hero.configid, hero.star))
            addItems(items, step->u_Sacrifice);
    }
    return items;
}

std::optional<ItemCount> rebirthCost(int level) {
    // The first band that contains the level sets the price; a level outside them all has none.
    const auto band = findRow<TAB_HeroReborn>([&](const auto& row) { return row.u_Level.contains(level); });
    return band ? std::optional(band->u_Cost) : std::nullopt;
}

RowRef<TAB_LearnSkill> talentOfSkill(int skillId) {
    return findRow<TAB_LearnSkill>([&](const auto& row) { return row.SkillId == skillId; });
}

RowRef<TAB_LearnSkill> nextTalentLevel(const TAB_LearnSkill& talent) {
    return findRow<TAB_LearnSkill>(
        [&](const auto& row) { return row.ItemId == talent.ItemId && row.Lv == talent.Lv + 1; });
}

TalentRank rankTalent(const TAB_LearnSkill& talent, int job, int64_t booksOwned) {
    // Owning enough books outranks suiting the job. The talent must list at least one needed item,
    // and only the first is compared.
    if (booksOwned >= talent.u_NeedItem.front().count) return TalentRank::BookOwned;
    // Reached only when books are short; the talent's skill must then have a row.
    return g_tab<TAB_Skill>(talent.SkillId)->u_Rarity.jobs.contains(job) ? TalentRank::SuitsJob : TalentRank::Plain;
}

}  // namespace tarn
