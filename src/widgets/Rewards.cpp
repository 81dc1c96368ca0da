/*
 * Turns awards or item counts into the entries of the reward popup and opens it. Entries are not
 * merged: two awards of the same item stay two entries.
 */
#include "widgets/Rewards.h"

#include "screens/Navigation.h"

namespace tarn {

std::vector<Reward> toRewards(const AwardList& awards) {
    std::vector<Reward> rewards;
    for (const item::Award& award : awards) {
        // The cast is written out because brace initialisation rejects implicit narrowing.
        rewards.push_back({.configid = static_cast<int>(award.configid()), .count = award.count()});
    }
    return rewards;
}

std::vector<Reward> toRewards(const std::vector<ItemCount>& items) {
    std::vector<Reward> rewards;
    for (const ItemCount& item : items) rewards.push_back({.configid = item.id, .count = item.count});
    return rewards;
}

void g_award(const AwardList& awards) {
    if (!awards.empty()) g_openDlgWithName(route::UIReward, {.rewards = toRewards(awards)}, Layer::_tips);
}

}  // namespace tarn
