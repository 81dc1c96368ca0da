#include "battle/results/ResultScreen.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "battle/playback/BattleRecord.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "engine/widgets/Label.h"
#include "runtime/AudioUtils.h"
#include "screens/Navigation.h"
#include "screens/effects/GameEffect.h"

namespace tarn {
namespace {
constexpr TextId kClosesIn{178};
constexpr TextId kStatistics{3251};
constexpr int kBannerEffect = 7;
}  // namespace

void ResultScreen::announce(Outcome outcome) {
    const bool won = outcome == Outcome::Victory;
    GameEffect::createEffect(EffectKind::uieffect, kBannerEffect,
                             {.animation = won ? "animation_2" : "animation_3", .isRemove = false})
        .centerIn(widget("Panel_win_effect"));
    AudioUtils::playEffect(won ? "win" : "lose");
}

void ResultScreen::startCountdown(std::function<void()> onTimeUp) {
    const int seconds = tunable(Tunable::ResultScreenSeconds);
    m_endtime = Clock::current().steady() + seconds;
    after(static_cast<float>(seconds), std::move(onTimeUp));
    drawCountdown();
}

void ResultScreen::wireStatistics(route::FightDataArgs statistics) {
    addTouchEventListenerWithType(
        "Button_data", [statistics = std::move(statistics)] { g_openDlgWithName(route::UIFightData, statistics); },
        {.text = kStatistics});
}

void ResultScreen::update(float) {
    drawCountdown();
}

void ResultScreen::drawCountdown() {
    const int seconds = static_cast<int>(std::max(1.0, m_endtime - Clock::current().steady()));
    if (std::exchange(m_secondsShown, seconds) == seconds) return;
    widget<Label>("Text_close_time").setText(formatText(g_getStrById(kClosesIn), seconds));
}

route::FightDataArgs statisticsOf(const route::BattleResultArgs& result) {
    route::FightDataArgs statistics{
        .leftName = result.leftName, .rightName = result.rightName, .battledata = result.battleData};
    if (result.battleData) statistics.notes = result.battleData->notes;
    return statistics;
}

}  // namespace tarn
