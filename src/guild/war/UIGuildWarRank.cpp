// The members' war ranking in the server's order, by merit with the stars each has won, the first three on the
// podium, and the player's own place beneath.
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "proto/factionwar.pb.h"
#include "proto/ranking.pb.h"
#include "screens/Screen.h"
#include "screens/routes/guildbattles.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {

/// As the shared board reads a player's place: merit is its value, and the stars ride along.
ranking::MSG_RANKING_INFO_RESP asBoard(const factionwar::MSG_FACTIONWAR_RANK_RESP& reply) {
    ranking::MSG_RANKING_INFO_RESP board;
    for (const factionwar::FactionwarRank& entry : reply.ranklist()) {
        ranking::Ranker& ranker = *board.add_ranker();
        ranker.set_id(entry.id());
        ranker.set_name(entry.name());
        ranker.set_configid(entry.headid());
        ranker.set_headframe(entry.headframe());
        ranker.set_modelid(entry.modelid());
        ranker.set_param(entry.record());
        ranker.set_param2(entry.star());
    }
    return board;
}

class UIGuildWarRank final : public Screen<route::UIGuildWarRank> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        m_board.emplace(sharedBoardWidgets(*this, [](Widget& row, const ranking::Ranker* entry) {
            // A player with no place has won no stars.
            row.get<Label>("Text_star").setText(entry ? entry->param2() : 0);
        }));
        widget("Image_no_list").setVisible(false);
        send(msg::MSGID_FACTIONWAR_RANK_REQ,
             [self = whileOpen(*this)](const factionwar::MSG_FACTIONWAR_RANK_RESP& reply) {
                 if (self && succeeded(reply)) self->m_board->draw(asBoard(reply));
             });
    }

    std::optional<RankingBoard> m_board;
};

const RegisterScreen<UIGuildWarRank> registration;
}  // namespace
}  // namespace tarn
