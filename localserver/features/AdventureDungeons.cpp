// The daily dungeons: five kinds, each cleared one difficulty after another in battles with the main lineup, then
// swept. Each kind has two free sweeps a day; more are bought on the kind's price ladder up to the VIP allowance.
#include "data/rules/Adventure.h"
#include "data/rules/Items.h"
#include "data/rules/Vip.h"
#include "data/tables/AdventureTables.h"
#include "localserver/core/Feature.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/Rewards.h"
#include "proto/instance.pb.h"

namespace tarn::server {
namespace {
// Kinds are numbered 1 to 5, and kind k is stored at index k - 1, so the stored list has to keep
// its order.
constexpr int kKinds = 5;
constexpr uint32_t kFreeSweeps = 2;
constexpr int kFightType = 3000;

// Fills the stored record up to five kinds on the first use, so callers never meet a missing one.
// The reference leads into the store: what a caller changes through it is kept.
instance::MSG_INSTANCE_GETINFO_RESP& kindsOf(Role& role) {
    auto& kinds = role.store.record<instance::MSG_INSTANCE_GETINFO_RESP>("dungeons");
    while (kinds.instancelist_size() < kKinds) {
        instance::Instance& kind = *kinds.add_instancelist();
        // The size already counts the entry just added, so the first one gets type 1 and the last
        // type 5.
        kind.set_instancetype(static_cast<instance::InstanceType>(kinds.instancelist_size()));
        // The highest difficulty cleared so far; 0 means none, which makes difficulty 1 the next
        // to challenge.
        kind.set_difficulty(0);
        kind.set_count(kFreeSweeps);
        kind.set_buycount(0);
    }
    return kinds;
}

instance::Instance& kindOf(Role& role, int kind) {
    require(kind >= 1 && kind <= kKinds);
    return *kindsOf(role).mutable_instancelist(kind - 1);
}

// Difficulties count from 1, so 0 is refused along with anything past the kind's last level.
RowRef<TAB_Instance> levelOf(int kind, uint32_t difficulty) {
    const auto levels = dungeonLevels(kind);
    require(difficulty >= 1 && difficulty <= levels.size());
    return g_tab<TAB_Instance>(levels.nth(static_cast<int>(difficulty)).id);
}

instance::MSG_INSTANCE_GETINFO_RESP list(Role& role) {
    return kindsOf(role);
}

instance::MSG_INSTANCE_CHALLENGE_RESP challenge(Role& role, const instance::MSG_INSTANCE_CHALLENGE_REQ& request) {
    instance::Instance& kind = kindOf(role, request.instancetype());
    // Only the level right after the highest cleared one can be fought: with 3 cleared, 4 is
    // accepted, while 3 and 5 are refused. A cleared level is thus never won twice, and its later
    // drops come from sweeping.
    require(request.difficulty() == kind.difficulty() + 1);
    const auto level = levelOf(request.instancetype(), request.difficulty());
    const FoughtBattle fought =
        fight(teamOf(role), sim::monsterTeam(level->s_Name, level->u_Monster, level->Formationid), kFightType);

    instance::MSG_INSTANCE_CHALLENGE_RESP reply;
    *reply.mutable_data() = fought.data;
    // A defeat leaves the kind as it was and costs no attempt; the reply still carries the battle
    // and the unchanged difficulty, by which the morning climb knows that it lost.
    if (fought.won()) {
        kind.set_difficulty(request.difficulty());
        grantDrop(role, level->ResDrop, reply.mutable_award());
        reply.set_first(1);
    }
    *reply.mutable_instance() = kind;
    return reply;
}

/// Takes one attempt, free if one is left; false when none is left to buy either.
bool takeAttempt(Role& role, instance::Instance& kind) {
    if (kind.count() > 0) {
        kind.set_count(kind.count() - 1);
        return true;
    }
    // The two counts may differ in signedness, so they are compared by value. With an allowance of
    // 3 and a buycount of 3, nothing more can be bought.
    if (std::cmp_greater_equal(kind.buycount(), vipCount(VipPrivilege::BuyableInstanceSweeps, role.vipLevel())))
        return false;
    // The price is looked up with the purchases made so far, so this has to come before the
    // buycount goes up: the day's first purchase is priced at 0 bought.
    charge(role, {itemId::kDiamond, nextPurchasePrice(dailyInstanceLadder(kind.instancetype()), kind.buycount())});
    kind.set_buycount(kind.buycount() + 1);
    return true;
}

instance::MSG_INSTANCE_AUTOCHALLENGE_RESP sweep(Role& role, const instance::MSG_INSTANCE_AUTOCHALLENGE_REQ& request) {
    instance::Instance& kind = kindOf(role, request.instancetype());
    require(request.difficulty() >= 1 && request.difficulty() <= kind.difficulty());
    const auto level = levelOf(request.instancetype(), request.difficulty());
    instance::MSG_INSTANCE_AUTOCHALLENGE_RESP reply;
    // The first attempt must succeed or the request fails. With all set to 1 the loop below goes
    // on through the free attempts and then the bought ones: 2 free and an allowance of 3 make 5
    // drops in one request.
    require(takeAttempt(role, kind), msg::ERR_INSTANCE_COUNT_FINISHED);
    grantDrop(role, level->ResDrop, reply.mutable_award());
    while (request.all() == 1 && takeAttempt(role, kind)) grantDrop(role, level->ResDrop, reply.mutable_award());
    *reply.mutable_instance() = kind;
    return reply;
}

const Feature kDungeons([](Registry& on) {
    on.request(list);
    on.request(challenge);
    on.request(sweep);
    // Only the day's counters start again; the cleared difficulty stays.
    on.newDay([](Role& role) {
        for (instance::Instance& kind : *kindsOf(role).mutable_instancelist()) {
            kind.set_count(kFreeSweeps);
            kind.set_buycount(0);
        }
    });
    // Each kind climbed as far as the lineup wins among the levels that its power is fit for, and the day's free
    // sweeps of the highest.
    on.morning([](Role& role) {
        refreshHeroes(role);
        for (int type = 1; type <= kKinds; ++type) {
            const auto kind = static_cast<instance::InstanceType>(type);
            const auto levels = dungeonLevels(type);
            for (uint32_t next = kindOf(role, type).difficulty() + 1; next <= levels.size(); ++next) {
                // Too little power for this level ends the climb of this kind only; the next kind
                // is still tried.
                if (role.player.fightpower() < levels.nth(static_cast<int>(next)).FightValueRecommend) break;
                instance::MSG_INSTANCE_CHALLENGE_REQ attempt;
                attempt.set_instancetype(kind);
                attempt.set_difficulty(next);
                // After a defeat the returned difficulty is still next - 1, so the climb stops at
                // the first lost battle.
                if (challenge(role, attempt).instance().difficulty() < next) break;
            }
            // The request leaves all unset, so each sweep takes a single attempt, and the loop
            // ends once the free count is 0, before takeAttempt would start to charge diamonds.
            instance::MSG_INSTANCE_AUTOCHALLENGE_REQ free;
            free.set_instancetype(kind);
            free.set_difficulty(kindOf(role, type).difficulty());
            while (free.difficulty() > 0 && kindOf(role, type).count() > 0) sweep(role, free);
        }
    });
});

}  // namespace
}  // namespace tarn::server
