// The illusion maze's layer: the grid and its fog (MazeGrid), the heroes taken in with their health, the counters,
// the kill goal and the raid. Every draw reads the model afresh; after each action that changes the maze the screen
// asks for the whole of it again, and its reply redraws what changed.
#include "base/Format.h"
#include "base/KeptText.h"
#include "cache/PlayerRecord.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/tables/MazeTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Progress.h"
#include "island/maze/MazeBattle.h"
#include "island/maze/MazeCache.h"
#include "island/maze/MazeGrid.h"
#include "island/maze/MazeRules.h"
#include "net/NetWorkManager.h"
#include "proto/ranking.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/WarmingAhead.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/island.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "screens/text/RichText.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/ItemIcon.h"

namespace tarn {
namespace {
constexpr RuleId kMazeRules{20};
constexpr int kMazeRanking = 15;
constexpr int kGoalEffect = 97;

constexpr TextId kLayerTitle{1347};
constexpr TextId kResetIn{1348};
constexpr TextId kRaidsLeft{1349};
constexpr TextId kGoDown{1350};
constexpr TextId kRaidAll{1356};
constexpr TextId kAllGoalsClaimed{846};
constexpr TextId kMerchantCame{1464};
constexpr TextId kNoHeroAlive{1466};
constexpr TextId kFogged{1467};
constexpr TextId kNoSummon{1484};
constexpr TextId kKeyGained{1650};
constexpr TextId kHeroFallen{1653};
constexpr TextId kAllBossesDown{1667};

// Sent without a handler: the reply is read by MazeCache, and the screen redraws through
// redrawOn<MazeCache>.
void reloadMaze() {
    NetWorkManager::sendMsg(msg::MSGID_MAZE_OPEN_REQ);
}

// Static members work from the cache and their arguments alone, and their reply handlers capture
// no screen, so an answer may come after the layer has closed. What the instance keeps is the
// grid, the touched boss and a few marks of what was last shown or asked for.
class UIMaze final : public Screen<route::UIMaze> {
    // The model takes the id from the reply, not the one asked for, and a refused choice leaves
    // the selection as it was.
    static void chooseHero(uint64_t id) {
        maze::MSG_MAZE_SELECEHERO_REQ request;
        request.set_id(id);
        send(request, [](const maze::MSG_MAZE_SELECEHERO_RESP& reply) {
            if (succeeded(reply)) MazeCache::setSelectedHero(reply.id());
        });
    }

    // createNode() comes first since the listeners and the grid look widgets up by name. The grid
    // is made before redrawOn(), because drawLayer() uses m_grid without a test.
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_tips", [] { g_openDlgWithName(route::UIRule, {.rule = kMazeRules}); });
        addTouchEventListenerWithType("Button_reward", [this] { touchGoal(); });
        // Panel and button take each other's place as a reward waits or not, so both lead to
        // touchGoal().
        addTouchEventListenerWithType("Panel_reward_effect", [this] { touchGoal(); });
        addTouchEventListenerWithType("Button_hp", [] { openPotions(1); });
        addTouchEventListenerWithType("Button_kill", [] { openPotions(2); });
        addTouchEventListenerWithType("Button_fast_shop", [] { summonMerchant(); });
        addTouchEventListenerWithType("Button_shop", [] { g_openDlgWithName(route::UIMazeShop); });
        addTouchEventListenerWithType("Button_raiding", [] { raid(); });
        addTouchEventListenerWithType("Button_att_add", [this] { showBuffs(); });
        addTouchEventListenerWithType("Panel_buff", [this] { widget("Panel_buff").setVisible(false); });
        addTouchEventListenerWithType("Button_rank_show", [] { showRanking(); });
        widget("Text_activity_add").setVisible(false);
        widget("Panel_buff").setVisible(false);

        const MazeData& maze = MazeCache::maze();
        // Covers no choice yet (0) and a choice that is not among the heroes taken in; a chosen
        // hero that has fallen is left to drawHeroes().
        if (!maze.herolist.empty() && !maze.hero(maze.selecthero)) chooseHero(maze.herolist.front().id);
        m_grid.emplace(*this, [this](int cell, const MazeCellState& state) { touchCell(cell, state); });
        redrawOn<MazeCache>(&UIMaze::drawLayer);
        setUpdateEnabled(true);
    }

    // Runs on changes of MazeCache. The grid skips cells that have not changed, while the hero
    // list is built anew.
    void drawLayer() {
        m_grid->draw();
        drawHeroes();
        drawCounters();
    }

    // The heroes.

