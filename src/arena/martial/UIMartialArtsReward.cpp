// What each band of the ladder's ranks gives, and what the player's own rank gives now; a tap on an item shows it.
#include <fmt/format.h>

#include "arena/martial/LadderRewards.h"
#include "arena/model/ZoneCache.h"
#include "data/rules/Drops.h"
#include "data/tables/ArenaTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/lists/ListCell.h"
#include "screens/routes/ladder.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {

void showRewards(Node& holder, int dropId) {
    showItemRow(holder, g_getRewardByDropId(dropId, DropAmount::Least), {.centered = false});
}

class UIMartialArtsReward final : public Screen<route::UIMartialArtsReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        for (const TAB_WarArenaRank& band : g_tabSrc<TAB_WarArenaRank>()) m_bands.push_back(band.id);
        fillLazily(widget<ListView>("ListView_rank"),
                   {.model = widget("Panel_band"), .count = m_bands.size(), .fill = [this](Widget& row, size_t index) {
                        fillBand(row, m_bands.at(index));
                    }});
        drawOwn();
    }

    static void fillBand(Widget& row, int bandId) {
        const auto band = g_tab<TAB_WarArenaRank>(bandId);
        if (!band) return;
        // A band of one rank is one of the first three, shown by its medal.
        if (band->RankMin == band->RankMax) {
            showPlace(row, band->RankMax);
        } else {
            showPlace(row, std::nullopt, placesText(band->RankMin, band->RankMax));
        }
        showRewards(row.get("ListView_reward"), band->DropId);
    }

    void drawOwn() {
        Widget& own = widget("Panel_own");
        const uint32_t rank = ZoneCache::current().myRank;
        // Every rank past the medals shows as a number, no rank as 0.
        showPlace(own, rank >= 1 && rank <= 3 ? std::optional<int>(rank) : std::nullopt, std::to_string(rank));
        if (const auto band = rewardBandOf(rank))
            showRewards(own.get("ListView_reward"), g_tab<TAB_WarArenaRank>(*band)->DropId);
    }

    std::vector<int> m_bands;
};

const RegisterScreen<UIMartialArtsReward> registration;

}  // namespace
}  // namespace tarn
