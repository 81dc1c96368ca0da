// The summon hall: three pools rolled by the odds that the hall's help lists, their free summons, the senior pool's
// top hero on every tenth summon, and the points box.
#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/tables/SummonTables.h"
#include "localserver/core/World.h"
#include "localserver/role/Rewards.h"
#include "proto/hero.pb.h"

namespace tarn::server {
namespace {
constexpr int kNormalTicket = 1002;
constexpr int kSeniorTicket = 1003;
constexpr int kFriendCoin = 8027;
constexpr int kSummonPoints = 8006;

/// The help's pool numbers, which the odds are kept under.
enum class Odds { Normal = 1, Friendship = 2, Senior = 3, Top = 4 };

constexpr int kSeniorCycle = 10;
constexpr int64_t kPointsOfNormal = 1;
constexpr int64_t kPointsOfSenior = 10;

int rollHero(Odds odds) {
    const int pool = static_cast<int>(odds);
    int64_t total = 0;
    for (const TAB_WildCatchShow& row : g_tabSrc<TAB_WildCatchShow>()) {
        if (row.u_Show.contains(pool)) total += row.u_Probability.nth(pool);
    }
    require(total > 0);
    auto roll = static_cast<int64_t>(World::current().random.next() % static_cast<uint64_t>(total));
    for (const TAB_WildCatchShow& row : g_tabSrc<TAB_WildCatchShow>()) {
        if (!row.u_Show.contains(pool)) continue;
        roll -= row.u_Probability.nth(pool);
        if (roll < 0) return row.id;
    }
    fail("the odds of pool {} ran out", pool);
}

/// The interval of the pool whose single summon is the row `id`.
int64_t freeIntervalOf(int id) {
    return g_tab<TAB_WildCatch>(id)->FreeGive;
}

void makeRoom(Role& role, int count) {
    require(std::cmp_less_equal(role.heroes.all().size() + count, role.player.hero_bag_max()), msg::ERR_HERO_BAG_MAX);
}

/// The tutorial's first summon brings the hero that its next steps name; it stands until the step after it is stored.
constexpr int kTutorialHero = 31406;
constexpr uint32_t kStepAfterFirstSummon = 1004;

bool isTutorialsFirstSummon(Role& role) {
    return role.player.guidid() < kStepAfterFirstSummon && amountOf(role, kTutorialHero) == 0;
}

template <class Reply>
Reply summon(Role& role, int count, Odds odds, int64_t pointsEach) {
    Reply reply;
    if (isTutorialsFirstSummon(role)) {
        grant(role, {kTutorialHero, 1}, reply.mutable_award());
        --count;
    }
    for (int i = 0; i < count; ++i) {
        Odds rolled = odds;
        if (odds == Odds::Senior) {
            role.player.set_accrued_catch_count(role.player.accrued_catch_count() + 1);
            if (role.player.accrued_catch_count() % kSeniorCycle == 0) rolled = Odds::Top;
        }
        grant(role, {rollHero(rolled), 1}, reply.mutable_award());
    }
    grant(role, {kSummonPoints, pointsEach * count});
    return reply;
}

bool isFreeDue(uint32_t lastFree, int summonRow) {
    return World::now() >= lastFree + freeIntervalOf(summonRow);
}

/// A free summon when its interval has passed since the last one, else what `pay` charges.
template <class Pay>
void payOrUseFree(uint32_t& lastFree, int summonRow, Pay pay) {
    if (isFreeDue(lastFree, summonRow)) {
        lastFree = World::now();
    } else {
        pay();
    }
}

hero::MSG_HERO_NORMAL_CATCH_RESP normalSingle(Role& role) {
    makeRoom(role, 1);
    uint32_t lastFree = role.player.normal_free_time();
    payOrUseFree(lastFree, TAB_WildCatch::kNormalSingle, [&] { charge(role, {kNormalTicket, 1}); });
    role.player.set_normal_free_time(lastFree);
    return summon<hero::MSG_HERO_NORMAL_CATCH_RESP>(role, 1, Odds::Normal, kPointsOfNormal);
}

hero::MSG_HERO_NORMAL_CONTINUITY_RESP normalTen(Role& role) {
    makeRoom(role, 10);
    charge(role, {kNormalTicket, 10});
    return summon<hero::MSG_HERO_NORMAL_CONTINUITY_RESP>(role, 10, Odds::Normal, kPointsOfNormal);
}

/// Tickets while there are enough for the whole summon, else diamonds.
void paySenior(Role& role, int count, int64_t diamonds) {
    if (amountOf(role, kSeniorTicket) >= count) return charge(role, {kSeniorTicket, count});
    charge(role, {itemId::kDiamond, diamonds});
}

hero::MSG_HERO_SENIOR_CATCH_RESP seniorSingle(Role& role) {
    makeRoom(role, 1);
    uint32_t lastFree = role.player.senior_free_time();
    payOrUseFree(lastFree, TAB_WildCatch::kSeniorSingle, [&] { paySenior(role, 1, 220); });
    role.player.set_senior_free_time(lastFree);
    return summon<hero::MSG_HERO_SENIOR_CATCH_RESP>(role, 1, Odds::Senior, kPointsOfSenior);
}

hero::MSG_HERO_CONTINUITY_CATCH_RESP seniorTen(Role& role) {
    makeRoom(role, 10);
    paySenior(role, 10, 2000);
    return summon<hero::MSG_HERO_CONTINUITY_CATCH_RESP>(role, 10, Odds::Senior, kPointsOfSenior);
}

hero::MSG_HERO_FRIEND_SINGLE_RESP friendSingle(Role& role) {
    makeRoom(role, 1);
    charge(role, {kFriendCoin, 100});
    return summon<hero::MSG_HERO_FRIEND_SINGLE_RESP>(role, 1, Odds::Friendship, 0);
}

hero::MSG_HERO_FRIEND_CONTINUITY_RESP friendTen(Role& role) {
    makeRoom(role, 10);
    charge(role, {kFriendCoin, 1000});
    return summon<hero::MSG_HERO_FRIEND_CONTINUITY_RESP>(role, 10, Odds::Friendship, 0);
}

/// The full box gives a hero of the top pool.
hero::MSG_HERO_ACCRUED_CATCH_RESP openPointsBox(Role& role) {
    require(role.vipLevel() >= tunable(Tunable::SummonBoxVipLevel), msg::ERR_VIP_NOT_ENOUGHT);
    makeRoom(role, 1);
    charge(role, {kSummonPoints, tunable(Tunable::SummonBoxPoints)});
    hero::MSG_HERO_ACCRUED_CATCH_RESP reply;
    grant(role, {rollHero(Odds::Top), 1}, reply.mutable_award());
    return reply;
}

const Feature kSummon([](Registry& on) {
    on.request(normalSingle);
    on.request(normalTen);
    on.request(seniorSingle);
    on.request(seniorTen);
    on.request(friendSingle);
    on.request(friendTen);
    on.request(openPointsBox);
    on.morning([](Role& role) {
        if (isFreeDue(role.player.normal_free_time(), TAB_WildCatch::kNormalSingle)) normalSingle(role);
        if (isFreeDue(role.player.senior_free_time(), TAB_WildCatch::kSeniorSingle)) seniorSingle(role);
    });
});

}  // namespace
}  // namespace tarn::server
