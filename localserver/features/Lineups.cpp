// Saving a lineup.
#include <set>

#include "data/tables/ArtifactTables.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CompanionTables.h"
#include "localserver/core/Feature.h"
#include "localserver/role/Heroes.h"

namespace tarn::server {
namespace {

/// These modes field lent and hired heroes too, which are theirs to check.
bool takesOthersHeroes(lineup::LINEUPTYPE type) {
    return type == lineup::INFINITE || type == lineup::PLANEWAR;
}

// The grid comes whole, one id for each position and 0 for an empty cell, so any other length is
// refused.
void checkHeroes(const Role& role, const lineup::MSG_LINEUP_SAVE_REQ& request, const TAB_Arrangment& formation) {
    require(request.heroid_size() == kGridPositions);
    std::set<uint64_t> ids;
    std::set<uint32_t> kinds;
    for (int position = 1; position <= kGridPositions; ++position) {
        // Positions count from 1 as in the formation's points, the list from 0.
        const uint64_t id = request.heroid(position - 1);
        if (id == 0) continue;
        require(formation.u_Point.contains(position) && ids.insert(id).second);
        // A hero that the role lacks skips this check only in the modes that take others' heroes.
        // Two different ids with the same configid are still one kind, and the second is refused.
        if (role.heroes.contains(id) || !takesOthersHeroes(request.lineuptype()))
            require(kinds.insert(role.heroes.at(id).configid()).second);
    }
    // A grid of nothing but zeros passes the loop and is refused here.
    require(!ids.empty());
}

lineup::MSG_LINEUP_SAVE_RESP save(Role& role, const lineup::MSG_LINEUP_SAVE_REQ& request) {
    const auto formation = g_tab<TAB_Arrangment>(request.formationid());
    // The formation is tested here because the level check below reads it.
    require(request.lineuptype() != lineup::LINEUP_UNKNOWN && request.index() == 0 && formation);
    require(std::cmp_greater_equal(role.player.lv(), formation->NeedLv), msg::ERR_PLAYER_LV);
    // 0 means that none is chosen; any other id must have a row. The same holds for the hearten
    // id.
    require(request.weaponid() == 0 || g_tab<TAB_Artifact>(request.weaponid()));
    require(request.heartenid() == 0 || g_tab<TAB_Hearten>(request.heartenid()));
    checkHeroes(role, request, *formation);

    lineup::Lineup saved;
    saved.set_lineuptype(request.lineuptype());
    saved.set_index(0);
    saved.set_formationid(request.formationid());
    saved.set_weaponid(request.weaponid());
    saved.set_heartenid(request.heartenid());
    *saved.mutable_heroid() = request.heroid();
    saveLineup(role, saved);
    return {};
}

const Feature kLineups([](Registry& on) { on.request(save); });

}  // namespace
}  // namespace tarn::server
