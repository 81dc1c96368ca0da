// What the cup's two lists of fights share, the player's bets and the player's own matches: a row for each with both
// heads, the winner and the round, and its statistics and replay. Each list says what it asks for and what its rows
// add.
#pragma once

#include "arena/model/TournamentCache.h"
#include "battle/playback/ReplayReplies.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/Inbound.h"
#include "net/NetWorkManager.h"
#include "proto/player.pb.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/arena.h"
#include "screens/routes/battle.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {

template <const auto& kRoute>
class CupRecords : public Screen<kRoute> {
protected:
    static constexpr TextId kStatistics{4735};
    static constexpr TextId kReplay{4727};

    /// Once the screen's own layout is loaded.
    void start(msg::MSGID request) {
        this->addTouchEventListenerWithType("Panel_touch", [this] { this->close(); });
        NetWorkManager::sendMsg(request);
    }

    bool isCrossServer() const { return this->args()._type.has_value(); }

    /// Both cups' lists are shown, each from its own model, which has the list already.
    void showList(bool crossServer, size_t count) {
        this->template widget<ListView>("ListView_mu_video").removeAllItems();
        g_createListViewItem(this->template widget<ListView>("ListView_mu_video"),
                             {.model = this->widget("Panel_guild_show"),
                              .count = count,
                              .fill = [this, crossServer](Widget& row, size_t index) {
                                  updateItem(row, tournamentOf(crossServer), index);
                              }});
    }

    virtual const MatchLogEntry* matchAt(const TournamentState& shown, size_t index) const = 0;
    virtual void fillRow(Widget& row, const TournamentState& shown, size_t index) const = 0;

private:
    void updateItem(Widget& row, const TournamentState& shown, size_t index) {
        const MatchLogEntry* match = matchAt(shown, index);
        if (!match) return;
        g_setPlayerIcon(row.get<Image>("Image_player_head"), match->atk.configid, match->atk.headframe);
        row.get<Label>("Text_player_name").setText(match->atk.name);
        g_setPlayerIcon(row.get<Image>("Image_player_head_other"), match->def.configid, match->def.headframe);
        row.get<Label>("Text_player_name_other").setText(match->def.name);
        // A bet on a match still to be fought has no battle yet: no winner to mark and nothing to play back.
        const bool fought = match->battleid != 0;
        row.get<Widget>("Image_win").setVisible(fought && match->atkwin != 0);
        row.get<Widget>("Image_otherwin").setVisible(fought && match->atkwin == 0);
        row.get<Widget>("Button_video").setVisible(fought);
        row.get<Widget>("Button_new").setVisible(fought);
        fillRow(row, shown, index);
        // Each list of the statistics is headed by the name of its own side: the attackers' on the left.
        route::FightDataArgs names{.leftName = match->atk.name, .rightName = match->def.name};
        this->addTouchEventListenerWithType(row.get<Widget>("Button_video"),
                                            [this, names, battle = match->battleid] { lookVideo(battle, names, true); },
                                            {.text = kStatistics});
        this->addTouchEventListenerWithType(
            row.get<Widget>("Button_new"), [this, names, battle = match->battleid] { lookVideo(battle, names, false); },
            {.text = kReplay});
    }

    /// The statistics alone, or the replay with the statistics over it. The mark that keeps the replay shut holds for
    /// this one request, and goes with its reply or its loss.
    void lookVideo(uint64_t battle, route::FightDataArgs names, bool statisticsOnly) {
        if (statisticsOnly) ReplayReplies::current().isNotOpenFight = true;
        player::MSG_PLAYER_PLAY_BACK_REQ request;
        request.set_battleid(battle);
        this->send(
            request,
            [self = whileOpen(*this), names, statisticsOnly](const player::MSG_PLAYER_PLAY_BACK_RESP& reply) {
                if (statisticsOnly) ReplayReplies::current().isNotOpenFight = false;
                if (!succeeded(reply) || !self) return;
                route::FightDataArgs shown = names;
                shown.notes.assign(reply.data().notes().begin(), reply.data().notes().end());
                g_openDlgWithName(route::UIFightData, std::move(shown));
            },
            [statisticsOnly] {
                if (statisticsOnly) ReplayReplies::current().isNotOpenFight = false;
            });
    }
};

}  // namespace tarn
