// What the recharge list sells besides its diamond tiers: the products of the welfare and daily-gift activities, which
// link to their rules by `activityid`, and the money that a role has spent, which the 30-day cards count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "localserver/role/Role.h"

namespace tarn::server {

/// Product ids from 3000 to 3999.
struct LinkedProduct {
    int64_t product = 0;
    /// In yuan.
    int64_t price = 0;
    std::string title;
    std::string describe;
    /// The value that the rule it pays for carries among its conditions.
    uint32_t activityid = 0;
};

/// Those of the activities of the recharge centre and the welfare hall.
const std::vector<LinkedProduct>& linkedProducts();

int64_t& timesBought(Role& role, int64_t product);
/// VIP experience and what the cards count follow every purchase.
void noteRecharge(Role& role, int64_t yuan);

}  // namespace tarn::server
