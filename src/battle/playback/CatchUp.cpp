/*
 * Reckons battle time from configured action lengths instead of animations, so that a battle can
 * go on unwatched. playbackSeconds() and resumePoint() both charge time through actionSeconds(),
 * which keeps them consistent with each other. aliveAtStartOf() is independent of that clock and
 * reads the unit list of one round.
 */
#include "battle/playback/CatchUp.h"

#include "data/Tunables.h"

namespace tarn {

double actionSeconds(const BattleAction& action, PlaySpeed speed) {
    if (!action.isPlayed()) return 0;
    const bool isSkill = action.atype == ActionType::Skill;
    const int milliseconds = tunable(isSkill ? Tunable::SkillActionMilliseconds : Tunable::BuffActionMilliseconds);
    // The scale is a double, so no fraction is lost: 1500 ms at Fast is 1500 / 1.5 / 1000 = 1
    // second.
    return milliseconds / playSpeedScale(speed) / 1000;
}

double playbackSeconds(const BattleRecord& record, PlaySpeed speed) {
    double seconds = 0;
    for (const BattleRound& round : record.round) {
        for (const BattleAction& action : round.action) seconds += actionSeconds(action, speed);
    }
    return seconds;
}

PlaybackPoint resumePoint(const BattleRecord& record, PlaybackPoint left, double elapsedSeconds, PlaySpeed speed) {
    PlaybackPoint point = left;
    for (int index = 1; const BattleRound* round = record.findRound(index); ++index) {
        if (index != point.roundIndex) continue;
        for (const BattleAction& action : round->action) {
            if (action.fireindex > point.fireindex) continue;
            elapsedSeconds -= actionSeconds(action, speed);
            // An action must be outlasted to count: if it takes 2 seconds, 2 elapsed seconds leave
            // the point where it is, and 3 move it on with 1 left.
            if (elapsedSeconds <= 0) return point;
            if (point.fireindex != round->action.back().fireindex) {
                ++point.fireindex;
            } else if (record.findRound(point.roundIndex + 1)) {
                point = {point.roundIndex + 1, 1};
            }
        }
    }
    return point;
}

AliveWarriors aliveAtStartOf(const BattleRecord& record, int roundIndex) {
    AliveWarriors alive;
    const BattleRound* round = record.findRound(roundIndex);
    if (!round) return alive;
    for (const Warrior& warrior : round->warrior) {
        if (warrior.curr_hp <= 0 || !isOnField(warrior.position)) continue;
        (isDefenderPosition(warrior.position) ? alive.def : alive.atk).push_back(warrior);
    }
    return alive;
}

}  // namespace tarn
