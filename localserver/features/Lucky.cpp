// The treasure street's two wheels and the gold touch. Each wheel has eight cells drawn from its pool, spun for tickets
// with invented odds; every spin adds to its points, whose boxes pay once each, and goes into the wheel's log after the
// wins of a few other players. The gold touch has three offers, refilled at 09:00, 19:00 and midnight.
#include "data/rules/Items.h"
#include "data/tables/OfferTables.h"
#include "data/tables/ShopTables.h"
#include "localserver/core/World.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Rewards.h"
#include "proto/activity.pb.h"
#include "proto/turntable.pb.h"

namespace tarn::server {
namespace {
constexpr int kCells = 8;
// 40 spins at 25 points reach the limit of 1000.
constexpr uint32_t kPointsPerSpin = 25;
constexpr uint32_t kMostPoints = 1000;
constexpr int64_t kFreeRefreshEvery = 4 * 3600;
// Copied into a wheel when it is made, and the charge is read from there, so a new value here
// reaches only wheels made later.
constexpr int64_t kRefreshCost = 30;
constexpr int kLogLength = 10;
// In rising order, because `lastRefill` keeps the last hour that has passed.
constexpr int64_t kRefillHours[] = {0, 9, 19};

// The weight counts against the sum of the pool: a prize of weight 3 in the ordinary pool, whose
// sum is 155, fills a cell with a chance of 3 in 155.
struct Prize {
    int itemId;
    int64_t count;
    int weight;
};

/// The pools: the ordinary wheel's, then the high one's.
const std::vector<Prize>& poolOf(uint32_t wheel) {
    static const std::vector<Prize> ordinary{{itemId::kGold, 20000, 30},
                                             {itemId::kGold, 50000, 20},
                                             {itemId::kHeroExp, 8000, 25},
                                             {1001, 20, 25},
                                             {itemId::kDiamond, 50, 15},
                                             {1003, 1, 8},
                                             {1013, 2, 12},
                                             {8028, 50, 12},
                                             {1600046, 10, 5},
                                             {itemId::kDiamond, 200, 3}};
    static const std::vector<Prize> high{{itemId::kDiamond, 100, 30},
                                         {8026, 200, 25},
                                         {1600046, 30, 20},
                                         {1600056, 10, 12},
                                         {1002, 2, 15},
                                         {1003, 3, 15},
                                         {1013, 5, 15},
                                         {8028, 200, 15},
                                         {1600056, 30, 4},
                                         {itemId::kDiamond, 800, 3}};
    // `spinOnce` finds a cell's prize by item and count together, so a pool may list an item twice
    // but not with the same count. Any number but 1 gives the high pool; `wheelOf` lets only 1 and
    // 2 through.
    return wheel == 1 ? ordinary : high;
}

// The stored record is also the whole reply of `showWheels`.
turntable::MSG_TURNTABLE_GETINFO_RESP& wheelsOf(Role& role) {
    return role.store.record<turntable::MSG_TURNTABLE_GETINFO_RESP>("lucky.wheels");
}

/// Eight cells, each a prize of the pool drawn by weight.
void fillCells(turntable::TableData& wheel) {
    wheel.clear_rewardlist();
    const auto& pool = poolOf(wheel.ttype());
    int total = 0;
    for (const Prize& prize : pool) total += prize.weight;
    auto& random = World::current().random;
    for (int cell = 1; cell <= kCells; ++cell) {
        // Each weight is taken off the roll until nothing is left. In the ordinary pool a roll of
        // 45 leaves 15 after the first prize and -5 after the second, so the cell gets 50000 gold.
        // Cells are drawn independently, and one prize may fill several.
        int roll = random.between(1, total);
        const Prize* chosen = &pool.front();
        for (const Prize& prize : pool) {
            if ((roll -= prize.weight) <= 0) {
                chosen = &prize;
                break;
            }
        }
        turntable::RewardData& entry = *wheel.add_rewardlist();
        entry.set_ttype(wheel.ttype());
        entry.set_pos(static_cast<uint32_t>(cell));
        entry.set_itemid(static_cast<uint32_t>(chosen->itemId));
        entry.set_count(static_cast<uint32_t>(chosen->count));
        entry.set_black(0);
    }
}

// The newest line is at the end, and the oldest drop off the front once there are more than ten.
void addToLog(turntable::TableData& wheel, std::string_view name, const turntable::RewardData& won) {
    turntable::TurnTableLog& line = *wheel.add_loglist();
    line.set_name(std::string(name));
    line.set_configid(won.itemid());
    line.set_num(won.count());
    while (wheel.loglist_size() > kLogLength) wheel.mutable_loglist()->DeleteSubrange(0, 1);
}

/// Other players of the cast won before this one came. A name written as markup is the log's tests' to show.
void seedLog(turntable::TableData& wheel) {
    // Needs filled cells and at least one cast member, since the size is a divisor below.
    const std::vector<uint32_t> cast = castIds();
    for (size_t member = 0; member < 4; ++member) {
        // Steps of five through the cast, wrapping at its end, and the cells at indexes 0, 3, 6
        // and 7: a cast of 20 gives members 0, 5, 10 and 15.
        addToLog(wheel, World::current().role(cast[member * 5 % cast.size()]).player.name(),
                 wheel.rewardlist(member < 3 ? static_cast<int>(member * 3) : kCells - 1));
    }
}

// Finds the role's wheel or makes it on first use, so the other requests need no `showWheels`
// before them. The reference leads into the stored record, and changes through it are kept.
turntable::TableData& wheelOf(Role& role, uint32_t type) {
    require(type == 1 || type == 2);
    auto& wheels = wheelsOf(role);
    for (turntable::TableData& wheel : *wheels.mutable_tablelist()) {
        if (wheel.ttype() == type) return wheel;
    }
    turntable::TableData& wheel = *wheels.add_tablelist();
    wheel.set_ttype(type);
    wheel.set_boxscore(0);
    wheel.set_boxmark(0);
    wheel.set_free(1);
    // A time of 0 has always passed, so the first refresh costs nothing.
    wheel.set_refreshtime(0);
    wheel.set_refreshcost(kRefreshCost);
    // Before the log, whose first lines name prizes from these cells.
    fillCells(wheel);
    seedLog(wheel);
    return wheel;
}

turntable::MSG_TURNTABLE_GETINFO_RESP showWheels(Role& role) {
    // Called for their effect: both wheels must exist, in this order, before the record is
    // returned.
    wheelOf(role, 1);
    wheelOf(role, 2);
    return wheelsOf(role);
}

/// A cell's odds are those of its prize in the pool; cells of rarer prizes come up less often.
int spinOnce(const turntable::TableData& wheel) {
    const auto& pool = poolOf(wheel.ttype());
    std::vector<int> weights;
    int total = 0;
    for (const turntable::RewardData& cell : wheel.rewardlist()) {
        // Used for a cell whose prize is not in the pool, which keeps it possible to win.
        int weight = 1;
        for (const Prize& prize : pool) {
            if (prize.itemId == static_cast<int>(cell.itemid()) && prize.count == cell.count()) weight = prize.weight;
        }
        weights.push_back(weight);
        // The total is that of the eight cells, not of the pool. With weights 30, 30, 20, 25, 25,
        // 15, 8 and 3 it is 156, and a roll of 70 leaves 40, 10 and then -10, which picks the
        // third cell.
        total += weight;
    }
    int roll = World::current().random.between(1, total);
    for (size_t cell = 0; cell < weights.size(); ++cell) {
        if ((roll -= weights[cell]) <= 0) return static_cast<int>(cell);
    }
    return 0;
}

turntable::MSG_TURNTABLE_RURN_RESP spin(Role& role, const turntable::MSG_TURNTABLE_RURN_REQ& request) {
    turntable::TableData& wheel = wheelOf(role, request.ttype());
    const TAB_Turnbox& row = *g_tab<TAB_Turnbox>(static_cast<int>(request.ttype()));
    // Only the numbers of draws that the table row lists are accepted, each with its own ticket
    // and price.
    const auto option = std::ranges::find(row.u_ItemNum, static_cast<int>(request.count()), &TurnboxDraw::draws);
    require(option != row.u_ItemNum.end());
    // Paid once for all the draws, and before any of them is made.
    charge(role, {option->ticket, option->tickets});

    turntable::MSG_TURNTABLE_RURN_RESP reply;
    reply.set_ttype(request.ttype());
    for (int draw = 0; draw < option->draws; ++draw) {
        const int cell = spinOnce(wheel);
        // Refers into the wheel's cells. Logging the win touches only the log, and spinning leaves
        // the cells as they are, so a later draw can hit the same one.
        const turntable::RewardData& won = wheel.rewardlist(cell);
        reply.add_pos(static_cast<uint32_t>(cell + 1));
        grant(role, {static_cast<int>(won.itemid()), won.count()}, reply.mutable_award());
        addToLog(wheel, role.player.name(), won);
    }
    // Points stop at the limit: 900 and ten draws make 1150, which is kept as 1000.
    wheel.set_boxscore(std::min(kMostPoints, wheel.boxscore() + kPointsPerSpin * static_cast<uint32_t>(option->draws)));
    *reply.mutable_table() = wheel;
    return reply;
}

turntable::MSG_TURNTABLE_GETBOXREWARD_RESP claimBox(Role& role,
                                                    const turntable::MSG_TURNTABLE_GETBOXREWARD_REQ& request) {
    turntable::TableData& wheel = wheelOf(role, request.ttype());
    const TAB_Turnbox& row = *g_tab<TAB_Turnbox>(static_cast<int>(request.ttype()));
    require(request.boxpos() >= 1 && request.boxpos() <= row.u_PointReward.size());
    const TurnboxScoreBox& box = row.u_PointReward.nth(request.boxpos());
    // One bit for each box, counted from 1: box 3 has the bit 1 << 2 = 4.
    const uint32_t flag = 1u << (request.boxpos() - 1);
    require((wheel.boxmark() & flag) == 0, msg::ERR_INVAILD_REQUEST);
    // The score is compared, not spent, so one score can open several boxes.
    require(wheel.boxscore() >= box.score, msg::ERR_INVAILD_REQUEST);
    wheel.set_boxmark(wheel.boxmark() | flag);

    turntable::MSG_TURNTABLE_GETBOXREWARD_RESP reply;
    grantDrop(role, box.dropId, reply.mutable_award());
    reply.set_ttype(request.ttype());
    reply.set_boxpos(request.boxpos());
    reply.set_boxmark(wheel.boxmark());
    reply.set_score(wheel.boxscore());
    return reply;
}

// Draws new cells but leaves points, opened boxes and log untouched.
turntable::MSG_TURNTABLE_RESET_RESP refreshWheel(Role& role, const turntable::MSG_TURNTABLE_RESET_REQ& request) {
    turntable::TableData& wheel = wheelOf(role, request.ttype());
    if (World::now() >= int64_t{wheel.refreshtime()}) {
        // Four hours from this refresh, not from the earlier due time, so waiting longer does not
        // save up free ones. A paid refresh does not move the time.
        wheel.set_refreshtime(static_cast<uint32_t>(World::now() + kFreeRefreshEvery));
    } else {
        charge(role, {itemId::kDiamond, wheel.refreshcost()});
    }
    wheel.set_free(0);
    fillCells(wheel);
    turntable::MSG_TURNTABLE_RESET_RESP reply;
    reply.set_ttype(request.ttype());
    *reply.mutable_table() = wheel;
    return reply;
}

// The gold touch.

activity::MSG_ACTIVITY_GOLD_RESP& offersOf(Role& role) {
    return role.store.record<activity::MSG_ACTIVITY_GOLD_RESP>("lucky.gold");
}

/// A use gives the gold of so many minutes of the player's level.
int64_t goldOf(const Role& role, const TAB_Gold& offer) {
    // Profit 60 at level 20 gives 60 * (100 + 200) = 18000. Widened to 64 bits before the
    // multiplication.
    return int64_t{offer.Profit} * (100 + 10 * static_cast<int64_t>(role.player.lv()));
}

/// The last refill moment that has come: midnight, 09:00 or 19:00 of today.
int64_t lastRefill() {
    int64_t moment = World::today();
    for (const int64_t hour : kRefillHours) {
        // At 10:30 midnight and 09:00 have passed and 19:00 has not, which leaves 09:00.
        if (World::today() + hour * 3600 <= World::now()) moment = World::today() + hour * 3600;
    }
    return moment;
}

// Builds the offers anew: unused uses are not carried over, and the gold is fixed at the present
// level. A level gained later counts from the next restock.
void restockGold(Role& role) {
    role.store.number("lucky.gold.stocked") = World::now();
    auto& offers = offersOf(role);
    offers.clear_list();
    for (const TAB_Gold& row : g_tabSrc<TAB_Gold>()) {
        activity::GoldData& offer = *offers.add_list();
        offer.set_id(static_cast<uint32_t>(row.id));
        offer.set_count(static_cast<uint32_t>(row.Time));
        offer.set_goldnum(goldOf(role, row));
    }
}

/// The uses come back at each refill moment; the offers are made on the first look.
void refillGold(Role& role) {
    // Stock made at 08:50 is older than the 09:00 refill and is replaced on the first look after
    // it; stock made at 09:00 sharp stays until 19:00.
    if (offersOf(role).list_size() == 0 || role.store.number("lucky.gold.stocked") < lastRefill()) restockGold(role);
}

activity::MSG_ACTIVITY_GOLD_RESP showGold(Role& role) {
    refillGold(role);
    return offersOf(role);
}

activity::MSG_ACTIVITY_GETGOLD_RESP useGold(Role& role, const activity::MSG_ACTIVITY_GETGOLD_REQ& request) {
    // Comes first so that the uses checked below are those of the present refill, even if the
    // client has not looked since.
    refillGold(role);
    auto& offers = *offersOf(role).mutable_list();
    const auto offer = std::ranges::find(offers, request.id(), &activity::GoldData::id);
    require(offer != offers.end());
    require(offer->count() > 0, msg::ERR_BUY_GOLD_COUNT);
    const TAB_Gold& row = *g_tab<TAB_Gold>(static_cast<int>(request.id()));
    // An offer without a cost in its row is free. The charge comes before the use is taken off and
    // the gold is granted.
    if (row.u_Consume) charge(role, *row.u_Consume);
    offer->set_count(offer->count() - 1);

    activity::MSG_ACTIVITY_GETGOLD_RESP reply;
    // Pays the sum fixed at the restock, the same that `showGold` told the client.
    grant(role, {itemId::kGold, offer->goldnum()}, reply.mutable_award());
    reply.set_id(request.id());
    reply.set_count(offer->count());
    return reply;
}

const Feature kLucky([](Registry& on) {
    on.request(showWheels);
    on.request(spin);
    on.request(claimBox);
    on.request(refreshWheel);
    on.request(showGold);
    on.request(useGold);
    // Restocks without comparing times, unlike `refillGold`.
    on.newDay(restockGold);
    on.morning([](Role& role) {
        refillGold(role);
        for (const TAB_Gold& row : g_tabSrc<TAB_Gold>()) {
            // Only the free offers are used up here; the others would spend the role's goods
            // unasked.
            if (row.u_Consume) continue;
            activity::MSG_ACTIVITY_GETGOLD_REQ request;
            request.set_id(static_cast<uint32_t>(row.id));
            for (int uses = row.Time; uses > 0; --uses) useGold(role, request);
        }
    });
});

}  // namespace
}  // namespace tarn::server
