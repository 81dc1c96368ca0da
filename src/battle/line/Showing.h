// Takes a stage through the showing of one record: the opening or the catch-up, the wait for its units, the playback.
#pragma once

#include <functional>

#include "base/Signal.h"
#include "battle/playback/PlaybackCursor.h"
#include "engine/scene/Node.h"
#include "screens/routes/battlescreen.h"

namespace tarn {

class Stage;

/// Fills the screen, for the opening effect. Removing it calls off whatever it was waiting for.
class Showing final : public Node {
public:
    enum class Phase {
        Opening,     ///< the units stand on the field, and the opening plays
        CatchingUp,  ///< the steps that were missed pass without animation
        Waiting,     ///< for every unit to be ready, and for a hold to be lifted
        Playing,
        Over,
    };

    /// Clears the stage.
    Showing(Stage& stage, BattleRecordPtr record);

    /// Puts both sides on the field, but for the reinforcement. Playback begins after `open`.
    void setUp();
    void open(bool withEffect);
    /// In place of those two: rebuilds the round and catches up with the point.
    void resumeAt(PlaybackPoint point);

    void setHeld(bool held) { m_held = held; }
    void callReinforcement(std::function<void()> arrived);

    Phase phase() const { return m_phase; }
    /// `resumeAt` a point past the record's last round.
    bool resumedPastTheEnd() const { return m_pastTheEnd; }
    /// Where a later showing should count from.
    PlaybackPoint point() const;
    /// The action being played, or the first to come.
    route::ActionPlace place() const;

    Signal<> playbackBegun;
    Signal<> ended;

private:
    void update(float dt) override;
    void runFireIndexWithNoAction(const BattleRound& round, int fireindex);
    void endOpening();
    void fightBegin();

    Handle<Stage> m_stage;
    BattleRecordPtr m_record;
    PlaybackPoint m_start;
    Phase m_phase = Phase::Opening;
    bool m_held = false;
    bool m_pastTheEnd = false;
    const Warrior* m_reinforcement = nullptr;  ///< until it is on the field
};

route::ActionPlace placeOf(const PlaybackCursor& cursor);

}  // namespace tarn
