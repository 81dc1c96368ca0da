// The four lines of the arena hub: the player's standing and the season's dates and time left, for the qualifying
// arena, the champion cup and the cross-server cup.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "arena/model/TournamentCache.h"
#include "data/TextId.h"

namespace tarn {

/// "03.07".
std::string dateText(int64_t moment);
/// "03.07-03.13".
std::string dateRange(int64_t from, int64_t to);
/// Whole hours, not reduced to a day, and minutes: "77小时07分"; nothing left reads as zero.
std::string hoursMinutesText(int64_t seconds);

/// The round's name in the cup's calendar; a stage or round of 0 counts as 1.
TextId roundLabel(uint32_t stage, uint32_t round, bool crossServer);
/// A round as the cup's screens title it: "选拔赛第2轮", or the round's label after the selection.
std::string roundName(uint32_t stage, uint32_t round, bool crossServer);
/// The same, appended to `out` in the storage it has.
void appendRoundName(std::string& out, uint32_t stage, uint32_t round, bool crossServer);

/// The better of the two ranks, leaving out one of 0, which stands for no rank; none when neither is a rank.
std::optional<uint32_t> bestRank(uint32_t maxRank, uint32_t rank);

/// The texts of the lines; a line that is not drawn is empty. They may carry colour markup.
struct HubLines {
    std::string first;
    std::string rank;
    std::string third;
    std::string season;
};

struct QualifyingStanding {
    uint32_t score = 0;
    uint32_t rank = 0;
    int64_t tickets = 0;
    int64_t seasonStart = 0;
};
HubLines qualifyingLines(const QualifyingStanding& standing, int64_t serverNow);

/// The first line of the champion cup while an evening runs, or before it: the round, or "not begun".
std::string cupFirstLine(uint32_t stage, uint32_t round, bool crossServer, bool running);

/// `seasonStart` is the qualifying season's (a local midnight), from which the local cup counts its evenings.
HubLines championLines(const TournamentState& cup, int64_t seasonStart, int64_t deviceNow, int64_t serverNow);
HubLines crossServerLines(const TournamentState& cup, int64_t deviceNow, const Clock& clock);

}  // namespace tarn
