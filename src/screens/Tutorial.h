// What screens ask of the tutorial. This base is a tutorial that has been finished; the guide shadows it with its own.
#pragma once

#include <optional>

#include "base/Service.h"

namespace tarn {

class Tutorial : public Service<Tutorial> {
public:
    static constexpr int kFirstStep = 1001;
    static constexpr int kFinished = 9999;
    static constexpr int kStageStepsFinished = 999999;

    virtual ~Tutorial() = default;

    /// Takes the step that the server has stored for the player.
    virtual void resumeAt(int /*stepId*/) {}
    /// The pre-check on the opening of a screen; true when it has completed the current step.
    virtual bool g_checkLearnBfoFinish() { return false; }
    /// Moves on when a step (by default the current one) is complete. `done`: its action has just been carried out.
    virtual bool g_checkLearnTaskEnd(bool /*done*/ = false, std::optional<int> /*stepId*/ = {}) { return false; }
    /// Starts the current step if it is due.
    virtual void g_checkNeedGuildTask() {}
    /// Starts the step of the last cleared stage, if it has one.
    virtual void g_checkHaveLevelLearn() {}
    /// Shows the running stage step.
    virtual void g_overLevelLearn() {}
    virtual bool g_isShowGuide() { return false; }
    /// The role has entered the game again after a lost connection: what was told or claimed meanwhile may be lost.
    virtual void reentered() {}

    /// Whether the tutorial is over: at its own mark of the end, or at a step without a row, where its last row leads.
    static bool isFinishedAt(int stepId);
    bool isFinished() const { return isFinishedAt(g_learn_id); }

    int g_learn_id = kFinished;                           ///< the current row of TAB_Guide
    std::optional<int> g_level_id = kStageStepsFinished;  ///< the current row of TAB_GuideLevel
    bool g_is_guide_task = false;                         ///< a step with its task panel is running
};

/// Whether a tutorial overlay is showing; popups stay away while one is.
bool g_IsInGuide();

}  // namespace tarn
