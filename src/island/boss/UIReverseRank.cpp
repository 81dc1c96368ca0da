// The damage ranking of the dimension boss: the first three on the podium, every player with the total and the best
// battle's damage, and the player's own place.
#include "base/Format.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/island.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {
constexpr TextId kTotal{1280};
constexpr TextId kBest{1281};

class UIReverseRank final : public Screen<route::UIReverseRank> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        m_board.emplace(sharedBoardWidgets(*this, [](Widget& row, const ranking::Ranker* entry) {
            row.get<Label>("Text_score").setText(formatText(g_getStrById(kTotal), entry ? entry->param() : 0));
            row.get<Label>("Text_best").setText(formatText(g_getStrById(kBest), entry ? entry->param2() : 0));
        }));
        ranking::MSG_RANKING_INFO_RESP ranking;
        for (const ranking::Ranker& entry : args().ranker) *ranking.add_ranker() = entry;
        m_board->draw(ranking);
    }

    std::optional<RankingBoard> m_board;
};

const RegisterScreen<UIReverseRank> registration;

}  // namespace
}  // namespace tarn
