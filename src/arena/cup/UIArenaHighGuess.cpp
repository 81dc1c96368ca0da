// The player's bets of a cup: the matches bet on, with the stake beside the round of a selection, or on its own.
#include "arena/cup/CupRecords.h"
#include "base/Format.h"
#include "proto/arena.pb.h"
#include "proto/zone.pb.h"

namespace tarn {
namespace {
// Asks for the bets as the screen opens and fills the rows once the reply arrives, from the
// guessListData of the cup's state. The reply's own id decides which cup is shown, not the
// screen's arguments. matchAt and fillRow read that one list by the same index.
constexpr TextId kSelectionRound{1036};

class UIArenaHighGuess final : public CupRecords<route::UIArenaHighGuess> {
    void onInit() override {
        createNode();
        start(isCrossServer() ? msg::MSGID_ZONE_CHAMP_GUESS_LIST_REQ : msg::MSGID_ARENA_CHAMP_GUESS_LIST_REQ);
    }

    void onMessage(const Inbound& message) override {
        if (!message.succeeded()) return;
        if (!message.is(msg::MSGID_ARENA_CHAMP_GUESS_LIST_RESP, msg::MSGID_ZONE_CHAMP_GUESS_LIST_RESP)) return;
        const bool crossServer = message.is(msg::MSGID_ZONE_CHAMP_GUESS_LIST_RESP);
        showList(crossServer, tournamentOf(crossServer).guessListData.size());
    }

    const MatchLogEntry* matchAt(const TournamentState& shown, size_t index) const override {
        // Null stands for an index past the end. fillRow makes no such check, so its index must
        // lie within the list.
        return index < shown.guessListData.size() ? &shown.guessListData[index].match : nullptr;
    }

    void fillRow(Widget& row, const TournamentState& shown, size_t index) const override {
        const BetLogEntry& bet = shown.guessListData[index];
        const bool selection = bet.match.stage == 1;
        // Both panels are set for every row, so a row filled before with the other kind of bet
        // does not keep the wrong one showing.
        row.get<Widget>("Panel_round_get").setVisible(selection);
        row.get<Widget>("Panel_betting").setVisible(!selection);
        if (selection) {
            row.get<Label>("Text_fight_round").setText(formatText(g_getStrById(kSelectionRound), bet.match.round));
            row.get<Label>("Text_item_num").setText(bet.betnum);
        } else {
            row.get<Label>("Text_betting_num").setText(bet.betnum);
        }
    }
};

const RegisterScreen<UIArenaHighGuess> registration;

}  // namespace
}  // namespace tarn
