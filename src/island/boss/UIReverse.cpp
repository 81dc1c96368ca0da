// The dimension boss: the boss of the player's band with its skills, the server's damage against the next tier, the
// first three of the damage ranking, the attempts left and the purchases, and the window of its days and hours as
// the device's clock tells it, decided when the screen opens. The server decides whether a battle is allowed.
#include "base/Clock.h"
#include "base/Format.h"
#include "battle/Battles.h"
#include "cache/Cache.h"
#include "cache/PlayerCache.h"
#include "cache/PlayerVip.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/Vip.h"
#include "data/tables/IslandTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "island/boss/BossCache.h"
#include "island/boss/BossMode.h"
#include "island/boss/BossRules.h"
#include "net/Inbound.h"
#include "net/NetWorkManager.h"
#include "proto/dimensional.pb.h"
#include "proto/ranking.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/island.h"
#include "screens/routes/skills.h"
#include "screens/routes/widgets.h"
#include "screens/text/RichText.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconPictures.h"

namespace tarn {
namespace {
constexpr TextId kPurchasesLeft{9581};  // 1143 is the payment's refusal
constexpr TextId kNobody{1272};
constexpr TextId kOpensOn{1274};
constexpr TextId kDamage{1276};
constexpr TextId kOpenUntil{1286};
constexpr TextId kNoAttempts{1287};
constexpr TextId kRaidQuestion{542};
constexpr TextId kBuyQuestion{1289};
constexpr TextId kShort{312};
constexpr TextId kNoPurchasesLeft{887};
constexpr TextId kChallenge{9209};
constexpr TextId kSweep{9552};
constexpr TextId kBuy{9554};
constexpr RuleId kBossRules{33};
constexpr uint32_t kDamageBoard = 13;
constexpr int kDiamond = 8002;
// The layout's panels Panel_skill_1 to Panel_skill_4 are looked up by number, so this must match
// them.
constexpr int kSkillPanels = 4;
constexpr int kTopPlaces = 3;
constexpr float kFigureScale = 0.6f;
constexpr std::string_view kOpeningTime = "08:00";
constexpr std::string_view kClosingTime = "22:00";

// Keeps the table's order, which has to rise by damage for tierBarOf to find the next tier.
std::vector<int64_t> tierThresholds() {
    std::vector<int64_t> thresholds;
    for (const TAB_BossLevelReward& tier : g_tabSrc<TAB_BossLevelReward>()) thresholds.push_back(tier.damage());
    return thresholds;
}

// The window is decided once in onInit, and update() can only close it afterwards. The boss's
// numbers stay in BossCache and are read afresh by each method, while the ranking is kept here
// because it comes straight to onMessage. Both may be missing for a while after opening, so the
// methods that need them return quietly until they arrive.
class UIReverse final : public Screen<route::UIReverse> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_tips", [] { g_openDlgWithName(route::UIRule, {.rule = kBossRules}); });
        addTouchEventListenerWithType("Button_challenge", [this] { challenge(); }, {.text = kChallenge});
        addTouchEventListenerWithType("Button_sweep", [this] { sweep(); }, {.text = kSweep});
        addTouchEventListenerWithType("Button_buy", [this] { buy(); }, {.text = kBuy});
        addTouchEventListenerWithType("Button_reward", [this] { openRankRewards(); });
        addTouchEventListenerWithType("Button_shop", [] { g_openDlgWithName(route::UIReverseShop); });
        addTouchEventListenerWithType("Button_rank", [this] { openRanking(); });
        addTouchEventListenerWithType("Button_detail", [this] { openDetails(); });
        addTouchEventListenerWithType("Button_hurt_reward", [this] { openTierRewards(); });
        // One reading of the clock serves both the zone's offset and the window, so the two belong
        // to the same moment.
        const int64_t now = Clock::current().nowSeconds();
        m_window =
            bossWindowAt(now, Clock::current().utcOffset(now), static_cast<int>(tunable(Tunable::WorldBossOpeningHour)),
                         static_cast<int>(tunable(Tunable::WorldBossClosingHour)));
        // The raid stays off until a ranking shows that the player has a place; takeRanking() then
        // decides.
        setSweepable(false);
        // Needs m_window, so it follows the decision above. The boss's name may still be empty
        // here; drawBoss() writes the line again once it is known.
        drawWindow();
        // With no ranking yet, this puts the text for an empty place in all three rows.
        drawTopThree();
        askRankingAndBoss();
        redrawOn<BossCache, PlayerCache>(&UIReverse::drawBoss);
        // update() has to run for the window to close while the player is looking at the screen.
        setUpdateEnabled(true);
    }

public:
    // Static, as it uses nothing of the screen, and public, so that the reaction to a battle's
    // reply at the end can call it without an instance.
    static void askRankingAndBoss() {
        ranking::MSG_RANKING_INFO_REQ request;
        request.set_rank(kDamageBoard);
        NetWorkManager::sendMsg(request);
        NetWorkManager::sendMsg(msg::MSGID_DIMENSIONAL_OPEN_REQ);
    }

private:
    void drawBoss() {
        const auto& state = BossCache::state();
        if (!state) return;
        // Skills and figure are rebuilt only for another boss; otherwise each cache change would
        // restart the figure's animation. This call also sets m_name, so it must come before the
        // name and the window are written.
        if (state->bossindex != m_drawnBoss) drawBossRow(state->bossindex);
        widget<Label>("Text_name").setText(m_name);
        widget<Label>("Text_fight_num").setText(state->fightnum);
        // The allowance can be smaller than what was already bought: 2 allowed and 3 bought gives
        // -1, which is shown as 0.
        g_createRichLabelByCopy(widget<Label>("Text_buy_num"),
                                formatText(g_getStrById(kPurchasesLeft), std::max<int64_t>(purchasesLeft(), 0)));
        // The bar aims at the next tier, not the last: between tiers of 100 and 200, a total of
        // 150 fills it to 75 percent.
        const TierBar bar = tierBarOf(state->serversumhurt, tierThresholds());
        widget<Label>("Text_blood").setText(bar.label());
        widget<ProgressBar>("LoadingBar_blood").setPercent(static_cast<float>(bar.percent));
        // The window's line contains the boss's name, which may just have changed.
        drawWindow();
    }

