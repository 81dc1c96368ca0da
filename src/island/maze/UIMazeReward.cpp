// The maze's kill goals with their rewards: those claimed are ticked, the others lead back to the maze, where a goal
// reached is claimed.
#include "base/Format.h"
#include "data/rules/Drops.h"
#include "data/tables/MazeTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/island.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kBack{9233};

class UIMazeReward final : public Screen<route::UIMazeReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const auto goals = g_tabSrc<TAB_LabyrinthGoal>();
        widget<ListView>("ListView_chapter_reward").removeAllItems();
        // The goals are captured by value, since rows may be filled after onInit has returned.
        g_createListViewItem(widget<ListView>("ListView_chapter_reward"),
                             {.model = widget("Panel_get_item"),
                              .count = goals.size(),
                              .fill = [this, goals](Widget& row, size_t index) { drawGoal(row, goals[index]); }});
    }

    void drawGoal(Widget& row, const TAB_LabyrinthGoal& goal) {
        // The kills are written as they are, without a cap: with 12 kills and a goal of 10, the
        // name is followed by (12/10).
        row.get<Label>("Text_chapter").setText(fmt::format("{}({}/{})", goal.s_Name, args().killnum, goal.Number));
        // The index passed in marks the last goal claimed, and goals count as claimed up to and
        // including it: with index 2, goals 1 and 2 are ticked and goal 3 is not.
        const bool claimed = goal.id <= args().index;
        row.get("Image_ready_reward").setVisible(claimed);
        row.get("Button_goto").setVisible(!claimed);
        // Hidden on every row, even where the kills suffice, because nothing is claimed from this
        // screen; the other button simply closes it.
        row.get("Button_get").setVisible(false);
        addTouchEventListenerWithType(row.get<Widget>("Button_goto"), [this] { close(); }, {.text = kBack});
        showItemRow(row.get("ListView_reward"), g_getRewardByDropId(goal.Dropid, DropAmount::Least),
                    {.centered = false});
    }
};

const RegisterScreen<UIMazeReward> registration;

}  // namespace
}  // namespace tarn
