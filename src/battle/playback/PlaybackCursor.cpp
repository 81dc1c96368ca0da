/*
 * Steps through a battle record one played action at a time. enter() looks for a fire group from a
 * given point on, and advance() moves within that group, then to the next index, then through
 * enter() to the next round. An empty m_fireGroup marks the end, which ended() tests and the
 * accessors guard against.
 */
#include "battle/playback/PlaybackCursor.h"

#include "base/Error.h"

namespace tarn {

PlaybackCursor::PlaybackCursor(BattleRecordPtr record, PlaybackPoint start) : m_record(std::move(record)) {
    if (!m_record) fail("There is no battle record to play");
    enter(start);
}

void PlaybackCursor::enter(PlaybackPoint point) {
    m_action = 0;
    m_fireGroup.clear();
    for (m_point = point; const BattleRound* round = m_record->findRound(m_point.roundIndex);
         m_point = {m_point.roundIndex + 1, 1}) {
        m_fireGroup = round->getFireData(m_point.fireindex);
        // Only one empty index is bridged: entered at 1, a round whose steps begin at 2 is played,
        // and one whose steps begin at 3 is skipped.
        if (m_fireGroup.empty()) m_fireGroup = round->getFireData(++m_point.fireindex);
        if (!m_fireGroup.empty()) return;
    }
}

void PlaybackCursor::advance() {
    if (ended() || ++m_action < m_fireGroup.size()) return;
    m_action = 0;
    // round() has to run while the old group is still in place, as it fails once the group is
    // empty.
    m_fireGroup = round().getFireData(++m_point.fireindex);
    if (m_fireGroup.empty()) enter({m_point.roundIndex + 1, 1});
}

const BattleAction& PlaybackCursor::action() const {
    if (ended()) fail("The battle has been played to its end");
    return *m_fireGroup[m_action];
}

const BattleRound& PlaybackCursor::round() const {
    if (ended()) fail("The battle has been played to its end");
    return *m_record->findRound(m_point.roundIndex);
}

const Warrior* PlaybackCursor::caster() const {
    return round().findWarrior(action().costerid);
}

WarriorType PlaybackCursor::casterType() const {
    const Warrior* warrior = caster();
    return warrior ? warrior->wtype : WarriorType::Hero;
}

const BattleAction* PlaybackCursor::nextInRound() const {
    if (m_action + 1 < m_fireGroup.size()) return m_fireGroup[m_action + 1];
    const FireGroup next = round().getFireData(m_point.fireindex + 1);
    return next.empty() ? nullptr : next.front();
}

bool PlaybackCursor::isNeedMoveBack() const {
    const BattleAction* next = nextInRound();
    return !next || next->position != action().position || next->performanceId() == 0;
}

bool PlaybackCursor::continuesPreviousAction() const {
    // Fetched before the test of m_action, so that the call also fails at the end, where m_action
    // is 0.
    const BattleAction& current = action();
    if (m_action == 0) return false;
    const BattleAction& previous = *m_fireGroup[m_action - 1];
    return previous.position == current.position && !previous.target.empty() && !current.target.empty() &&
           previous.target.front().position == current.target.front().position;
}

}  // namespace tarn
