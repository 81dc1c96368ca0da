// The maze's ranking: the first three on their podium, every player with the layers reached and the cells explored,
// and the player's own place. A touch on a player asks for his card.
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/island.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {

class UIMazeRank final : public Screen<route::UIMazeRank> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        m_board.emplace(boardWidgets(*this,
                                     {.list = "ListView_layer_rank", .row = "Panel_layer_show", .own = "Panel_my"},
                                     [](Widget& row, const ranking::Ranker* entry) {
                                         row.get<Label>("Text_score").setText(entry ? entry->param() : 0);
                                         row.get<Label>("Text_explore").setText(entry ? entry->param2() : 0);
                                     }));
        ranking::MSG_RANKING_INFO_RESP ranking;
        if (args().loglist) {
            for (const ranking::Ranker& entry : *args().loglist) *ranking.add_ranker() = entry;
        }
        m_board->draw(ranking);
    }

    std::optional<RankingBoard> m_board;
};

const RegisterScreen<UIMazeRank> registration;

}  // namespace
}  // namespace tarn
