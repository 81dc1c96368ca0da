// The shops: each is stocked from TAB_Goods, one candidate drawn by weight for each slot, with the limits and prices of
// its row. Free refreshes come back one at a time, an interval after the last one was used; the paid ones count against
// the shop's daily limit.
#include <algorithm>

#include "data/tables/OfferTables.h"
#include "data/tables/ShopTables.h"
#include "localserver/core/World.h"
#include "localserver/features/Guilds.h"
#include "localserver/features/LimitedPacks.h"
#include "localserver/role/Rewards.h"
#include "proto/shop.pb.h"

namespace tarn::server {
namespace {
// openShops creates these types alone. A type added here appears for existing roles at their next
// shop call, while those already held keep their stock.
constexpr std::array<uint32_t, 12> kShops{1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 19, 20};
// The limit type that newDay resets. Goods with another type keep their purchase count until a
// restock replaces them.
constexpr int kDayLimit = 1;
/// The item shop and the pages of the shop centre; a purchase there may open a pack of rare materials.
constexpr uint32_t kLastCityShop = 9;
constexpr uint32_t kGuildShop = 3;
constexpr uint32_t kItemShop = 1;

// The stored record is also the reply of listShops, so whatever is kept in it reaches the client.
shop::MSG_SHOP_INIT_RESP& shopsOf(Role& role) {
    return role.store.record<shop::MSG_SHOP_INIT_RESP>("shops");
}

// Shops and goods draw on one counter per role, so their ids do not overlap.
uint64_t nextId(Role& role) {
    return static_cast<uint64_t>(++role.store.number("shops.ids"));
}

/// One candidate of each slot that the player's level admits, drawn by weight.
void restock(Role& role, shop::Shop& shop) {
    // Dropping the goods also drops their purchase counts, so a refresh renews the buying limits.
    shop.clear_goods();
    // The map keeps positions in ascending order, and a slot exists only once a candidate is
    // found, so candidates.front() below is valid.
    std::map<int, std::vector<const TAB_Goods*>> slots;
    const int level = static_cast<int>(role.player.lv());
    for (const TAB_Goods& row : g_tabSrc<TAB_Goods>()) {
        if (row.GroupID == static_cast<int>(shop.configid()) && row.LvMin <= level && level <= row.LvMax)
            slots[row.ShopPosition].push_back(&row);
    }
    auto& random = World::current().random;
    for (const auto& [position, candidates] : slots) {
        // Weights below zero count as 0. With weights 20, 30 and 50, a roll of 45 falls to 25 and
        // then to -5, which picks the second row. If the total is 0, the roll of 1 never runs out
        // and the first candidate stays chosen.
        int total = 0;
        for (const TAB_Goods* row : candidates) total += std::max(row->Weight, 0);
        int roll = random.between(1, std::max(total, 1));
        const TAB_Goods* chosen = candidates.front();
        for (const TAB_Goods* row : candidates) {
            roll -= std::max(row->Weight, 0);
            if (roll <= 0) {
                chosen = row;
                break;
            }
        }
        goods::Goods& goods = *shop.add_goods();
        goods.set_id(nextId(role));
        goods.set_configid(static_cast<uint32_t>(chosen->id));
        goods.set_position(static_cast<uint32_t>(position));
        // The size of one purchase, drawn once per stocking; buyGoods multiplies it by the count
        // bought.
        goods.set_num(
            static_cast<uint32_t>(random.between(static_cast<int>(chosen->MinNum), static_cast<int>(chosen->MaxNum))));
        goods.set_buy_count(0);
        goods.set_itemid(static_cast<uint32_t>(chosen->ItemID));
        goods.set_costid(static_cast<uint32_t>(chosen->u_Price.id));
        goods.set_price(static_cast<uint32_t>(chosen->u_Price.count));
        goods.set_max_buy(static_cast<uint32_t>(chosen->BuyLimit));
        goods.set_discount(static_cast<uint32_t>(chosen->Discount));
        goods.set_ishot(chosen->Hot ? 1 : 0);
        goods.set_isnew(chosen->New ? 1 : 0);
        // Goods without a buying limit get type 0, so newDay passes over them.
        goods.set_limit(static_cast<uint32_t>(chosen->BuyLimit > 0 ? chosen->LimitType : 0));
    }
}

void openShops(Role& role) {
    auto& shops = shopsOf(role);
    for (const uint32_t type : kShops) {
        // Makes repeated calls harmless: a shop already held keeps its stock and counts.
        if (std::ranges::any_of(shops.shop(), [type](const shop::Shop& held) { return held.configid() == type; }))
            continue;
        const auto settings = g_tab<TAB_Shop>(static_cast<int>(type));
        shop::Shop& shop = *shops.add_shop();
        shop.set_id(nextId(role));
        shop.set_configid(type);
        shop.set_reset_cost(static_cast<uint32_t>(settings ? settings->CostBase : 0));
        shop.set_reset_count(0);
        shop.set_nextfreetime(0);
        // A shop without a settings row opens with no free refreshes and a refresh cost of 0.
        const auto mostFree = static_cast<uint32_t>(settings ? settings->param(1) : 0);
        shop.set_freecount(mostFree);
        shop.set_maxfreecount(mostFree);
        // Needs configid set first, because the rows are picked by it.
        restock(role, shop);
    }
}

shop::Shop& shopOf(Role& role, uint32_t type) {
    openShops(role);
    for (shop::Shop& shop : *shopsOf(role).mutable_shop()) {
        if (shop.configid() == type) return shop;
    }
    refuse(msg::ERR_NO_SHOP);
}

/// Gives back the free refreshes whose interval has passed, and says so.
void regainFreeRefreshes(Role& role) {
    openShops(role);
    for (shop::Shop& shop : *shopsOf(role).mutable_shop()) {
        const auto settings = g_tab<TAB_Shop>(static_cast<int>(shop.configid()));
        // nextfreetime holds the start of the running interval, not its end, and 0 means that none
        // is running.
        const int64_t interval = settings ? settings->param(2) : 0;
        if (shop.nextfreetime() == 0 || interval <= 0) continue;
        bool regained = false;
        // Several intervals may have passed. With start 1000, interval 600, none of 2 left and the
        // time 2300, the first pass gives one back and moves the start to 1600; the second fills
        // the shop and sets it to 0.
        while (shop.nextfreetime() != 0 && World::now() >= int64_t{shop.nextfreetime()} + interval) {
            shop.set_freecount(shop.freecount() + 1);
            regained = true;
            const bool full = shop.freecount() >= shop.maxfreecount();
            // Moves on from the old start rather than from now, so time already waited counts
            // towards the next one.
            shop.set_nextfreetime(full ? 0 : static_cast<uint32_t>(shop.nextfreetime() + interval));
        }
        if (!regained) continue;
        shop::MSG_SHOP_UPDATE_RESP update;
        update.set_configid(shop.configid());
        update.set_nextfreetime(shop.nextfreetime());
        update.set_freecount(shop.freecount());
        update.set_maxfreecount(shop.maxfreecount());
        role.push(update);
    }
}

shop::MSG_SHOP_INIT_RESP listShops(Role& role) {
    regainFreeRefreshes(role);
    return shopsOf(role);
}

shop::MSG_SHOP_BUY_GOODS_RESP buyGoods(Role& role, const shop::MSG_SHOP_BUY_GOODS_REQ& request) {
    regainFreeRefreshes(role);
    require(request.count() >= 1, msg::ERR_INVAILD_REQUEST);
    shop::Shop& shop = shopOf(role, request.configid());
    // Goods are found by their slot position, not by their id.
    auto held = std::ranges::find(*shop.mutable_goods(), request.position(), &goods::Goods::position);
    require(held != shop.mutable_goods()->end(), msg::ERR_NO_GOODS);
    goods::Goods& goods = *held;
    const int64_t count = request.count();
    // A max_buy of 0 means no limit. With a limit of 5 and 3 bought, a count of 2 passes and 3 is
    // refused.
    require(goods.max_buy() == 0 || goods.buy_count() + count <= goods.max_buy(), msg::ERR_GOODS_NOT_ENOUGH);
    // The price is multiplied in 64 bits so that a large count does not wrap. Payment comes first,
    // so nothing is counted or granted unless charge returns.
    charge(role, {static_cast<int>(goods.costid()), int64_t{goods.price()} * count});
    goods.set_buy_count(static_cast<uint32_t>(goods.buy_count() + count));

    shop::MSG_SHOP_BUY_GOODS_RESP reply;
    grant(role, {static_cast<int>(goods.itemid()), int64_t{goods.num()} * count}, reply.mutable_award());
    *reply.mutable_goods() = goods;
    // The guild shop's number lies within this range too, so a purchase there triggers both calls.
    if (shop.configid() <= kLastCityShop) offerPacks(role, PackEvent::ShopPurchase);
    if (shop.configid() == kGuildShop) countGuildTask(role, GuildTask::ShopPurchase);
    return reply;
}

shop::MSG_SHOP_RENOVATE_RESP refreshShop(Role& role, const shop::MSG_SHOP_RENOVATE_REQ& request) {
    regainFreeRefreshes(role);
    shop::Shop& shop = shopOf(role, request.configid());
    const TAB_Shop& settings = *g_tab<TAB_Shop>(static_cast<int>(shop.configid()));
    // A limit of 0 means none. Free refreshes raise reset_count as well, so they also use up this
    // limit.
    require(settings.RenovateLimit == 0 || shop.reset_count() < static_cast<uint32_t>(settings.RenovateLimit),
            msg::ERR_RENOVATE_OVER);
    if (shop.freecount() > 0) {
        shop.set_freecount(shop.freecount() - 1);
        // Starts the interval only if none is running: free refreshes used at 1000 and 1200 leave
        // the start at 1000.
        if (shop.nextfreetime() == 0) shop.set_nextfreetime(static_cast<uint32_t>(World::now()));
    } else {
        // The item shop pays in its CostType, the others in their first display cost. The amount
        // is the one stored when the shop was opened.
        const int currency = shop.configid() == 1 ? settings.CostType : settings.displayCost(1);
        charge(role, {currency, int64_t{shop.reset_cost()}});
    }
    shop.set_reset_count(shop.reset_count() + 1);
    restock(role, shop);

    shop::MSG_SHOP_RENOVATE_RESP reply;
    *reply.mutable_shop() = shop;
    return reply;
}

/// A new day gives back the daily limits, the refreshes and the free ones.
void newDay(Role& role) {
    // The goods on offer stay the same over the day change; just the counters are reset.
    openShops(role);
    for (shop::Shop& shop : *shopsOf(role).mutable_shop()) {
        shop.set_reset_count(0);
        shop.set_freecount(shop.maxfreecount());
        shop.set_nextfreetime(0);
        for (goods::Goods& goods : *shop.mutable_goods()) {
            if (goods.limit() == kDayLimit) goods.set_buy_count(0);
        }
    }
}

const Feature kShopsFeature([](Registry& on) {
    on.request(listShops);
    on.request(buyGoods);
    on.request(refreshShop);
    on.newDay(newDay);
    on.morning([](Role& role) {
        // Uses up the item shop's free refreshes. Each pass takes one from freecount, which ends
        // the loop before a refresh would have to be paid for.
        shop::MSG_SHOP_RENOVATE_REQ request;
        request.set_configid(kItemShop);
        while (shopOf(role, kItemShop).freecount() > 0) refreshShop(role, request);
    });
});

}  // namespace
}  // namespace tarn::server
