// What an attacker tells the battle overlay as each of its hits sets out.
#pragma once

#include <cstdint>

namespace tarn {

/// Amounts are changes of hit points: below 0 for damage.
struct ComboReport {
    int dribblenum = 0;     ///< the targets hit so far in this move
    int64_t bosshurt = 0;   ///< with the last hit of an own unit, the sum over its targets
    int64_t hurtcount = 0;  ///< with the last hit of a move that hit more than once, the move's sum
    float timescale = 1;
    int round = 1;
};

}  // namespace tarn
