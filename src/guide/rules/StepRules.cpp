/*
 * Scans the guide table row by row and answers with a step id, a list of screens, or nothing when
 * no row fits. The first match wins, so answers depend on row order. The mission check at the end
 * reads no table.
 */
#include "guide/rules/StepRules.h"

#include <algorithm>

namespace tarn {

bool hasReward(const TAB_Guide& row) {
    return !row.u_Reward.empty() && !row.u_Reward[0].empty();
}

std::optional<int> firstStepAfterStage(List<TAB_Guide> rows, int stage) {
    for (const TAB_Guide& row : rows) {
        if (row.Stage > stage) return row.id;
    }
    return std::nullopt;
}

std::optional<int> earliestRewardUpTo(List<TAB_Guide> rows, int step) {
    for (const TAB_Guide& row : rows) {
        // Stopping at the first larger id relies on rows sorted by id.
        if (row.id > step) break;
        if (hasReward(row)) return row.id;
    }
    return std::nullopt;
}

std::optional<int> stepOfLevel(List<TAB_Guide> rows, int64_t level) {
    for (const TAB_Guide& row : rows) {
        if (!row.u_Factor.empty() && row.u_Factor[0] == level) return row.JumpId;
    }
    return std::nullopt;
}

std::vector<std::string> screensAhead(List<TAB_Guide> rows, int step, int64_t level, int steps) {
    std::vector<std::string> screens;
    const auto add = [&](std::string_view screen) {
        if (!screen.empty() && std::ranges::find(screens, screen) == screens.end()) screens.emplace_back(screen);
    };
    // The cap on steps also ends a walk whose JumpId leads back to an earlier row.
    for (int walked = 0; walked < steps; ++walked) {
        const auto row = std::ranges::find(rows, step, &TAB_Guide::id);
        if (row == rows.end() || row->u_Factor.empty() || row->u_Factor[0] > level) break;
        for (const std::string_view screen : row->u_Open) add(screen);
        if (row->Type == GuideCompletion::ScreenOpen && !row->u_TypeParameter.empty() &&
            !row->u_TypeParameter[0].empty() && row->u_TypeParameter[0][0].isText())
            add(row->u_TypeParameter[0][0].text());
        step = row->JumpId;
    }
    return screens;
}

bool dispatchStepPassed(std::span<const OfferedMission> missions, int tutorialMission) {
    bool passed = true;
    // Order decides: the tutorial's mission idle and then another one running gives true, while
    // the same two the other way round give false.
    for (const OfferedMission& mission : missions) {
        if (mission.configid == tutorialMission) passed = false;
        if (mission.starttime != 0) passed = true;
    }
    return passed;
}

}  // namespace tarn
