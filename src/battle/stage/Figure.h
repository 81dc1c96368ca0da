// The skeleton of a hero, monster or artifact, for battles and for any screen that shows one:
//     panel.add<Figure>(shapeOf({.configid = id, .star = star})).play(Pose::Move);
#pragma once

#include <functional>
#include <optional>

#include "battle/stage/Facing.h"
#include "data/tables/SkillTables.h"
#include "engine/skeleton/Skeleton.h"

namespace tarn {

/// What a hero or monster looks like.
struct UnitLook {
    int configid = 0;
    std::optional<int> star;  ///< a hero's; its initial one when absent
    int level = 1;
    bool monster = false;  ///< `configid` is in TAB_Monster
};

/// The figure that stands in for a unit whose rows or files are missing.
inline constexpr int kUnknownShape = 0;

/// Logs a missing row.
int shapeOf(const UnitLook& look);
/// The number of its head picture, and of its ultimate's portrait; 0 when a row is missing.
int headIconOf(const UnitLook& look);
int portraitOf(const UnitLook& look);

/// Holdon and Move loop; after any other the figure rests in its last pose.
enum class Pose { Holdon, Move, WindUp, Dash, DashBack, Land, Behit, Death, Black };

std::string_view animationOf(Pose pose);
/// Empty for an unknown kind.
std::string_view animationOf(ActionKind action);

/// Its origin is the figure's feet. It begins in `Pose::Holdon`.
class Figure : public Node {
public:
    static constexpr float kUnitScale = 0.3f;

    explicit Figure(int shape, Facing facing = Facing::Right, float scale = kUnitScale);

    int shape() const { return m_shape; }
    /// For its events, its completions and its time scale; what is added to it shares the figure's scale and mirroring.
    Skeleton& skeleton() const { return *m_skeleton; }

    void play(Pose pose);
    void play(ActionKind action);
    bool canPlay(ActionKind action) const;
    bool isIn(Pose pose) const;

    /// In the skeleton's own space.
    Vec2 localPoint(BodyPoint point) const;
    /// These two are in the space of `space`.
    Vec2 pointIn(const Node& space, BodyPoint point) const;
    Vec2 launchPointIn(const Node& space, ActionKind action) const;

private:
    int m_shape;
    Handle<Skeleton> m_skeleton;
};

}  // namespace tarn
