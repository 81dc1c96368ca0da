#include "tools/monkey/Newcomer.h"

#include "engine/widgets/Widget.h"
#include "guide/UIGuildTask.h"
#include "screens/Tutorial.h"

namespace tarn {
namespace {
/// The ways on from a stage's end, the first in reach first.
constexpr std::string_view kStageEnds[] = {"UIWin/Button_sure", "UILevelUp/Panel_touch"};
constexpr std::string_view kLost = "UILose/Button_sure";
/// Towards the next stage, the furthest along first: its lineup's challenge, the idle page's, the home bar's tab.
constexpr std::string_view kToTheNextStage[] = {"UILine/Button_challenge", "UIHook/Button_challenge",
                                                "UIMainHome/Button_btn_func9"};
/// Towards a hero's level-up, the furthest along first.
constexpr std::string_view kLevelUp = "UIMyHero/Button_lv_up";
constexpr std::string_view kToALevelUp[] = {kLevelUp, "UIMyHeroBag/Cell_1", "UIMainHome/Button_btn_func7"};
constexpr int kRaisesAfterALoss = 10;
}  // namespace

bool Newcomer::isUnderway() {
    return Tutorial::available() && Tutorial::current().g_learn_id != Tutorial::kFinished;
}

const Node* Newcomer::pointedAt() {
    const Handle<Widget> target = guideOverlayTarget();
    return target && target->isShown() ? &*target : nullptr;
}

std::optional<Newcomer::Move> Newcomer::next(const std::function<bool(std::string_view)>& canTouch,
                                             const std::function<bool(std::string_view)>& shows,
                                             RandomGenerator& random) {
    if (canTouch(kLost)) {
        m_raisesDue = kRaisesAfterALoss;
        return Move{.touch = std::string(kLost)};
    }
    for (const std::string_view end : kStageEnds) {
        if (canTouch(end)) return Move{.touch = std::string(end)};
    }
    // A battle is watched to its end, or skipped where it may be.
    if (shows(kBattlePlays)) {
        constexpr double kSkips = 0.3;
        if (canTouch(kBattleSkip) && random.chance(kSkips)) return Move{.touch = std::string(kBattleSkip)};
        return Move{.line = "wait 5 0.5"};
    }
    if (m_raisesDue > 0) {
        for (const std::string_view step : kToALevelUp) {
            if (!canTouch(step)) continue;
            if (step == kLevelUp) --m_raisesDue;
            return Move{.touch = std::string(step)};
        }
    }
    for (const std::string_view step : kToTheNextStage) {
        if (canTouch(step)) return Move{.touch = std::string(step)};
    }
    return std::nullopt;
}

}  // namespace tarn
