/*
 * Plain whole-number rules with no state: each milestone list holds positions in params, in
 * ascending order and at most ten.
 */
#include "adventure/trial/TrialRewardRules.h"

namespace tarn {
namespace {
constexpr size_t kListed = 10;
constexpr int64_t kLeaseAllowanceTenths = 12;
}  // namespace

bool mayTakeLease(int64_t playerPower, int64_t heroPower) {
    // Tenths keep the comparison in integers: with a power of 1000, a hero of 1200 passes (12000
    // >= 12000) and one of 1201 does not.
    return playerPower * kLeaseAllowanceTenths >= heroPower * 10;
}

LineProgress lineProgress(const std::optional<LineRecordLevels>& record, std::optional<int64_t> planValue) {
    if (record) return {.best = record->maxchapterid, .current = record->curchapterid};
    const int64_t best = planValue.value_or(0);
    return {.best = best, .current = best};
}

std::vector<size_t> comprehensiveMilestones(std::span<const int64_t> params, int64_t best) {
    std::vector<size_t> ahead;
    for (size_t i = 0; i < params.size(); ++i) {
        if (params[i] >= best) ahead.push_back(i);
    }
    if (ahead.size() >= kListed) {
        ahead.resize(kListed);
        return ahead;
    }
    std::vector<size_t> last;
    // With 25 params this starts at position 15; with ten or fewer it starts at 0 and lists them
    // all.
    for (size_t i = params.size() > kListed ? params.size() - kListed : 0; i < params.size(); ++i) last.push_back(i);
    return last;
}

std::vector<size_t> raceMilestones(std::span<const int64_t> params, int64_t level) {
    std::vector<size_t> shown;
    for (size_t i = 0; i < params.size() && shown.size() < kListed; ++i) {
        if (params[i] > level) shown.push_back(i);
    }
    return shown;
}

}  // namespace tarn
