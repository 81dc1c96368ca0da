/*
 * Parses the animation file once into a list of named points for each shape, and answers lookups
 * from that map. The data check uses the same map to report table rows whose shape has no entry.
 * Lookups go through `pointsOf`, which turns an unknown shape into an empty list, so they need no
 * check of their own.
 */
#include "data/AnimationConfig.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Strings.h"
#include "data/Tables.h"
#include "data/check/DataCheck.h"
#include "data/tables/ArtifactTables.h"
#include "data/tables/HeroTables.h"

namespace tarn {
namespace {

// Other actions have no state in the file; the empty name tells `launchPoint` to give up before it
// searches.
std::string_view stateOf(ActionKind action) {
    switch (action) {
        case ActionKind::Att: return "att";
        case ActionKind::Skill: return "skill";
        case ActionKind::UltimateSkill: return "ultimateskill";
        case ActionKind::SuperSkill: return "superskill";
        default: return {};
    }
}

std::string_view nameOf(BodyPoint point) {
    switch (point) {
        case BodyPoint::Head: return "head";
        case BodyPoint::Body: return "body";
        case BodyPoint::Foot: return "foot";
        default: return {};
    }
}

template <class Row>
void checkShapes(DataCheck& check) {
    for (const Row& row : g_tabSrc<Row>()) {
        check.require(g_animation_config().hasShape(row.RoleShapesID), row, "RoleShapesID",
                      "has no attach points in animation_config.json");
    }
}

// The three tables that name a `RoleShapesID` are checked here; another table with such a column
// needs its own line.
const DataRule kEveryShapeHasPoints([](DataCheck& check) {
    checkShapes<TAB_StarModel>(check);
    checkShapes<TAB_Monster>(check);
    checkShapes<TAB_Artifact>(check);
});

}  // namespace

AnimationConfig::AnimationConfig() {
    const auto text = Tables::current().source().read(std::string(kAnimationConfigFile));
    // The last argument turns parse exceptions off. Broken or empty text gives a discarded value,
    // which is not an object, so one test covers both a missing and a damaged file.
    const auto shapes = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!shapes.is_object()) {
        logWarning("{} is missing or damaged", kAnimationConfigFile);
        return;
    }
    for (const auto& shape : shapes.items()) {
        try {
            // Points are collected here and stored only when the whole shape has been read. One
            // point without `x` therefore drops its shape entirely, and the loop goes on with the
            // next.
            std::vector<NamedPoint> points;
            for (const auto& state : shape.value().items()) {
                for (const auto& point : state.value()) {
                    points.push_back({state.key(), point.at("eventName"), {point.at("x"), point.at("y")}});
                }
            }
            // A key that is not an integer throws here and is logged like any other damaged shape.
            m_shapes[parseInteger(shape.key()).value()] = std::move(points);
        } catch (const std::exception& error) {
            logWarning("{}: shape {}: {}", kAnimationConfigFile, shape.key(), error.what());
        }
    }
}

// The returned list points into `m_shapes` and owns nothing. It stays valid because the map is
// filled in the constructor and not changed afterwards.
List<AnimationConfig::NamedPoint> AnimationConfig::pointsOf(int shape) const {
    const auto found = m_shapes.find(shape);
    if (found == m_shapes.end()) return {};
    return {found->second.data(), found->second.size()};
}

std::optional<AttachPoint> AnimationConfig::launchPoint(int shape, ActionKind action) const {
    const std::string_view state = stateOf(action);
    if (state.empty()) return std::nullopt;
    for (const NamedPoint& point : pointsOf(shape)) {
        // The first match wins. The event name only has to contain `faqi`, so a name with a prefix
        // or suffix matches too.
        if (point.state == state && point.eventName.find("faqi") != std::string::npos) return point.at;
    }
    return std::nullopt;
}

AttachPoint AnimationConfig::attachPoint(int shape, BodyPoint point) const {
    AttachPoint last;
    for (const NamedPoint& named : pointsOf(shape)) {
        // The last match wins, unlike in `launchPoint`, so the loop must run to its end. Only the
        // `holdon` state is searched, whatever the figure is doing.
        if (named.state == "holdon" && named.eventName == nameOf(point)) last = named.at;
    }
    return last;
}

const AnimationConfig& g_animation_config() {
    return Tables::current().derived<AnimationConfig>();
}

}  // namespace tarn
