/*
 * Takes one record through its phases on the stage. A fresh battle goes through setUp and open; a
 * resumed one goes through resumeAt, which rebuilds the round and silently applies the actions
 * already passed. Both come to Waiting, where update starts playback once the stage is ready and
 * nothing holds it. The stage's finished signal then ends the showing.
 */
#include "battle/line/Showing.h"

#include "battle/stage/Stage.h"
#include "screens/effects/GameEffect.h"

namespace tarn {
namespace {
constexpr int kOpeningEffect = 15;
constexpr float kPauseAfterOpening = 0.2f;
constexpr float kSilentStepSeconds = 0.5f;
}  // namespace

route::ActionPlace placeOf(const PlaybackCursor& cursor) {
    return {cursor.roundIndex(), cursor.fireindex(), cursor.actionindex()};
}

Showing::Showing(Stage& stage, BattleRecordPtr record) : m_stage(stage), m_record(std::move(record)) {
    setName("Showing");
    setSize(stage.parent()->size());
    setUpdateEnabled(true);
    stage.stop();
    // The stage is reused, so units left from an earlier showing are cleared before this record
    // places its own.
    for (int position = 1; position <= kFieldPositions; ++position) stage.remove(position);
    keep(stage.finished.connect([this] {
        m_phase = Phase::Over;
        ended.emit();
    }));
}

// A unit that cannot be drawn is reported, and the battle is shown without it.
void Showing::setUp() {
    m_stage->compose(*m_record);
    for (const BattleSide* side : {&m_record->atk, &m_record->def}) {
        for (const Warrior& warrior : side->warrior) {
            // Holds back the attacker's first reinforcement with a place on the field; others are
            // placed at once. The pointer leads into the record, which this object keeps alive.
            if (warrior.reinforcement && side == &m_record->atk && isOnField(warrior.position) && !m_reinforcement) {
                m_reinforcement = &warrior;
            } else {
                guarded([&] { m_stage->placeAll({&warrior, 1}); });
            }
        }
    }
    guarded([this] { m_stage->setUpAllies(*m_record); });
    m_stage->warmAhead(m_record);
}

void Showing::open(bool withEffect) {
    bool playing = false;
    if (withEffect) {
        guarded([&] {
            GameEffect::createEffect(EffectKind::uieffect, kOpeningEffect, {.onEnd = [this] { endOpening(); }})
                .centerIn(*this);
            // Set only once the effect exists. If creating it fails, endOpening is called
            // directly; otherwise the phase would never reach Waiting.
            playing = true;
        });
    }
    if (!playing) endOpening();
}

void Showing::endOpening() {
    after(kPauseAfterOpening, [this] { m_phase = Phase::Waiting; });
}

void Showing::resumeAt(PlaybackPoint point) {
    m_start = point;
    const BattleRound* round = m_record->findRound(point.roundIndex);
    // A point past the last round has nothing to rebuild, so no unit is placed and the opening is
    // skipped.
    if (!round) {
        m_pastTheEnd = true;
        m_phase = Phase::Waiting;
        return;
    }
    m_phase = Phase::CatchingUp;
    m_stage->compose(*m_record);
    // The fallen are placed too, unseen: a later action may revive them.
    for (const Warrior& warrior : round->warrior) guarded([&] { m_stage->placeAll({&warrior, 1}); });
    guarded([&] { m_stage->setUpAllies(*m_record, point.roundIndex); });
    guarded([&] { m_stage->applyRoundStart(*round, point.roundIndex); });
    m_stage->warmAhead(m_record);
    runFireIndexWithNoAction(*round, 1);
}

void Showing::runFireIndexWithNoAction(const BattleRound& round, int fireindex) {
    // Resuming at fire index 4 applies 1, 2 and 3 half a second apart, then arrives here. Deaths
    // are checked after the last skipped action, when revivals among them have taken effect.
    if (fireindex >= m_start.fireindex) {
        for (int position = 1; position <= kFieldPositions; ++position) {
            if (const auto hero = m_stage->heroAt(position)) hero->checkHeroIsDead();
        }
        return endOpening();
    }
    for (const BattleAction* action : round.getFireData(fireindex)) guarded([&] { m_stage->applySilently(*action); });
    // `round` may be captured by reference because it belongs to the record held by this object.
    after(kSilentStepSeconds, [this, &round, fireindex] { runFireIndexWithNoAction(round, fireindex + 1); });
}

void Showing::callReinforcement(std::function<void()> arrived) {
    // Emptied on the first call, so a second one places nobody and calls `arrived` at once.
    const Warrior* warrior = std::exchange(m_reinforcement, nullptr);
    if (!warrior) return arrived();
    Hero& hero = m_stage->placeReinforcement(*warrior);
    m_stage->field().slot(warrior->position).setVisible(true);
    hero.runTo(std::move(arrived));
}

void Showing::update(float) {
    if (m_phase == Phase::Waiting && !m_held && m_stage->isReady()) fightBegin();
}

void Showing::fightBegin() {
    // The phase stays Waiting and the hold keeps update from coming back here during the run. Once
    // the unit arrives, the next update finds no reinforcement left and begins playback.
    if (m_reinforcement) {
        // Nobody has called it, but the record counts on it.
        m_held = true;
        return callReinforcement([this] { m_held = false; });
    }
    m_phase = Phase::Playing;
    playbackBegun.emit();
    m_stage->play(PlaybackCursor(m_record, m_start));
}

PlaybackPoint Showing::point() const {
    // The units are only partly caught up, so just the round is given, and a player who leaves now
    // resumes from that round.
    if (m_phase == Phase::CatchingUp) return {.roundIndex = m_start.roundIndex};
    // Relies on the order of the phases: from Playing on, the stage's cursor is read; before that,
    // the starting point still holds.
    return m_phase >= Phase::Playing ? m_stage->cursor()->point() : m_start;
}

route::ActionPlace Showing::place() const {
    if (m_phase >= Phase::Playing) return placeOf(*m_stage->cursor());
    return {m_start.roundIndex, m_start.fireindex};
}

}  // namespace tarn
