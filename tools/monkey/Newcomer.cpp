#include "tools/monkey/Newcomer.h"

#include <fmt/format.h>

#include "engine/widgets/Widget.h"
#include "guide/UIGuildTask.h"
#include "screens/Tutorial.h"

namespace tarn {
namespace {
/// The ways on from a stage's end, the first in reach first.
constexpr std::string_view kWon = "UIWin/Button_sure";
constexpr std::string_view kLost = "UILose/Button_sure";
constexpr std::string_view kLevelShown = "UILevelUp/Panel_touch";
/// Towards the next stage, the furthest along first: its lineup's challenge, the idle page's, the home bar's tab.
constexpr std::string_view kChallenge = "UILine/Button_challenge";
constexpr std::string_view kToTheNextStage[] = {kChallenge, "UIHook/Button_challenge", "UIMainHome/Button_btn_func9"};
/// Towards a hero's level-up or breakthrough, the furthest along first; the next hero by the arrow.
constexpr std::string_view kBreak = "UIMyHeroAdvance/Button_advance";
constexpr std::string_view kLevelUp = "UIMyHero/Button_lv_up";
constexpr std::string_view kNextHero = "UIMyHero/Button_right";
constexpr std::string_view kToALevelUp[] = {kLevelUp, "UIMyHeroBag/Cell_1", "UIMainHome/Button_btn_func7"};
/// Where to find what a raise lacks: the list opens in its place when the raise cannot be paid for. Both it and the
/// breakthrough's dialog are left beside them.
constexpr std::string_view kShortOf = "UIGetAway/Panel_touch";
constexpr std::string_view kBreakLeft = "UIMyHeroAdvance/Panel_touch";
/// The idle chest, after a night away, the furthest along first.
constexpr std::string_view kChestClaimed = "UIHookReward/Button_get";
constexpr std::string_view kToTheChest[] = {kChestClaimed, "UIHook/Panel_offline_effect",
                                            "UIMainHome/Button_btn_func9"};
/// The lineup's bench, whose heroes not in the lineup show no mark.
constexpr std::string_view kBench = "UILine/ListView_hero";
constexpr int kBenchCellsLooked = 12;

constexpr int kRaisesAfterALoss = 12;
/// Level-ups of one hero before the next.
constexpr int kRaisesOfAHero = 4;
/// Losses in a row after which the player leaves the game for the night, and claims the idle chest in the morning.
constexpr int kLossesBeforeANight = 3;
constexpr int kNight = 8 * 3600;
/// Heroes put in the lineup before a challenge, at most.
constexpr int kFilledBeforeAChallenge = 2;

Newcomer::Move touch(std::string_view path) {
    return {.touch = std::string(path)};
}
}  // namespace

bool Newcomer::isUnderway() {
    return Tutorial::available() && !Tutorial::current().isFinished();
}

const Node* Newcomer::pointedAt() {
    const Handle<Widget> target = guideOverlayTarget();
    return target && target->isShown() ? &*target : nullptr;
}

std::optional<Newcomer::Move> Newcomer::next(const std::function<bool(std::string_view)>& canTouch,
                                             const std::function<bool(std::string_view)>& shows,
                                             RandomGenerator& random) {
    // A raise that opened the list of where to find what it lacks cannot be paid for: the raising waits for a stage
    // won or a night away, which bring the means, rather than press the same button again and again.
    if (std::exchange(m_raised, false) && shows(kShortOf)) m_cannotPay = true, m_raisesDue = 0;
    if (m_cannotPay) {
        if (canTouch(kShortOf)) return touch(kShortOf);
        if (canTouch(kBreakLeft)) return touch(kBreakLeft);
    }
    if (canTouch(kLost)) {
        m_raisesDue = kRaisesAfterALoss;
        m_filled = 0;
        m_cannotPay = false;
        if (++m_lossesInARow >= kLossesBeforeANight) {
            m_lossesInARow = 0;
            m_chestDue = true;
            return Move{.line = fmt::format("# a night away\nlater {}", kNight)};
        }
        return touch(kLost);
    }
    if (canTouch(kWon)) {
        m_lossesInARow = 0;
        m_filled = 0;
        m_cannotPay = false;
        return touch(kWon);
    }
    if (canTouch(kLevelShown)) return touch(kLevelShown);
    // A battle is watched to its end, or skipped where it may be.
    if (shows(kBattlePlays)) {
        constexpr double kSkips = 0.3;
        if (canTouch(kBattleSkip) && random.chance(kSkips)) return touch(kBattleSkip);
        return Move{.line = "wait 5 0.5"};
    }
    if (canTouch(kBreak) && !m_cannotPay) {
        m_raised = true;
        return touch(kBreak);
    }
    if (m_chestDue) {
        for (const std::string_view step : kToTheChest) {
            if (!canTouch(step)) continue;
            if (step == kChestClaimed) m_chestDue = false;
            return touch(step);
        }
    }
    if (m_raisesDue > 0) {
        if (m_raisesOfThisHero >= kRaisesOfAHero && canTouch(kNextHero)) {
            m_raisesOfThisHero = 0;
            return touch(kNextHero);
        }
        for (const std::string_view step : kToALevelUp) {
            if (!canTouch(step)) continue;
            if (step == kLevelUp) --m_raisesDue, ++m_raisesOfThisHero, m_raised = true;
            return touch(step);
        }
    }
    // Heroes on the bench go into the lineup before its challenge, as far as it has room.
    if (canTouch(kChallenge) && m_filled < kFilledBeforeAChallenge) {
        for (int cell = 1; cell <= kBenchCellsLooked; ++cell) {
            const std::string hero = fmt::format("{}/{}", kBench, cell);
            if (!canTouch(hero)) break;
            if (shows(hero + "/Image_fielded")) continue;
            ++m_filled;
            return Move{.touch = hero};
        }
        m_filled = kFilledBeforeAChallenge;
    }
    for (const std::string_view step : kToTheNextStage) {
        if (!canTouch(step)) continue;
        if (step == kChallenge) m_filled = 0;
        return touch(step);
    }
    return std::nullopt;
}

}  // namespace tarn
