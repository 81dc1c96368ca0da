// A completed mission is announced by a toast over whatever the player is doing.
#include "cache/MissionCache.h"
#include "screens/Navigation.h"
#include "screens/routes/home.h"

namespace tarn {
namespace {

void announceNext() {
    if (const auto next = MissionCache::takeNextCompletion()) {
        g_openDlgWithName(route::UIDailyComplete, {next->configid, next->datatype, next->progress}, Layer::_tips);
    }
}

const RegisterCacheSubscriber completions{[] { return MissionCache::current().completionDue.connect(announceNext); }};

}  // namespace
}  // namespace tarn