    void drawHeroes() {
        const MazeData& maze = MazeCache::maze();
        auto& list = widget<ListView>("ListView_hero");
        list.removeAllItems();
        for (const MazeHero& hero : maze.herolist) {
            Widget& entry = list.addClone(widget("Panel_hero_show"));
            entry.setVisible(true);
            ItemIcon& icon = showIcon(entry.get("Panel_hero"),
                                      {.configid = hero.configid, .star = hero.star, .lv = hero.lv, .heroId = hero.id});
            icon.setSelect(hero.id == maze.selecthero);
            icon.setMark(ItemIcon::Mark::Dead, hero.fallen());
            entry.get<Progress>("LoadingBar_hp").setPercent(hero.health() / 100.0);
            // The entry keeps the id and looks the hero up at the touch, because an open reply
            // replaces herolist and would leave a reference dangling.
            addTouchEventListenerWithType(entry, [id = hero.id] {
                const MazeHero* chosen = MazeCache::maze().hero(id);
                if (!chosen) return;
                if (chosen->fallen()) return g_showTipsById(kHeroFallen);
                chooseHero(id);
            });
        }
        // Each redraw comes through here, so m_askedFor stops the same request from going out
        // again before the answer arrives. If 15 is to replace the fallen 12, it is asked for
        // once; should 15 fall too, the next id differs and is asked for.
        if (const auto next = nextFighter(maze); next && *next != m_askedFor) {
            m_askedFor = *next;
            chooseHero(*next);
        }
    }

    // The counters, the kill goal and the raid.

    void drawCounters() {
        const MazeData& maze = MazeCache::maze();
        const MazeCounters& counters = maze.counters;
        widget<Label>("Text_title").setText(formatText(g_getStrById(kLayerTitle), maze.curlayer));
        widget<Label>("Text_hp_num").setText(counters.hppotion);
        widget<Label>("Text_kill_num").setText(counters.exorcism);
        widget<Label>("Text_fast_shop_num").setText(counters.summon);

        const KillGoal goal = killGoal(counters.killnum, counters.rewardindex);
        // Kept for touchGoal(), so that a touch does what the screen shows.
        m_claimable = goal.claimable;
        widget("Button_reward").setVisible(!goal.claimable);
        Widget& waiting = widget("Panel_reward_effect");
        waiting.setVisible(goal.claimable);
        // The child count keeps redraws from piling up effects: with two children in the panel
        // none is added.
        if (goal.claimable && waiting.children().size() < 2) {
            GameEffect::createEffect(EffectKind::uieffect, kGoalEffect, {.animation = "box_1", .loop = Loop::Forever})
                .addTo(waiting, waiting.size().center(), -1);
        }
        widget<Label>("Text_reward_num")
            .setText(goal.allClaimed ? g_getStrById(kAllGoalsClaimed)
                                     : fmt::format("({}/{})", counters.killnum, goal.needed));
        // Comes after the count is written out, as `counters` refers into the model that this
        // changes. The test is strict, so a count equal to the last goal's is left alone.
        if (counters.killnum > goal.mostKills) MazeCache::lowerKills(goal.mostKills);

        const bool raids = g_player.fightpower >= tunable(Tunable::MazeRaidPower);
        widget("Button_raiding").setVisible(raids);
        widget("Text_raiding_num").setVisible(raids);
        if (raids) {
            const int64_t allowance = tunable(Tunable::MazeRaids);
            // Dimmed when no raids are left; raid() makes its own check and says why it refuses.
            widget("Button_raiding").setBright(allowance - maze.autonum > 0);
            g_createRichLabelByCopy(widget<Label>("Text_raiding_num"),
                                    formatText(g_getStrById(kRaidsLeft), allowance - maze.autonum, allowance));
        }
    }

    // With no reward waiting it opens the goal popup at the current index and kills; otherwise it
    // claims. The reply goes into the model before the reward popup opens.
    void touchGoal() {
        const MazeCounters& counters = MazeCache::maze().counters;
        if (!m_claimable) {
            return void(
                g_openDlgWithName(route::UIMazeReward, {.index = counters.rewardindex, .killnum = counters.killnum}));
        }
        sendOnce(msg::MSGID_MAZE_GETKILLREWARD_REQ, [](const maze::MSG_MAZE_GETKILLREWARD_RESP& reply) {
            if (!succeeded(reply)) return;
            MazeCache::takeKillReward(reply);
            g_openDlgWithName(route::UIReward, {toRewards(reply.award())});
        });
    }

