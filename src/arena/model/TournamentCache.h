// The champion cup as the server last told it, local or cross-server: its phase in the arena week, the running stage,
// round and section with their deadlines, the player's standing, the leaders and the ranking with their praise flags,
// the pairings of the three stages, the match open for betting, the player's own match, the logs and the comments.
// The two cups share one model; each keeps its own state and takes only its own messages.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "arena/model/Briefs.h"
#include "arena/rules/CupSchedule.h"
#include "base/Signal.h"
#include "cache/Cache.h"

namespace tarn {

/// What both cups keep.
struct TournamentState {
    /// The pairings of one stage by group id; a group's matches in the order of the reply, round by round.
    using Bracket = std::map<uint32_t, std::vector<Pairing>>;

    CupPhase matchState = CupPhase::Over;
    uint32_t stage = 0;     ///< 0 none, 1 selection, 2 elimination, 3 finals
    uint32_t round = 0;     ///< from 1; 0 none
    uint32_t section = 0;   ///< 0 none, 1 ready, 2 guess (bets are taken), 3 battle
    uint32_t starTime = 0;  ///< the running evening's start; 0 while none runs
    SectionDeadlines sectionTime;

    uint32_t myRank = 0;  ///< 0 unranked
    uint32_t myScore = 0;
    uint32_t myPraise = 0;
    uint32_t myMaxRank = 0;  ///< 0 unranked
    uint32_t fight_count = 0;
    uint32_t win_count = 0;
    uint32_t praisednum = 0;  ///< praises given today

    std::vector<uint32_t> MainPraise;
    std::vector<PlayerBrief> Maininfo;  ///< the leaders; position is rank
    std::vector<uint32_t> RankPraise;
    std::vector<PlayerBrief> RankList;  ///< with `rankid`, `score` and `isCanPraise`

    std::vector<MatchLogEntry> matchLog;
    std::vector<BetLogEntry> guessListData;
    std::vector<Bullet> bulletList;         ///< in arrival order
    std::array<Bracket, kStages> pairings;  ///< of stages 1 to 3
    CurrentGuess guessed;
    /// The player's own match, a copy: the pushes that change it leave the brackets as the stage replies made them.
    std::optional<Pairing> myMatch;
    int64_t guessMoney = 0;  ///< the cross-server cup's guess coins; the local cup's are an item

    const Bracket& matchStateData(uint32_t cupStage) const;
    /// The latest pairing of the same two sides in the same group as `match`, in the stage that runs, or between
    /// evenings in the latest stage that holds one; null when no stage reply has brought it.
    const Pairing* recordOf(const Pairing& match) const;
    /// Whether the running section takes bets.
    bool takesBets() const { return stage != 0 && section == 2; }
    /// The end of the running section on the device clock; 0 when none runs.
    int64_t sectionEnd() const { return sectionTime.of(section); }
};

struct LocalCup;
struct CrossServerCup;

template <class Self, class Cup>
class Tournament : public Cache<Self>, public TournamentState {
public:
    /// Before the winners of the week are shown: once after each start of a cup, at the first init reply outside a
    /// running evening.
    mutable Signal<> winnersDue;
    /// When the ready section of a round begins.
    mutable Signal<> roundReady;

    /// Refreshes `myMatch` from the brackets: the last match of the player walking the finals, then the elimination,
    /// then the selection, so that a selection match wins over later ones. Without one it keeps what it held.
    static void getMyMatch();
    /// After an accepted bet on a side.
    static void noteBet(uint32_t sidePlayerId);
    /// After an accepted praise of the entry at a position of the ranking (and of the leaders, for the top three).
    static void notePraised(uint32_t position, uint32_t praisedToday);

    bool onMessage(const Inbound& message) override;

private:
    // One for each message whose handling takes more than a few lines.
    template <class InitResp>
    bool takeInit(const InitResp& init);
    template <class StageResp>
    bool takeStage(const StageResp& stages);
    template <class UpdateResp>
    bool takeUpdate(const UpdateResp& update);
    bool takeStart();
    template <class VersusResp>
    bool takeVersus(const VersusResp& versus);
    void refreshMyMatch();
};

/// The cup of this server.
class ArenaHighCache final : public Tournament<ArenaHighCache, LocalCup> {};

/// The cup of the zone, whose players are known by actor id.
class ZoneChampion final : public Tournament<ZoneChampion, CrossServerCup> {};

/// Whether the cup with this mark is the cross-server one (any mark) and its state.
const TournamentState& tournamentOf(bool crossServer);

}  // namespace tarn
