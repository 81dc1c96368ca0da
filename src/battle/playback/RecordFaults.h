// What can be wrong with a battle record. Playback passes over all of it and still reaches the result.
#pragma once

#include <string>
#include <vector>

namespace tarn {

struct BattleRecord;

/// Each of these once, with the first place where it occurs: no rounds, an unknown unit, caster, effect or target, a
/// unit off the field or without hit points, a gap in the fire indexes. Empty for a sound record.
std::vector<std::string> faultsOf(const BattleRecord& record);

}  // namespace tarn
