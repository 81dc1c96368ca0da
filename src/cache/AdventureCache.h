// The run of the endless trial, and the choice of a skill that it waits for between levels.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cache/Cache.h"

namespace tarn {

class AdventureCache final : public Cache<AdventureCache> {
public:
    struct TrialRun {
        uint32_t ctype = 0;              ///< the trial line
        std::vector<uint32_t> skillids;  ///< those chosen
    };
    /// Times are seconds of the device's clock.
    struct TrialSkill {
        std::vector<uint32_t> skill;           ///< those on offer
        std::optional<int64_t> advnoticetime;  ///< when one is chosen for the player
        int64_t choosecooltime = 0;
    };

    static const TrialRun& openData() { return current().m_openData; }
    static const TrialSkill& trialSkill() { return current().m_trialSkill; }

    /// Remembered on the device, for each player.
    static bool isSkillChoicePending();
    static void setSkillChoicePending(bool pending);

    /// Draws a fresh offer.
    static void setTrialSkills();
    /// Gives the player a minute to choose; a countdown that is running keeps its deadline. The city shows it.
    static void startSkillNotice();
    static void stopSkillNotice() {
        modify([](AdventureCache& self) { self.m_trialSkill.advnoticetime.reset(); });
    }
    /// Takes any skill of a fresh offer and goes on with the run.
    static void chooseSkillAtRandom();

    bool onMessage(const Inbound& message) override;

private:
    TrialRun m_openData;
    TrialSkill m_trialSkill;
};

}  // namespace tarn
