// The rows of an artifact's skill and refine ladders, and the levels that lift their caps.
#pragma once

#include <string>

#include "data/tables/ArtifactTables.h"

namespace tarn {

/// In ascending order of level.
List<RowRef<TAB_ArtifactSkillUp>> artifactSkillLevels(int artifactId);
RowRef<TAB_ArtifactSkillUp> artifactSkillRow(int artifactId, int skillLevel);
RowRef<TAB_ArtifactRefine> artifactRefineRow(int artifactId, int refineLevel);

/// The first artifact level that allows more than this skill or refine level; none at the top.
std::optional<int> levelLiftingSkillCap(int artifactId, int skillLevel);
std::optional<int> levelLiftingRefineCap(int artifactId, int refineLevel);

/// The sum of `Atk` up to the refine level.
int64_t artifactRefineTotal(int artifactId, int refineLevel);
/// The skill's description with its damage, plus `extraDamage`, written in.
std::string artifactSkillText(int artifactId, int skillLevel, int64_t extraDamage = 0);
/// A skill group's description at a level, its damage written in from the group's ladder: the support companions
/// share the artifacts' skills. A group without a ladder row at that level keeps its text as it stands.
std::string skillGroupText(int skillGroup, int skillLevel);

}  // namespace tarn
