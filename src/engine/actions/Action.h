// Changes to a node over time:
//     node.runAction(act::sequence(act::moveBy(0.3f, {0, 40}).eased(Ease::BackOut), act::call([this] { land(); })));
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Color.h"
#include "engine/Easing.h"
#include "engine/Geometry.h"

namespace tarn {

class Node;
class ActionStep;

/// A description of a change, handed to `Node::runAction`. It reads the node's starting values when it starts.
class [[nodiscard]] Action {
public:
    explicit Action(std::unique_ptr<ActionStep> step);
    Action(Action&&) noexcept;
    Action& operator=(Action&&) noexcept;
    ~Action();

    /// On a sequence or spawn, eases each of its members.
    Action eased(Ease curve) &&;
    /// 2 plays it twice as fast.
    Action atSpeed(float factor) &&;
    Action repeated(int times) &&;
    /// However short the action is, it ends at most once a frame.
    Action forever() &&;

    std::unique_ptr<ActionStep> release() &&;

    /// What a node's runner takes: a runner repeats an action that runs for ever itself, with no step around it.
    struct Parts {
        std::unique_ptr<ActionStep> step;
        bool forever = false;
    };
    Parts split() &&;

private:
    std::unique_ptr<ActionStep> m_step;
    bool m_forever = false;
};

namespace act {

Action moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// The points are relative to where the node starts.
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Vec2 scale);
Action scaleBy(float seconds, float factor);
/// Takes the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Calls `apply` each frame with the progress from 0 to 1.
Action tween(float seconds, std::function<void(float)> apply);
Action delay(float seconds);

Action call(std::function<void()> callback);
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> actions);
Action spawn(std::vector<Action> actions);

template <class... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}
/// One after the other.
template <class... Actions>
Action sequence(Action first, Actions... rest) {
    return sequence(listOf(std::move(first), std::move(rest)...));
}
/// All at once; ends with the longest.
template <class... Actions>
Action spawn(Action first, Actions... rest) {
    return spawn(listOf(std::move(first), std::move(rest)...));
}

}  // namespace act
}  // namespace tarn
