/*
 * Finds table rows by a pair of columns, with one index type for each table. `find` returns the
 * single row of a pair, and `line` returns the rows that share the first value. The functions are
 * thin wrappers that fix which column each argument is matched against; a few add a default, a log
 * line or a range check. A pair without a row gives an empty reference, which callers have to
 * test.
 */
#include "data/LocalData.h"

#include <limits>

#include "base/Log.h"
#include "data/PairIndex.h"
#include "data/tables/AdventureTables.h"
#include "data/tables/ArtifactTables.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/IslandTables.h"
#include "data/tables/MilestoneTable.h"
#include "data/tables/SkillTables.h"
#include "data/tables/SocialTables.h"
#include "data/tables/TrialTables.h"

namespace tarn::LocalData {
namespace {

using StarModels = PairIndex<TAB_StarModel, &TAB_StarModel::HeroId, &TAB_StarModel::Star>;
using Breaks = PairIndex<TAB_BreakThrough, &TAB_BreakThrough::BreakID, &TAB_BreakThrough::BreakLv>;
using Stars = PairIndex<TAB_ElevateStar, &TAB_ElevateStar::StarID, &TAB_ElevateStar::StarLevel>;
using Skills = PairIndex<TAB_Skill, &TAB_Skill::GroupID, &TAB_Skill::Level>;
using ArtifactLevels = PairIndex<TAB_ArtifactUpgrade, &TAB_ArtifactUpgrade::ArtifactID, &TAB_ArtifactUpgrade::Lv>;
using Dungeons = PairIndex<TAB_Instance, &TAB_Instance::Type, &TAB_Instance::Difficulty>;
using ChaosLevels = PairIndex<TAB_ChaosLevel, &TAB_ChaosLevel::Race, &TAB_ChaosLevel::Level>;
using TrialLevels = PairIndex<TAB_EndlessLevel, &TAB_EndlessLevel::Type, &TAB_EndlessLevel::Level>;
using Milestones = PairIndex<TAB_StageClear, &TAB_StageClear::Type, &TAB_StageClear::RewardIndex>;
using Cities = PairIndex<TAB_Area, &TAB_Area::ProvinceId, &TAB_Area::CityId>;

}  // namespace

RowRef<TAB_StarModel> getHeroBaseInfo(int heroId, std::optional<int> star) {
    // A given star is used as it is, even below the hero's initial one.
    if (star) return StarModels::find(heroId, *star);
    const auto hero = g_tab<TAB_Hero>(heroId);
    // For a hero whose `InitialStar` is 3, this finds the row of star 3. An unknown hero is looked
    // up with star 0.
    return StarModels::find(heroId, hero ? hero->InitialStar : 0);
}

List<RowRef<TAB_StarModel>> starModel(int heroId) {
    return StarModels::line(heroId);
}

RowRef<TAB_BreakThrough> getHeroBreakInfo(int breakId, int breakLevel) {
    return Breaks::find(breakId, breakLevel);
}

RowRef<TAB_ElevateStar> getElevateStarInfo(int starId, int star) {
    // Only a line without any rows is logged. A star beyond the end of an existing line returns
    // nothing without a message, so callers can ask for the next star to learn whether there is
    // one.
    if (Stars::line(starId).empty()) logInfo("no star line {}, asked for star {}", starId, star);
    return Stars::find(starId, star);
}

List<RowRef<TAB_ElevateStar>> elevateStarModel(int starId) {
    return Stars::line(starId);
}

RowRef<TAB_Skill> skillModel(int group, int level) {
    return Skills::find(group, level);
}

// The size of this list also serves as a skill's level cap, as in the soul red dots, so an extra
// row in a group raises that cap.
List<RowRef<TAB_Skill>> skillModel(int group) {
    return Skills::line(group);
}

RowRef<TAB_ArtifactUpgrade> getArtifactData(int artifactId, int level) {
    return ArtifactLevels::find(artifactId, level);
}

RowRef<TAB_Instance> instanceData(int type, int difficulty) {
    return Dungeons::find(type, difficulty);
}

// The realm is matched against the table's `Race` column.
RowRef<TAB_ChaosLevel> chaosData(int realm, int level) {
    return ChaosLevels::find(realm, level);
}

// The line is matched against the table's `Type` column.
RowRef<TAB_EndlessLevel> getEndlessLevelData(int line, int level) {
    return TrialLevels::find(line, level);
}

RowRef<TAB_StageClear> getStageClearData(int planType, int64_t rewardIndex) {
    // The index is 64 bits wide but the column is an `int`. Without this check the cast could wrap
    // 4294967297 to 1 and return the row of a different milestone.
    if (rewardIndex < std::numeric_limits<int>::min() || rewardIndex > std::numeric_limits<int>::max()) return {};
    return Milestones::find(planType, static_cast<int>(rewardIndex));
}

List<RowRef<TAB_StageClear>> stageClearData(int planType) {
    return Milestones::line(planType);
}

// Both values are needed, as a city is looked up within its province.
RowRef<TAB_Area> areaData(int provinceId, int cityId) {
    return Cities::find(provinceId, cityId);
}

List<RowRef<TAB_Area>> areaData(int provinceId) {
    return Cities::line(provinceId);
}

}  // namespace tarn::LocalData
