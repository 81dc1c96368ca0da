// The reward bands that every ranking lists.
#pragma once

#include <optional>

#include "data/List.h"
#include "data/Pairs.h"

namespace tarn {

/// {rank min, rank max, drop id}, both ends included.
struct RankDrop {
    int min;
    int max;
    int drop;

    Band ranks() const { return {min, max}; }
};

/// The first band that holds `rank`. Rank 0, which stands for "not ranked", lies in none.
inline std::optional<RankDrop> bandOfRank(List<RankDrop> bands, int64_t rank) {
    for (const RankDrop& band : bands) {
        if (band.ranks().contains(rank)) return band;
    }
    return std::nullopt;
}

}  // namespace tarn
