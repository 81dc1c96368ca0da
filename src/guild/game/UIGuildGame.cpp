// The guild mini-game: six covered slots, a search that uncovers them, refreshes that draw again, and the reward for
// the number of slots that hold the creature. The server decides every draw; the screen shows the state it reports.
#include "base/Random.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "cache/PlayerRecord.h"
#include "cache/PlayerVip.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/Drops.h"
#include "data/rules/Items.h"
#include "data/tables/GuildTables.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "guild/game/ZappetCache.h"
#include "guild/rules/GuildGame.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/activities.h"
#include "screens/routes/guild.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/FeatureGates.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr RuleId kGameRules{46};
constexpr TextId kOfferVip{1917};
constexpr TextId kNoSearchesLeft{1249};
constexpr TextId kTooFewDiamonds{128};
constexpr TextId kClaim{7358};
constexpr int kDecoration = 1169;
constexpr int kOpening = 1168;
constexpr int kGlow = 1069;
constexpr int kTopUp = 70;
constexpr int kRechargePage = 1;
constexpr int kVipPage = 2;
constexpr Color kLeft{49, 218, 104};
constexpr Color kNoneLeft{255, 43, 54};

enum class Play { None, Initial, Search, Refresh, Claim };

// The second number of the privilege's row at the player's level. A missing row or a shorter list
// gives 0 searches.
int searchesAllowed() {
    const auto row = g_getVipData(VipPrivilege::GuildGameSearches, VipRowKind::AtLevel);
    return row && row->u_Configure.size() > 1 ? row->u_Configure[1] : 0;
}

// A tap sends a request through ask(), the reply is stored by ZappetCache, and onMessage() redraws
// from there. The cache therefore has to take a reply before this screen does, or the redraw shows
// the state before it.
class UIGuildGame final : public Screen<route::UIGuildGame> {
    void onInit() override {
        createNode();
        g_playUIeffect(kDecoration, {.animation = "animation", .loop = Loop::Forever})
            .centerIn(widget("Panel_effect_decorate"));
        for (const char* hidden : {"Image_find_over", "Panel_find", "Panel_change"}) widget(hidden).setVisible(false);
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_begin_find", [this] { search(); });
        addTouchEventListenerWithType("Button_refurbish", [this] { refresh(); });
        addTouchEventListenerWithType("Button_get", [this] { claim(); }, {.text = kClaim});
        addTouchEventListenerWithType("Button_reward", [] { g_openDlgWithName(route::UIGuildGameReward, {}); });
        addTouchEventListenerWithType("Button_explain",
                                      [] { g_openDlgWithName(route::UIGuildRule, {.rule = kGameRules}); });
        addTouchEventListenerWithType("Button_add_gem", [this] { topUp(); });
        // Draws what the cache already holds, without effects, so the counters and the slots are
        // filled before the reply to the request below.
        redraw(Play::None);
        redrawOn<PlayerCache>(&UIGuildGame::drawDiamonds);
        ask(msg::MSGID_ZAPPET_INFO_REQ);
    }

    /// The four requests go through here: a second tap before the reply sends nothing.
    static void ask(msg::MSGID request) {
        // The handler is empty because onMessage() sees the replies and does the drawing.
        sendOnce(request, [](const Inbound&) {});
    }

    /// Every reply of the game redraws, whoever asked; only a successful one plays its effects and banner.
    void onMessage(const Inbound& message) override {
        // A refused reply becomes Play::None but still redraws: refresh() has covered slots by
        // then, and a redraw from the unchanged state uncovers them again.
        const auto kindOf = [&](Play kind) { return message.succeeded() ? kind : Play::None; };
        if (message.as<zappet::MSG_ZAPPET_INFO_RESP>()) {
            redraw(kindOf(Play::Initial));
        } else if (message.as<zappet::MSG_ZAPPET_FIND_RESP>()) {
            redraw(kindOf(Play::Search));
        } else if (message.as<zappet::MSG_ZAPPET_REFRESH_RESP>()) {
            redraw(kindOf(Play::Refresh));
        } else if (message.as<zappet::MSG_ZAPPET_AWARD_RESP>()) {
            redraw(kindOf(Play::Claim));
        }
    }

