#include "home/missions/rules/AchievementStep.h"

#include "data/tables/MissionTables.h"

namespace tarn {
namespace {
int64_t firstParameter(const TAB_Achievement& step) {
    return step.u_Param.empty() ? 0 : step.u_Param.front();
}
}  // namespace

int shownAchievementStep(int configid, std::optional<int64_t> progress) {
    const auto achieved = g_tab<TAB_Achievement>(configid);
    const TAB_Achievement& row = *achieved;
    if (!progress) return row.id;
    // A chain that compares otherwise is a ranking, where a smaller place is the better one.
    const bool larger = row.CompareType == GoalComparison::AtLeast;
    int shown = row.id;
    for (const TAB_Achievement& step : g_tabSrc<TAB_Achievement>()) {
        if (step.Group != row.Group || firstParameter(step) < firstParameter(row)) continue;
        if (larger ? step.Progress <= *progress : step.Progress >= *progress) shown = step.id;
    }
    return shown;
}

}  // namespace tarn
