#include "data/LocalData.h"

#include "base/Log.h"
#include "data/PairIndex.h"
#include "data/tables/ArtifactTables.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillTables.h"

namespace tarn::LocalData {
namespace {

using StarModels = PairIndex<TAB_StarModel, &TAB_StarModel::HeroId, &TAB_StarModel::Star>;
using Breaks = PairIndex<TAB_BreakThrough, &TAB_BreakThrough::BreakID, &TAB_BreakThrough::BreakLv>;
using Stars = PairIndex<TAB_ElevateStar, &TAB_ElevateStar::StarID, &TAB_ElevateStar::StarLevel>;
using Skills = PairIndex<TAB_Skill, &TAB_Skill::GroupID, &TAB_Skill::Level>;
using ArtifactLevels = PairIndex<TAB_ArtifactUpgrade, &TAB_ArtifactUpgrade::ArtifactID, &TAB_ArtifactUpgrade::Lv>;

}  // namespace

RowRef<TAB_StarModel> getHeroBaseInfo(int heroId, std::optional<int> star) {
    if (star) return StarModels::find(heroId, *star);
    const auto hero = g_tab<TAB_Hero>(heroId);
    return StarModels::find(heroId, hero ? hero->InitialStar : 0);
}

RowRef<TAB_BreakThrough> getHeroBreakInfo(int breakId, int breakLevel) {
    return Breaks::find(breakId, breakLevel);
}

RowRef<TAB_ElevateStar> getElevateStarInfo(int starId, int star) {
    if (Stars::line(starId).empty()) logInfo("no star line {}, asked for star {}", starId, star);
    return Stars::find(starId, star);
}

List<RowRef<TAB_ElevateStar>> elevateStarModel(int starId) {
    return Stars::line(starId);
}

RowRef<TAB_Skill> skillModel(int group, int level) {
    return Skills::find(group, level);
}

List<RowRef<TAB_Skill>> skillModel(int group) {
    return Skills::line(group);
}

RowRef<TAB_ArtifactUpgrade> getArtifactData(int artifactId, int level) {
    return ArtifactLevels::find(artifactId, level);
}

}  // namespace tarn::LocalData
