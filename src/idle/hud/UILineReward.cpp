// Today's gifts for time spent online. Any that is reached can be claimed, in any order.
#include "cache/PlayerCache.h"
#include "data/rules/Campaign.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "idle/hud/Countdown.h"
#include "net/NetWorkManager.h"
#include "proto/player.pb.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/idle.h"
#include "widgets/ItemTips.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/ItemIcon.h"

namespace tarn {
namespace {
/// Items of this tab have no detail popup.
constexpr ItemTab kWithoutDetails{5};

int64_t secondsOnline() {
    // An unknown online time counts as none, so a gift with a positive Time is not yet reached.
    return PlayerCache::getOnlineTime().value_or(0);
}

// Worked out anew at each call, so a tap acts on the state at that moment and not on the one the
// cell was drawn with.
OnlineGiftState stateOf(const TAB_HangupTime& gift) {
    return onlineGiftState(gift, secondsOnline(), PlayerCache::onlinetimeflag());
}

// A claimable gift is requested from the server and a waiting one shows its item's details. A
// claimed one matches neither branch, so its tap does nothing.
void onGiftTapped(const TAB_HangupTime& gift) {
    if (stateOf(gift) == OnlineGiftState::Claimable) {
        player::MSG_PLAYER_ONLINE_AWARD_REQ request;
        request.set_configid(gift.id);
        NetWorkManager::sendMsg(request);
    } else if (stateOf(gift) == OnlineGiftState::Waiting &&
               g_tab<TAB_Item>(gift.u_Itemid.id)->ButtonType != kWithoutDetails) {
        g_openDlgWithName(route::UITipsItem, {.configid = gift.u_Itemid.id, .nogetway = true});
    }
}

// Runs for new cells and again at each refresh, so everything that depends on the state is set
// both ways, never only switched on.
void fillCell(Widget& cell, size_t index) {
    const TAB_HangupTime& gift = g_tabSrc<TAB_HangupTime>()[index];
    const OnlineGiftState state = stateOf(gift);
    showIcon(cell.get("Panel_item_1"), iconOf(gift.u_Itemid)).setGrey(state == OnlineGiftState::Claimed);
    cell.get("Image_get").setVisible(state == OnlineGiftState::Claimed);
    Node& glow = cell.get("Panel_get_effect");
    // The glow of an earlier fill goes first: refreshes would otherwise stack effects, and a gift
    // just claimed would keep glowing.
    glow.removeAllChildren();
    if (state == OnlineGiftState::Claimable)
        g_playUIeffect(kClaimableEffect, {.animation = "animation", .loop = Loop::Forever}).centerIn(glow);
    // The handler holds a reference into the gift table, not a copy, so the table's rows must stay
    // in place while the cells live.
    addTouchEventListenerWithType(cell, [&gift] { onGiftTapped(gift); });
}

class UILineReward final : public Screen<route::UILineReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        widget<ListView>("ListView_goods").removeAllItems();
        m_cells = g_createListViewItem(widget<ListView>("ListView_goods"), {.model = widget("Panel_item"),
                                                                            .count = g_tabSrc<TAB_HangupTime>().size(),
                                                                            .fill = fillCell,
                                                                            .columns = 4});
        // A claim reaches the cells this way: the request changes nothing locally, and the cells
        // are refilled when the player cache changes.
        redrawOn<PlayerCache>([this] { m_cells->refresh(); });
        // Has to come after the list is made, since update may refresh m_cells.
        update(0);
    }

    void update(float) override {
        const auto gifts = g_tabSrc<TAB_HangupTime>();
        // Finds the first gift not yet reached; it is the nearest one as long as the table rises
        // by Time. With Times 300, 600 and 1200 and 700 seconds online, that is the third gift,
        // 500 seconds away. A gift whose Time equals the online time is reached.
        const auto next =
            std::ranges::find_if(gifts, [](const TAB_HangupTime& gift) { return secondsOnline() < gift.Time; });
        // The position of the next gift is also the number reached. Crossing 600 seconds takes it
        // from 1 to 2, and only such a change refills the cells, so the gift starts to glow
        // without any message from the server.
        if (const auto reached = next - gifts.begin(); std::exchange(m_reached, reached) != reached) m_cells->refresh();
        // Once all are reached, next is the end of the table and must not be read, so both texts
        // are hidden instead.
        const bool counting = next != gifts.end();
        widget("Text_today_fight_des").setVisible(counting);
        widget("Text_today_fight_num").setVisible(counting);
        if (counting) widget<Label>("Text_today_fight_num").setText(getLeaveTime(next->Time - secondsOnline()));
    }

    /// Every claim of an online gift shows its rewards here, whoever sent it.
    void onMessage(const Inbound& message) override {
        if (const auto* reply = message.success<player::MSG_PLAYER_ONLINE_AWARD_RESP>())
            g_openDlgWithName(route::UIReward, {toRewards(reply->award())}, Layer::_border);
    }

    Handle<StagedCells> m_cells;
    // How many gifts were reached at the last update.
    ptrdiff_t m_reached = 0;
};

const RegisterScreen<UILineReward> registration;
}  // namespace
}  // namespace tarn
