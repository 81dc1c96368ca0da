/*
 * Declares how artifacts, their unlock tasks and their ladders refer to each other and to items,
 * drops and skills.
 */
#include "data/tables/ArtifactTables.h"

#include "data/LocalData.h"
#include "data/TableDefinition.h"
#include "data/tables/SkillTables.h"

namespace tarn {

TARN_TABLE(TAB_Artifact) {
    // A skill group spans several level rows, so the reference is to the `GroupID` column instead
    // of a row id.
    table.refers(&TAB_Artifact::Skill, "TAB_ArtifactSkillUp.GroupID");
    table.refers(&TAB_Artifact::HolySeal, "TAB_Item");
}

TARN_TABLE(TAB_ArtifactOpen) {
    table.refers(&TAB_ArtifactOpen::Groupid, "TAB_Artifact");
    table.refers(&TAB_ArtifactOpen::Dropid, "TAB_Drop.DropID");
    table.refers(&TAB_ArtifactOpen::Jump, "TAB_Source");
}

TARN_TABLE(TAB_ArtifactUpgrade) {
    table.refers(&TAB_ArtifactUpgrade::ArtifactID, "TAB_Artifact");
    table.refers(&TAB_ArtifactUpgrade::MaxSkillLv, "TAB_ArtifactSkillUp.Level");
    table.refers(&TAB_ArtifactUpgrade::MaxRefineLv, "TAB_ArtifactRefine.Lv");
}

TARN_TABLE(TAB_ArtifactSkillUp) {
    table.check([](const TAB_ArtifactSkillUp& row, DataCheck& check) {
        // Group and level are looked up together, because each could exist in TAB_Skill without
        // the other.
        check.require(bool(LocalData::skillModel(row.GroupID, row.Level)), row, "Level", "TAB_Skill has no such level");
    });
}

TARN_TABLE(TAB_ArtifactRefine) {
    table.refers(&TAB_ArtifactRefine::ArtifactID, "TAB_Artifact");
}

}  // namespace tarn
