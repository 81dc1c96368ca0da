// The rewards of the damage ranking's places: the lucky one first, then each band, and the player's own band.
#include "base/Format.h"
#include "data/Texts.h"
#include "data/rules/Drops.h"
#include "data/tables/IslandTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/island.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {
constexpr TextId kNotRanked{624};

class UIReverseReward final : public Screen<route::UIReverseReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const auto row = g_tab<TAB_BossLevel>(args().bossindex);
        m_lucky = row->KoiReward;
        // The lucky drop and the bands must be in place before ownBand and the list's callback
        // read them.
        for (const RankDrop& band : row->u_EndReward) m_bands.push_back(band);
        Widget& own = widget("Panel_own");
        // Drawn as unranked first and overwritten when a band is found. A player without a rank,
        // or ranked past the last band, keeps this text.
        showPlace(own, std::nullopt, g_getStrById(kNotRanked));
        if (const std::optional<size_t> mine = ownBand()) {
            showBand(own, *mine);
            showItemRow(own.get("ListView_item"), g_getRewardByDropId(m_bands[*mine].drop), {.centered = false});
        }
        widget<ListView>("ListView_reward").removeAllItems();
        // One row more than there are bands: row 0 is the lucky place and row n shows band n - 1.
        g_createListViewItem(widget<ListView>("ListView_reward"),
                             {.model = widget("Panel_band"),
                              .count = m_bands.size() + 1,
                              .fill = [this](Widget& cell, size_t index) { drawRow(cell, index); }});
    }

    /// The first band whose last place reaches the player's.
    std::optional<size_t> ownBand() const {
        if (!args().myrank) return std::nullopt;
        // Only the upper end is tested, so the bands must come in rising order. With bands ending
        // at 1, 3 and 10, place 2 finds index 1, while place 11 finds none.
        for (size_t band = 0; band < m_bands.size(); ++band) {
            if (m_bands[band].max >= *args().myrank) return band;
        }
        return std::nullopt;
    }

    void drawRow(Widget& cell, size_t index) {
        const bool lucky = index == 0;
        // Set for every row, so the mark never depends on how the model was left.
        cell.get("Image_lucky").setVisible(lucky);
        if (lucky) {
            // The lucky reward belongs to no fixed place, so neither a number nor a range is
            // passed.
            showPlace(cell, std::nullopt);
            showItemRow(cell.get("ListView_item"), g_getRewardByDropId(m_lucky), {.centered = false});
            return;
        }
        showBand(cell, index - 1);
        showItemRow(cell.get("ListView_item"), g_getRewardByDropId(m_bands[index - 1].drop), {.centered = false});
    }

    // A band of one place shows its medal or number, a wider one its range.
    void showBand(Widget& cell, size_t band) const {
        const RankDrop& places = m_bands[band];
        // A band from 2 to 2 passes place 2; one from 4 to 10 passes no place and the range as
        // text.
        if (places.min == places.max) return showPlace(cell, places.min);
        showPlace(cell, std::nullopt, placesText(places.min, places.max));
    }

    int m_lucky = 0;
    // In table order, which ownBand relies on and drawRow follows.
    std::vector<RankDrop> m_bands;
};

const RegisterScreen<UIReverseReward> registration;

}  // namespace
}  // namespace tarn
