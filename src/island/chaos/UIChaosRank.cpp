// The chaos realm's ranking, with the player's own place, levels cleared and power, and on its second tab the rewards
// of the places. It keeps the list it was opened with.
#include "base/Format.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/rules/Drops.h"
#include "data/tables/IslandTables.h"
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
constexpr TextId kCleared{597};
constexpr TextId kRanking{9560};
constexpr TextId kRewards{9561};
constexpr Color kTabChosen = Color::rgb(0x71310b);
constexpr Color kTabOther = Color::rgb(0xf2e2b0);

// Puts a chaos entry into the form the shared ranking board draws. The board has no fields for
// this realm's figures, so power travels in param and levels cleared in param2; the row callback
// in onInit reads them back, and the two places must agree.
ranking::Ranker rankerOf(const chaos::ChaosActor& actor) {
    ranking::Ranker ranker;
    ranker.set_id(actor.playerid());
    ranker.set_name(actor.name());
    ranker.set_configid(actor.headid());
    ranker.set_headframe(actor.frameid());
    ranker.set_modelid(actor.modelid());
    ranker.set_param(actor.power());
    ranker.set_param2(actor.layers());
    return ranker;
}

// The number follows the text directly, so any space between them has to come from the text
// itself.
std::string clearedText(int64_t layers) {
    return fmt::format("{}{}", g_getStrById(kCleared), layers);
}

// Each page is filled the first time it is chosen and afterwards only shown or hidden. The
// arguments do not change while the screen is open, so nothing needs drawing twice.
class UIChaosRank final : public Screen<route::UIChaosRank> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_tab_1", [this] { selectPage(1); }, {.text = kRanking});
        addTouchEventListenerWithType("Button_tab_2", [this] { selectPage(2); }, {.text = kRewards});
        // Built after createNode, because it takes references to widgets of the layout.
        m_board.emplace(
            RankingWidgets{.list = widget("ListView_rank"),
                           .rowModel = widget("Panel_rank"),
                           .own = widget("Panel_own"),
                           .empty = &widget("Image_no_list"),
                           .more = [](Widget& row, const ranking::Ranker* entry) {
                               // Power in the score's column, levels cleared beside it; the player's own power while
                               // unranked.
                               row.get<Label>("Text_score").setText(entry ? entry->param() : g_player.fightpower);
                               // A null entry stands for the player without a place, who is shown
                               // with 0 levels cleared.
                               row.get<Label>("Text_layers").setText(clearedText(entry ? entry->param2() : 0));
                           }});
        // Draws the ranking at once through m_board, so it has to follow the emplace above.
        selectPage(1);
    }

    void selectPage(int page) {
        for (const int tab : {1, 2}) {
            auto& button = widget<Widget>(fmt::format("Button_tab_{}", tab));
            // The chosen tab is the one that is not bright; its label's colour changes with it.
            button.setBright(tab != page);
            button.get<Label>("Text_btn").setTextColor(tab == page ? kTabChosen : kTabOther);
        }
        widget("Panel_page_1").setVisible(page == 1);
        widget("Panel_page_2").setVisible(page == 2);
        // The flags keep a return to a tab from building its rows again.
        if (page == 1 && !m_rankDrawn) drawRanking();
        if (page == 2 && !m_rewardsDrawn) drawRewards();
    }

    void drawRanking() {
        m_rankDrawn = true;
        // The board takes a whole ranking reply, so one is put together here from the entries the
        // screen was opened with, in their order. With no entries it is drawn empty.
        ranking::MSG_RANKING_INFO_RESP ranking;
        for (const chaos::ChaosActor& actor : args().loglist) *ranking.add_ranker() = rankerOf(actor);
        m_board->draw(ranking);
    }

    void drawRewards() {
        m_rewardsDrawn = true;
        const auto bands = g_tabSrc<TAB_ChaosReward>();
        widget<ListView>("ListView_reward").removeAllItems();
        // The callback holds bands by value, so it does not depend on this method's local still
        // being there when a row is filled.
        g_createListViewItem(
            widget<ListView>("ListView_reward"),
            {.model = widget("Panel_band"), .count = bands.size(), .fill = [bands](Widget& row, size_t index) {
                 // The row's index picks the band, so the table's order is the order shown, and
                 // its first three rows must be places 1, 2 and 3 for the medals to be right.
                 const TAB_ChaosReward& band = bands[index];
                 // Places 1 to 3 show their medals, the other bands their range.
                 const bool medal = index < 3;
                 // Index 0 gives place 1 and index 2 place 3; from index 3 on no place is passed
                 // and the range is written instead.
                 showPlace(row, medal ? std::optional(static_cast<int>(index) + 1) : std::nullopt);
                 if (!medal) row.get<Label>("Text_rank").setText(placesText(band.u_Rank.min, band.u_Rank.max));
                 showItemRow(row.get("ListView_item"), g_getRewardByDropId(band.DropId),
                             {.centered = false, .tips = false});
             }});
    }

    // Optional because the board needs widgets that exist only once onInit has created the layout.
    std::optional<RankingBoard> m_board;
    bool m_rankDrawn = false;
    bool m_rewardsDrawn = false;
};

const RegisterScreen<UIChaosRank> registration;

}  // namespace
}  // namespace tarn
