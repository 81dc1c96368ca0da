/*
 * Draws the chaos challenge counts and starts the purchase of more. chaosCounts joins the player's
 * counters with the allowances of the VIP level, and both the labels and the purchase check work
 * from that one value. A purchase is checked first, then handed to the quantity dialog.
 */
#include "island/chaos/ChaosPurchase.h"

#include <algorithm>

#include "base/Format.h"
#include "cache/PlayerRecord.h"
#include "data/Table.h"
#include "data/Texts.h"
#include "data/rules/Vip.h"
#include "data/tables/PlayerTables.h"
#include "engine/widgets/Label.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/routes/widgets.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {
constexpr TextId kNoPurchasesLeft{1731};
constexpr TextId kFreeChallengesLeft{1739};
constexpr TextId kChallenges{9551};
constexpr TextId kFreeOf{1264};
constexpr TextId kPurchasesLeft{1540};
constexpr int kChallengeItem = 1007;  // its icon stands for a challenge
constexpr int kDiamond = 8002;

int64_t allowance(VipPrivilege privilege) {
    const auto row = vipRow(privilege, static_cast<int>(g_player.vipLv));
    // A VIP level without a row for the privilege allows nothing.
    return row ? row->value() : 0;
}
}  // namespace

ChaosCounts chaosCounts() {
    return {.free = g_player.chaos_free_count,
            .bought = g_player.chaos_buy_count,
            .freeAllowance = allowance(VipPrivilege::FreeChaosChallenges),
            .buyAllowance = allowance(VipPrivilege::BuyableChaosChallenges)};
}

void drawChaosCounts(Label& free, Label& purchases) {
    const ChaosCounts counts = chaosCounts();
    free.setText(formatText(g_getStrById(kFreeOf), counts.free, counts.freeAllowance));
    // A negative remainder, say -2, is shown as 0.
    g_createRichLabelByCopy(purchases,
                            formatText(g_getStrById(kPurchasesLeft), std::max<int64_t>(counts.purchasesLeft(), 0)));
}

void buyChaosChallenges() {
    // One snapshot serves both the check and the dialog, so the two cannot disagree.
    const ChaosCounts counts = chaosCounts();
    switch (checkChaosPurchase(counts)) {
        case ChaosPurchaseRefusal::NoPurchasesLeft: return g_showTipsById(kNoPurchasesLeft);
        case ChaosPurchaseRefusal::FreeChallengesFull: return g_showTipsById(kFreeChallengesLeft);
        case ChaosPurchaseRefusal::None: break;
    }
    // The dialog gets the first step as its price, the whole ladder, and the full allowance beside
    // the number already bought, not the remainder. With steps of 20, 40 and 60 and one purchase
    // made, the next challenge costs 40, and two together cost 100.
    const List<int> ladder = g_tab<TAB_PurchaseTimes>(static_cast<int>(PriceLadder::ChaosRealm))->u_Price;
    // The server charges each challenge at its step of the ladder, counted on from the purchases made today.
    g_openDlgWithName(route::UIShopBuy, {.from = route::ShopBuyRoute::Chaos,
                                         .costid = kDiamond,
                                         .price = ladder.front(),
                                         .priceLadder = {ladder.begin(), ladder.end()},
                                         .max_buy = counts.buyAllowance,
                                         .buy_count = counts.bought,
                                         .itemId = kChallengeItem,
                                         .s_Name = std::string(g_getStrById(kChallenges))});
}

}  // namespace tarn
