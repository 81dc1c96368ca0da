/*
 * Works out, without state or engine calls, how many steps a spin takes and how long each waits,
 * splits an odds text into pairs, and decides whether a refresh is free and which draw is
 * repeated.
 */
#include "home/lucky/rules/WheelRules.h"

#include "base/Strings.h"

namespace tarn {
namespace {
constexpr int kWholeTurns = 5;
constexpr double kSlowStep = 0.3;
constexpr double kLastStep = 0.5;
/// The quick steps shrink from this towards 0.01 seconds a step.
constexpr double kQuickRange = 0.05 - 0.01;
constexpr int kSlowStepsAtStart = 2;
constexpr int kSlowStepsAtEnd = 5;
}  // namespace

int spinSteps(int cell) {
    return cell + kWheelCells * kWholeTurns;
}

double stepDelay(int step, int steps) {
    if (step <= kSlowStepsAtStart) return kSlowStep;
    // Tested before the slow tail, which would also match the last step: of 43 steps, 38 to 42
    // wait 0.3 seconds and 43 waits 0.5.
    if (step == steps) return kLastStep;
    if (step >= steps - kSlowStepsAtEnd) return kSlowStep;
    return kQuickRange / steps * (steps - step);
}

int cellOfStep(int step) {
    return step % kWheelCells + 1;
}

std::vector<Odds> oddsOf(std::string_view showPro) {
    std::vector<Odds> odds;
    if (showPro.empty()) return odds;
    const std::vector<std::string_view> parts = msplit(showPro, "|");
    // In "a|10|b" the part at index 2 has no partner, so b is left out.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) odds.push_back({std::string(parts[i]), std::string(parts[i + 1])});
    return odds;
}

bool refreshIsFree(int64_t refreshTime, int64_t serverNow) {
    return refreshTime == 0 || refreshTime <= serverNow;
}

Repeat repeatOf(uint32_t wheelType, size_t awards, Repeat multi) {
    const bool single = wheelType == 1 ? awards <= 2 : awards == 1;
    return single ? Repeat{} : multi;
}

}  // namespace tarn
