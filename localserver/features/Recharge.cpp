// What is sold for money (the diamond tiers and the products of activities), the packs of the privilege shop and the
// VIP gifts; and the delivery of what has been paid for.
#include "data/rules/Items.h"
#include "data/tables/PlayerTables.h"
#include "localserver/core/World.h"
#include "localserver/features/RechargeProducts.h"
#include "localserver/role/Rewards.h"
#include "proto/recharge.pb.h"

namespace tarn::server {
namespace {

/// In yuan. A tier's product id is its number, from 1.
constexpr int kTierPrices[] = {6, 30, 68, 128, 328, 648};
// Products 1 to kTiers belong to the diamond tiers, and the delivery tests that range first. A new
// price extends the range, so no pack or activity product may have a number inside it.
constexpr int kTiers = std::size(kTierPrices);
constexpr int kDiamondsPerYuan = 10;
constexpr uint32_t kSpecialProduct = 2;
constexpr int64_t kWeek = 7 * 86400;

// Valid only for products 1 to kTiers, as the number indexes the price table directly; callers
// check the range first. Product 3 costs 68 yuan and gives 680 diamonds.
int64_t diamondsOf(int64_t product) {
    return kTierPrices[product - 1] * kDiamondsPerYuan;
}

/// The privilege shop. The pack paid for with money is a product of its own.
struct Pack {
    uint32_t giftid;
    recharge::GiftCostEnum costtype;
    // Counted in whatever costtype names: yuan, diamonds or gold.
    int64_t price;
    // 0 for a pack that is not paid for with money, so this number identifies a pack only when it
    // is above 0.
    int64_t product;
    uint32_t buymax;
    uint32_t viplv;
    const char* icon;
    const char* title;
    const char* describe;
    std::vector<ItemCount> goods;
};

// Built on the first call and never changed after, so iterators and references into it stay valid.
const std::vector<Pack>& packs() {
    static const std::vector<Pack> all{
        {1,
         recharge::GC_Rmb,
         18,
         3041,
         1,
         0,
         "1",
         "特权礼包",
         "每位主公限购一次",
         {{itemId::kDiamond, 300}, {1003, 2}}},
        {2, recharge::GC_Diamond, 200, 0, 3, 0, "2", "钻石礼包", "每日限购三次", {{1001, 30}, {itemId::kGold, 100000}}},
        {3, recharge::GC_Gold, 50000, 0, 5, 0, "3", "金币礼包", "每日限购五次", {{itemId::kHeroExp, 20000}}},
        {4, recharge::GC_Diamond, 980, 0, 1, 5, "4", "贵族礼包", "VIP5可购买", {{1003, 5}, {itemId::kDiamond, 500}}},
    };
    return all;
}

// The purchases of one pack, returned by reference so that callers can raise the count in place.
// Both ways of buying use it: buyPack for diamonds and gold, deliver for money.
int64_t& packsBought(Role& role, uint32_t giftid) {
    return role.store.number(fmt::format("recharge.pack.{}", giftid));
}

void fill(google::protobuf::RepeatedPtrField<recharge::GiftReward>& entries, const std::vector<ItemCount>& goods) {
    for (const ItemCount& item : goods) {
        recharge::GiftReward& entry = *entries.Add();
        entry.set_objid(static_cast<uint32_t>(item.id));
        entry.set_num(item.count);
    }
}

// Builds the whole shop from the current counters: tiers, then activity products, then packs, and
// last whatever other features add through their catalogues. It is also pushed after each
// purchase, so counters must be raised before it is called.
recharge::MSG_RECHARGE_GETRECHARGELIST_RESP listProducts(Role& role) {
    recharge::MSG_RECHARGE_GETRECHARGELIST_RESP reply;
    for (int product = 1; product <= kTiers; ++product) {
        recharge::RechargeData& tier = *reply.add_rechargelist();
        tier.set_product(product);
        tier.set_price(std::to_string(kTierPrices[product - 1]));
        tier.set_currency("cny");
        tier.set_diamond(diamondsOf(product));
        tier.set_rechargecount(static_cast<uint32_t>(timesBought(role, product)));
        // Must agree with the delivery, which doubles the diamonds on the same condition, a count
        // of 0.
        tier.set_isdouble(tier.rechargecount() == 0);
        tier.set_icon(std::to_string(product));
        tier.set_title(fmt::format("{}钻石", tier.diamond()));
        tier.set_describe(fmt::format("首充加赠{}钻石", tier.diamond()));
        tier.set_rechargeproduct(fmt::format("diamond_{}", tier.diamond()));
        tier.set_commodityid(tier.rechargeproduct());
    }
    for (const LinkedProduct& linked : linkedProducts()) {
        recharge::RechargeData& product = *reply.add_rechargelist();
        product.set_product(static_cast<uint32_t>(linked.product));
        product.set_price(std::to_string(linked.price));
        product.set_currency("cny");
        product.set_rechargecount(static_cast<uint32_t>(timesBought(role, linked.product)));
        product.set_rechargetype(kSpecialProduct);
        product.set_title(linked.title);
        product.set_describe(linked.describe);
        product.set_rechargeproduct(fmt::format("gift_{}", linked.product));
        product.set_commodityid(product.rechargeproduct());
        product.set_activityid(linked.activityid);
    }
    for (const Pack& pack : packs()) {
        recharge::GiftPackageData& entry = *reply.add_giftlist();
        entry.set_giftid(pack.giftid);
        entry.set_product(static_cast<uint32_t>(pack.product));
        entry.set_costtype(pack.costtype);
        entry.set_costnum(std::to_string(pack.price));
        entry.set_currency("cny");
        entry.set_buycount(static_cast<uint32_t>(packsBought(role, pack.giftid)));
        entry.set_buymax(pack.buymax);
        entry.set_viplv(pack.viplv);
        entry.set_icon(pack.icon);
        entry.set_title(pack.title);
        entry.set_describe(pack.describe);
        if (pack.product > 0) entry.set_rechargeproduct(fmt::format("pack_{}", pack.product));
        fill(*entry.mutable_award(), pack.goods);
    }
    for (const Registry::Catalogue& add : Registry::all().catalogues) add(role, reply);
    return reply;
}

/// A pack paid for with diamonds or gold; the money pack comes through the delivery.
recharge::MSG_RECHARGE_BUY_RESP buyPack(Role& role, const recharge::MSG_RECHARGE_BUY_REQ& request) {
    const auto& all = packs();
    const auto pack = std::ranges::find(all, request.giftid(), &Pack::giftid);
    // A money pack is refused here, or it could be had without a payment.
    require(pack != all.end() && pack->costtype != recharge::GC_Rmb, msg::ERR_ACTIVITY_NOT_FIND);
    int64_t& bought = packsBought(role, pack->giftid);
    // All checks come before the charge, so a refused request costs nothing. With a buymax of 3,
    // counts 0, 1 and 2 pass and a fourth purchase is refused.
    require(bought < pack->buymax, msg::ERR_GIFTPACK_LIMITMAX);
    require(role.vipLevel() >= static_cast<int>(pack->viplv), msg::ERR_VIP_NOT_ENOUGHT);
    charge(role, {pack->costtype == recharge::GC_Diamond ? itemId::kDiamond : itemId::kGold, pack->price});
    recharge::MSG_RECHARGE_BUY_RESP reply;
    grant(role, pack->goods, reply.mutable_award());
    ++bought;
    // Sent after the count has gone up, so the client sees the new number of purchases.
    role.push(listProducts(role));
    return reply;
}

/// The first purchase of a tier gives twice its diamonds, but no more VIP experience.
bool deliver(Role& role, int64_t product) {
    recharge::MSG_RECHARGE_BUY_RESP receipt;
    if (product >= 1 && product <= kTiers) {
        // Compares the old count and raises it in one step, so only the purchase that finds 0 is
        // doubled.
        const bool isFirst = timesBought(role, product)++ == 0;
        grant(role, {itemId::kDiamond, diamondsOf(product) * (isFirst ? 2 : 1)}, receipt.mutable_award());
        noteRecharge(role, kTierPrices[product - 1]);
    } else {
        const auto& all = packs();
        const auto pack = std::ranges::find(all, product, &Pack::product);
        // Packs sold for diamonds or gold have product 0, so a search for 0 would find one of
        // them; the second test keeps it from being given away.
        if (pack == all.end() || pack->product == 0) return false;
        ++timesBought(role, product);
        ++packsBought(role, pack->giftid);
        grant(role, pack->goods, receipt.mutable_award());
        noteRecharge(role, pack->price);
    }
    role.push(listProducts(role));
    role.push(std::move(receipt));
    return true;
}

// ---- VIP gifts: a level gift for holders of the small 30-day card, a weekly gift for the level's currency ----

int64_t& vipGiftTaken(Role& role, uint32_t gifttype, uint32_t level) {
    return role.store.number(fmt::format("vip.gift.{}.{}", gifttype, level));
}

// Level 2 gives 200 diamonds and 150000 gold.
std::vector<ItemCount> levelGiftOf(uint32_t level) {
    return {{itemId::kDiamond, 100 + 50 * level}, {itemId::kGold, 50000 * (level + 1)}};
}
// The division drops the remainder, so item 1003 grows by one every three levels: levels 0 to 2
// give 1, levels 3 to 5 give 2.
std::vector<ItemCount> weeklyGiftOf(uint32_t level) {
    return {{1003, 1 + level / 3}, {1001, 20 + 10 * level}};
}

constexpr uint32_t kLevelGift = 0;
constexpr uint32_t kWeeklyGift = 1;

recharge::MSG_RECHARGE_VIPGIFT_RESP listVipGifts(Role& role) {
    recharge::MSG_RECHARGE_VIPGIFT_RESP reply;
    reply.set_vipexp(role.player.vipexp());
    for (const TAB_VipPrivilege& row : g_tabSrc<TAB_VipPrivilege>()) {
        const auto level = static_cast<uint32_t>(row.Vip);
        for (const uint32_t type : {kLevelGift, kWeeklyGift}) {
            recharge::VipGift& gift = type == kLevelGift ? *reply.add_vipgiftlist() : *reply.add_weekgiftlist();
            gift.set_vipid(level);
            // The last digit is the type, which keeps the two gifts of a level apart: level 3 has
            // 30 and 31.
            gift.set_giftid(level * 10 + type);
            gift.set_status(static_cast<uint32_t>(vipGiftTaken(role, type, level)));
            fill(*gift.mutable_award(), type == kLevelGift ? levelGiftOf(level) : weeklyGiftOf(level));
        }
    }
    return reply;
}

// Checks that the gift exists, then the VIP level, then that it was not taken. A level gift is
// free but needs a running card; a weekly gift is paid for at the price in the level's row.
recharge::MSG_RECHARGE_GETVIPGIFT_RESP takeVipGift(Role& role, const recharge::MSG_RECHARGE_GETVIPGIFT_REQ& request) {
    const uint32_t level = request.vipid();
    // Rows are looked up by level plus one, so level 0 is found under 1.
    const auto row = g_tab<TAB_VipPrivilege>(level + 1);
    require(row && (request.gifttype() == kLevelGift || request.gifttype() == kWeeklyGift), msg::ERR_ACTIVITY_NOT_FIND);
    require(role.vipLevel() >= static_cast<int>(level), msg::ERR_VIP_NOT_ENOUGHT);
    int64_t& taken = vipGiftTaken(role, request.gifttype(), level);
    require(taken == 0, msg::ERR_ACTIVITY_REPEAT_GET);
    recharge::MSG_RECHARGE_GETVIPGIFT_RESP reply;
    if (request.gifttype() == kLevelGift) {
        // The record holds the time at which the card runs out, so a card that was never bought or
        // has expired fails here.
        require(role.player.vipcardlow() > World::now(), msg::ERR_ACTIVITY_NOT_FIND);
        grant(role, levelGiftOf(level), reply.mutable_award());
    } else {
        const WeeklyGiftCost& cost = row->u_WeekGiftsCost;
        charge(role, {cost.id, cost.price});
        grant(role, weeklyGiftOf(level), reply.mutable_award());
    }
    taken = 1;
    reply.set_gifttype(request.gifttype());
    reply.set_vipid(level);
    reply.set_status(1);
    return reply;
}

/// Weekly gifts come back on Mondays.
void renewWeeklyGifts(Role& role) {
    int64_t& week = role.store.number("vip.week");
    // The epoch began on a Thursday.
    const int64_t thisWeek = (World::today() + 3 * 86400) / kWeek;
    if (week == thisWeek) return;
    week = thisWeek;
    for (const TAB_VipPrivilege& row : g_tabSrc<TAB_VipPrivilege>())
        vipGiftTaken(role, kWeeklyGift, static_cast<uint32_t>(row.Vip)) = 0;
}

const Feature kRecharge([](Registry& on) {
    on.request(listProducts);
    on.request(buyPack);
    on.request(listVipGifts);
    on.request(takeVipGift);
    on.purchase(deliver);
    on.newDay(renewWeeklyGifts);
});

}  // namespace

// Stands outside the unnamed namespace so that other features can use the same count. Tiers, packs
// and activity products share the one key pattern, and the reference lets a caller raise the count
// in place.
int64_t& timesBought(Role& role, int64_t product) {
    return role.store.number(fmt::format("recharge.bought.{}", product));
}

}  // namespace tarn::server
