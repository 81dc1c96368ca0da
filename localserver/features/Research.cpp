// The research institute's dismissal: heroes sent away for good, for what their line returns at their star. Its
// star-up is the heroes' own. A locked hero, one named twice and one in the resonance tower are refused.
#include <set>

#include "data/rules/HeroGrowth.h"
#include "localserver/core/Feature.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/Rewards.h"
#include "proto/hero.pb.h"
#include "proto/resonate.pb.h"

namespace tarn::server {
namespace {

bool inTower(Role& role, uint64_t heroId) {
    for (const resonate::Resonate& slot : role.store.record<resonate::MSG_RESONATE_INIT_RESP>().resonate()) {
        if (slot.heroid() == heroId) return true;
    }
    return false;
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
    for (const uint64_t id : named) removeHero(role, id);
    grant(role, dismissalReturn(gone), reply.mutable_award());
    return reply;
}

const Feature kResearch([](Registry& on) { on.request(resolve); });

}  // namespace
}  // namespace tarn::server
