// The HUD over the idle home and over a chapter battle: the next gifts, the stage's name and the shortcuts.
#include "cache/MissionCache.h"
#include "cache/PlayerCache.h"
#include "data/rules/Campaign.h"
#include "data/rules/Items.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RadialProgress.h"
#include "idle/LevelGates.h"
#include "idle/hud/Countdown.h"
#include "idle/hud/ExtraRewardPanel.h"
#include "net/NetWorkManager.h"
#include "proto/chapter.pb.h"
#include "proto/player.pb.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/adventure.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "screens/text/Amounts.h"
#include "widgets/HomeSignals.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kDispatchOpensAtLevel{1621};
constexpr TextId kClaim{126};
constexpr int kMissionsLevel = 6;
constexpr int kStageRanking = 3;
constexpr int64_t kFullRiskGauge = 20000;
constexpr float kNameBarHeight = 96;

// checkOpen shows or hides the buttons listed here by their gate. Button_map is absent and so is
// never hidden by it; a new gated button needs an entry here and a listener in wire().
constexpr std::pair<const char*, Gate> kGatedButtons[] = {{"Button_rewards", Gate::Milestones},
                                                          {"Button_daily", Gate::Missions},
                                                          {"Button_offered", Gate::Dispatch},
                                                          {"Button_world_lv", Gate::WorldLevel},
                                                          {"Button_rank", Gate::StageRanking}};

void openMissions() {
    // The same constant decides and fills the toast, so the level the player reads is the level
    // that is tested.
    if (g_player.lv < kMissionsLevel) return g_showTipsById(kOpensAtLevel, {kMissionsLevel});
    g_openDlgWithName(route::UIDaily, {}, Layer::_view);
}

void openDispatch() {
    if (passOrToast(Gate::Dispatch, kDispatchOpensAtLevel)) g_openDlgWithName(route::UIRisks);
}

// Each hero gets its own showcase, and one popup follows if anything else was awarded. Two heroes
// and some gold open two showcases and one popup; heroes alone open no popup, and an empty list
// opens nothing.
void presentExtraReward(const AwardList& awards) {
    bool hasItems = false;
    for (const item::Award& award : awards) {
        const auto gift = g_tab<TAB_Item>(award.configid());
        // An award without a row in TAB_Item counts as an item, so it still brings up the popup.
        // The test of gift has to stand before isHero, which dereferences it.
        if (gift && isHero(*gift)) {
            g_openDlgWithName(route::UICallNew, {gift->HeroID, gift->Star});
        } else {
            hasItems = true;
        }
    }
    // The heroes have their showcase; the reward popup is for the rest.
    if (hasItems) g_award(awards);
}

class UIHookFunction final : public Screen<route::UIHookFunction> {
    void onInit() override {
        createNode();
        wire();
        DrawUI();
        // Called by hand so that a first opening with artifactHide gets the same layout as a
        // reopening. It has to follow DrawUI, whose drawExtraReward decides about the gift panel
        // that this call then hides.
        onReopen(args());
        addReddot(widget("Button_offered"), {.predicate = kDispatchRedDot});
        addReddot(widget("Button_daily"), {.predicate = MissionCache::reddotHookMain});
        addReddot(widget("Button_rewards"),
                  {.predicate = [] { return PlayerCache::reddotPlanPass(player::PT_Level); }});
        showReddot();
        checkOpen();
        // Fills the countdown, the stage's name and the risk figure at once instead of leaving
        // them blank until the first tick.
        update(0);

        HomeSignals& signals = HomeSignals::current();
        // The handlers capture this, so the connections must not outlive the screen; that is why
        // they are handed to keep().
        keep(signals.stageWon.connect([this] { DrawUI(); }));
        // A win or a new level can open a gate, so the gates are asked again once the popup that
        // tells of it has closed.
        keep(signals.resultClosed.connect([this] { checkOpen(); }));
        keep(signals.levelUpClosed.connect([this] { checkOpen(); }));
    }

    // Without artifactHide nothing is touched: the panels and the root stay as they are.
    void onReopen(const Args& newer) override {
        if (!newer.artifactHide) return;
        widget("Panel_level_reward").setVisible(false);
        // The battle's name bar takes the top of the screen, and names the stage itself.
        widget("Panel_stage_name").setVisible(false);
        // An absolute position, not a step: a second reopening leaves the root at -96 instead of
        // shifting it further.
        widget("Panel_root").setPositionY(-kNameBarHeight);
    }

