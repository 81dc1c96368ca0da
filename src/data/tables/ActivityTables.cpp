/*
 * Declares what the activity tables must satisfy. References tie their jumps and rewards to other
 * tables, while two checks run the lookups from the activity rules on each row, to find rows that
 * an earlier one would hide.
 */
#include "data/tables/ActivityTables.h"

#include <algorithm>

#include "data/TableDefinition.h"
#include "data/rules/Activities.h"

namespace tarn {

TARN_TABLE(TAB_ActivityDescribe) {
    table.check([](const TAB_ActivityDescribe& row, DataCheck& check) {
        // The lookup must lead back to this very row; if it gives another id, this row can't be
        // reached by its own pair.
        check.require(findActivityRow(row.Activityid, row.Photoid)->id == row.id, row, "Photoid",
                      "an earlier row has this activity and picture");
    });
}

TARN_TABLE(TAB_ActivityClassify) {
    table.check([](const TAB_ActivityClassify& row, DataCheck& check) {
        const auto belongsHere = [&](int type) { return carnivalTabOf(type)->id == row.id; };
        check.require(std::all_of(row.u_Type.begin(), row.u_Type.end(), belongsHere), row, "u_Type",
                      "an earlier tab has one of these rule types");
    });
}

TARN_TABLE(TAB_ActivityJump) {
    table.refers(&TAB_ActivityJump::Jumpid, "TAB_Source");
}

TARN_TABLE(TAB_ActivityEightdays) {}

TARN_TABLE(TAB_ActivityCalendar) {
    table.refers(&TAB_ActivityCalendar::u_Reward, "TAB_Item");
    table.refers(&TAB_ActivityCalendar::Jumpid, "TAB_Source");
    table.check([](const TAB_ActivityCalendar& row, DataCheck& check) {
        // The enum is filled from data and can hold other numbers, such as 3, so both known values
        // are tested.
        check.require(row.TimeType == CalendarDays::Weekdays || row.TimeType == CalendarDays::SeasonDays, row,
                      "TimeType", "expected 1 or 2");
    });
}

}  // namespace tarn