    // Counts the centre boss even while the outer ones live, unlike livingBosses(): with two outer
    // bosses down this gives 3 and that lists 2. The opened cells must not repeat, or a boss would
    // be taken off twice.
    static int bossesAlive() {
        return static_cast<int>(kMazeBossCells.size() - defeatedBosses(MazeCache::maze().openpos).size());
    }

    static void raid() {
        const int64_t left = tunable(Tunable::MazeRaids) - MazeCache::maze().autonum;
        const int alive = bossesAlive();
        // Checked before the question is put: 2 raids against 3 bosses brings the refusal's toast
        // and no dialog.
        if (const auto refusal = raidRefusal(left, alive)) return g_showTipsById(TextId{*refusal});
        g_openDlgWithName(route::UISureAgain,
                          {.text = formatText(g_getStrById(kRaidAll), alive), .rich = true, .onOk = [] {
                               sendOnce(msg::MSGID_MAZE_AUTOCHENALL_REQ,
                                        [](const maze::MSG_MAZE_AUTOCHENALL_RESP& reply) {
                                            if (succeeded(reply)) reloadMaze();
                                        });
                           }});
    }

    static void showRanking() {
        ranking::MSG_RANKING_INFO_REQ request;
        request.set_rank(kMazeRanking);
        send(request, [](const ranking::MSG_RANKING_INFO_RESP& reply) {
            if (!succeeded(reply)) return;
            route::MazeRankArgs args;
            // With no ranker, loglist stays unset rather than becoming an empty list.
            if (reply.ranker_size() > 0) args.loglist.emplace(reply.ranker().begin(), reply.ranker().end());
            g_openDlgWithName(route::UIMazeRank, args);
        });
    }

    // Type 1 is the healing potion and needs a living hero; type 2 is the exorcism and needs a
    // living boss. A popup already open is left as it is.
    static void openPotions(int type) {
        if (isScreenOpen(route::UIMazeHp)) return;
        if (type == 1 && !MazeCache::maze().anyHeroAlive()) return g_showTipsById(kNoHeroAlive);
        if (type == 2 && bossesAlive() == 0) return g_showTipsById(kAllBossesDown);
        g_openDlgWithName(route::UIMazeHp, {.type = type}, Layer::_border);
    }

    // The merchant's goods come with this reply and are copied into the popup, so they do not
    // depend on the reload sent just before. The summon is taken off in the model at once, since
    // the reload's answer is still to come.
    static void summonMerchant() {
        if (MazeCache::maze().counters.summon <= 0) return g_showTipsById(kNoSummon);
        sendOnce(msg::MSGID_MAZE_USESUMMON_REQ, [](const maze::MSG_MAZE_USESUMMON_RESP& reply) {
            if (!succeeded(reply)) return;
            g_showTipsById(kMerchantCame);
            MazeCache::spendSummon();
            reloadMaze();
            g_openDlgWithName(route::UIMazeStore, {.goods = {reply.shoplist().begin(), reply.shoplist().end()}});
        });
    }

    void showBuffs() {
        auto& list = widget<ListView>("ListView_buff");
        list.removeAllItems();
        // Repeats in bufflist are summed into one line for each buff. The list is filled at the
        // touch, and drawLayer() does not refresh it.
        const std::vector<MazeBuffTotal> totals = mazeBuffTotals(MazeCache::maze().bufflist);
        widget("Text_no_buff").setVisible(totals.empty());
        for (const MazeBuffTotal& total : totals) {
            Widget& line = list.addClone(widget("Panel_buff_show"));
            line.setVisible(true);
            line.get<Label>("Text_buff_des").setText(mazeBuffText(total.buff->id, total.value));
        }
        widget("Panel_buff").setVisible(true);
    }

    // The cells.

    void touchCell(int cell, const MazeCellState& state) {
        const route::MazeCellArgs at{.pos = cell, .parm = state.parm};
        switch (state.touch) {
            case MazeTouch::Nothing: return;
            case MazeTouch::Fogged: return g_showTipsById(kFogged);
            case MazeTouch::Quiz: return void(g_openDlgWithName(route::UIMazeEvent, at));
            case MazeTouch::Chest: return void(g_openDlgWithName(route::UIMazeOpenBox, at));
            case MazeTouch::MysteryShop: return void(g_openDlgWithName(route::UIMazeRiddles, at));
            case MazeTouch::Divination: return void(g_openDlgWithName(route::UIMazeDivine, at));
            case MazeTouch::Key: return pickKey(at);
            case MazeTouch::Boss: return fightBoss(cell, *state.boss);
            case MazeTouch::WayDown:
                return void(
                    g_openDlgWithName(route::UISureAgain, {.text = std::string(g_getStrById(kGoDown)), .onOk = [] {
                                                               // The handler is empty because onMessage() takes
                                                               // this reply: it shows the rewards and reloads.
                                                               sendOnce(msg::MSGID_MAZE_NEXTLAYER_REQ,
                                                                        [](const maze::MSG_MAZE_NEXTLAYER_RESP&) {});
                                                           }}));
        }
    }

