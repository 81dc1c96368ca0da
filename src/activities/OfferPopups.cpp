// A kind of limited-time pack that the server has just opened is offered in a popup, when the recharge cache's queue
// comes to it.
#include "cache/RechargeCache.h"
#include "data/rules/Activities.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"

namespace tarn {
namespace {

void offer(uint32_t rechargeType) {
    const auto popup = findGiftPop(rechargeType);
    g_openDlgWithName(route::UIActivityOpenGift, {static_cast<int>(rechargeType), popup ? popup->id : 0},
                      Layer::_border);
}

const RegisterCacheSubscriber offers{[] { return RechargeCache::current().offerDue.connect(offer); }};

}  // namespace
}  // namespace tarn
