/*
 * Carries a sweep from the tap to the request and shows what it brought. `sweepTowerFloor` gathers
 * the player's counts, price and diamonds, lets `checkTowerSweep` judge them, and then refuses,
 * sends or asks for confirmation. Sending is left to the caller's function, so the reply also
 * arrives there and is passed to `showSweepRewards`.
 */
#include "adventure/tower/TowerSweep.h"

#include "adventure/tower/TowerRules.h"
#include "base/Format.h"
#include "cache/ItemCache.h"
#include "cache/PlayerRecord.h"
#include "cache/PlayerVip.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/rules/Vip.h"
#include "proto/tower.pb.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {
constexpr TextId kLimitReached{887};
constexpr TextId kConfirmPaid{908};

}  // namespace

void showSweepRewards(const tower::MSG_TOWER_FASTCHALLENGE_RESP& reply) {
    // A failed reply opens nothing here.
    if (succeeded(reply)) g_openDlgWithName(route::UIReward, {toRewards(reply.award())}, Layer::_border);
}

int64_t towerPurchaseLimit() {
    const auto row = vipRowByPosition(VipPrivilege::BuyableTowerAttempts, g_getPlayerVipLevel());
    // Without a row the limit is 0, and every sweep that is not free is then refused as over the
    // limit.
    return row ? row->value() : 0;
}

int64_t towerSweepsPurchasable(SweepPlace place) {
    const int64_t limit =
        place == SweepPlace::TowerList ? g_getVipCount(VipPrivilege::BuyableTowerAttempts) : towerPurchaseLimit();
    // Held at zero: a limit of 3 with 4 already bought gives 0, not -1.
    return std::max<int64_t>(limit - g_player.tower_buy_count, 0);
}

int towerSweepPrice() {
    // The price follows from the number already bought, so it has to be asked again after each
    // purchase.
    return nextPurchasePrice(PriceLadder::TowerSweep, g_player.tower_buy_count);
}

void sweepTowerFloor(int floor, SweepPlace place, std::function<void(const tower::MSG_TOWER_FASTCHALLENGE_REQ&)> send) {
    tower::MSG_TOWER_FASTCHALLENGE_REQ request;
    request.set_layer(static_cast<uint32_t>(floor));
    const int price = towerSweepPrice();
    // The verdict uses `towerPurchaseLimit` for both places; `place` affects only the number of
    // sweeps quoted in the confirmation.
    const SweepCheck check = checkTowerSweep({.freeLeft = g_player.tower_curr_count,
                                              .bought = g_player.tower_buy_count,
                                              .limit = towerPurchaseLimit(),
                                              .diamonds = ItemCache::getItemCount(itemId::kDiamond),
                                              .price = price});
    switch (check) {
        case SweepCheck::LimitReached: return g_showTipsById(kLimitReached);
        case SweepCheck::ShortOfDiamonds: return g_showItemNotEnough(itemId::kDiamond);
        case SweepCheck::Free: return send(request);
        case SweepCheck::Paid:
            // The dialog outlives this call, so its callback owns both the sender and the request.
            // Nothing is sent unless the player agrees, and the verdict is not worked out again at
            // that point.
            g_openDlgWithName(route::UISureAgain, {.text = formatText(g_getStrById(kConfirmPaid), itemId::kDiamond,
                                                                      price, towerSweepsPurchasable(place)),
                                                   .rich = true,
                                                   .onOk = [send = std::move(send), request] { send(request); }});
            return;
    }
}

}  // namespace tarn
