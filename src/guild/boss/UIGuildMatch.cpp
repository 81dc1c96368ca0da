// The earlier boss board: the first chapters' bosses in a line, the guild fighting one after the other. The guild's
// damage on a boss opens its three chests to each member at their shares of its hit points; the member's attempts of
// the day, bought more of for the whole guild, are spent on the current boss through the dungeon's battle.
#include "base/Format.h"
#include "base/Random.h"
#include "cache/GuildCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/Guild.h"
#include "data/tables/GuildBattleTables.h"
#include "engine/actions/Action.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "guild/boss/GuildBossMode.h"
#include "guild/rules/GuildBoss.h"
#include "net/NetWorkManager.h"
#include "proto/faction.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/guild.h"
#include "screens/routes/guildbattles.h"

namespace tarn {
namespace {
constexpr TextId kNoAttemptsLeft{539};
constexpr RuleId kBoardRules{8};
constexpr int64_t kKilled = 10000;
constexpr float kBob = 8;
constexpr float kBobSeconds = 2;

struct Boss {
    uint32_t number = 0;
    RowRef<TAB_GuildLevel> row;
    std::vector<EarlierChest> chests;
};

/// The first chapters, as many as the claim flags hold.
std::vector<Boss> boardBosses() {
    std::vector<Boss> bosses;
    for (int number = 1; number <= kEarlierBosses; ++number) {
        const auto row = g_tab<TAB_GuildLevel>(number);
        if (!row) break;
        bosses.push_back({static_cast<uint32_t>(number), row, earlierBossChests(*row)});
    }
    return bosses;
}

class UIGuildMatch final : public Screen<route::UIGuildMatch> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_help",
                                      [] { g_openDlgWithName(route::UIGuildRule, {.rule = kBoardRules}); });
        addTouchEventListenerWithType("Button_reward", [] { g_openDlgWithName(route::UIGuildReward, {}); },
                                      {.text = TextId{7677}});
        // The log that the guild last sent; it asks for none.
        addTouchEventListenerWithType("Button_log", [] { g_openDlgWithName(route::UIGuildLog, {}); },
                                      {.text = TextId{7676}});
        addTouchEventListenerWithType("Button_add", [] { g_openDlgWithName(route::UIGuildHint, {}); });
        widget<ScrollView>("ListView_mainBoard").scrollToEnd();
        m_bosses = boardBosses();
        for (const Boss& boss : m_bosses) setUpPanel(boss);
        // The hit points of the current boss are the dungeon's.
        faction::MSG_FACTION_LEVEL_LIST_REQ request;
        request.add_levelid(GuildCache::bossLevel());
        NetWorkManager::sendMsg(request);
        redrawOn<GuildCache, PlayerCache>(&UIGuildMatch::drawBoard);
    }

    Widget& panelOf(uint32_t number) { return widget(fmt::format("Panel_hero{}", number)); }

    void setUpPanel(const Boss& boss) {
        Widget& panel = panelOf(boss.number);
        const float pause = static_cast<float>(Random::current().real(0.2, 1.2));
        panel.runAction(
            act::sequence(act::delay(pause), act::moveBy(kBobSeconds, {0, kBob}), act::moveBy(kBobSeconds, {0, -kBob}))
                .forever());
        addTouchEventListenerWithType(panel, [this, number = boss.number] { tapBoss(number); });
        for (int chest = 1; chest <= 3; ++chest) {
            addTouchEventListenerWithType(panel.get<Widget>(fmt::format("Image_reward{}", chest)),
                                          [this, number = boss.number, chest] { claim(number, chest); });
        }
    }

    int64_t progressOf(uint32_t number) const {
        const auto* dungeon = GuildCache::dungeon();
        return earlierBossProgress(number, GuildCache::bossLevel(), dungeon ? dungeon->maxhp() : 0,
                                   dungeon ? dungeon->curhp() : 0);
    }

    bool chestOpen(const Boss& boss, int chest) const {
        return progressOf(boss.number) >= static_cast<int64_t>(boss.chests[chest - 1].threshold) * 100;
    }

    void drawBoard() {
        const uint32_t current = GuildCache::bossLevel();
        widget<Label>("Text_fight_num")
            .setText(fmt::format("{}/{}", std::max<int64_t>(g_player.factionlevel_count, 0),
                                 tunable(Tunable::GuildEarlierAttempts)));
        for (const Boss& boss : m_bosses) {
            Widget& panel = panelOf(boss.number);
            const bool locked = boss.number > current;
            panel.get("Panel_no_hero").setVisible(locked);
            // A boss not yet reached gives no name away.
            panel.get<Label>("Text_name").setText(locked ? std::string("???") : std::string(boss.row->s_Name));
            const int64_t progress = progressOf(boss.number);
            const double left = 100.0 - static_cast<double>(progress) / 100;
            const bool killed = progress == kKilled;
            panel.get("Panel_black").setVisible(killed);
            auto& bar = panel.get<ProgressBar>("LoadingBar");
            bar.setVisible(!killed);
            // and its track
            if (const Handle<Node> track = bar.parent()) track->setVisible(!killed);
            bar.setPercent(static_cast<float>(left));
            auto& number = panel.get<Label>("Text_load_num");
            number.setVisible(!killed);
            number.setText(fmt::format("{:.2f}%", left));
            panel.get("Panel_effect_open").setVisible(boss.number == current);
            for (int chest = 1; chest <= 3; ++chest) drawChest(panel, boss, chest);
        }
    }

    void drawChest(Widget& panel, const Boss& boss, int chest) {
        auto& image = panel.get<Image>(fmt::format("Image_reward{}", chest));
        Widget& glow = panel.get<Widget>(fmt::format("Panel_effect{}", chest));
        const bool shown = chestOpen(boss, chest);
        const bool claimed = earlierChestClaimed(static_cast<uint32_t>(g_player.faction_level_award),
                                                 static_cast<int>(boss.number), chest);
        image.setVisible(shown);
        glow.setVisible(shown && !claimed);
        if (!shown) return;
        image.setPicture(fmt::format("res/images/guild/match_chest_{}{}.png", claimed ? "open_" : "", chest));
    }

    /// Only the current boss, not yet killed, is fought, through the dungeon's own battle.
    void tapBoss(uint32_t number) {
        if (number != GuildCache::bossLevel() || progressOf(number) >= kKilled) return;
        if (g_player.factionlevel_count <= 0) return g_showTipsById(kNoAttemptsLeft);
        // The battle screen opens the board again when it closes.
        openGuildBossBattle(number, GuildBossMode::From::EarlierBoard);
        close();
    }

    /// A claimed chest ignores taps; the player update that follows the claim turns it.
    void claim(uint32_t number, int chest) {
        const Boss& boss = m_bosses[number - 1];
        if (!chestOpen(boss, chest) ||
            earlierChestClaimed(static_cast<uint32_t>(g_player.faction_level_award), static_cast<int>(number), chest))
            return;
        faction::MSG_FACTION_LEVEL_AWARD_REQ request;
        request.set_difficulty(number);
        request.set_index(static_cast<uint32_t>(chest));
        sendOnce(request, [](const faction::MSG_FACTION_LEVEL_AWARD_RESP&) {});
    }

    std::vector<Boss> m_bosses;
};

const RegisterScreen<UIGuildMatch> registration;
}  // namespace
}  // namespace tarn
