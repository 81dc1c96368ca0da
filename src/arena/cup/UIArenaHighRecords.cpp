// The player's own matches of a cup, with the round and the points each brought.
#include "arena/cup/CupRecords.h"
#include "arena/rules/HubLines.h"
#include "base/Format.h"
#include "proto/arena.pb.h"
#include "proto/zone.pb.h"

namespace tarn {
namespace {
// Asks for the match log as the screen opens and makes a row for each match when the reply
// arrives. The reply's id tells which cup it is about, and this is kept in m_crossServerShown
// because fillRow needs it to name a round. It must be set before showList.
constexpr TextId kSelectionRound{1036};
constexpr TextId kScoreMoved{1062};

class UIArenaHighRecords final : public CupRecords<route::UIArenaHighRecords> {
    void onInit() override {
        createNode();
        // Hidden until the reply tells whether the log is empty, so that the notice does not show
        // while the player waits.
        widget("Image_no_list").setVisible(false);
        start(isCrossServer() ? msg::MSGID_ZONE_CHAMP_LOG_REQ : msg::MSGID_ARENA_CHAMP_LOG_REQ);
    }

    void onMessage(const Inbound& message) override {
        if (!message.succeeded()) return;
        if (!message.is(msg::MSGID_ARENA_CHAMP_LOG_RESP, msg::MSGID_ZONE_CHAMP_LOG_RESP)) return;
        m_crossServerShown = message.is(msg::MSGID_ZONE_CHAMP_LOG_RESP);
        const TournamentState& shown = tournamentOf(m_crossServerShown);
        widget("Image_no_list").setVisible(shown.matchLog.empty());
        showList(m_crossServerShown, shown.matchLog.size());
    }

    const MatchLogEntry* matchAt(const TournamentState& shown, size_t index) const override {
        return index < shown.matchLog.size() ? &shown.matchLog[index] : nullptr;
    }

    void fillRow(Widget& row, const TournamentState& shown, size_t index) const override {
        // An off_score of 12 is written as +12, one of -5 as -5, and 0 as +0.
        const MatchLogEntry& match = shown.matchLog[index];
        // Points won carry their sign, as points lost do.
        row.get<Label>("Text_fight_intger")
            .setText(formatText(g_getStrById(kScoreMoved), fmt::format("{:+}", match.off_score)));
        // Matches of stage 1 are told by their round number; those of other stages by a label that
        // depends on stage, round and cup.
        const bool selection = match.stage == 1;
        row.get<Widget>("Panel_round").setVisible(selection);
        row.get<Widget>("Text_race").setVisible(!selection);
        if (selection) {
            row.get<Label>("Text_fight_round").setText(formatText(g_getStrById(kSelectionRound), match.round));
        } else {
            row.get<Label>("Text_race").setText(g_getStrById(roundLabel(match.stage, match.round, m_crossServerShown)));
        }
    }

    // The cup of the last reply taken, which need not be read from the screen's arguments.
    bool m_crossServerShown = false;
};

const RegisterScreen<UIArenaHighRecords> registration;

}  // namespace
}  // namespace tarn