    void wire() {
        addTouchEventListenerWithType(
            "Button_rewards", [] { g_openDlgWithName(route::UIChapterRewardBox, {player::PT_Level}, Layer::_tips); });
        addTouchEventListenerWithType("Button_daily", openMissions);
        addTouchEventListenerWithType("Button_map", [] { g_openDlgWithName(route::UIMap); });
        addTouchEventListenerWithType("Button_offered", openDispatch);
        addTouchEventListenerWithType("Button_world_lv", [] { g_openDlgWithName(route::UIWorldLv, {}, Layer::_tips); });
        addTouchEventListenerWithType("Button_rank", [] { g_openDlgWithName(route::UILevelRank, {kStageRanking}); });
        addTouchEventListenerWithType("Panel_gift_time",
                                      [] { g_openDlgWithName(route::UILineReward, {}, Layer::_view); });
        addTouchEventListenerWithType("Button_pro_get", [this] { claimExtraReward(); }, {.text = kClaim});
    }

    void checkOpen() {
        for (const auto& [name, gate] : kGatedButtons) widget(name).setVisible(isOpen(gate));
    }

    void DrawUI() {
        drawExtraReward(widget("Panel_level_reward"));
        // The ring is full at kFullRiskGauge: a risk of 5000 is a quarter of it.
        widget<RadialProgress>("circleBar").setPercent(percentOf(g_player.risk, kFullRiskGauge));
    }

    void update(float) override {
        updateLineReward();
        // The label names the stage to be played next: with levelid 12 it shows row 13. After the
        // last stage there is no next row, so the current one is named, and without either the
        // label is empty.
        const auto next = g_tab<TAB_Level>(g_player.levelid + 1);
        const auto stage = next ? next : g_tab<TAB_Level>(g_player.levelid);
        widget<Label>("Text_map_level_name").setText(stage ? stage->s_Name : "");
        widget<Label>("Text_offered_num").setText(g_player.risk);
    }

    // Shows the next online gift as a countdown or, once its time is reached, as claimable with a
    // looping effect. It runs on every update, so the icon and the effect are made only when they
    // have to change.
    void updateLineReward() {
        Widget& panel = widget("Panel_gift_time");
        const std::optional<int64_t> online = PlayerCache::getOnlineTime();
        // While the online time is unknown, the panel is left untouched. A hidden panel stays
        // hidden: nothing in this class shows it again after the last gift has gone.
        if (!online || !panel.isVisible()) return;
        const auto gift = nextOnlineGift(PlayerCache::onlinetimeflag());
        if (!gift) return panel.setVisible(false);
        // std::exchange stores the new id and returns the old one, so the icon is drawn for the
        // first gift and then only when another gift takes its place.
        if (std::exchange(m_lastId, gift->id) != gift->id) showIcon(panel.get("Panel_item"), iconOf(gift->u_Itemid));

        // An empty text means that there is nothing left to wait for, and it decides between the
        // countdown and the claim text below. With Time 600 and 540 seconds online, 60 seconds are
        // passed on.
        const std::string left = getLeaveTime(gift->Time - *online);
        panel.get<Label>("Text_countdown").setText(left);
        panel.get("Text_countdown").setVisible(!left.empty());
        panel.get("Text_get").setVisible(left.empty());
        if (!left.empty()) {
            // The next gift is counting down again, so the effect of the one before has to go.
            m_effect.removeFromParent();
        } else if (!m_effect) {
            // Made only while no effect is held; otherwise every update would add another one on
            // top.
            m_effect = g_playUIeffect(kClaimableEffect, {.animation = "animation", .loop = Loop::Forever})
                           .centerIn(panel.get("Panel_get_effect"));
        }
    }

    /// The rewards show even if the HUD has gone meanwhile.
    void claimExtraReward() {
        // The reply's handler holds a guarded reference to the screen, since the player may close
        // it before the answer comes. A refused claim changes nothing; after a successful one
        // DrawUI moves the panel on to the next gift.
        send(msg::MSGID_CHAPTER_EXTRAWARD_REQ,
             [self = whileOpen(*this)](const chapter::MSG_CHAPTER_EXTRAWARD_RESP& claim) {
                 if (!succeeded(claim)) return;
                 presentExtraReward(claim.award());
                 if (self) self->DrawUI();
             });
    }

    // The gift whose icon is in the panel; 0 before the first one is drawn.
    int m_lastId = 0;
    // Held only while the shown gift can be claimed.
    Handle<GameEffect> m_effect;
};

const RegisterScreen<UIHookFunction> registration;
}  // namespace
}  // namespace tarn
