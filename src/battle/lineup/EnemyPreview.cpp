/*
 * Builds the enemy's side of the lineup screen from a stage's formation and monsters, looking up
 * points and levels in the tables.
 */
#include "battle/lineup/EnemyPreview.h"

#include "data/rules/Campaign.h"
#include "data/tables/BattleTables.h"

namespace tarn {

EnemyPreview EnemyPreview::ofStage(std::string_view name, int formationId, List<MonsterPlace> monsters,
                                   std::optional<int64_t> recommendedPower) {
    EnemyPreview preview;
    preview.name = name;
    preview.power = recommendedPower.value_or(powerOfMonsters(monsters));
    // An unknown formation leaves no points to mark.
    if (const auto formation = g_tab<TAB_Arrangment>(formationId))
        preview.points.assign(formation->u_Point.begin(), formation->u_Point.end());
    for (const MonsterPlace& place : monsters) {
        const auto monster = g_tab<TAB_Monster>(place.id);
        // A missing star counts as 1, and so does the level of a monster without a row.
        preview.units.push_back({place.id, place.position, place.star.value_or(1), monster ? monster->Level : 1});
    }
    return preview;
}

}  // namespace tarn
