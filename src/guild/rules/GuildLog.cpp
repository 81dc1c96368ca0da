/*
 * Filters the entries, sorts them by time and then walks them once, putting a day header in front
 * of each change of date. The lines keep pointers into `entries`, so the log must outlive the
 * rows.
 */
#include "guild/rules/GuildLog.h"

#include <algorithm>

namespace tarn {

std::vector<LogRow> logRows(std::span<const faction::Log> entries, std::optional<uint32_t> kind,
                            const std::function<LocalTime(int64_t)>& toLocal) {
    std::vector<const faction::Log*> kept;
    for (const faction::Log& entry : entries) {
        if (!kind || entry.log_type() == *kind) kept.push_back(&entry);
    }
    // Must precede the walk below, which compares each entry only with the one before it; unsorted
    // entries would repeat headers. Entries of the same time keep their given order.
    std::ranges::stable_sort(kept, std::greater(), &faction::Log::create_time);
    std::vector<LogRow> rows;
    std::optional<LocalTime> lastDay;
    for (const faction::Log* entry : kept) {
        const LocalTime time = toLocal(int64_t{entry->create_time()});
        // `lastDay` is empty at the first entry, so a list that isn't empty begins with a header.
        const bool newDay =
            !lastDay || lastDay->year != time.year || lastDay->month != time.month || lastDay->day != time.day;
        if (newDay) rows.emplace_back(LogDay{time});
        lastDay = time;
        rows.emplace_back(LogLine{entry, time});
    }
    return rows;
}

}  // namespace tarn
