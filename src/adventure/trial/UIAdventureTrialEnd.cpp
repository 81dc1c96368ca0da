// An ended run of the endless trial: what it brought, its statistics and, when it closes, the trial's screen.
#include "adventure/AdventureCache.h"
#include "base/Format.h"
#include "battle/results/ResultScreen.h"
#include "cache/PlayerRecord.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/tables/TrialTables.h"
#include "engine/widgets/Label.h"
#include "runtime/AudioUtils.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/adventure.h"
#include "screens/routes/battle.h"

namespace tarn {
namespace {
// Shows a finished run's award and statistics over a win effect, then returns to the trial's
// screen. The countdown, a touch on the panel and the button all lead to leave(), which does its
// work once.
constexpr TextId kTitle{179};
constexpr TextId kTrial{647};
constexpr TextId kConfirm{73};
constexpr size_t kRewardColumns = 5;
constexpr int kEndEffect = 59;

class UIAdventureTrialEnd final : public Screen<route::UIAdventureTrialEnd, ResultScreen> {
    void onInit() override {
        createNode();
        startCountdown([this] { leave(); });
        addTouchEventListenerWithType("Panel_touch", [this] { leave(); });
        addTouchEventListenerWithType("Button_sure", [this] { leave(); }, {.text = kConfirm});
        // Stands as the opponent's name in the statistics; it stays empty when there is no
        // standing or no row for its line and level.
        std::string level;
        if (const auto standing = AdventureCache::getCurchapterData()) {
            if (const auto row = LocalData::getEndlessLevelData(standing->line.ctype, standing->line.curchapterid))
                level = row->s_Name;
        }
        // The player is on the left and the level reached on the right, so the level's name must
        // be found before this.
        wireStatistics({.notes = args().notes, .leftName = g_player.name, .rightName = level});
        GameEffect::createEffect(EffectKind::uieffect, kEndEffect, {.animation = "animation_1", .isRemove = false})
            .centerIn(widget("Panel_win_effect"));
        AudioUtils::playEffect("win");
        widget<Label>("Text_fight_fun").setText(formatText(g_getStrById(kTitle), g_getStrById(kTrial)));
        drawRewards(args().award, kRewardColumns);
    }

    void leave() {
        // The countdown can run out after a tap has already closed the screen; without this check
        // the trial's screen would be opened a second time.
        if (isClosed()) return;
        close();
        g_openDlgWithName(route::UIAdventureTrial, {}, Layer::_view);
    }
};

const RegisterScreen<UIAdventureTrialEnd> registration;

}  // namespace
}  // namespace tarn