    // The skills and the figure change only with the boss.
    void drawBossRow(int bossindex) {
        m_drawnBoss = bossindex;
        m_name = bossName(bossindex);
        const auto row = g_tab<TAB_BossLevel>(bossindex);
        int panel = 1;
        for (const int id : row->u_ShowSkill) {
            // A boss with more skills than panels shows the first four; a fifth would ask for a
            // panel that the layout lacks.
            if (panel > kSkillPanels) break;
            Widget& holder = widget(fmt::format("Panel_skill_{}", panel++));
            // An earlier boss with fewer skills may have left this panel hidden.
            holder.setVisible(true);
            const auto skill = g_tab<TAB_Skill>(id);
            holder.get<Image>("Image_skill").setPicture(skillIconPath(skill->Icon));
            // The group and level are copied into the handler, because skill is a local that ends
            // with this pass of the loop.
            addTouchEventListenerWithType(holder, [group = skill->GroupID, level = skill->Level] {
                g_openDlgWithName(route::UITipsSkill, {.skillId = group, .lv = level}, Layer::_tips);
            });
        }
        // Carries on from where the skills stopped: after two skills, panel is 3, so panels 3 and
        // 4 are hidden.
        for (; panel <= kSkillPanels; ++panel) widget(fmt::format("Panel_skill_{}", panel)).setVisible(false);
        Widget& holder = widget("Panel_model");
        // The figure of the boss drawn before is removed, or both would stand in the panel.
        holder.removeAllChildren();
        const bool open = m_window.open();
        // While open, the boss is a skeleton standing on the panel's lower edge; while closed, it
        // is an effect placed at half the panel's height. The choice uses the window as it is when
        // the boss is drawn.
        GameEffect& figure = GameEffect::createEffect(
            open ? EffectKind::sanim : EffectKind::uieffect, open ? row->u_Modeid.skeleton : row->u_Modeid.effect,
            {.animation = open ? "holdon" : "holdon2", .loop = Loop::Forever, .isRemove = false});
        figure.setScale(kFigureScale);
        holder.addChild(figure);
        figure.setPosition({holder.size().width / 2, open ? 0 : holder.size().height / 2});
    }

