// The families of animation files, and their data, which is read once and shared by every node that shows it.
#pragma once

#include <cstdint>
#include <string>

namespace tarn {

class Skeleton;

/// Named after the family's folder, which is also the prefix of its files.
enum class EffectKind {
    sbody,     ///< heroes and monsters as rankings and the tower show them
    seffect,   ///< what skills throw and strike with
    sbuff,     ///< what clings to a unit
    sanim,     ///< units in battle, and their models in screens
    uieffect,  ///< the decoration of screens
};

/// "res/sanim/sanim_101.skel"
std::string effectPath(EffectKind kind, int64_t id);

namespace SkeletonCache {

bool iscached(int64_t shapeId, EffectKind kind = EffectKind::sanim);
/// Reads the data ahead of its use; a shape without a file is logged.
void cacheShapes(int64_t shapeId, EffectKind kind = EffectKind::sanim);
/// A new node, at rest. Fails when the shape has no file.
Skeleton& getCachebyShapesID(int64_t shapeId, EffectKind kind = EffectKind::sanim);

}  // namespace SkeletonCache
}  // namespace tarn
