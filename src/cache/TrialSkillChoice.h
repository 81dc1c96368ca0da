// The choice of a skill that a run of the endless trial waits for between levels. The city counts down to its automatic
// pick, the battle screen and the adventure hub offer it; the adventure folder keeps the run and goes on with it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Random.h"
#include "base/Signal.h"
#include "cache/Cache.h"

namespace tarn {

class TrialSkillChoice final : public Cache<TrialSkillChoice> {
public:
    /// Times are seconds of the device's clock.
    struct State {
        std::vector<int> skill;                ///< those on offer
        std::optional<int64_t> advnoticetime;  ///< when one is chosen for the player
        int64_t choosecooltime = 0;            ///< no new choice is offered before it
    };

    static const State& trialSkill() { return current().m_state; }

    /// Remembered on the device, for each player.
    static bool isSkillChoicePending();
    static void setSkillChoicePending(bool pending);

    /// Draws a fresh offer, from a source of its own: two draws within one second offer the same skills.
    static void setTrialSkills();
    /// Replaces the offer, as the trial's state lists the skills of the run.
    static void setOffer(std::vector<int> skills);
    /// Gives the player a minute to choose; a countdown that is running keeps its deadline. The city shows it.
    static void startSkillNotice();
    static void stopSkillNotice() {
        modify([](TrialSkillChoice& self) { self.m_state.advnoticetime.reset(); });
    }
    /// The player chose: no new choice for a while, and the offer is gone.
    static void chosen();
    /// Takes any skill of a fresh offer; `picked` goes on with the run.
    static void chooseSkillAtRandom();
    /// A skill of the offer, at random; none when nothing is offered.
    static std::optional<int> anyOffered();

    /// The skill that was chosen for the player.
    mutable Signal<int> picked;

private:
    State m_state;
    RandomGenerator m_random;
};

}  // namespace tarn
