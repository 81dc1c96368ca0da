/*
 * Keeps the tabs in one table that both the tab list and the label lookup read, and decides a
 * collect press from its two arguments alone.
 */
#include "replays/rules/ReportRules.h"

#include <array>

namespace tarn {
namespace {
constexpr std::array<ReportCategory, 7> kTabs{{
    {0, TextId{1001}},
    {16, TextId{9}},
    {18, TextId{860}},
    {26, TextId{749}},
    {20, TextId{1003}},
    {22, TextId{1004}},
    {24, TextId{1006}},
}};
}  // namespace

std::span<const ReportCategory> reportTabs() {
    return kTabs;
}

std::optional<TextId> categoryLabel(int fighttype, bool namesOwnBattles) {
    if (namesOwnBattles && fighttype == kOwnBattles.fighttype) return kOwnBattles.label;
    for (const ReportCategory& tab : kTabs)
        if (tab.fighttype == fighttype) return tab.label;
    return std::nullopt;
}

// Removal is tested first: at 20 collected, a collected report gives Remove and another gives
// Full.
CollectPress collectPress(bool collected, int64_t collectedCount) {
    if (collected) return CollectPress::Remove;
    return collectedCount >= kMostCollected ? CollectPress::Full : CollectPress::Add;
}

}  // namespace tarn