    void drawWindow() {
        widget<Label>("Text_time")
            .setText(m_window.open()
                         ? formatText(g_getStrById(kOpenUntil), m_name, kClosingTime)
                         : formatText(g_getStrById(kOpensOn), m_name, g_getStrById(*m_window.nextDay), kOpeningTime));
    }

    void drawTopThree() {
        const auto& rankers = m_ranking.ranker();
        for (int place = 1; place <= kTopPlaces; ++place) {
            Widget& row = widget(fmt::format("Panel_top_{}", place));
            // Places count from 1 and the ranking from 0. With two rankers, place 3 finds too few
            // entries and shows the text for nobody, so the ranking is never read past its end.
            const bool has = rankers.size() >= place;
            row.get<Label>("Text_player")
                .setText(has ? std::string(rankers[place - 1].name()) : std::string(g_getStrById(kNobody)));
            row.get<Label>("Text_hurt")
                .setText(has ? formatText(g_getStrById(kDamage), damageText(rankers[place - 1].param()))
                             : std::string(g_getStrById(kNobody)));
        }
    }

    // Look and touch are switched together, so a grey button does not react at all and sweep() is
    // not reached through it.
    void setSweepable(bool sweepable) {
        Widget& button = widget("Button_sweep");
        sweepable ? g_disGray(button) : g_gray(button);
        button.setTouchEnabled(sweepable);
    }

    // Can be negative when more was bought than the allowance covers, so callers clamp it or test
    // for 0 and below. Before the boss's state is known, nothing counts as bought.
    int64_t purchasesLeft() const {
        const auto& state = BossCache::state();
        return g_getVipCount(VipPrivilege::BuyableWorldBossChallenges) - (state ? state->buynum : 0);
    }

    /// While closed, the buttons that act only say when it opens; the window is asked before anything else.
    bool refusedWhileClosed() const {
        if (m_window.open()) return false;
        g_showTipsById(kOpensOn, {m_name, g_getStrById(*m_window.nextDay), kOpeningTime});
        return true;
    }

    void challenge() {
        if (refusedWhileClosed()) return;
        const auto& state = BossCache::state();
        if (!state) return;
        if (state->fightnum <= 0) return g_showTipsById(kNoAttempts);
        // The mode takes the boss's index along by value, so the battle keeps its boss even if the
        // cache changes meanwhile.
        openBattle({.mode = std::make_shared<BossMode>(state->bossindex)});
    }

    void sweep() {
        if (refusedWhileClosed()) return;
        const auto& state = BossCache::state();
        if (!state) return;
        if (state->fightnum <= 0) return g_showTipsById(kNoAttempts);
        // The question names the damage a raid would deal, and nothing is sent before the player
        // agrees.
        g_openDlgWithName(route::UISureAgain,
                          {.text = formatText(g_getStrById(kRaidQuestion), state->lasthust), .rich = true, .onOk = [] {
                               dimensional::MSG_DIMENSIONAL_AUTO_REQ request;
                               request.set_count(1);
                               // Nothing to do here: BossCache takes the new numbers from this
                               // reply, and onMessage() shows the award and asks for the ranking
                               // again.
                               sendOnce(request, [](const dimensional::MSG_DIMENSIONAL_AUTO_RESP&) {});
                           }});
    }

    // The checks run from the window to the state, the purchases left and the diamonds, and the
    // first that fails ends the attempt. Nothing is deducted here.
    void buy() {
        if (refusedWhileClosed()) return;
        const auto& state = BossCache::state();
        if (!state) return;
        if (purchasesLeft() <= 0) return g_showTipsById(kNoPurchasesLeft);
        // The price depends on how many were already bought, so it is worked out at each tap and
        // not kept.
        const int price = nextPurchasePrice(PriceLadder::WorldBoss, state->buynum);
        if (g_player.diamond < price) return g_showTipsById(kShort, {g_tab<TAB_Item>(kDiamond)->s_Name});
        g_openDlgWithName(route::UISureAgain,
                          {.text = formatText(g_getStrById(kBuyQuestion), kDiamond, price), .rich = true, .onOk = [] {
                               dimensional::MSG_DIMENSIONAL_BUY_REQ request;
                               request.set_count(1);
                               // The purchase is counted by BossCache, whose change redraws the
                               // attempts and the purchases left.
                               sendOnce(request, [](const dimensional::MSG_DIMENSIONAL_BUY_RESP&) {});
                           }});
    }

