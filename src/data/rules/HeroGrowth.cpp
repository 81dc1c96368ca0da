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
    const TAB_Hero& row = *g_tab<TAB_Hero>(hero.configid);
    return {.ofStar = LocalData::getHeroBaseInfo(hero.configid, hero.star)->Level,
            .ofBreak = LocalData::getHeroBreakInfo(row.BreakID, hero.breaklv)->MaxLevel,
            .ceiling = row.Maxlv};
}

int topStarOf(int heroId) {
    return LocalData::elevateStarModel(heroId).back()->StarLevel;
}

LevelUpPreview previewLevelUp(const HeroStanding& hero, int64_t exp, int64_t gold) {
    const int most = std::min(kMostLevelsAPress, levelCapsOf(hero).cap() - hero.lv);
    LevelUpPreview preview;
    while (preview.levels < most) {
        const TAB_HeroExp& step = *g_tab<TAB_HeroExp>(hero.lv + preview.levels);
        const LevelUpPreview next{preview.levels + 1, preview.exp + step.Exp, preview.gold + step.gold()};
        if (hero.lv >= kSingleLevelsFrom) return next;
        if (next.exp > exp || next.gold > gold)
            return preview.levels > 0 ? preview : LevelUpPreview{0, next.exp, next.gold};
        preview = next;
    }
    return preview;
}

std::optional<int> slotOfNextBreak(const HeroStanding& hero) {
    const TAB_Hero& row = *g_tab<TAB_Hero>(hero.configid);
    const auto next = LocalData::getHeroBreakInfo(row.BreakID, hero.breaklv + 1);
    if (!next || !row.u_SkillID.hasNth(next->Unlock)) return std::nullopt;
    return next->Unlock;
}

std::vector<SkillRise> skillRisesOfStarUp(int heroId, int star) {
    const auto next = LocalData::getElevateStarInfo(heroId, star + 1);
    if (!next) return {};
    std::vector<SkillRise> rises;
    for (const SlotLevel& now : LocalData::getElevateStarInfo(heroId, star)->u_Unlock) {
        const auto then = std::ranges::find(next->u_Unlock, now.slot, &SlotLevel::slot);
        if (then != next->u_Unlock.end() && then->level > now.level)
            rises.push_back({now.slot, now.level, then->level});
    }
    return rises;
}

bool fitsMaterial(const StarMaterial& material, int heroId, const HeroStanding& candidate) {
    if (candidate.star != material.star) return false;
    if (material.kind == StarMaterial::kAnyHero) return true;
    if (material.kind == StarMaterial::kSameHero) return candidate.configid == heroId;
    if (material.kind > kRaceCount) return candidate.configid == material.kind;
    const auto row = g_tab<TAB_Hero>(candidate.configid);
    return row && row->HeroRace == material.kind;
}

MaterialCount countStarUpMaterials(const TAB_ElevateStar& step, std::span<const HeroStanding> owned) {
    MaterialCount count;
    std::vector<bool> taken(owned.size());
    const auto fill = [&](const StarMaterial& material) {
        count.need += material.count;
        int missing = material.count;
        for (size_t i = 0; i < owned.size() && missing > 0; ++i) {
            if (taken[i] || !fitsMaterial(material, step.StarID, owned[i])) continue;
            taken[i] = true;
            --missing;
            ++count.have;
        }
    };
    fill({.kind = StarMaterial::kSameHero, .star = step.StarLevel, .count = 1, .quality = 0});
    std::ranges::for_each(step.u_Consume1, fill);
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
    if (booksOwned >= talent.u_NeedItem.front().count) return TalentRank::BookOwned;
    return g_tab<TAB_Skill>(talent.SkillId)->u_Rarity.jobs.contains(job) ? TalentRank::SuitsJob : TalentRank::Plain;
}

std::string_view starUpGainText(const TAB_ElevateStar& star) {
    const std::string_view text = trim(star.s_Explain);
    return text == "0" ? std::string_view() : text;
}

}  // namespace tarn
