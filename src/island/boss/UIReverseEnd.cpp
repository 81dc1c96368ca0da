// The result of a battle against the dimension boss, won or lost: the player's place, the battle's damage and the
// total, and what it gave. It leads back to the boss or to the battle's figures.
#include "base/Format.h"
#include "battle/playback/BattleRecord.h"
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/battle.h"
#include "screens/routes/island.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
// The two battle lines are templates: formatText puts the battle's damage into the text of this
// id, and the running total into that of the next.
constexpr TextId kDamage{1283};
constexpr TextId kTotal{1284};
constexpr TextId kConfirm{9563};
constexpr TextId kFigures{9565};
constexpr int kResultEffect = 59;
constexpr size_t kPerRow = 5;
constexpr float kMargin = 20;

class UIReverseEnd final : public Screen<route::UIReverseEnd> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        // Both buttons go through backToBoss, while a touch on the panel only closes the result
        // and opens nothing.
        addTouchEventListenerWithType("Button_sure", [this] { backToBoss(); }, {.text = kConfirm});
        addTouchEventListenerWithType("Button_back", [this] { backToBoss(); });
        addTouchEventListenerWithType("Button_data", [this] { showFigures(); }, {.text = kFigures});
        g_playUIeffect(kResultEffect, {.animation = "animation_1"}).centerIn(widget("Panel_effect"));
        widget<Label>("Text_rank").setText(args().rank);
        widget<Label>("Text_hurt").setText(formatText(g_getStrById(kDamage), args().curhurt));
        widget<Label>("Text_sum").setText(formatText(g_getStrById(kTotal), args().sumhurt));
        drawAwards();
    }

    // Fewer than five stand side by side in the middle; more fill rows of five.
    void drawAwards() {
        const auto& awards = args().award;
        auto& list = widget<ListView>("ListView_reward");
        // Exactly five awards already make a full row and go to the column layout below; one to
        // four are placed by hand.
        if (awards.size() < kPerRow) {
            list.removeAllItems();
            Widget& row = list.addClone(widget("Panel_row"));
            row.setVisible(true);
            const Widget& model = widget("Panel_award");
            const float cell = model.size().width;
            const auto count = static_cast<float>(awards.size());
            // Half of what the cells and the gaps between them leave free. In a row 600 wide,
            // three cells of 100 give (600 - 300 - 40) / 2 = 130, so they stand at 130, 250 and
            // 370. The count is a float because an unsigned count of zero would wrap in count - 1;
            // with no awards the loop places nothing.
            float x = (row.size().width - count * cell - (count - 1) * kMargin) / 2;
            for (const item::Award& award : awards) {
                Widget& placed = clone(model);
                row.addChild(placed);
                fillAward(placed, award);
                placed.setPosition({x, 0});
                x += cell + kMargin;
            }
            return;
        }
        list.removeAllItems();
        // The callback reads args() by index itself and captures only this, so it needs none of
        // this method's locals.
        g_createListViewItem(list,
                             {.model = widget("Panel_award"),
                              .count = awards.size(),
                              .fill = [this](Widget& cell, size_t index) { fillAward(cell, args().award[index]); },
                              .columns = kPerRow});
    }

    static void fillAward(Widget& cell, const item::Award& award) {
        // Shown explicitly, so a cloned cell appears whether or not its model is hidden.
        cell.setVisible(true);
        showItem(cell.get<Widget>("Panel_item"), iconOf(award), true);
        // An award whose configid has no item row still gets its icon; its name is set to empty
        // rather than left at the model's text.
        const auto item = g_tab<TAB_Item>(static_cast<int>(award.configid()));
        cell.get<Label>("Text_name").setText(item ? item->s_Name : std::string_view());
    }

    void backToBoss() {
        // A boss screen that is already open is used as it stands, which avoids stacking a second
        // one on it.
        if (!isScreenOpen(route::UIReverse)) g_openDlgWithName(route::UIReverse, {}, Layer::_view);
        close();
    }

    void showFigures() {
        // The record may be absent: the figures then open with no notes and the same empty record.
        // This screen is not closed, so the result is still there afterwards.
        const auto& record = args().battledata;
        g_openDlgWithName(route::UIFightData, {.notes = record ? record->notes : std::vector<battle::NoteItem>{},
                                               .leftName = args().leftName,
                                               .rightName = args().rightName,
                                               .battledata = record});
    }
};

const RegisterScreen<UIReverseEnd> registration;

}  // namespace
}  // namespace tarn