    void drawDiamonds() { widget<Label>("Text_gem").setText(g_getBigNumString(g_player.diamond)); }

    Widget& slot(int number) const { return widget(fmt::format("Panel_open{}", number)); }

    // Also removes the slot's effects, so a looping glow ends here and the next one does not pile
    // on top of it.
    static void cover(Widget& slot) {
        slot.get("Image_monster_open").setVisible(false);
        slot.get("Image_open").setVisible(false);
        slot.get("Image_close").setVisible(true);
        slot.get("Panel_effect_open").removeAllChildren();
    }

    static void glow(Widget& slot) {
        GameEffect::createEffect(EffectKind::uieffect, kGlow, {.animation = "animation", .loop = Loop::Forever})
            .centerIn(slot.get("Panel_effect_open"));
    }

    /// The opening, then the glow if the slot holds the creature.
    static void open(Widget& slot, bool holds) {
        Handle<Widget> holder = slot.get<Widget>("Panel_effect_open");
        GameEffect::createEffect(EffectKind::uieffect, kOpening,
                                 {.animation = "animation",
                                  .onEnd =
                                      [holds, slot = Handle<Widget>(slot)] {
                                          // The opening ends some time later, when the slot may be
                                          // gone, so the handle is tested before use.
                                          if (holds && slot) glow(*slot);
                                      }})
            .centerIn(*holder);
    }

    void redraw(Play kind) {
        const zappet::ZappetInfo& info = ZappetCache::info();
        const uint32_t flag = info.zappet_flag();
        // Zero found stands for a game with nothing uncovered: the slots stay covered, the reward
        // list is empty and Panel_change shows in place of Panel_find.
        const int found = creaturesFound(flag);
        for (int number = 1; number <= kGameSlots; ++number) {
            Widget& panel = slot(number);
            // Covering first gives each slot the same start, whatever the last redraw left on it.
            cover(panel);
            if (found == 0) continue;
            const bool holds = holdsCreature(flag, number);
            panel.get("Image_monster_open").setVisible(true);
            panel.get("Image_open").setVisible(true);
            panel.get("Image_close").setVisible(false);
            // Picture 7 is the creature. The others are picked at random on each redraw, so an
            // empty slot can change its picture without any change in the state.
            const int picture = holds ? 7 : Random::current().between(8, 12);
            panel.get<Image>("Image_monster_open").setPicture(fmt::format("ui_guildgame_{}.png", picture));
            // After a search all the slots play the opening. Play::Initial, Play::Claim and
            // Play::None set the pictures with no effect.
            if (kind == Play::Search) {
                open(panel, holds);
            } else if (kind == Play::Refresh) {
                // Slots that held the creature were left uncovered by refresh(), so they go
                // straight to the glow. If slots 1 and 4 held it, those two glow at once and the
                // other four play the opening, glowing after it if they hold it now.
                if (holdsCreature(m_flagBeforeRefresh, number)) {
                    glow(panel);
                } else {
                    open(panel, holds);
                }
            }
        }
        drawCounters(info);
        drawRewards(found);
        widget<Label>("Text_find_num").setText(found);
        // Play::Initial needs found slots for the banner because the first reply may report a game
        // not searched yet. Play::None leaves the banner as it was.
        if ((kind == Play::Initial && found > 0) || kind == Play::Search || kind == Play::Refresh) {
            layout().play("head_text");
            widget("Image_find_over").setVisible(true);
        } else if (kind == Play::Claim) {
            widget("Image_find_over").setVisible(false);
        }
    }

