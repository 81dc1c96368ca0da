/*
 * Registers the story tables and checks that each action beat of the prologue fits the units of
 * its battle.
 */
#include "data/tables/StoryTables.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_FirstFightHero) {}

TARN_TABLE(TAB_FirstFightPlay) {
    table.refers(&TAB_FirstFightPlay::Qipao_id, "TAB_FirstFightBubble");
    table.refers(&TAB_FirstFightPlay::StoryGroup_id, "TAB_FirstFightDialogue.StoryGroup");
    table.refers(&TAB_FirstFightPlay::Skill_id, "TAB_Skill");
    table.refers(&TAB_FirstFightPlay::Effect_id, "TAB_Effect");
    table.refers(&TAB_FirstFightPlay::u_BuffId, "TAB_Buffer");
    table.check([](const TAB_FirstFightPlay& beat, DataCheck& check) {
        // A beat that plays a scene instead of an action is exempt from the actor and hit point
        // checks.
        if (beat.StoryGroup_id > 0) return;
        int units = 0;
        bool actorFound = false;
        for (const TAB_FirstFightHero& unit : g_tabSrc<TAB_FirstFightHero>()) {
            if (unit.BattleId != beat.Battle_id) continue;
            // Artifacts have no entry in a beat's lists, so they are not counted, but the next
            // line still accepts one as the actor.
            if (!unit.isArtifact()) ++units;
            if (unit.Position == beat.Position) actorFound = true;
        }
        check.require(actorFound, beat, "Position", "no unit of the battle stands there");
        // Units that run in later count as well. With three units a side and both artifacts, the
        // battle has eight rows and u_Hp needs six entries.
        check.require(beat.u_Hp.count() == units, beat, "u_Hp", "needs one entry for each unit of the battle");
    });
}

TARN_TABLE(TAB_FirstFightBubble) {}

TARN_TABLE(TAB_FirstFightDialogue) {}

TARN_TABLE(TAB_MainStory) {
    table.refers(&TAB_MainStory::StoryLevel, "TAB_Level");
}

TARN_TABLE(TAB_LevelPrice) {}

}  // namespace tarn
