// The qualifying arena's rules apart from its screens: the attacks that are free, the rivals' order, the refresh's
// cooldown, when a battle may be skipped, the chests' pictures, and how a fight reads in the log and on the result.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "arena/model/Briefs.h"
#include "data/Texts.h"

namespace tarn {

namespace arenarules {
/// The arena ticket, needed for a challenge once the free attacks are spent.
inline constexpr int kTicket = 1007;
inline constexpr int64_t kTicketPrice = 20;
/// Attacks after which a battle may be skipped.
inline constexpr uint32_t kSkipFrom = 20;
inline constexpr int64_t kRefreshCooldown = 3;
inline constexpr int64_t kSeasonSeconds = 7 * 86400;
}  // namespace arenarules

/// The tickets that the diamonds held pay for; none for none.
constexpr int64_t ticketMaximum(int64_t diamonds) {
    return diamonds > 0 ? diamonds / arenarules::kTicketPrice : 0;
}

/// Free attacks left today: the VIP allowance less those used; below 1 a challenge needs a ticket.
int64_t freeAttacksLeft(int64_t allowance, uint32_t used);
/// Whether a challenge may be sent: with a free attack or a ticket.
bool mayChallenge(int64_t allowance, uint32_t used, int64_t tickets);

/// The rivals by power, the weakest first.
void sortRivals(std::vector<PlayerBrief>& rivals);

/// The seconds left of the refresh's cooldown at `now`, started at `since` (0: none runs).
std::optional<int64_t> refreshSecondsLeft(int64_t now, int64_t since);

/// Whether the skip box may be ticked after so many attacks.
constexpr bool maySkipBattles(uint32_t attacks) {
    return attacks >= arenarules::kSkipFrom;
}

/// The picture of chest `number` (from 1): the first two are of kind 1, the next two of kind 2, the rest of kind 3.
constexpr int chestKind(int number) {
    return number <= 2 ? 1 : number <= 4 ? 2 : 3;
}

/// The season's time left at `now` (a fraction of a second counts as a whole one left), 0 once it is over.
int64_t seasonSecondsLeft(int64_t seasonStart, double now);

/// How a fight of the log reads, by whether the player attacked and whether the attacker won.
struct LoggedFight {
    bool myWin = false;      ///< the player's marker; the rival's shows otherwise
    std::string_view arrow;  ///< empty: none
    TextId result;
    std::string_view sign;  ///< before the points
};
LoggedFight loggedFight(bool challenger, bool attackerWon);

/// The changes of score that the result shows; none when the player's own score did not move.
struct ScoreChanges {
    int64_t mine = 0;
    int64_t rival = 0;  ///< what the rival lost
    bool moved = false;
};
ScoreChanges scoreChanges(uint32_t myScore, uint32_t myScoreBefore, uint32_t rivalScoreBefore, uint32_t rivalScore);

}  // namespace tarn
