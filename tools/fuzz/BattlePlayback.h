// Plays damaged battle records to their end: in the replay viewer, and on the battle screen through to the results.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Random.h"
#include "proto/battle.pb.h"

namespace tarn {

class Driver;

/// Records of the local server's rules, with varied seeds, teams, fight types and waves, one of them damaged.
struct DamagedBattle {
    std::vector<battle::BattleData> waves;
    size_t damaged = 0;
    /// One line a change, as damageFields gives them.
    std::vector<std::string> damage;
};

/// What became of one damaged record, and of the waves around it.
struct Playthrough {
    /// How far each showing got: "viewer: played to its end", "screen: stopped by a caught error"...
    std::vector<std::string> depths;
    /// That a stage played to their end.
    int actions = 0;
    /// Empty, unless a showing never ended or ended wrongly: what went wrong.
    std::string fault;
};

DamagedBattle damagedBattle(RandomGenerator& random);

/// Shows the damaged record in the replay viewer, and then all the waves on the battle screen, which the player may
/// leave, come back to or skip. Each showing must end, or stop with a caught error, within a generous multiple of
/// the records' own length in game time; a battle must show one result, unless an error stopped it.
/// The driver has logged in, and is left with the screens that it had. `onShowing` is called as each showing begins.
Playthrough playDamagedBattle(
    Driver& driver, const DamagedBattle& battle, RandomGenerator& random,
    const std::function<void()>& onShowing = [] {});

}  // namespace tarn
