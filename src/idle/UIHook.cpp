// The idle home: the endless fight, the chest, and the way to the next stage.
#include "battle/Battles.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/tables/CampaignTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "idle/IdleRedDots.h"
#include "idle/LevelGates.h"
#include "idle/chest/IdleChest.h"
#include "idle/fight/IdleFight.h"
#include "idle/fight/Landscape.h"
#include "net/Inbound.h"
#include "proto/MessageId.h"
#include "runtime/AudioUtils.h"
#include "screens/DlgManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/WarmingAhead.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/framework.h"
#include "screens/routes/idle.h"
#include "screens/text/Amounts.h"
#include "widgets/HomeSignals.h"

namespace tarn {
namespace {
constexpr TextId kChestNearlyEmpty{241};
constexpr TextId kStageNeedsLevel{1681};
constexpr TextId kAllStagesCleared{3453};
constexpr int kChestLesson = 1055;
constexpr float kMusicDelay = 0.1f;

/// Why the next stage cannot be fought; nothing when it can.
std::optional<std::string> obstacleToNextStage() {
    // The row after levelid is the stage to fight. A missing row means that there is none left,
    // and this must be ruled out before its level is read. A stage that opens at level 30 holds
    // back a player of level 29 but not one of level 30.
    const auto next = g_tab<TAB_Level>(g_player.levelid + 1);
    if (!next) return std::string(g_getStrById(kAllStagesCleared));
    if (next->OpenLevel > g_player.lv) return formatText(g_getStrById(kStageNeedsLevel), next->OpenLevel);
    return std::nullopt;
}

void challenge() {
    // Asked again at the tap, by the same function that writes the text on the screen, so the
    // label and the refusal cannot give different reasons.
    if (const auto obstacle = obstacleToNextStage()) return g_openTips(*obstacle);
    g_manager().closeWindowByName(route::UIHookFunction);
    openChapterBattle();
}

void openFastBattle() {
    if (passOrToast(Gate::FastBattle)) g_openDlgWithName(route::UIFastFighting);
}

void openChest() {
    // The level gate comes first, so a player below it is told the level and not that the chest is
    // nearly empty. The least waiting time is waived while the guild task screen is open.
    if (!passOrToast(Gate::Chest)) return;
    if (secondsSinceClaim() < kLeastChestSeconds && !isScreenOpen(route::UIGuildTask))
        return g_showTipsById(kChestNearlyEmpty);
    g_openDlgWithName(route::UIHookReward);
}

class UIHook final : public Screen<route::UIHook> {
    void onInit() override {
        createNode();
        m_fight = add<IdleFight>(root());
        // Kept after playing, because updateCatAction() goes on reading and switching its
        // animation through m_chest.
        m_chest = g_playUIeffect(kChestEffect, {.isRemove = false}).centerIn(widget("Panel_offline_effect"));
        m_bar = widget<ProgressBar>("LoadingBar_offline");
        m_time = widget<Label>("Text_offline_time");
        addTouchEventListenerWithType("Button_challenge", challenge);
        addTouchEventListenerWithType("Button_fast", openFastBattle);
        addTouchEventListenerWithType("Button_lineup", [] { g_openDlgWithName(route::UIStronger, {}, Layer::_view); });
        addTouchEventListenerWithType("Panel_offline_effect", openChest);
        addReddot(widget("Button_fast"), {.predicate = reddotFastfree});
        showReddot();
        after(kMusicDelay, [] { AudioUtils::playMusic("afk"); });

        redrawOn<PlayerCache>(&UIHook::checkCanIFight);
        // The level-up dialog emits this signal as it closes, and the buttons are then checked
        // against the new level.
        keep(HomeSignals::current().levelUpClosed.connect([this] { checkOpen(); }));
        checkOpen();
        // Draws the chest and the bar at once. It needs the handles set above, so it must stay
        // after them.
        update(0);
    }

    void onEnter() override { g_openDlgWithName(route::UIHookFunction, {}, Layer::_view); }
    void onExit() override { AudioUtils::playMusic("pick"); }

    void update(float) override {
        updateCatAction();
        drawBar();
    }

    /// Whoever sent the request: a lineup list, refused or not, may restart the fight, and a won challenge moves the
    /// map.
    void onMessage(const Inbound& message) override {
        if (message.is(msg::MSGID_LINEUP_LIST_RESP)) m_fight->followLineup();
        if (message.is(msg::MSGID_CHAPTER_CHALLENGE_RESP) && message.succeeded()) m_fight->drawMap();
    }

    void checkCanIFight() {
        const auto obstacle = obstacleToNextStage();
        widget("Text_can_fight_lv").setVisible(obstacle.has_value());
        widget<Label>("Text_can_fight_lv").setText(obstacle.value_or(""));
    }

    void checkOpen() {
        for (const auto& [name, gate] :
             {std::pair("Button_fast", Gate::FastBattle), std::pair("Button_lineup", Gate::PowerGuide)}) {
            isOpen(gate) ? g_disGray(widget(name)) : g_gray(widget(name));
        }
    }

    void updateCatAction() {
        const bool inLesson = Tutorial::current().g_learn_id == kChestLesson && isScreenOpen(route::UIGuildTask);
        // During the chest lesson the animation is fixed; otherwise it follows the time since the
        // last claim. It is played only when the name changes, as this runs on every update and
        // would otherwise keep starting the loop again.
        const std::string_view wanted = inLesson ? "animation_2" : chestAnimationAt(secondsSinceClaim());
        if (m_chest->animation() != wanted) m_chest->play(wanted, Loop::Forever);
    }

    void drawBar() {
        const int64_t accrued = accruedSeconds(m_cap);
        // Stores the new count and compares it with the old one in a single step, so the bar and
        // the text are redrawn only when the accrued seconds change. Several updates within one
        // second draw once.
        if (std::exchange(m_shownSeconds, accrued) == accrued) return;
        m_bar->setPercent(percentOf(accrued, m_cap));
        m_time->setText(g_getLeaveTimeH(accrued));
    }

    // Read once, when the screen is created; a cap that changes later is not picked up by this
    // instance.
    const int64_t m_cap = chestCapSeconds();
    // Starts at -1, which no accrued time equals, so that the first call draws even at zero
    // seconds.
    int64_t m_shownSeconds = -1;
    Handle<IdleFight> m_fight;
    Handle<GameEffect> m_chest;
    Handle<ProgressBar> m_bar;
    Handle<Label> m_time;
};

const RegisterScreen<UIHook> registration;
/// Its landscape follows the chapter, so no layout names it.
const ShowsPictures landscape{route::UIHook, &Landscape::pictures};
}  // namespace
}  // namespace tarn
