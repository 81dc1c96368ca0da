// The player's bets and the player's own matches of a cup, twin lists of fights with both heads, the winner and the
// round, each with its statistics and its replay. The bets show their stakes, the matches the points they brought.
#include "arena/model/TournamentCache.h"
#include "arena/rules/HubLines.h"
#include "base/Format.h"
#include "battle/playback/ReplayReplies.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/Inbound.h"
#include "net/NetWorkManager.h"
#include "proto/arena.pb.h"
#include "proto/player.pb.h"
#include "proto/zone.pb.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/arena.h"
#include "screens/routes/battle.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kSelectionRound{1036};
constexpr TextId kScoreMoved{1062};
constexpr TextId kStatistics{4735};
constexpr TextId kReplay{4727};

enum class Kind { Bets, Matches };

/// The bets' list and the matches' list differ in their request, their rows and their lists.
template <Kind kind>
struct Records;

template <>
struct Records<Kind::Bets> {
    static constexpr const Route<route::CupArgs>& kRoute = route::UIArenaHighGuess;
    static msg::MSGID request(bool crossServer) {
        return crossServer ? msg::MSGID_ZONE_CHAMP_GUESS_LIST_REQ : msg::MSGID_ARENA_CHAMP_GUESS_LIST_REQ;
    }
    static bool isList(const Inbound& message) {
        return message.is(msg::MSGID_ARENA_CHAMP_GUESS_LIST_RESP, msg::MSGID_ZONE_CHAMP_GUESS_LIST_RESP);
    }
    static size_t count(const TournamentState& cup) { return cup.guessListData.size(); }
    static const MatchLogEntry& match(const TournamentState& cup, size_t index) {
        return cup.guessListData[index].match;
    }
    static void fill(Widget& row, const TournamentState& cup, size_t index, bool) {
        const BetLogEntry& bet = cup.guessListData[index];
        const bool selection = bet.match.stage == 1;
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

template <>
struct Records<Kind::Matches> {
    static constexpr const Route<route::CupArgs>& kRoute = route::UIArenaHighRecords;
    static msg::MSGID request(bool crossServer) {
        return crossServer ? msg::MSGID_ZONE_CHAMP_LOG_REQ : msg::MSGID_ARENA_CHAMP_LOG_REQ;
    }
    static bool isList(const Inbound& message) {
        return message.is(msg::MSGID_ARENA_CHAMP_LOG_RESP, msg::MSGID_ZONE_CHAMP_LOG_RESP);
    }
    static size_t count(const TournamentState& cup) { return cup.matchLog.size(); }
    static const MatchLogEntry& match(const TournamentState& cup, size_t index) { return cup.matchLog[index]; }
    static void fill(Widget& row, const TournamentState& cup, size_t index, bool crossServer) {
        const MatchLogEntry& match = cup.matchLog[index];
        // Points won carry their sign, as points lost do.
        row.get<Label>("Text_fight_intger")
            .setText(formatText(g_getStrById(kScoreMoved), fmt::format("{:+}", match.off_score)));
        const bool selection = match.stage == 1;
        row.get<Widget>("Panel_round").setVisible(selection);
        row.get<Widget>("Text_race").setVisible(!selection);
        if (selection) {
            row.get<Label>("Text_fight_round").setText(formatText(g_getStrById(kSelectionRound), match.round));
        } else {
            row.get<Label>("Text_race").setText(g_getStrById(roundLabel(match.stage, match.round, crossServer)));
        }
    }
};

template <Kind kind>
class CupRecords final : public Screen<Records<kind>::kRoute> {
    using Screen<Records<kind>::kRoute>::widget;
    using Screen<Records<kind>::kRoute>::args;

    void onInit() override {
        this->createNode();
        this->addTouchEventListenerWithType("Panel_touch", [this] { this->close(); });
        if (const Handle<Widget> empty = this->root().template find<Widget>("Image_no_list")) empty->setVisible(false);
        NetWorkManager::sendMsg(Records<kind>::request(isCrossServer()));
    }

    bool isCrossServer() const { return args()._type.has_value(); }
    const TournamentState& cup() const { return tournamentOf(isCrossServer()); }

    void onMessage(const Inbound& message) override {
        // The cup's model has the list already; both cups' lists are shown, each from its own model.
        if (!message.succeeded() || !Records<kind>::isList(message)) return;
        const bool crossServer = message.is(msg::MSGID_ZONE_CHAMP_GUESS_LIST_RESP, msg::MSGID_ZONE_CHAMP_LOG_RESP);
        const TournamentState& shown = tournamentOf(crossServer);
        if constexpr (kind == Kind::Matches) widget("Image_no_list").setVisible(Records<kind>::count(shown) == 0);
        g_createListViewItem(this->template widget<ListView>("ListView_mu_video"),
                             {.model = widget("Panel_guild_show"),
                              .count = Records<kind>::count(shown),
                              .fill = [this, crossServer](Widget& row, size_t index) {
                                  updateItem(row, tournamentOf(crossServer), index, crossServer);
                              }});
    }

    void updateItem(Widget& row, const TournamentState& shown, size_t index, bool crossServer) {
        if (index >= Records<kind>::count(shown)) return;
        const MatchLogEntry& match = Records<kind>::match(shown, index);
        g_setPlayerIcon(row.get<Image>("Image_player_head"), match.atk.configid, match.atk.headframe);
        row.get<Label>("Text_player_name").setText(match.atk.name);
        g_setPlayerIcon(row.get<Image>("Image_player_head_other"), match.def.configid, match.def.headframe);
        row.get<Label>("Text_player_name_other").setText(match.def.name);
        row.get<Widget>("Image_win").setVisible(match.atkwin != 0);
        row.get<Widget>("Image_otherwin").setVisible(match.atkwin == 0);
        Records<kind>::fill(row, shown, index, crossServer);
        // Each list is headed by the name of its own side: the attackers on the left.
        route::FightDataArgs names{.leftName = match.atk.name, .rightName = match.def.name};
        this->addTouchEventListenerWithType(row.get<Widget>("Button_video"),
                                            [this, names, battle = match.battleid] { lookVideo(battle, names, true); },
                                            {.text = kStatistics});
        this->addTouchEventListenerWithType(row.get<Widget>("Button_new"),
                                            [this, names, battle = match.battleid] { lookVideo(battle, names, false); },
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

const RegisterScreen<CupRecords<Kind::Bets>> bets;
const RegisterScreen<CupRecords<Kind::Matches>> matches;

}  // namespace
}  // namespace tarn
