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
        drawRewards();
    }

    void drawRewards() {
        const std::vector<item::Award>& award = args().award;
        ListView& list = widget<ListView>("ListView_reward");
        Widget& model = widget("Panel_goods");
        if (award.size() >= kRewardColumns) {
            g_createListViewItem(list, {.model = model,
                                        .count = award.size(),
                                        .fill = [this](Widget& cell, size_t index) { fill(cell, args().award[index]); },
                                        .columns = kRewardColumns});
            return;
        }
        Panel& row = create<Panel>();
        row.setSize(list.size());
        list.addItem(row);
        const float step = model.size().width;
        Vec2 place = row.size().at(kAnchorCenter) - Vec2{step * (static_cast<float>(award.size()) - 1) / 2, 0};
        for (const item::Award& each : award) {
            Widget& cell = clone(model);
            cell.setVisible(true);
            cell.setAnchor(kAnchorCenter);
            cell.setPosition(place);
            row.addChild(cell);
            fill(cell, each);
            place.x += step;
        }
    }

    void fill(Widget& cell, const item::Award& award) {
        showItem(cell.get<Widget>("Panel_item"), iconOf(award), /*nogetway=*/true);
        const auto item = g_tab<TAB_Item>(static_cast<int>(award.configid()));
        cell.get<Label>("Text_name").setText(item ? item->s_Name : "");
    }

    void leave() {
        if (isClosed()) return;
        close();
        g_checkLevelUp();
        HomeSignals::current().resultClosed.emit();
    }

    void nextFloor() {
        openTowerBattle(/*backToTower=*/false, /*challengeAtOnce=*/true);
        close();
    }
};

const RegisterScreen<UITowerEnd> registration;

}  // namespace
}  // namespace tarn
