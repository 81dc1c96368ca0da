// How far a hero can grow, and what its next steps cost and bring.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"

namespace tarn {

/// Where a hero stands on its three growth lines.
struct HeroStanding {
    int configid = 0;
    int lv = 1;
    int star = 1;
    int breaklv = 0;
};

struct LevelCaps {
    int ofStar;
    int ofBreak;
    int ceiling;

    int cap() const;
};

LevelCaps levelCapsOf(const HeroStanding& hero);
/// The last star of the hero's line.
int topStarOf(int heroId);

struct LevelUpPreview {
    int levels = 0;
    /// Of those levels; of the next one when none is affordable.
    int64_t exp = 0;
    int64_t gold = 0;
};

/// What one press buys with the hero experience and gold at hand: up to five levels. From level 100 on it is always
/// one, affordable or not.
LevelUpPreview previewLevelUp(const HeroStanding& hero, int64_t exp, int64_t gold);

/// The skill slot that the next break level opens, if any.
std::optional<int> slotOfNextBreak(const HeroStanding& hero);

struct SkillRise {
    int slot;
    int from;
    int to;
};

/// The skills that the step from `star` to the next raises; none at the top.
std::vector<SkillRise> skillRisesOfStarUp(int heroId, int star);

/// Whether `candidate` can fill a material slot of the star-up of `heroId`.
bool fitsMaterial(const StarMaterial& material, int heroId, const HeroStanding& candidate);

struct MaterialCount {
    int have = 0;
    int need = 0;

    bool complete() const { return have >= need; }
};

/// The heroes at hand for a star-up, the one that rises included. Each counts once, and none for a slot open to any
/// hero: the player fills that one.
MaterialCount countStarUpMaterials(const TAB_ElevateStar& step, std::span<const HeroStanding> owned);

/// The owned heroes counted once by star and line and by star and race, so that many star-ups can be weighed against
/// them without walking every hero for each. `count` gives what `countStarUpMaterials` gives; where a step's slots take
/// a general kind of hero before a narrower one, which heroes the first takes depends on their order, and it walks
/// them.
class HeroesAtHand {
public:
    /// Keeps `owned`, which must outlive it.
    explicit HeroesAtHand(std::span<const HeroStanding> owned);

    MaterialCount count(const TAB_ElevateStar& step) const;
    /// Empty when the line has no row.
    static std::optional<int> raceOf(int heroId);

private:
    static int64_t key(int star, int64_t of) { return (static_cast<int64_t>(star) << 32) ^ (of & 0xffffffff); }
    int heroes(int star, int heroId) const;
    int ofRace(int star, int race) const;

    std::span<const HeroStanding> m_owned;
    std::unordered_map<int64_t, int> m_byHero;
    std::unordered_map<int64_t, int> m_byRace;
};

/// What dismissing the heroes returns, summed with each item once in the order of first appearance; a hero whose line
/// has no row at its star adds nothing.
std::vector<ItemCount> dismissalReturn(std::span<const HeroStanding> heroes);
std::optional<ItemCount> rebirthCost(int level);

/// The row of a learned talent.
RowRef<TAB_LearnSkill> talentOfSkill(int skillId);
/// Empty at the top level.
RowRef<TAB_LearnSkill> nextTalentLevel(const TAB_LearnSkill& talent);

enum class TalentRank { Plain = 1, SuitsJob = 5, BookOwned = 10 };
/// How the talent picker ranks a book's first level for a hero of that job.
TalentRank rankTalent(const TAB_LearnSkill& talent, int job, int64_t booksOwned);

}  // namespace tarn