    void drawCounters(const zappet::ZappetInfo& info) {
        const int allowed = searchesAllowed();
        const int freeAllowed = tunable(Tunable::GuildGameFreeRefreshes);
        // Allowance less uses: 3 allowed and 1 used leaves 2, drawn as "2/3". search() and
        // refresh() decide by these two fields, so they follow the last redraw.
        m_searchesLeft = int64_t{allowed} - info.find_count();
        m_freeLeft = int64_t{freeAllowed} - info.free_count();
        const auto count = [](Label& label, int64_t left, int total) {
            label.setText(fmt::format("{}/{}", left, total));
            label.setTextColor(left > 0 ? kLeft : kNoneLeft);
        };
        count(widget<Label>("Text_search_num"), m_searchesLeft, allowed);
        count(widget<Label>("Text_refurbish_num"), m_freeLeft, freeAllowed);
        count(widget<Label>("Text_refurbish_num1"), m_freeLeft, freeAllowed);
        widget<Label>("Text_money").setText(info.refresh_cost());
        // Either the diamond picture or the panel of free refreshes is visible, never both.
        widget("Image_gem").setVisible(m_freeLeft == 0);
        widget("Panel_have_freecount").setVisible(m_freeLeft != 0);
    }

    void drawRewards(int found) {
        Widget& list = widget("ListView_rewards");
        // The number found is the row's id. With none found, or no row for that number, the list
        // is given an empty set of items.
        const auto row = found > 0 ? g_tab<TAB_GuildZappetReward>(found) : RowRef<TAB_GuildZappetReward>();
        showItemRow(list, row ? g_getRewardByDropId(row->Reward) : std::vector<ItemCount>{}, {.tooltips = true});
        widget("Panel_find").setVisible(found > 0);
        widget("Panel_change").setVisible(found == 0);
    }

    void search() {
        switch (searchAnswer(m_searchesLeft, g_getPlayerVipLevel())) {
            case SearchAnswer::OfferVip:
                g_openDlgWithName(route::UISureAgainCommon,
                                  {.text = std::string(g_getStrById(kOfferVip)), .onOk = [self = whileOpen(*this)] {
                                       // The confirmation may outlast this screen, so self is
                                       // tested before closing; the recharge page opens either
                                       // way.
                                       g_openDlgWithName(route::UIRechargeTitle, {.selectPage = kVipPage});
                                       if (self) self->close();
                                   }});
                return;
            case SearchAnswer::NoneLeft: return g_showTipsById(kNoSearchesLeft);
            case SearchAnswer::Send: break;
        }
        ask(msg::MSGID_ZAPPET_FIND_REQ);
    }

    void refresh() {
        const zappet::ZappetInfo& info = ZappetCache::info();
        if (!mayRefresh(m_freeLeft, info.refresh_cost(), ItemCache::getItemCount(itemId::kDiamond)))
            return g_showTipsById(kTooFewDiamonds);
        // ask() would already drop a second request, but without this line the steps below would
        // run again and cover the slots while the reply is on its way.
        if (NetWorkManager::isAwaiting(MessageId{msg::MSGID_ZAPPET_REFRESH_REQ})) return;
        // Kept here because the reply overwrites the cached flag before redraw() needs the old
        // one.
        m_flagBeforeRefresh = info.zappet_flag();
        for (int number = 1; number <= kGameSlots; ++number) {
            if (!holdsCreature(m_flagBeforeRefresh, number)) cover(slot(number));
        }
        ask(msg::MSGID_ZAPPET_REFRESH_REQ);
    }

    void claim() {
        // The reward comes with the item pushes; the game shows no popup of its own.
        ask(msg::MSGID_ZAPPET_AWARD_REQ);
    }

    void topUp() {
        // While the feature is not open, nothing more happens here and the game stays on screen.
        if (!g_checkFuncOpen(kTopUp)) return;
        g_openDlgWithName(route::UIRechargeTitle, {.selectPage = kRechargePage});
        close();
    }

    // Both counts are 0 until the first redraw, which onInit() runs.
    int64_t m_searchesLeft = 0;
    int64_t m_freeLeft = 0;
    /// The slots that held the creature when the last refresh was sent.
    uint32_t m_flagBeforeRefresh = 0;
};

const RegisterScreen<UIGuildGame> registration;

}  // namespace
}  // namespace tarn
