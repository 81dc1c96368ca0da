// Which activities are shown, how the carnival groups its rules, the weekly calendar and pop-up packs.
#pragma once

#include <span>
#include <vector>

#include "data/tables/ActivityTables.h"
#include "data/tables/OfferTables.h"

namespace tarn {

RowRef<TAB_ActivityDescribe> findActivityRow(int64_t activityId, int64_t picture);
/// There is one for each slot that opens an entry screen.
RowRef<TAB_ActivityDescribe> findSlotRow(int64_t slot);
bool isActivityShown(int64_t activityId, int64_t picture, int playerLevel);

RowRef<TAB_ActivityClassify> carnivalTabOf(int ruleType);
/// The tabs of a day's rules, in the order of each tab's first rule. A rule type that no tab holds makes none.
std::vector<RowRef<TAB_ActivityClassify>> carnivalTabs(std::span<const int> ruleTypes);

/// The modes that run on a day, at most as many as its column holds. Weekdays are 1 (Monday) to 7.
std::vector<RowRef<TAB_ActivityCalendar>> calendarEntries(int weekday, int seasonStartWeekday);

/// Of several rows of a recharge type, the last.
RowRef<TAB_GiftPop> findGiftPop(int64_t rechargeType);

}  // namespace tarn
