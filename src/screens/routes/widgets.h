// The common dialogs: rewards and their previews, item tooltips, help pages and confirmations.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/Pairs.h"
#include "data/TextId.h"
#include "engine/scene/Node.h"
#include "screens/Route.h"

namespace tarn {

/// One cell of the reward popup. `toRewards` (widgets/Rewards.h) makes them from a reply.
struct Reward {
    int configid = 0;
    int64_t count = 0;
    /// Of a hero, or of equipment; the item's own stars by default.
    std::optional<int> star;
    std::optional<int> lv;

    friend bool operator==(const Reward&, const Reward&) = default;
};

/// The id of a row of TAB_Rule: `constexpr RuleId kFastBattleRules{11};`.
enum class RuleId : int {};

namespace route {

/// The popups that make way for an item's detail popup when an item icon is tapped (`g_showItemTips`).
inline constexpr CloseGroup kMakeWayForItemDetail{"MakeWayForItemDetail"};

struct RewardArgs {
    std::vector<Reward> rewards;
};
/// What the player has just received. Closing it runs the level-up check.
inline const Route<RewardArgs> UIReward{"UIReward", {{kMakeWayForItemDetail, 1}}};

struct RewardBoxArgs {
    std::vector<ItemCount> rewards;
    /// Makes the confirm button claim the box; without it the button only closes.
    std::function<void()> onClaim;
};
/// What a chest holds, before it is claimed.
inline const Route<RewardBoxArgs> UIRewardBox{"UIRewardBox"};

/// The rewards of the current stage and chapter.
inline const Route<> UILevelRewardBox{"UILevelRewardBox"};

struct BigRewardArgs {
    std::vector<ItemCount> rewards;
};
/// A long list of rewards, five to a row.
inline const Route<BigRewardArgs> UIBigReward{"UIBigReward"};

/// The features in the order they unlock, each with its reward.
inline const Route<> UIOpenSystem{"UIOpenSystem"};

struct ItemTooltipArgs {
    /// The cell that is being pressed.
    Handle<Node> parent;
    int goodsId = 0;
};
/// The tooltip that `g_setTipsFunc` shows.
inline const Route<ItemTooltipArgs> UIItemTip{"UIItemTip"};

struct RuleArgs {
    RuleId rule{};
};
/// A feature's help page.
inline const Route<RuleArgs> UIRule{"UIRule"};

inline const Route<> UIRecommend{"UIRecommend"};

struct SureAgainArgs {
    std::string text;
    /// The text is markup.
    bool rich = false;
    std::function<void()> onOk;
    /// Also for a tap beside the dialog.
    std::function<void()> onCancel;
    /// Cancelling ends the program.
    bool needExit = false;
    /// Seconds for which the confirm button stays locked.
    std::optional<int> countdown;
    /// Other captions than "confirm" and "cancel".
    std::optional<TextId> okCaption;
    std::optional<TextId> cancelCaption;
};
/// Asks before an action. It closes before the chosen action runs; opening it again replaces question and actions.
inline const Route<SureAgainArgs> UISureAgain{"UISureAgain"};

struct SureAgainCommonArgs {
    std::string text;
    std::function<void()> onOk;
    std::function<void()> onCancel;
};
/// Its plainer twin, of the guild and friend screens.
inline const Route<SureAgainCommonArgs> UISureAgainCommon{"UISureAgainCommon"};

struct SureAgainCostArgs {
    /// What the action costs; with less of it the item's sources open instead.
    ItemCount cost;
    /// The question, in markup.
    std::string text;
    std::function<void()> onOk;
};
/// Asks before an action that costs an item, with what the player holds of it.
inline const Route<SureAgainCostArgs> UISureAgainCost{"UISureAgainCost"};

/// Which request the quantity dialog's confirm button sends.
enum class ShopBuyRoute {
    Shop,      ///< a goods of a shop; the dialog waits for the reply and shows what it gave
    Activity,  ///< an exchange offer of an activity
    GuildWar,  ///< a goods of the guild-war shop
    Chaos,     ///< attempts of the chaos realm
};

/// An offer of the quantity dialog. The holding, counted when it opens, and the limits fix the largest quantity.
struct ShopBuyOffer {
    ShopBuyRoute from = ShopBuyRoute::Shop;
    /// The item paid with, a currency or not, and the price of one piece, any discount in it.
    int costid = 0;
    int64_t price = 0;
    /// When given, the pieces cost these prices in turn, counted on from `buy_count`, the last one past its end; the
    /// total is their sum and `price` is not read.
    std::vector<int64_t> priceLadder;
    /// Pieces that the offer allows in its period (0 no limit), and those bought in it.
    int64_t max_buy = 0;
    int64_t buy_count = 0;
    /// What one piece gives.
    int itemId = 0;
    int64_t num = 1;
    /// The title on the chaos route, in place of the item's name.
    std::string s_Name;

    uint32_t shopId = 0;    ///< shop route: the shop's row of TAB_Shop
    uint32_t position = 0;  ///< shop route: the goods' slot
    uint32_t gmid = 0;      ///< activity route
    uint32_t index = 0;     ///< activity route: the rule
    uint32_t id = 0;        ///< guild-war route: the goods row
};
/// Buys an offer in a quantity, chosen with buttons or a slider.
inline const Route<ShopBuyOffer> UIShopBuy{"UIShopBuy"};

}  // namespace route
}  // namespace tarn
