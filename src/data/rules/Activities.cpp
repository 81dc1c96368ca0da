/*
 * Answers each question with a scan over one table, so table order decides which rows win when
 * several match. Single lookups return an empty reference when nothing matches, and the lists come
 * back empty. The carnival and calendar lists are built on the single-row tests above them.
 */
#include "data/rules/Activities.h"

#include <algorithm>

namespace tarn {

namespace {

constexpr int kDaysPerWeek = 7;
constexpr size_t kCalendarColumnHeight = 4;

bool runsOn(const TAB_ActivityCalendar& mode, int weekday, int seasonStartWeekday) {
    if (mode.TimeType == CalendarDays::Weekdays) return mode.u_Time.contains(weekday);
    // `u_Time` holds days of the season here, and day 1 is the starting day itself. With a start
    // on Wednesday (3), day 1 gives (3 + 1 - 2) % 7 + 1 = 3, and day 6 gives 7 % 7 + 1 = 1, a
    // Monday.
    return std::ranges::any_of(
        mode.u_Time, [&](int64_t day) { return (seasonStartWeekday + day - 2) % kDaysPerWeek + 1 == weekday; });
}

}  // namespace

RowRef<TAB_ActivityDescribe> findActivityRow(int64_t activityId, int64_t picture) {
    return findRow<TAB_ActivityDescribe>(
        [&](const auto& row) { return row.Activityid == activityId && row.Photoid == picture; });
}

RowRef<TAB_ActivityDescribe> findSlotRow(int64_t slot) {
    // Slots share the table with activities: the slot number stands in `Activityid`, with picture
    // 1.
    return findActivityRow(slot, 1);
}

bool isActivityShown(int64_t activityId, int64_t picture, int playerLevel) {
    const auto row = findActivityRow(activityId, picture);
    return row && playerLevel >= row->LvOpen;
}

RowRef<TAB_ActivityClassify> carnivalTabOf(int ruleType) {
    return findRow<TAB_ActivityClassify>([&](const auto& row) { return row.u_Type.contains(ruleType); });
}

std::vector<RowRef<TAB_ActivityClassify>> carnivalTabs(std::span<const int> ruleTypes) {
    std::vector<RowRef<TAB_ActivityClassify>> tabs;
    for (const int type : ruleTypes) {
        const auto tab = carnivalTabOf(type);
        // Two rule types can lead to the same tab, so ids are compared to list it once.
        if (tab && std::ranges::none_of(tabs, [&](auto known) { return known->id == tab->id; })) tabs.push_back(tab);
    }
    return tabs;
}

std::vector<RowRef<TAB_ActivityCalendar>> calendarEntries(int weekday, int seasonStartWeekday) {
    std::vector<RowRef<TAB_ActivityCalendar>> entries;
    for (const auto& mode : g_tabSrc<TAB_ActivityCalendar>()) {
        // Once four modes are in, later rows are passed over, so the earliest in the table win.
        if (entries.size() < kCalendarColumnHeight && runsOn(mode, weekday, seasonStartWeekday))
            entries.push_back(mode);
    }
    return entries;
}

RowRef<TAB_GiftPop> findGiftPop(int64_t rechargeType) {
    RowRef<TAB_GiftPop> last;
    for (const auto& row : g_tabSrc<TAB_GiftPop>()) {
        // There is no early exit: a later match replaces an earlier one.
        if (row.RechargeType == rechargeType) last = row;
    }
    return last;
}

}  // namespace tarn
