// The calendar of the arena week: where the champion cup stands on its two evenings, when a round's sections end, what
// to ask the server for when the cup moves, and the cross-server cup's weekend window. Plain functions of the replies'
// values, the device clock and its time zone.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Clock.h"
#include "data/tables/ArenaTables.h"

namespace tarn {

/// The cup's phase in the arena week.
enum class CupPhase : uint32_t {
    Over = 0,                ///< the week's cup is over; also before anything is known
    BeforeFirstEvening = 1,  ///< before day 2, 21:05
    EveningRunning = 2,      ///< the server reports a start time and a stage
    FirstEveningDue = 3,     ///< day 2 from 21:05 to 22:00, while no stage runs yet
    SecondEveningDue = 4,    ///< day 5 after 21:05 to 22:00, while no stage runs yet
    BetweenEvenings = 5,     ///< day 3 to day 5, 21:05
    AfterFirstEvening = 6,   ///< day 2 from 22:00 to midnight
    AfterSecondEvening = 7,  ///< day 5 from 22:00 to midnight
};

namespace cupweek {
// Seconds since the local midnight that begins the season's first day (day 0).
inline constexpr int64_t kDay = 86400;
inline constexpr int64_t kFirstEvening = 2 * kDay + 21 * 3600 + 5 * 60;  ///< day 2, 21:05
inline constexpr int64_t kFirstEveningEnd = 2 * kDay + 22 * 3600;
inline constexpr int64_t kSecondEvening = 5 * kDay + 21 * 3600 + 5 * 60;  ///< day 5, 21:05
inline constexpr int64_t kSecondEveningEnd = 5 * kDay + 22 * 3600;
inline constexpr int64_t kEveningLength = 55 * 60;  ///< eleven rounds of five minutes
inline constexpr int64_t kSeasonLength = 7 * kDay;
}  // namespace cupweek

/// The local midnight that begins the day of `moment`, in the clock's time zone.
int64_t startOfLocalDay(int64_t moment, const Clock& clock);
/// 0 Sunday to 6 Saturday, in the clock's time zone.
int localWeekday(int64_t moment, const Clock& clock);

/// The phase while no evening runs, from the seconds since day 0. Each window includes its first instant, except that
/// the second evening's begins just after 21:05:00, which belongs to the days between the evenings.
CupPhase phaseOfWeek(int64_t sinceDayZero);

/// The local cup's phase as an init reply makes it: an evening runs while the reply has both a start time and a stage.
CupPhase localCupPhase(uint32_t startTime, uint32_t stage, int64_t deviceNow, int64_t dayZero);
/// The cross-server cup knows only whether an evening runs.
CupPhase crossServerCupPhase(uint32_t startTime);

/// The stages whose pairings the local cup asks for after an init reply, in order.
std::vector<uint32_t> localStagesAfterInit(CupPhase phase, uint32_t stage);
/// Whether the local cup asks for the match open for betting after an init reply.
bool localAsksGuessAfterInit(CupPhase phase);

inline constexpr uint32_t kStages = 3;
inline bool isCupStage(uint32_t stage) {
    return stage >= 1 && stage <= kStages;
}

/// The ends of a round's ready, guess and battle sections, on the device clock.
struct SectionDeadlines {
    int64_t ready = 0;
    int64_t guess = 0;
    int64_t battle = 0;

    /// The end of section 1 to 3; 0 for any other.
    int64_t of(uint32_t section) const;
    bool operator==(const SectionDeadlines&) const = default;
};

/// Counted from `now` by a row's section times.
SectionDeadlines deadlinesFrom(const SectionEnds& ends, int64_t now);

/// The cross-server cup's weekend as the arena hub shows it: on Saturday at 12:00 to Sunday at 13:00 in the days before
/// it, and from Sunday 12:00 to Monday 13:00 on a Sunday, when it runs from 12:00 on.
struct CupWindow {
    int64_t start = 0;
    int64_t end = 0;
    bool running = false;
};
CupWindow crossServerWindow(int64_t now, const Clock& clock);

/// The local cup's evenings on the device clock, from the season's start (a local midnight).
inline int64_t firstEveningAt(int64_t seasonStart) {
    return seasonStart + cupweek::kFirstEvening;
}
inline int64_t secondEveningAt(int64_t seasonStart) {
    return seasonStart + cupweek::kSecondEvening;
}

}  // namespace tarn
