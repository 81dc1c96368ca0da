// From the awards of a reply to the reward popup.
#pragma once

#include <vector>

#include "proto/item.pb.h"
#include "screens/routes/widgets.h"

namespace tarn {

using AwardList = google::protobuf::RepeatedPtrField<item::Award>;

/// One entry for each award, in order.
std::vector<Reward> toRewards(const AwardList& awards);
std::vector<Reward> toRewards(const std::vector<ItemCount>& items);

/// Shows the reward popup on the tips layer, unless the list is empty: `g_award(reply->award())`.
void g_award(const AwardList& awards);

}  // namespace tarn
