// The research institute's dismissal: heroes sent away for good, for what their line returns at their star. Its
// star-up is the heroes' own. A locked hero, one named twice and one in the resonance tower are refused.
#include <set>

#include "data/rules/HeroGrowth.h"
#include "localserver/core/Feature.h"
#include "localserver/role/Rewards.h"
#include "proto/hero.pb.h"
#include "proto/lineup.pb.h"
#include "proto/resonate.pb.h"

namespace tarn::server {
namespace {

bool inTower(Role& role, uint64_t heroId) {
    for (const resonate::Resonate& slot : role.store.record<resonate::MSG_RESONATE_INIT_RESP>().resonate()) {
        if (slot.heroid() == heroId) return true;
    }
    return false;
}

/// Its gear goes back to the bag and its cells of the lineups are left empty.
void dismiss(Role& role, uint64_t heroId) {
    for (const auto& [id, record] : role.items.all()) {
        if (record.heroid() == heroId) role.items.edit(id).set_heroid(0);
    }
    auto& lineups = role.store.record<lineup::MSG_LINEUP_LIST_RESP>();
    bool changed = false;
    for (lineup::Lineup& lineup : *lineups.mutable_lineups()) {
        for (int cell = 0; cell < lineup.heroid_size(); ++cell) {
            if (lineup.heroid(cell) != heroId) continue;
            lineup.set_heroid(cell, 0);
            changed = true;
        }
    }
    role.heroes.remove(heroId);
    if (changed) role.push(lineups);
}

hero::MSG_HERO_RESOLVE_RESP resolve(Role& role, const hero::MSG_HERO_RESOLVE_REQ& request) {
    require(request.heroid_size() > 0);
    std::set<uint64_t> named;
    std::vector<HeroStanding> gone;
    for (const uint64_t id : request.heroid()) {
        require(named.insert(id).second);
        const hero::Hero& hero = role.heroes.at(id);
        require(hero.lock() == 0, msg::ERR_HERO_LOCK);
        require(!inTower(role, id));
        gone.push_back({static_cast<int>(hero.configid()), static_cast<int>(hero.lv()), static_cast<int>(hero.star()),
                        static_cast<int>(hero.breaklv())});
    }
    hero::MSG_HERO_RESOLVE_RESP reply;
    for (const uint64_t id : named) dismiss(role, id);
    grant(role, dismissalReturn(gone), reply.mutable_award());
    return reply;
}

const Feature kResearch([](Registry& on) { on.request(resolve); });

}  // namespace
}  // namespace tarn::server
