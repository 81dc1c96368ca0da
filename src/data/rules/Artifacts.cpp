/*
 * Reads the skill and refine ladders through indexes on two keys, and searches the upgrade table
 * for the level that raises a cap. The skill ladder is keyed by the skill group named in the
 * artifact's row, the refine ladder by the artifact's own id. For texts, the same group and level
 * also find the skill model, whose "@s" is replaced by the damage.
 */
#include "data/rules/Artifacts.h"

#include "base/Strings.h"
#include "data/LocalData.h"
#include "data/PairIndex.h"
#include "data/tables/SkillTables.h"

namespace tarn {
namespace {

using SkillLevels = PairIndex<TAB_ArtifactSkillUp, &TAB_ArtifactSkillUp::GroupID, &TAB_ArtifactSkillUp::Level>;
using RefineLevels = PairIndex<TAB_ArtifactRefine, &TAB_ArtifactRefine::ArtifactID, &TAB_ArtifactRefine::Lv>;

// `cap` chooses the column, so one search serves both limits. If levels 1 to 3 allow skill levels
// 1, 1 and 2, then `reached` 1 gives level 3. The answer is the lowest such level only while an
// artifact's rows stand in ascending order.
std::optional<int> levelLifting(int TAB_ArtifactUpgrade::*cap, int artifactId, int reached) {
    const auto level = findRow<TAB_ArtifactUpgrade>(
        [&](const auto& row) { return row.ArtifactID == artifactId && row.*cap > reached; });
    return level ? std::optional(level->Lv) : std::nullopt;
}

}  // namespace

List<RowRef<TAB_ArtifactSkillUp>> artifactSkillLevels(int artifactId) {
    // The artifact must have a row, since its skill group is read without a test.
    return SkillLevels::line(g_tab<TAB_Artifact>(artifactId)->Skill);
}

RowRef<TAB_ArtifactSkillUp> artifactSkillRow(int artifactId, int skillLevel) {
    return SkillLevels::find(g_tab<TAB_Artifact>(artifactId)->Skill, skillLevel);
}

RowRef<TAB_ArtifactRefine> artifactRefineRow(int artifactId, int refineLevel) {
    return RefineLevels::find(artifactId, refineLevel);
}

std::optional<int> levelLiftingSkillCap(int artifactId, int skillLevel) {
    return levelLifting(&TAB_ArtifactUpgrade::MaxSkillLv, artifactId, skillLevel);
}

std::optional<int> levelLiftingRefineCap(int artifactId, int refineLevel) {
    return levelLifting(&TAB_ArtifactUpgrade::MaxRefineLv, artifactId, refineLevel);
}

int64_t artifactRefineTotal(int artifactId, int refineLevel) {
    int64_t total = 0;
    // `Atk` is what each level adds, not a running total: with 10, 20 and 30 on levels 1 to 3,
    // refine level 2 gives 30.
    for (const auto& row : RefineLevels::line(artifactId)) total += row->Lv <= refineLevel ? row->Atk : 0;
    return total;
}

std::string artifactSkillText(int artifactId, int skillLevel, int64_t extraDamage) {
    // Both the ladder row and the skill model are taken for granted here, unlike in
    // `skillGroupText`, which tests for each.
    const TAB_ArtifactSkillUp& level = *artifactSkillRow(artifactId, skillLevel);
    return replaceAll(LocalData::skillModel(level.GroupID, skillLevel)->s_Describe, "@s",
                      std::to_string(level.SkillHurt + extraDamage));
}

std::string skillGroupText(int skillGroup, int skillLevel) {
    const auto skill = LocalData::skillModel(skillGroup, skillLevel);
    // An unknown skill gives an empty text.
    if (!skill) return {};
    const auto level = SkillLevels::find(skillGroup, skillLevel);
    return level ? replaceAll(skill->s_Describe, "@s", std::to_string(level->SkillHurt))
                 : std::string(skill->s_Describe);
}

}  // namespace tarn
