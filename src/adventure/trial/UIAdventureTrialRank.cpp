// A trial line's ranking, as the trial's screen last received it, with the player's own row; and the line's rank
// rewards. It asks for nothing but the card of a player whose head is tapped.
#include "base/Format.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/rules/Drops.h"
#include "data/tables/TrialTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/adventure.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {
constexpr TextId kRanking{4786};
constexpr TextId kRankRewards{5003};

class UIAdventureTrialRank final : public Screen<route::UIAdventureTrialRank> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_tab_rank", [this] { showRanking(); }, {.text = kRanking});
        addTouchEventListenerWithType("Button_tab_band", [this] { showBands(); }, {.text = kRankRewards});
        // Built only after createNode, because the board takes its list, row model, own row and
        // empty picture from widgets that exist from then on. It must also stand before
        // showRanking, which draws through it. The place is an unsigned index cut at INT32_MAX, so
        // an index of 3000000000 gives 2147483647 and not a negative place.
        m_board.emplace(RankingWidgets{
            .list = widget("ListView_rank"),
            .rowModel = widget("Panel_rank"),
            .own = widget("Panel_own"),
            .empty = &widget("Image_no_list"),
            .more = [](Widget& row, const ranking::Ranker* entry) { drawMore(row, entry); },
            .placeOf = [](const ranking::Ranker& entry,
                          size_t) { return static_cast<int>(std::min<uint32_t>(entry.index(), INT32_MAX)); }});
        showRanking();
    }

    /// The level and power beside the name; the best level is the bare score.
    static void drawMore(Widget& row, const ranking::Ranker* entry) {
        // With no entry both labels take the player's own level and power from g_player.
        row.get<Label>("Text_lv").setText(fmt::format("Lv.{}", entry ? entry->lv() : g_player.lv));
        row.get<Label>("Text_power").setText(std::to_string(entry ? entry->power() : g_player.fightpower));
    }

    // Both lists are emptied whichever tab is chosen, so the caller always fills an empty one,
    // even when the same tab is tapped twice.
    void selectTab(bool ranking) {
        drawTab(widget("Button_tab_rank"), ranking);
        drawTab(widget("Button_tab_band"), !ranking);
        widget("Panel_ranking").setVisible(ranking);
        widget("Panel_bands").setVisible(!ranking);
        widget<ListView>("ListView_band").removeAllItems();
        widget<ListView>("ListView_rank").removeAllItems();
    }

    void showRanking() {
        selectTab(true);
        // The board draws a ranking reply, so the entries handed over with the route are copied
        // into one. Only the rankers are set; its other fields keep their defaults.
        ranking::MSG_RANKING_INFO_RESP ranking;
        for (const ranking::Ranker& entry : args().rankdata) *ranking.add_ranker() = entry;
        m_board->draw(ranking);
    }

    void showBands() {
        selectTab(false);
        const auto row = g_tab<TAB_EndlessReward>(args().ctype);
        // A line without a reward row gives an empty list and so no cells.
        const List<RankDrop> bands = row ? row->u_RewardDrop : List<RankDrop>();
        // The fill holds its own copy of the bands, because the local is gone once this method
        // returns and a cell may be filled later.
        g_createListViewItem(
            widget<ListView>("ListView_band"),
            {.model = widget("Panel_band"), .count = bands.size(), .fill = [bands](Widget& cell, size_t i) {
                 const RankDrop& band = bands[i];
                 // A band of one place, such as 1 to 1, is shown by its number. A wider one, such
                 // as 4 to 10, has no single number and passes the text of its range instead.
                 if (band.min == band.max) {
                     showPlace(cell, band.min);
                 } else {
                     showPlace(cell, std::nullopt, placesText(band.min, band.max));
                 }
                 showItemRow(cell.get("ListView_items"), g_getRewardByDropId(band.drop), {.centered = false});
             }});
    }

    std::optional<RankingBoard> m_board;
};

const RegisterScreen<UIAdventureTrialRank> registration;

}  // namespace
}  // namespace tarn