    void openRankRewards() {
        const auto& state = BossCache::state();
        if (!state) return;
        // The place is handed on as an optional, so it may be empty for a player without one.
        g_openDlgWithName(route::UIReverseReward, {.myrank = m_ownPlace, .bossindex = state->bossindex});
    }

    void openRanking() {
        // Before the first ranking the button does nothing, rather than opening an empty list.
        if (!m_ranked) return;
        // The entries are copied into the dialog's arguments, so a ranking that arrives later does
        // not alter the open list.
        g_openDlgWithName(route::UIReverseRank, {.ranker = {m_ranking.ranker().begin(), m_ranking.ranker().end()}});
    }

    void openDetails() {
        const auto& state = BossCache::state();
        if (state) g_openDlgWithName(route::UIReverseRule, {.bossindex = state->bossindex});
    }

    void openTierRewards() {
        const auto& state = BossCache::state();
        // Passes the total of this moment; the dialog gets a number and not the cache's record.
        if (state) g_openDlgWithName(route::UIReverseHurtReward, {.hurtsum = state->serversumhurt});
    }

    // Every ranking that comes while the screen is open is the damage ranking; a raid asks again.
    void onMessage(const Inbound& message) override {
        if (const auto* ranking = message.success<ranking::MSG_RANKING_INFO_RESP>()) return takeRanking(*ranking);
        if (const auto* raid = message.success<dimensional::MSG_DIMENSIONAL_AUTO_RESP>()) {
            g_award(raid->award());
            // The raid's reply brings no ranking, so the places are fetched anew, and the boss's
            // state with them.
            return askRankingAndBoss();
        }
    }

    void takeRanking(const ranking::MSG_RANKING_INFO_RESP& ranking) {
        // Stored first, because drawTopThree() below and openRanking() read the kept copy.
        m_ranking = ranking;
        m_ranked = true;
        widget("Text_no_rank").setVisible(false);
        for (const ranking::Ranker& entry : ranking.ranker()) {
            if (entry.id() != g_player.id) continue;
            // The place is the entry's own index, not its position in the list; the search ends at
            // the first entry with the player's id.
            m_ownPlace = entry.index();
            break;
        }
        // A raid needs both a place in the ranking and an open window, which is asked anew
        // whenever a ranking comes.
        setSweepable(m_ownPlace.has_value() && m_window.open());
        drawTopThree();
    }

    void update(float) override {
        // The last second still counts as open: with the end at 21:59:59, the window closes at the
        // first update of 22:00:00 or later. After that endsAt is empty and each further update
        // returns here.
        if (!m_window.endsAt || Clock::current().nowSeconds() <= *m_window.endsAt) return;
        // Past the end the window closes for good; the figure and the raid's button stay as they are.
        m_window = {.nextDay = bossDayAfter(m_window.weekday), .weekday = m_window.weekday};
        drawWindow();
    }

    // Either endsAt or nextDay is set; the methods above read nextDay without a test once open()
    // is false.
    BossWindow m_window;
    // The latest ranking, empty until the first reply.
    ranking::MSG_RANKING_INFO_RESP m_ranking;
    // Tells a ranking that came without entries from one that has not come yet.
    bool m_ranked = false;
    // None until a ranking lists the player; the raid's button depends on it.
    std::optional<int64_t> m_ownPlace;
    // The boss whose skills and figure are on screen; 0 before the first is drawn.
    int m_drawnBoss = 0;
    // Set with the boss's row and empty before it, also in the window's line and the toast.
    std::string m_name;
};

const RegisterScreen<UIReverse> registration;

// A battle's reply comes while the battle screen lies over the boss's: the boss's screen, still open, asks again.
const RegisterMessageReaction<dimensional::MSG_DIMENSIONAL_ACK_RESP> battleFought{
    [](const dimensional::MSG_DIMENSIONAL_ACK_RESP&) {
        // The reply can also come when the boss's screen has been closed, and then there is
        // nothing to bring up to date.
        if (isScreenOpen(route::UIReverse)) UIReverse::askRankingAndBoss();
    }};

}  // namespace
}  // namespace tarn
