// The four leaderboards, one design: a ranked list under a podium of the first three, with the player's own place
// beneath. The power, stage and tower boards ask the server for their board; the arena's shows the ranking that the
// arena model holds.
#include "arena/model/ArenaCache.h"
#include "cache/PlayerRecord.h"
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "proto/ranking.pb.h"
#include "screens/Screen.h"
#include "screens/routes/boards.h"
#include "screens/routes/idle.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {

/// What a row of a requested board shows beside the player's name.
enum class BoardValue { Power, Param };

template <const auto& kRoute, BoardValue kValue>
class UIRequestedBoard final : public Screen<kRoute> {
    void onInit() override {
        this->createNode();
        this->addTouchEventListenerWithType("Panel_touch", [this] { this->close(); });
        this->widget("Image_no_list").setVisible(false);
        m_board.emplace(
            sharedBoardWidgets(*this, [](Widget& row, const ranking::Ranker* entry) { showValue(row, entry); }));
        ranking::MSG_RANKING_INFO_REQ request;
        request.set_rank(static_cast<uint32_t>(this->args().rankType));
        // The reply names no board, so only the one to this request is drawn.
        this->send(request, [self = whileOpen(*this)](const ranking::MSG_RANKING_INFO_RESP& reply) {
            if (self && succeeded(reply)) self->m_board->draw(reply);
        });
    }

    /// The power board shows power, and the player's own before his place is known; the others their value, 0 for a
    /// player with no place on the board.
    static void showValue(Widget& row, const ranking::Ranker* entry) {
        if constexpr (kValue == BoardValue::Power)
            row.get<Label>("Text_score").setText(entry ? entry->power() : g_player.fightpower);
    }

    std::optional<RankingBoard> m_board;
};

const RegisterScreen<UIRequestedBoard<route::UIFightRank, BoardValue::Power>> power;
const RegisterScreen<UIRequestedBoard<route::UILevelRank, BoardValue::Param>> stage;
const RegisterScreen<UIRequestedBoard<route::UITowerRank, BoardValue::Param>> tower;

/// The arena's ranking as a board: each player's score in place of the value.
ranking::MSG_RANKING_INFO_RESP boardOf(std::span<const PlayerBrief> ranking) {
    ranking::MSG_RANKING_INFO_RESP board;
    for (const PlayerBrief& entry : ranking) {
        ranking::Ranker& row = *board.add_ranker();
        row.set_id(entry.playerid);
        row.set_name(entry.name);
        row.set_configid(entry.headid);
        row.set_headframe(entry.frameid);
        row.set_lv(entry.lv);
        row.set_param(entry.score);
        row.set_modelid(entry.modelid);
    }
    return board;
}

class UIArenaRank final : public Screen<route::UIArenaRank> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        widget("Image_no_list").setVisible(false);
        m_board.emplace(sharedBoardWidgets(*this));
        m_board->draw(boardOf(ArenaCache::current().ArenaRankList));
    }

    std::optional<RankingBoard> m_board;
};

const RegisterScreen<UIArenaRank> arena;

}  // namespace
}  // namespace tarn
