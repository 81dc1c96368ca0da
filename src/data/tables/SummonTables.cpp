/*
 * Checks the summoning pools and the chances shown for them. The row checks look at one entry at a
 * time: a full list of chances, and a chance above 0 in each pool that shows the entry.
 * kPoolsAddUp looks across the rows, pool by pool, at the sum.
 */
#include "data/tables/SummonTables.h"

#include <fmt/format.h>

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_WildCatch) {
    table.check([](const TAB_WildCatch& row, DataCheck& check) {
        constexpr int kReadByTheTutorial = 3;
        const auto senior = g_tab<TAB_WildCatch>(TAB_WildCatch::kSeniorSingle);
        // Rows other than 3 pass at once; row 3 needs the senior single row to exist and to have
        // the same FreeGive.
        check.require(row.id != kReadByTheTutorial || (senior && senior->FreeGive == row.FreeGive), row, "FreeGive",
                      "the tutorial takes this for the senior pool's interval");
    });
}

TARN_TABLE(TAB_WildCatchShow) {
    table.check([](const TAB_WildCatchShow& row, DataCheck& check) {
        check.require(row.u_Probability.count() == TAB_WildCatchShow::kPoolCount, row, "u_Probability",
                      "expected a chance for each of the four pools");
        for (const int pool : row.u_Show) {
            // hasNth has to come before nth, so that a list too short for the pool is reported and
            // not read past its end.
            check.require(pool >= 1 && pool <= TAB_WildCatchShow::kPoolCount && row.u_Probability.hasNth(pool) &&
                              row.u_Probability.nth(pool) > 0,
                          row, "u_Show", "a pool that lists it gives it a chance");
        }
    });
}

const DataRule kPoolsAddUp([](DataCheck& check) {
    for (int pool = 1; pool <= TAB_WildCatchShow::kPoolCount; ++pool) {
        int64_t total = 0;
        const TAB_WildCatchShow* last = nullptr;
        for (const TAB_WildCatchShow& row : g_tabSrc<TAB_WildCatchShow>()) {
            // A row too short for this pool is left out of the sum; the row check on u_Probability
            // reports it.
            if (!row.u_Show.contains(pool) || !row.u_Probability.hasNth(pool)) continue;
            total += row.u_Probability.nth(pool);
            last = &row;
        }
        // A pool that no row shows leaves this null and passes. Otherwise the last row counted
        // gives the report a place to point at: chances of 2500, 2500 and 4900 make 9900 and fail
        // there.
        if (last) {
            check.require(
                total == 10000, *last, "u_Probability",
                fmt::format("the chances of pool {} add up to {} hundredths of a percent, not 10000", pool, total));
        }
    }
});

}  // namespace tarn
