/*
 * Turns a unit's look into table numbers for its skeleton and pictures, and plays that skeleton as
 * a scene node. A shape number picks the cached skeleton at construction and later keys the
 * lookups of body and launch points. Poses and actions both become animation names through
 * animationOf, which playing and querying share.
 */
#include "battle/stage/Figure.h"

#include "base/Error.h"
#include "base/Log.h"
#include "data/AnimationConfig.h"
#include "data/LocalData.h"
#include "data/tables/HeroTables.h"
#include "screens/effects/SkeletonCache.h"

namespace tarn {
namespace {

// The column pointer lets one lookup serve both pictures. An id without a hero row is tried as a
// monster even when the look does not say so; shapeOf makes no such attempt.
int pictureOf(const UnitLook& look, int TAB_StarModel::*column) {
    if (look.monster || !g_tab<TAB_Hero>(look.configid)) {
        const auto monster = g_tab<TAB_Monster>(look.configid);
        return monster ? monster->Icon : 0;
    }
    const auto model = LocalData::getHeroBaseInfo(look.configid, look.star);
    return model ? (*model).*column : 0;
}

// A null pointer after the guarded lookup selects the unknown shape. That second lookup is
// unguarded, so its failure reaches whoever constructs the figure.
Skeleton& skeletonOf(int shape) {
    Skeleton* skeleton = nullptr;
    guarded([&] { skeleton = &SkeletonCache::getCachebyShapesID(shape); });
    return skeleton ? *skeleton : SkeletonCache::getCachebyShapesID(kUnknownShape);
}

}  // namespace

int shapeOf(const UnitLook& look) {
    if (look.monster) {
        if (const auto monster = g_tab<TAB_Monster>(look.configid)) return monster->RoleShapesID;
    } else if (g_tab<TAB_Hero>(look.configid)) {
        if (const auto model = LocalData::getHeroBaseInfo(look.configid, look.star)) return model->RoleShapesID;
    }
    // A star of 0 in this message can also mean that the look gave none.
    logWarning("no shape for {} {} at star {}", look.monster ? "monster" : "hero", look.configid,
               look.star.value_or(0));
    return kUnknownShape;
}

int headIconOf(const UnitLook& look) {
    return pictureOf(look, &TAB_StarModel::Icon);
}

int portraitOf(const UnitLook& look) {
    return pictureOf(look, &TAB_StarModel::PictureID);
}

std::string_view animationOf(Pose pose) {
    switch (pose) {
        case Pose::Holdon: return "holdon";
        case Pose::Move: return "move";
        case Pose::WindUp: return "linkg";
        case Pose::Dash: return "go";
        case Pose::DashBack: return "back";
        case Pose::Land: return "linkb";
        case Pose::Behit: return "behit";
        case Pose::Death: return "death";
        case Pose::Black: return "black";
    }
    // Reached only by a value outside the enum; the switch has no default.
    return {};
}

std::string_view animationOf(ActionKind action) {
    switch (action) {
        case ActionKind::Att: return "att";
        case ActionKind::Skill: return "skill";
        case ActionKind::UltimateSkill: return "ultimateskill";
        case ActionKind::SuperSkill: return "superskill";
        case ActionKind::SuperSkill2: return "superskill2";
    }
    return {};
}

Figure::Figure(int shape, Facing facing, float scale) : m_shape(shape), m_skeleton(skeletonOf(shape)) {
    addChild(*m_skeleton);
    // Only x takes the facing's sign, so the figure is mirrored but stays upright.
    m_skeleton->setScale({scale * signOf(facing), scale});
    play(Pose::Holdon);
}

void Figure::play(Pose pose) {
    const bool loops = pose == Pose::Holdon || pose == Pose::Move;
    m_skeleton->play(animationOf(pose), loops ? Loop::Forever : Loop::Once);
}

void Figure::play(ActionKind action) {
    m_skeleton->play(animationOf(action), Loop::Once);
}

bool Figure::canPlay(ActionKind action) const {
    return m_skeleton->hasAnimation(animationOf(action));
}

bool Figure::isIn(Pose pose) const {
    return m_skeleton->animation() == animationOf(pose);
}

Vec2 Figure::localPoint(BodyPoint point) const {
    const AttachPoint at = g_animation_config().attachPoint(m_shape, point);
    return {at.x, at.y};
}

Vec2 Figure::pointIn(const Node& space, BodyPoint point) const {
    // The point is in the skeleton's unscaled space; going through world space applies the scale
    // and mirroring set in the constructor.
    return space.toLocal(m_skeleton->toWorld(localPoint(point)));
}

Vec2 Figure::launchPointIn(const Node& space, ActionKind action) const {
    // The point lists name no animation for this kind.
    if (action == ActionKind::SuperSkill2) return pointIn(space, BodyPoint::Body);
    // An action without a listed launch point uses a default AttachPoint instead of failing.
    const AttachPoint at = g_animation_config().launchPoint(m_shape, action).value_or(AttachPoint{});
    return space.toLocal(m_skeleton->toWorld({at.x, at.y}));
}

}  // namespace tarn
