// Heroes lent between friends for the endless trial: each friend of the cast offers the strongest of his heroes; the
// role takes one of them at a time, and lends one of its own, once, for a reward of gold. A hero taken fights the
// trial's levels where the trial's lineup places it.
#include <algorithm>

#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/role/Rewards.h"
#include "proto/nfriend.pb.h"

namespace tarn::server {
namespace {
// The one playertype these requests accept; another value is refused.
constexpr uint32_t kTrialLease = 1;
constexpr ItemCount kLendingReward{8001, 20000};

// Holds the id of the friend, not of the hero, and 0 while nothing is borrowed. One number can
// name one friend, so taking from a second friend replaces the first.
int64_t& borrowedFrom(Role& role) {
    return role.store.number("trial.lease.from");
}
// The id of the own hero lent out, 0 until then. No handler here sets it back, which is what
// limits lending to once.
int64_t& lentHero(Role& role) {
    return role.store.number("trial.lease.lent");
}

// The stored list can hold entries of other types, so only those marked as friends are kept.
std::vector<uint32_t> friendsOf(Role& role) {
    std::vector<uint32_t> ids;
    for (const nfriend::Friend& entry : role.store.record<nfriend::MSG_NFRIEND_LIST_RESP>("friends").player()) {
        if (entry.ftype() == nfriend::ft_friend) ids.push_back(entry.id());
    }
    return ids;
}

// Returns null for a role without heroes. Of equally strong heroes the first one met wins, since
// only a greater fight value replaces it. The pointer leads to the hero itself, so use it before
// the heroes change.
const hero::Hero* strongestOf(Role& role) {
    const hero::Hero* strongest = nullptr;
    for (const auto& [id, hero] : role.heroes.all()) {
        if (!strongest || hero.fight() > strongest->fight()) strongest = &hero;
    }
    return strongest;
}

// The offers are worked out anew on each request and not stored, so a friend's offer changes as
// soon as another of his heroes becomes the strongest.
nfriend::MSG_NFRIEND_LEASELIST_RESP listLeases(Role& role, const nfriend::MSG_NFRIEND_LEASELIST_REQ& request) {
    require(request.playertype() == kTrialLease);
    nfriend::MSG_NFRIEND_LEASELIST_RESP reply;
    reply.set_playertype(kTrialLease);
    reply.set_leaseheroid(static_cast<uint64_t>(lentHero(role)));
    for (const uint32_t id : friendsOf(role)) {
        Role& owner = World::current().role(id);
        const hero::Hero* hero = strongestOf(owner);
        // A friend without heroes has nothing to offer and is left out of the list.
        if (!hero) continue;
        nfriend::LeaseHero& lease = *reply.add_leaselist();
        lease.set_heroid(hero->id());
        lease.set_configid(hero->configid());
        lease.set_star(hero->star());
        lease.set_level(hero->lv());
        lease.set_power(hero->fight());
        // Marks what this role has borrowed; that another role took the same hero does not show
        // here.
        lease.set_used(borrowedFrom(role) == id ? 1 : 0);
        lease.set_roleid(id);
        lease.set_name(owner.player.name());
    }
    return reply;
}

nfriend::MSG_NFRIEND_SELECT_LEASEHERO_RESP chooseLease(Role& role,
                                                       const nfriend::MSG_NFRIEND_SELECT_LEASEHERO_REQ& request) {
    // The friendship is checked both for taking a hero and for giving one back.
    require(request.playertype() == kTrialLease && std::ranges::count(friendsOf(role), request.playerid()) > 0);
    if (request.use() == 1) {
        require(strongestOf(World::current().role(request.playerid())) != nullptr);
        borrowedFrom(role) = request.playerid();
    } else {
        // Only the friend whose hero is borrowed now can be given it back, so a late request for
        // an earlier friend does not end the present loan.
        require(borrowedFrom(role) == request.playerid());
        borrowedFrom(role) = 0;
    }
    nfriend::MSG_NFRIEND_SELECT_LEASEHERO_RESP reply;
    reply.set_playertype(kTrialLease);
    reply.set_playerid(request.playerid());
    return reply;
}

nfriend::MSG_NFRIEND_SETLEASELIST_RESP lend(Role& role, const nfriend::MSG_NFRIEND_SETLEASELIST_REQ& request) {
    // All conditions are checked before anything is written, so a refused request neither marks a
    // hero as lent nor pays the reward.
    require(request.playertype() == kTrialLease && lentHero(role) == 0 && role.heroes.contains(request.heroid()));
    // From here on a repeated request fails the check above, so the gold is paid once.
    lentHero(role) = static_cast<int64_t>(request.heroid());
    nfriend::MSG_NFRIEND_SETLEASELIST_RESP reply;
    grant(role, kLendingReward, reply.mutable_award());
    return reply;
}

const Feature kFriendHelp([](Registry& on) {
    on.request(listLeases);
    on.request(chooseLease);
    on.request(lend);
});

}  // namespace
}  // namespace tarn::server
