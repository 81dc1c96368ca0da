// Walks a record in playing order: round by round, fire index by fire index, action by action.
#pragma once

#include "battle/playback/BattleRecord.h"

namespace tarn {

/// The beginning of a step. Both count from 1.
struct PlaybackPoint {
    int roundIndex = 1;
    int fireindex = 1;

    auto operator<=>(const PlaybackPoint&) const = default;
};

/// It always stands on an action that is played, or at the end. A round ends at its first fire index without one; only
/// the index at which a round is entered may be empty.
class PlaybackCursor {
public:
    /// On the first action at or after `start`.
    explicit PlaybackCursor(BattleRecordPtr record, PlaybackPoint start = {});

    const BattleRecord& record() const { return *m_record; }
    bool ended() const { return m_fireGroup.empty(); }
    /// Does nothing at the end.
    void advance();

    /// At the end: fire index 1 of the round after the last.
    PlaybackPoint point() const { return m_point; }
    int roundIndex() const { return m_point.roundIndex; }
    int fireindex() const { return m_point.fireindex; }
    /// Within the fire group, from 1.
    int actionindex() const { return static_cast<int>(m_action) + 1; }
    /// Empty at the end.
    const FireGroup& fireGroup() const { return m_fireGroup; }

    // All of these fail at the end.
    const BattleAction& action() const;
    const BattleRound& round() const;
    /// The acting unit at the start of the round; null when the round does not list it.
    const Warrior* caster() const;
    /// A caster that the round does not list counts as a hero.
    WarriorType casterType() const;
    /// Whether the caster returns to its slot: always, unless the next action of the round is its own and is performed.
    bool isNeedMoveBack() const;
    /// Whether the action before it in the fire group had the same caster and first target, so that no dash is needed.
    bool continuesPreviousAction() const;

private:
    void enter(PlaybackPoint point);
    const BattleAction* nextInRound() const;

    BattleRecordPtr m_record;
    PlaybackPoint m_point;
    FireGroup m_fireGroup;
    size_t m_action = 0;
};

}  // namespace tarn
