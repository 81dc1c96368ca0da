// A ranking's reward bands: the first three places and the ranges after them, and the player's own band.
#include "activities/events/EventRules.h"
#include "activities/events/TaskRows.h"
#include "activities/rules/RuleStates.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/activities.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {
constexpr TextId kNotRanked{3602};
constexpr uint32_t kSinglePlaces = 3;

// The player's own panel is filled as a side effect of the list: it starts as unranked, and the
// row whose band holds the player's place then overwrites it.
class UIActivityTitleGoldReward final : public Screen<route::UIActivityTitleGoldReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        // Set before the list is built, because fillBand compares each band with it. Without a
        // ranking it stays empty and the own panel keeps its unranked text.
        if (args().reader) m_place = placeOf(*args().reader, g_player.id);
        Widget& own = widget("Panel_own");
        showPlace(own, std::nullopt, g_getStrById(kNotRanked));
        showIconRow(own.get("ListView_item"), {});
        g_createListViewItem(widget<ListView>("ListView_rewards"),
                             {.model = widget("Panel_band"),
                              .count = args().rank.size(),
                              .fill = [this](Widget& row, size_t index) { fillBand(row, args().rank.at(index)); }});
    }

    void fillBand(Widget& row, const activity::ActivityRule& band) {
        // Indexes up to 3 show the index itself as the place, so index 2 shows place 2. From index
        // 4 on, the row shows a range taken from the band's conditions, where a missing one counts
        // as 0.
        if (band.index() <= kSinglePlaces) {
            showPlace(row, static_cast<int>(band.index()));
        } else {
            showPlace(row, std::nullopt);
            row.get<Label>("Text_rank")
                .setText(bandEndsText(conditionAt(band, 1).value_or(0), conditionAt(band, 2).value_or(0)));
        }
        showIconRow(row.get("ListView_item"), rewardIcons(band), {.centered = false});
        // Runs for every row, so if two bands held the place, the one filled last would stay in
        // the panel.
        if (m_place && bandHolds(band, *m_place)) {
            Widget& own = widget("Panel_own");
            showPlace(own, *m_place);
            showIconRow(own.get("ListView_item"), rewardIcons(band), {.centered = false});
        }
    }

    std::optional<int> m_place;
};

const RegisterScreen<UIActivityTitleGoldReward> registration;
}  // namespace
}  // namespace tarn
