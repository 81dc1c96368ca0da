// What the champion cup gives at its end, band by band of final ranks; a tap on an item shows what it is.
#include <fmt/format.h>

#include "data/rules/Drops.h"
#include "data/tables/ArenaTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/lists/ListCell.h"
#include "screens/routes/arena.h"
#include "widgets/Rewards.h"
#include "widgets/icons/GoodsGrid.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {

// Lists the reward bands straight from the ChampionReward table, with no request to the server.
// The ids are gathered as the screen opens, and each row looks its band up again by id when it is
// filled.
constexpr int kMedals = 3;

class UIArenaHighReward final : public Screen<route::UIArenaHighReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        for (const TAB_ChampionReward& band : g_tabSrc<TAB_ChampionReward>()) m_bands.push_back(band.id);
        fillLazily(widget<ListView>("ListView_rank_reward"),
                   {.model = widget("Panel_get_item"),
                    .count = m_bands.size(),
                    .fill = [this](Widget& row, size_t index) { updateItem(row, m_bands.at(index)); }});
    }

    void updateItem(Widget& row, int bandId) {
        const auto band = g_tab<TAB_ChampionReward>(bandId);
        // An id without a band leaves the row as the model has it.
        if (!band) return;
        const int64_t first = band->u_Rank.min;
        // The band's first rank alone decides: a band from 1 to 1 shows number_1.png, one from 4
        // to 10 shows its ranks as text. A band from 3 to 5 would show just the third medal.
        const bool isMedal = first >= 1 && first <= kMedals;
        auto& medal = row.get<Image>("Image_rank");
        medal.setVisible(isMedal);
        if (isMedal) medal.setPicture(fmt::format("res/images/ranking/number_{}.png", first));
        auto& ranks = row.get<Label>("Text_rank");
        // Medal and text exclude each other, and both are set each time so that a row filled again
        // shows one of them.
        ranks.setVisible(!isMedal);
        ranks.setText(bandEndsText(first, band->u_Rank.max));
        fillGoodsGrid(row.get<ListView>("ListView_reward"), widget("Panel_goods"),
                      iconsOf(toRewards(g_getRewardByDropId(band->DropId, DropAmount::Least))));
    }

    /// The rows of the table, in id order.
    std::vector<int> m_bands;
};

const RegisterScreen<UIArenaHighReward> registration;

}  // namespace
}  // namespace tarn
