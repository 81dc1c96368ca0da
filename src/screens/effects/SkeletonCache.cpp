/*
 * Turns a family and a number into a file path, which is also the key by which Skeletons is asked
 * for data already loaded.
 */
#include "screens/effects/SkeletonCache.h"

#include <array>

#include <fmt/core.h>

#include "base/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/Skeletons.h"
#include "runtime/Resources.h"

namespace tarn {

std::string effectPath(EffectKind kind, int64_t id) {
    // Indexed by the enum's value, so the order must match EffectKind; at() throws for a value
    // past the end. sanim is 3, which with id 101 gives res/sanim/sanim_101.skel.
    static constexpr std::array kFamilies{"sbody", "seffect", "sbuff", "sanim", "uieffect"};
    return fmt::format("res/{0}/{0}_{1}.skel", kFamilies.at(static_cast<size_t>(kind)), id);
}

bool SkeletonCache::iscached(int64_t shapeId, EffectKind kind) {
    return Skeletons::current().isCached(effectPath(kind, shapeId));
}

void SkeletonCache::cacheShapes(int64_t shapeId, EffectKind kind) {
    if (iscached(shapeId, kind)) return;
    const std::string path = effectPath(kind, shapeId);
    if (g_isFileExist(path)) {
        Skeletons::current().load(path);
    } else {
        logWarning("there is no {} to cache", path);
    }
}

Skeleton& SkeletonCache::getCachebyShapesID(int64_t shapeId, EffectKind kind) {
    return create<Skeleton>(effectPath(kind, shapeId));
}

}  // namespace tarn
