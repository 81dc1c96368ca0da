// What a successful claim of any activity shows, wherever the player is: its rewards, and the red dots afresh.
#include "activities/model/ActivityCache.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {

void showClaim(const activity::MSG_ACTIVITY_ONREWARD_RESP& reply) {
    g_award(reply.award());
}

const RegisterCacheSubscriber rewards{[] { return ActivityCache::current().claimed.connect(showClaim); }};

}  // namespace
}  // namespace tarn
