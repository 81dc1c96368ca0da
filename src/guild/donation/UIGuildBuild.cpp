// Donating to the guild in one of three kinds a day, and the guild's donation chests along the day's total.
#include "cache/GuildCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/tables/GuildTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "net/NetWorkManager.h"
#include "runtime/GameUserDefault.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/guild.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"
#include "widgets/goals/ChestStrip.h"

namespace tarn {
namespace {
constexpr RuleId kDonationRules{3};
constexpr TextId kLevelUnit{53};
constexpr TextId kDonate{409};
constexpr TextId kNoneLeft{410};
constexpr TextId kNextMemberLimit{910};
/// The bar's full scale, in donation points; the chests stand along it.
constexpr double kFullScale = 3000;
constexpr int kKinds = 3;

// The player's id is part of the key, so two players on one device keep separate values: id 42
// gives "42buildType".
std::string lastKindKey() {
    return fmt::format("{}buildType", g_player.id);
}

class UIGuildBuild final : public Screen<route::UIGuildBuild> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_help",
                                      [] { g_openDlgWithName(route::UIRule, {.rule = kDonationRules}); });
        // Kinds count from 1 because the same number names the panel, picks the row of
        // TAB_GuildBuild and goes to the server in the request.
        for (int kind = 1; kind <= kKinds; ++kind) {
            addTouchEventListenerWithType(panelOf(kind).get<Widget>("Button_sure"), [this, kind] { donate(kind); });
        }
        // Level and total come from the guild's record, the three panels from the player's count
        // of donations left, so each is tied to the cache it reads.
        redrawOn<GuildCache>(&UIGuildBuild::drawLevel);
        redrawOn<GuildCache>(&UIGuildBuild::drawTotal);
        redrawOn<PlayerCache>(&UIGuildBuild::drawKinds);
    }

    Widget& panelOf(int kind) { return widget(fmt::format("Panel_build_{}", kind)); }

    void drawLevel() {
        const MyGuild* guild = GuildCache::myGuild();
        if (!guild) return;
        const uint32_t level = guild->base.lv();
        widget<Label>("Text_lev_num").setText(fmt::format("{}{}", level, g_getStrById(kLevelUnit)));
        // Looks up the row of the following level for its member limit. At the last level of the
        // table there is none, and both labels are hidden. Widening before the addition keeps the
        // sum from wrapping.
        const auto next = g_tab<TAB_Guild>(int64_t{level} + 1);
        widget("Text_lev_num_0").setVisible(static_cast<bool>(next));
        widget("Text_lev_0").setVisible(static_cast<bool>(next));
        if (next)
            widget<Label>("Text_lev_num_0").setText(formatText(g_getStrById(kNextMemberLimit), next->MemberLimit));
    }

    void drawTotal() {
        const MyGuild* mine = GuildCache::myGuild();
        if (!mine) return;
        const MyGuild& guild = *mine;
        const int64_t donated = guild.base.donate();
        widget<Label>("Text_totle_num").setText(donated);
        // Percent of the full scale, capped: 1500 points give 50, and 4500 would give 150 but stay
        // at 100. The label above still shows the whole total.
        widget<ProgressBar>("LoadingBar_exp").setPercent(std::min(100.0, donated * 100.0 / kFullScale));
        std::vector<ChestGoal> chests;
        for (const TAB_GuildContribute& chest : g_tabSrc<TAB_GuildContribute>())
            chests.push_back({chest.TotalExp, chest.Dropid});
        // The strip gets the same scale as the bar, so that chests and fill agree. A guild record
        // without boxreward counts as 0.
        drawChests({.bar = widget("LoadingBar_exp"),
                    .holder = widget("Panel_boxes"),
                    .model = widget("Panel_box"),
                    .scale = kFullScale,
                    .pictureKind = [](int number) { return number; },
                    .claim = [this](int number) { claim(number); },
                    // The last chest ends where the bar does, and each hangs from the bar by half its height.
                    .place = [](Size bar, Size chest, float share) -> Vec2 {
                        // With a bar 600 wide and a chest 80 wide and 60 high, share 1 gives (560,
                        // -30) and share 0.5 gives (280, -30).
                        return {(bar.width - chest.width / 2) * share, -chest.height / 2};
                    }},
                   chests, donated, guild.boxreward.value_or(0));
    }

    void drawKinds() {
        const bool noneLeft = g_player.buildcount <= 0;
        const int64_t lastKind = GameUserDefault::getInteger(lastKindKey());
        for (int kind = 1; kind <= kKinds; ++kind) {
            Widget& panel = panelOf(kind);
            const auto row = g_tab<TAB_GuildBuild>(kind);
            // A kind with no row in the table hides its panel, and the rest of the panel is left
            // undrawn.
            panel.setVisible(static_cast<bool>(row));
            if (!row) continue;
            // Only the kind donated last is marked as done, and only once no donation is left.
            // With none left and 2 stored, panel 2 swaps its button for the picture while 1 and 3
            // keep a grey one that takes no tap.
            const bool done = noneLeft && kind == lastKind;
            auto& button = panel.get<Widget>("Button_sure");
            panel.get("Image_reward_over").setVisible(done);
            button.setVisible(!done);
            panel.get<Label>("Text_sure").setText(g_getStrById(noneLeft ? kNoneLeft : kDonate));
            // Both directions are set, since the same button is drawn again when the player's
            // cache changes and may have been grey before.
            if (noneLeft) {
                g_gray(button);
            } else {
                g_disGray(button);
            }
            button.setTouchEnabled(!noneLeft);
            const auto cost = g_tab<TAB_Item>(row->u_NeedItem.id);
            if (cost) panel.get<Image>("Image_cost").setPicture(itemIconPath(*cost));
            panel.get<Label>("Text_cost_num").setText(row->u_NeedItem.count);
            for (size_t index = 0; index < 2; ++index) {
                // The panel has room for two rewards; a row with one hides the second count.
                const bool has = index < row->u_Reward.size();
                auto& count = panel.get<Label>(fmt::format("Text_get_num_{}", index + 1));
                count.setVisible(has);
                if (has) count.setText(row->u_Reward[index].count);
            }
            panel.get<Label>("Text_build_name").setText(row->s_Describe);
        }
    }

    void donate(int kind) {
        if (g_player.buildcount == 0) return;
        const auto row = g_tab<TAB_GuildBuild>(kind);
        if (!row) return;
        // Too few of the item stops here, before the kind is stored or a request is sent.
        if (ItemCache::getItemCount(row->u_NeedItem.id) < row->u_NeedItem.count)
            return g_showItemNotEnough(row->u_NeedItem.id);
        // Stored before the reply, so that drawKinds() finds the new kind when the player's count
        // changes.
        GameUserDefault::setInteger(lastKindKey(), kind);
        faction::MSG_FACTION_BUILD_REQ request;
        request.set_build(static_cast<uint32_t>(kind));
        // Gold or diamonds: a second tap before the reply would pay twice.
        sendOnce(request, [](const faction::MSG_FACTION_BUILD_RESP& reply) { g_award(reply.award()); });
    }

    void claim(int number) {
        faction::MSG_FACTION_DONATEBOX_REQ request;
        request.set_boxindex(static_cast<uint32_t>(number));
        // The claim word comes with the guild list, whatever the answer.
        sendOnce(request, [](const faction::MSG_FACTION_DONATEBOX_RESP& reply) {
            NetWorkManager::sendMsg(msg::MSGID_FACTION_LIST_REQ);
            g_award(reply.award());
        });
    }
};

const RegisterScreen<UIGuildBuild> registration;
}  // namespace
}  // namespace tarn
