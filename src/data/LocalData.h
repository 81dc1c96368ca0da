// Rows that are found by two values, such as a hero and a star. Of two rows with the same pair, the later one counts.
#pragma once

#include "data/Table.h"

namespace tarn {

struct TAB_Area;
struct TAB_ArtifactUpgrade;
struct TAB_BreakThrough;
struct TAB_ChaosLevel;
struct TAB_ElevateStar;
struct TAB_EndlessLevel;
struct TAB_Instance;
struct TAB_Skill;
struct TAB_StageClear;
struct TAB_StarModel;

namespace LocalData {

/// With no star, at the hero's initial one.
RowRef<TAB_StarModel> getHeroBaseInfo(int heroId, std::optional<int> star = std::nullopt);
/// A hero's stars in ascending order.
List<RowRef<TAB_StarModel>> starModel(int heroId);
RowRef<TAB_BreakThrough> getHeroBreakInfo(int breakId, int breakLevel);
/// Logs a line that has no rows at all.
RowRef<TAB_ElevateStar> getElevateStarInfo(int starId, int star);
/// A line's stars in ascending order.
List<RowRef<TAB_ElevateStar>> elevateStarModel(int starId);
RowRef<TAB_Skill> skillModel(int group, int level);
/// A group's levels in ascending order.
List<RowRef<TAB_Skill>> skillModel(int group);
RowRef<TAB_ArtifactUpgrade> getArtifactData(int artifactId, int level);
RowRef<TAB_Instance> instanceData(int type, int difficulty);
RowRef<TAB_ChaosLevel> chaosData(int realm, int level);
RowRef<TAB_EndlessLevel> getEndlessLevelData(int line, int level);
/// None for an index that no row can have.
RowRef<TAB_StageClear> getStageClearData(int planType, int64_t rewardIndex);
/// A plan's milestones in ascending order.
List<RowRef<TAB_StageClear>> stageClearData(int planType);
RowRef<TAB_Area> areaData(int provinceId, int cityId);
/// A province's cities in ascending order.
List<RowRef<TAB_Area>> areaData(int provinceId);

}  // namespace LocalData
}  // namespace tarn
