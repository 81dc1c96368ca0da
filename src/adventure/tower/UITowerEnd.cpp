// A won floor of the tower: its rewards, the statistics, and the way straight on to the next floor.
#include "adventure/tower/TowerMode.h"
#include "battle/results/ResultScreen.h"
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/adventure.h"
#include "widgets/HomeSignals.h"
#include "widgets/LevelUpCheck.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kNextFloor{4771};
constexpr TextId kConfirm{73};
/// Fewer stand in one centred row.
constexpr size_t kRewardColumns = 5;

// The countdown, the touch panel and Button_sure all end in leave(); only Button_next takes
// nextFloor() instead.
class UITowerEnd final : public Screen<route::UITowerEnd, ResultScreen> {
    void onInit() override {
        createNode();
        startCountdown([this] { leave(); });
        addTouchEventListenerWithType("Panel_touch", [this] { leave(); });
        addTouchEventListenerWithType("Button_sure", [this] { leave(); }, {.text = kConfirm});
        addTouchEventListenerWithType("Button_next", [this] { nextFloor(); }, {.text = kNextFloor});
        wireStatistics(statisticsOf(args()));
        announce(Outcome::Victory);
        widget<Label>("Text_fight_fun").setText(args().fight_des);
        drawRewards(args().award, kRewardColumns);
    }

    void leave() {
        // Several triggers lead here, so a tap may come just before the countdown runs out.
        // Without this check the second call would repeat the level-up check and emit resultClosed
        // twice.
        if (isClosed()) return;
        close();
        g_checkLevelUp();
        HomeSignals::current().resultClosed.emit();
    }

    // Goes round leave(), so neither the level-up check nor resultClosed follows. The battle is
    // opened first and this screen closed after it; a leave() that still comes later finds the
    // screen closed and does nothing.
    void nextFloor() {
        openTowerBattle(/*backToTower=*/false, /*challengeAtOnce=*/true);
        close();
    }
};

const RegisterScreen<UITowerEnd> registration;

}  // namespace
}  // namespace tarn
