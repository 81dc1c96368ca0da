// The points of each figure at which effects start and land.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/tables/SkillTables.h"

namespace tarn {

inline constexpr std::string_view kAnimationConfigFile = "src/animation_config.json";

/// From where the figure stands, in its own space: unscaled, unmirrored, y upward.
struct AttachPoint {
    float x = 0;
    float y = 0;

    friend bool operator==(const AttachPoint&, const AttachPoint&) = default;
};

class AnimationConfig {
public:
    /// Reads the file from the source of the tables. A missing or damaged file, or shape, is logged and has no points.
    AnimationConfig();

    bool hasShape(int shape) const { return m_shapes.contains(shape); }
    /// Where a shot leaves the figure during that action.
    std::optional<AttachPoint> launchPoint(int shape, ActionKind action) const;
    /// The origin when the figure has no such point.
    AttachPoint attachPoint(int shape, BodyPoint point) const;

private:
    struct NamedPoint {
        std::string state;
        std::string eventName;
        AttachPoint at;
    };

    List<NamedPoint> pointsOf(int shape) const;

    std::map<int64_t, std::vector<NamedPoint>> m_shapes;
};

/// Loaded on its first use, and kept as long as the tables.
const AnimationConfig& g_animation_config();

}  // namespace tarn
