// Which step of an achievement chain the completion toast names.
#pragma once

#include <cstdint>
#include <optional>

namespace tarn {

/// Of the chain of the achievement `configid`, the last step in id order whose first parameter is at least that
/// step's and whose target `progress` has reached, as the chain compares; the achievement itself when none has been
/// reached or no progress is known. Fails when `configid` has no row.
int shownAchievementStep(int configid, std::optional<int64_t> progress);

}  // namespace tarn
