// The prizes of each band of war ranks, as the table lays them down: a medal for a single place, the two bounds for a
// band, and the most that each drop gives.
#include "data/rules/Drops.h"
#include "data/tables/GuildBattleTables.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guildbattles.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {
class UIGuildWarPrizes final : public Screen<route::UIGuildWarPrizes> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const List<TAB_GuildWarRank> bands = g_tabSrc<TAB_GuildWarRank>();
        widget<ListView>("ListView_rank_reward").removeAllItems();
        g_createListViewItem(
            widget<ListView>("ListView_rank_reward"),
            {.model = widget("Panel_get_item"), .count = bands.size(), .fill = [bands](Widget& cell, size_t i) {
                 const Band& band = bands[i].u_Rank;
                 cell.setVisible(true);
                 if (band.min == band.max) {
                     showPlace(cell, static_cast<int>(band.min));
                 } else {
                     showPlace(cell, std::nullopt, placesText(band.min, band.max));
                 }
                 showItemRow(cell.get("ListView_reward"), g_getRewardByDropId(bands[i].DropId), {.centered = false});
             }});
    }
};

const RegisterScreen<UIGuildWarPrizes> registration;
}  // namespace
}  // namespace tarn
