// The rewards of each band of damage ranks on one boss.
#include "data/rules/Drops.h"
#include "data/tables/GuildBattleTables.h"
#include "engine/widgets/ListView.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guild.h"
#include "screens/routes/guildbattles.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {
// The level passed by the route picks a table row, and each of its reward bands becomes one list
// cell with its place or range of places and the items of its drop.
class UIGuildCopiesReward final : public Screen<route::UIGuildCopiesReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { back(); });
        addTouchEventListenerWithType("Button_close", [this] { back(); });
        const auto row = g_tab<TAB_GuildLevel>(static_cast<int>(args().levelid));
        // A level without a row gives an empty list, hence no cells.
        const List<RankDrop> bands = row ? row->u_RewardDrop : List<RankDrop>();
        widget<ListView>("ListView_chapter_reward").removeAllItems();
        // The fill holds its own copy of the bands, so it does not depend on this method's local
        // variable still existing when a cell is filled.
        g_createListViewItem(
            widget<ListView>("ListView_chapter_reward"),
            {.model = widget("Panel_get_item"), .count = bands.size(), .fill = [bands](Widget& cell, size_t i) {
                 const RankDrop& band = bands[i];
                 cell.setVisible(true);
                 // A band from 2 to 2 is shown as the single place 2, while one from 4 to 10
                 // passes no place and gets a range text instead.
                 if (band.min == band.max) {
                     showPlace(cell, band.min);
                 } else {
                     showPlace(cell, std::nullopt, placesText(band.min, band.max));
                 }
                 showItemRow(cell.get("ListView_reward"), g_getRewardByDropId(band.drop), {.centered = false});
             }});
    }

    // Both ways out lead to the dungeon screen, opened anew.
    void back() {
        close();
        g_openDlgWithName(route::UIGuildCopies, {});
    }
};

const RegisterScreen<UIGuildCopiesReward> registration;
}  // namespace
}  // namespace tarn
