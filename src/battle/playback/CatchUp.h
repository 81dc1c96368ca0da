// The clock of a battle that nobody watches: how long it takes, and where it stands when the player comes back.
#pragma once

#include "battle/playback/PlaySpeed.h"
#include "battle/playback/PlaybackCursor.h"

namespace tarn {

/// The time that an action is reckoned to take; 0 for one that is not played.
double actionSeconds(const BattleAction& action, PlaySpeed speed);
/// Of the whole record.
double playbackSeconds(const BattleRecord& record, PlaySpeed speed);

/// Where to go on with a battle that was left at `left`. The time is spent from the beginning of that round, and every
/// action that it covers moves on by one fire index, at most to the last one of the last round. A battle that was left
/// beyond its last round stays there.
PlaybackPoint resumePoint(const BattleRecord& record, PlaybackPoint left, double elapsedSeconds, PlaySpeed speed);

struct AliveWarriors {
    std::vector<Warrior> atk;
    std::vector<Warrior> def;
};

/// The units that stand on the field when that round begins; none for a round that the record lacks.
AliveWarriors aliveAtStartOf(const BattleRecord& record, int roundIndex);

}  // namespace tarn