    // The reply also passes through onMessage(), where afterEvent() reloads the maze, so the toast
    // is all that is left to do here.
    static void pickKey(const route::MazeCellArgs& at) {
        maze::MSG_MAZE_SELECTPOS_REQ request;
        request.set_openpos(at.pos);
        request.set_val(at.parm);
        // The key is said to be picked up once the server has given it.
        sendOnce(request, [](const maze::MSG_MAZE_SELECTPOS_RESP& reply) {
            if (succeeded(reply)) g_showTipsById(kKeyGained);
        });
    }

    void fightBoss(int cell, int boss) {
        // afterEvent() takes the number from here to know which boss's battle to play when the
        // fight's reply comes.
        m_pendingBoss = boss;
        const MazeData& maze = MazeCache::maze();
        if (!maze.anyHeroAlive()) return g_showTipsById(kNoHeroAlive);
        const auto layer = g_tab<TAB_LabyrinthMap>(maze.curlayer);
        g_openDlgWithName(
            route::UIMazeFight,
            {.bossId = boss, .bossData = {layer->u_Monster.begin(), layer->u_Monster.end()}, .pos = cell});
    }

    // What other screens' replies make of the maze.

    void onMessage(const Inbound& message) override {
        // Refused replies stop here, so none of them reloads the maze or opens a popup.
        if (!message.succeeded()) return;
        if (const auto* fought = message.as<maze::MSG_MAZE_SELECTPOS_RESP>()) return afterEvent(*fought);
        if (const auto* down = message.as<maze::MSG_MAZE_NEXTLAYER_RESP>()) {
            // The rewards are copied out of the reply. The new layer arrives with the reload, and
            // the grid builds its 25 cells anew on seeing curlayer change.
            g_openDlgWithName(route::UIMazeGet, {.reward = {down->list().begin(), down->list().end()}});
            return reloadMaze();
        }
        if (message.is(msg::MSGID_MAZE_USEHPPOTION_RESP, msg::MSGID_MAZE_USEEXORCISM_RESP,
                       msg::MSGID_MAZE_BUYSHOP_RESP))
            return reloadMaze();
    }

    /// Only the reply to a boss fight carries a battle: it plays unless skipping is chosen, and any other reply only
    /// refreshes the maze.
    void afterEvent(const maze::MSG_MAZE_SELECTPOS_RESP& reply) {
        // The number is taken out as it is used, so a later reply cannot play the battle again; a
        // reply without a battle leaves it pending.
        const std::optional<int> boss = reply.has_data() ? std::exchange(m_pendingBoss, std::nullopt) : std::nullopt;
        // A played battle returns without a reload here; with skipping chosen, or no boss pending,
        // the maze is asked for at once.
        if (boss && !mazeSkipsPlayback()) return playMazeBattle(*boss, reply);
        reloadMaze();
    }

    // The reset, counted down each frame; the label changes only when the second does.
    void update(float) override {
        // Held at 0 once the reset time has passed, so the label does not count below it.
        const int64_t left = std::max<int64_t>(MazeCache::maze().resettime - g_server_time(), 0);
        if (std::exchange(m_shownLeft, left) == left) return;
        g_createRichLabelByCopy(widget<Label>("Text_reset"),
                                m_resetText.format(g_getStrById(kResetIn), g_getLeaveTimeH(left)),
                                {.outline = Color{0x1c, 0x10, 0x0a}});
    }

    // Empty until onInit() has made the widgets that the grid looks up.
    std::optional<MazeGrid> m_grid;
    std::optional<int> m_pendingBoss;  ///< from the touch of a live boss until its battle plays
    uint64_t m_askedFor = 0;           ///< the fighter last asked for in place of a fallen one
    bool m_claimable = false;
    // Starts at -1, which no time left can equal, so the first frame writes the label.
    int64_t m_shownLeft = -1;
    KeptText m_resetText;
};

const RegisterScreen<UIMaze> registration;
/// What its cells open, the fights' lineup first, then the shop at its foot.
const LeadsTo leads{
    route::UIMaze,
    {&route::UIMazeFight, &route::UIMazeGet, &route::UIMazeShop, &route::UIMazeOpenBox, &route::UIMazeEvent}};

}  // namespace
}  // namespace tarn
