// More attempts on the earlier boss board, bought by an officer for the whole guild: the price, what is left to buy and
// the guild's activity.
#include "base/Format.h"
#include "cache/GuildCache.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/guildbattles.h"

namespace tarn {
namespace {
constexpr TextId kGuildActivity{1111};
constexpr TextId kAllBought{7678};     // 658 is the trial's "continue"
constexpr TextId kOfficersOnly{7679};  // 657 is the trial's "restart"
constexpr TextId kConfirm{73};
constexpr TextId kCancel{74};

/// What the guild has bought: the stacks of the dungeon's bonus, which the same request buys.
int64_t bought() {
    const auto* dungeon = GuildCache::dungeon();
    return dungeon ? dungeon->addcount() : 0;
}

class UIGuildHint final : public Screen<route::UIGuildHint> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_cancel", [this] { close(); }, {.text = kCancel});
        addTouchEventListenerWithType("Button_sure", [this] { confirm(); }, {.text = kConfirm});
        widget<Label>("Text_num").setText(tunable(Tunable::GuildEarlierPurchaseDiamonds));
        redrawOn<GuildCache>(&UIGuildHint::drawCounts);
    }

    void drawCounts() {
        const int64_t cap = tunable(Tunable::GuildEarlierPurchases);
        widget<Label>("Text_buy_num").setText(fmt::format("{}/{}", std::max<int64_t>(cap - bought(), 0), cap));
        widget<Label>("Text_buy_active")
            .setText(formatText(g_getStrById(kGuildActivity),
                                GuildCache::joined() ? GuildCache::myGuild()->base.enliven() : 0));
    }

    /// The cap is told before the rank: a member at the cap hears of the cap. The table names no rank that may buy;
    /// the officers may, as the server holds.
    void confirm() {
        if (bought() >= tunable(Tunable::GuildEarlierPurchases)) return g_showTipsById(kAllBought);
        if (!GuildCache::joined() || GuildCache::myGuild()->authority <= GuildRole::Member)
            return g_showTipsById(kOfficersOnly);
        NetWorkManager::sendMsg(msg::MSGID_FACTION_LEVEL_BUY_REQ);
        close();
    }
};

const RegisterScreen<UIGuildHint> registration;
}  // namespace
}  // namespace tarn
