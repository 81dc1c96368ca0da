/*
 * Turns standings and cup states into the arena hub's text lines. qualifyingLines, championLines
 * and crossServerLines each fill one HubLines in the same order: score or schedule, rank, tickets
 * or best rank, season with time left. They share the small helpers above them for ranks, dates
 * and durations. Current times come in as arguments, and device and server time are not
 * interchangeable: each is compared only with moments counted on the same clock.
 */
#include "arena/rules/HubLines.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Calendar.h"
#include "base/Format.h"
#include "data/Texts.h"

namespace tarn {
namespace {

constexpr TextId kHours{404};
constexpr TextId kMinutes{405};
constexpr TextId kNotRanked{660};
constexpr TextId kRankLine{827};
constexpr TextId kScoreLine{863};
constexpr TextId kTicketLine{864};
constexpr TextId kSeasonLine{865};
constexpr TextId kScheduleLine{911};
constexpr TextId kSelection{912};
constexpr TextId kSelectionRound{1036};
constexpr TextId kNotBegun{913};
constexpr TextId kBestRankLine{914};
constexpr TextId kPassed{1201};
constexpr TextId kUnderWay{1764};

constexpr int64_t kDay = cupweek::kDay;

// The rounds of stages 2 and 3 by the number of players left; every round of stage 1 is a selection round.
constexpr int kLocalRounds[2][3] = {{992, 991, 1057}, {990, 989, 989}};
constexpr int kCrossServerRounds[2][3] = {{993, 992, 991}, {1057, 990, 989}};

// Rank 0 means that there is none, so it is never printed as a number.
std::string rankText(uint32_t rank) {
    return rank == 0 ? std::string(g_getStrById(kNotRanked)) : std::to_string(rank);
}

std::string seasonLine(int64_t from, int64_t to, std::string_view left) {
    return formatText(g_getStrById(kSeasonLine), dateRange(from, to), left);
}

/// The time left, or "passed" once none is.
std::string leftOrPassed(int64_t seconds) {
    return seconds > 0 ? hoursMinutesText(seconds) : std::string(g_getStrById(kPassed));
}

std::string standingRank(uint32_t rank) {
    return fmt::format("{}{}", g_getStrById(kRankLine), rankText(rank));
}

// With no recorded best the line says "not ranked" even if a current rank exists; the test keeps
// bestRank from falling back to that rank.
std::string bestRankLine(uint32_t maxRank, uint32_t rank) {
    const std::optional<uint32_t> best = maxRank == 0 ? std::nullopt : bestRank(maxRank, rank);
    return formatText(g_getStrById(kBestRankLine),
                      best ? std::to_string(*best) : std::string(g_getStrById(kNotRanked)));
}

}  // namespace

std::string dateText(int64_t moment) {
    return formatTime(dateform::kSeasonDay, moment);
}

std::string dateRange(int64_t from, int64_t to) {
    return fmt::format("{}-{}", dateText(from), dateText(to));
}

// Hours are not carried into days and leftover seconds are dropped: 93784 seconds give 26 hours
// and 03 minutes, 59 seconds give 00 and 00. A negative time counts as zero.
std::string hoursMinutesText(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return fmt::format("{:02}{}{:02}{}", seconds / 3600, g_getStrById(kHours), seconds % 3600 / 60,
                       g_getStrById(kMinutes));
}

// Both numbers are clamped to 1 to 3 first, which keeps the table indices in range and makes stage
// 0 read as the selection. Stage 3, round 1 of the local cup picks row 1, column 0: text 990.
TextId roundLabel(uint32_t stage, uint32_t round, bool crossServer) {
    stage = std::clamp<uint32_t>(stage, 1, 3);
    round = std::clamp<uint32_t>(round, 1, 3);
    if (stage == 1) return kSelection;
    return TextId{(crossServer ? kCrossServerRounds : kLocalRounds)[stage - 2][round - 1]};
}

std::string roundName(uint32_t stage, uint32_t round, bool crossServer) {
    std::string name;
    appendRoundName(name, stage, round, crossServer);
    return name;
}

void appendRoundName(std::string& out, uint32_t stage, uint32_t round, bool crossServer) {
    // Tests the stage as given, before any clamping: only a true stage 1 gets its round number,
    // while stage 0 ends up with the plain selection label.
    if (stage == 1) return appendFormattedText(out, g_getStrById(kSelectionRound), round);
    out += g_getStrById(roundLabel(stage, round, crossServer));
}

// A smaller rank is better, but 0 means none and would win a plain minimum. So 5 and 12 give 5,
// while 0 and 12 take the maximum, 12.
std::optional<uint32_t> bestRank(uint32_t maxRank, uint32_t rank) {
    if (maxRank == 0 && rank == 0) return std::nullopt;
    if (maxRank == 0 || rank == 0) return std::max(maxRank, rank);
    return std::min(maxRank, rank);
}

std::string cupFirstLine(uint32_t stage, uint32_t round, bool crossServer, bool running) {
    // Stage and round are ignored while nothing runs, which is why championLines can pass zeros.
    if (!running) return formatText(g_getStrById(kScheduleLine), g_getStrById(kNotBegun));
    return formatText(
        g_getStrById(kScheduleLine),
        fmt::format("{}-{}", g_getStrById(roundLabel(stage, round, crossServer)), g_getStrById(kUnderWay)));
}

HubLines qualifyingLines(const QualifyingStanding& standing, int64_t serverNow) {
    // One second short of seven days, so the range ends on the season's last day and not on the
    // date of the day after.
    const int64_t end = standing.seasonStart + cupweek::kSeasonLength - 1;
    return {formatText(g_getStrById(kScoreLine), standing.score), standingRank(standing.rank),
            formatText(g_getStrById(kTicketLine), standing.tickets),
            seasonLine(standing.seasonStart, end, hoursMinutesText(end - serverNow))};
}

HubLines championLines(const TournamentState& cup, int64_t seasonStart, int64_t deviceNow, int64_t serverNow) {
    // The schedule and season lines start empty; each path below fills them or returns with them
    // blank.
    HubLines lines{{}, standingRank(cup.myRank), bestRankLine(cup.myMaxRank, cup.myRank), {}};
    const int64_t first = firstEveningAt(seasonStart);
    const int64_t second = secondEveningAt(seasonStart);
    // A stage outranks matchState: once one is set, the phase is not looked at.
    if (cup.stage != 0) {
        lines.first = cupFirstLine(cup.stage, cup.round, false, true);
        // The evening's start is compared with server time, unlike the waiting times below, which
        // use the device clock. 3000 seconds after the start, 300 of the 3300 are left, shown as
        // 00 hours and 05 minutes; from 3300 on it reads "passed".
        lines.season = seasonLine(seasonStart + 2 * kDay, seasonStart + 6 * kDay,
                                  leftOrPassed(int64_t{cup.starTime} + cupweek::kEveningLength - serverNow));
        return lines;
    }
    switch (cup.matchState) {
        case CupPhase::BeforeFirstEvening:
        case CupPhase::FirstEveningDue:
        case CupPhase::AfterFirstEvening:
            // Counts down to the evening's start and not its end, so it reads "passed" once 21:05
            // of day 2 is reached.
            lines.season = seasonLine(seasonStart, first, leftOrPassed(first - deviceNow));
            break;
        case CupPhase::SecondEveningDue:
        case CupPhase::BetweenEvenings:
        case CupPhase::AfterSecondEvening:
            // The second half of the week: the range begins on day 3 and the countdown aims at day
            // 5, 21:05.
            lines.season = seasonLine(seasonStart + 3 * kDay, second, leftOrPassed(second - deviceNow));
            break;
        case CupPhase::Over:
            lines.season = seasonLine(seasonStart + 3 * kDay, seasonStart + 6 * kDay, g_getStrById(kPassed));
            break;
        case CupPhase::EveningRunning:
            // Between an evening's end and the next init reply: nothing is known to show.
            return lines;
    }
    // Reached only by the phases in which no evening runs.
    lines.first = cupFirstLine(0, 0, false, false);
    return lines;
}

HubLines crossServerLines(const TournamentState& cup, int64_t deviceNow, const Clock& clock) {
    // One window supplies the running flag, the dates and the countdown, so the lines agree. On a
    // Sunday at 14:00 the cup runs and 23 hours remain until Monday 13:00.
    const CupWindow window = crossServerWindow(deviceNow, clock);
    return {cupFirstLine(cup.stage, cup.round, true, window.running), standingRank(cup.myRank),
            bestRankLine(cup.myMaxRank, cup.myRank),
            seasonLine(window.start, window.end, hoursMinutesText(window.end - deviceNow))};
}

}  // namespace tarn
