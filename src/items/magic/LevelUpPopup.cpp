// An artifact that rose a level is celebrated on the artifact screen; elsewhere the rise shows in the cache alone.
#include "items/magic/ArtifactCache.h"
#include "screens/Navigation.h"
#include "screens/routes/items.h"

namespace tarn {
namespace {

void celebrate(const ArtifactRecord& before, const ArtifactRecord& after) {
    if (!isScreenOpen(route::UIMagic)) return;
    g_openDlgWithName(route::UIMagicLevelUp, {after.configid, before.lv, after.lv});
}

const RegisterCacheSubscriber levelUpPopup{[] { return ArtifactCache::current().levelRose.connect(celebrate); }};

}  // namespace
}  // namespace tarn
