/*
 * Opens, lists, withdraws and sells packs that a role can buy once each. `offerPacks` turns
 * matching table rows into packs kept in the role's record, `deliver` takes a pack out when its
 * product is bought, and `withdrawExpired` takes out those past their end. The record is itself
 * the message that lists all packs for the client, while single changes go out as updates. The day
 * of a row's last offer is kept apart from the pack, so it outlives the pack's removal.
 */
#include "localserver/features/LimitedPacks.h"

#include <algorithm>

#include "data/rules/Items.h"
#include "data/tables/OfferTables.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/features/RechargeProducts.h"
#include "localserver/role/Rewards.h"
#include "proto/recharge.pb.h"

namespace tarn::server {
namespace {
/// A pack's product id is this plus its row's id.
constexpr int64_t kFirstProduct = 4000;
constexpr int64_t kHour = 3600;
// Both the price shown on a pack and the sum passed to `noteRecharge` on delivery, so the two stay
// equal.
constexpr int64_t kPrice = 30;
constexpr uint32_t kOpened = 1;
constexpr uint32_t kBoughtOrWithdrawn = 0;
constexpr int kDailyReset = 1;

/// The packs on offer, as the client is told them whole.
recharge::MSG_RECHARGE_LIMITGIFTPACK_RESP& heldPacks(Role& role) {
    return role.store.record<recharge::MSG_RECHARGE_LIMITGIFTPACK_RESP>("limitedPacks");
}

/// The day on which a row last offered its pack; 0 for never.
int64_t& offeredOn(Role& role, int rowId) {
    return role.store.number(fmt::format("limitedPacks.offered/{}", rowId));
}

// Called when a pack is built and again when it is delivered, so what is shown and what is granted
// agree as long as the row is unchanged. The count of item 1001 grows with the row's lowest level,
// not with the role's own: LvMin 20 gives 40 + 20 = 60.
std::vector<ItemCount> goodsOf(const TAB_GiftPop& row) {
    switch (static_cast<PackEvent>(row.Type)) {
        case PackEvent::ShopPurchase: return {{itemId::kDiamond, 300}, {1001, 40 + row.LvMin}, {1003, 2}};
    }
    return {{itemId::kDiamond, 300}};
}

recharge::GiftPackageData packOf(const TAB_GiftPop& row) {
    recharge::GiftPackageData pack;
    pack.set_giftid(static_cast<uint32_t>(row.id));
    pack.set_product(static_cast<uint32_t>(kFirstProduct + row.id));
    pack.set_costtype(recharge::GC_Rmb);
    pack.set_costnum(std::to_string(kPrice));
    pack.set_currency("cny");
    pack.set_buycount(0);
    pack.set_buymax(1);
    // An absolute end time in seconds: KeepTime 2 gives now + 7200. 0 stands for no end, and
    // `withdrawExpired` passes over it.
    pack.set_surplustime(row.KeepTime > 0 ? static_cast<uint32_t>(World::now() + row.KeepTime * kHour) : 0);
    pack.set_icon(std::to_string(row.Icon));
    pack.set_title(std::string(row.s_Title));
    pack.set_describe(row.KeepTime > 0 ? fmt::format("{}小时内限购一次", row.KeepTime) : "限购一次");
    pack.set_rechargetype(static_cast<uint32_t>(row.RechargeType));
    pack.set_rechargeproduct(fmt::format("limited_{}", pack.product()));
    pack.set_commodityid(pack.rechargeproduct());
    for (const ItemCount& good : goodsOf(row)) {
        recharge::GiftReward& entry = *pack.add_award();
        entry.set_objid(static_cast<uint32_t>(good.id));
        entry.set_num(good.count);
    }
    return pack;
}

void tellRemoved(Role& role, const recharge::GiftPackageData& pack) {
    recharge::MSG_RECHARGE_UPDATE_LIMITGIFTPACK_RESP update;
    update.set_optype(kBoughtOrWithdrawn);
    update.set_giftid(pack.giftid());
    update.set_rechargetype(pack.rechargetype());
    role.push(update);
}

/// Packs whose time is over are withdrawn, and the client is told.
void withdrawExpired(Role& role) {
    auto& packs = *heldPacks(role).mutable_giftlist();
    const uint32_t now = World::now();
    // Runs from the back: a deletion shifts only the entries behind it, which have been looked at
    // already.
    for (int index = packs.size() - 1; index >= 0; --index) {
        const recharge::GiftPackageData& pack = packs[index];
        // A pack whose end equals the present second counts as over.
        if (pack.surplustime() == 0 || pack.surplustime() > now) continue;
        tellRemoved(role, pack);
        packs.DeleteSubrange(index, 1);
    }
}

bool isOnOffer(Role& role, int rechargeType) {
    return std::ranges::any_of(heldPacks(role).giftlist(), [rechargeType](const recharge::GiftPackageData& pack) {
        return std::cmp_equal(pack.rechargetype(), rechargeType);
    });
}

/// The recharge list is asked for on every entering; the packs on offer come with it, even none: a client that comes
/// back after a lost connection may still hold a pack that was withdrawn while it was away.
void listHeldPacks(Role& role, recharge::MSG_RECHARGE_GETRECHARGELIST_RESP&) {
    withdrawExpired(role);
    role.push(heldPacks(role));
}

/// A pack is sold once: the purchase withdraws it.
bool deliver(Role& role, int64_t product) {
    auto& packs = *heldPacks(role).mutable_giftlist();
    const auto bought = std::ranges::find(
        packs, product, [](const recharge::GiftPackageData& pack) { return int64_t{pack.product()}; });
    // A product that is not held, because it was bought or withdrawn before, grants nothing and
    // counts nowhere.
    if (bought == packs.end()) return false;
    recharge::MSG_RECHARGE_BUY_RESP receipt;
    grant(role, goodsOf(*g_tab<TAB_GiftPop>(static_cast<int>(bought->giftid()))), receipt.mutable_award());
    ++timesBought(role, product);
    noteRecharge(role, kPrice);
    // Has to come before the erase, which ends the pack that `bought` points to.
    tellRemoved(role, *bought);
    packs.erase(bought);
    role.push(std::move(receipt));
    return true;
}

const Feature kLimitedPacks([](Registry& on) {
    on.products(listHeldPacks);
    on.purchase(deliver);
    on.roleChanged(withdrawExpired);
});

}  // namespace

void offerPacks(Role& role, PackEvent event) {
    // Comes first because an expired pack still in the record would keep a new one of its recharge
    // type from opening.
    withdrawExpired(role);
    const int level = static_cast<int>(role.player.lv());
    const auto today = static_cast<int64_t>(World::today());
    for (const TAB_GiftPop& row : g_tabSrc<TAB_GiftPop>()) {
        if (row.Type != static_cast<int>(event) || level < row.LvMin || level > row.LvMax) continue;
        // Sees the packs added earlier in this loop too, so once one row has opened a pack, later
        // rows of the same recharge type are passed over. Their day is not marked, and they can
        // still offer another time.
        if (role.vipLevel() < row.VipLv || isOnOffer(role, row.RechargeType)) continue;
        int64_t& offered = offeredOn(role, row.id);
        // A row that has offered before passes only if it resets daily and its last offer was on
        // another day.
        if (offered != 0 && (row.ResetType != kDailyReset || offered == today)) continue;
        offered = today;
        const recharge::GiftPackageData pack = packOf(row);
        *heldPacks(role).add_giftlist() = pack;
        recharge::MSG_RECHARGE_UPDATE_LIMITGIFTPACK_RESP update;
        update.set_optype(kOpened);
        update.set_rechargetype(pack.rechargetype());
        *update.add_giftlist() = pack;
        role.push(update);
    }
}

}  // namespace tarn::server
