/*
 * Plans which saved lineups have to be rewritten before heroes leave them. A first pass over
 * heroes and lineups gathers the places, the types to save and a possible refusal; without a
 * refusal, a second pass builds the emptied copies.
 */
#include "heroes/rules/Unloads.h"

#include <algorithm>

#include "data/GameConst.h"

namespace tarn {
namespace {

bool holds(const Lineup& lineup, uint64_t heroId) {
    // Id 0 stands for an empty slot, so it must not match as a hero.
    return heroId != 0 && std::ranges::count(lineup.heroid, heroId) > 0;
}

bool holdsAnother(const Lineup& lineup, uint64_t heroId) {
    return std::ranges::any_of(lineup.heroid, [heroId](uint64_t id) { return id != 0 && id != heroId; });
}

}  // namespace

bool isProtectedLineup(int lineupType) {
    return std::ranges::count(GameConst::GameLineTypeCK, lineupType) > 0;
}

UnloadPlan planUnload(std::span<const uint64_t> heroIds, std::span<const Lineup> lineups, bool inTower,
                      bool fromTower) {
    UnloadPlan plan;
    std::vector<int> toSave;
    for (const uint64_t heroId : heroIds) {
        for (const Lineup& lineup : lineups) {
            if (!isProtectedLineup(lineup.lineuptype) || !holds(lineup, heroId)) continue;
            if (std::ranges::count(plan.places, lineup.lineuptype) == 0) plan.places.push_back(lineup.lineuptype);
            if (!holdsAnother(lineup, heroId)) {
                // The first refusing type is kept, but the loops run on so that places is
                // complete.
                if (!plan.refusedBy) plan.refusedBy = lineup.lineuptype;
            } else if (std::ranges::count(toSave, lineup.lineuptype) == 0) {
                toSave.push_back(lineup.lineuptype);
            }
        }
    }
    plan.namesTower = inTower && !fromTower;
    if (plan.refusedBy) return plan;
    // Walking the lineups again keeps the saves in their order, and one copy clears all the listed
    // heroes together.
    for (const Lineup& lineup : lineups) {
        if (std::ranges::count(toSave, lineup.lineuptype) == 0) continue;
        Lineup freed = lineup;
        for (uint64_t& id : freed.heroid) {
            if (std::ranges::count(heroIds, id) > 0) id = 0;
        }
        plan.saves.push_back(freed);
    }
    return plan;
}

}  // namespace tarn
