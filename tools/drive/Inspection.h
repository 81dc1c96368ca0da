// Reading the scene as a player or a reviewer would.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace tarn {

class UIBase;

/// See `Driver`. The first step names the topmost screen of that class, or else any node of the scene.
Handle<Node> findByPath(std::string_view path);
std::string shownText(const Node& node);
/// One line a named node: its name, place and size in world space, state and text.
std::string describeTree(const Node& node);
/// What no player should see: a missing text, an unfilled marker, raw markup, a text that leaves its area, a button
/// whose caption its screen left blank.
std::vector<std::string> findBlemishes(const Node& node);
/// The controls of open screens that a player cannot reach because a part of another screen lies over their centre,
/// as a page's button under the home bar. The screens below one that takes every touch (a page, a dialog's backdrop)
/// wait for it on purpose, and are not looked at.
std::vector<std::string> findCoveredControls();
/// The shown screens from the top down, as far as the first that takes every touch: those that a player can use now.
std::vector<const UIBase*> screensInUse();
/// The outermost screen that holds the node, if any.
const UIBase* screenOf(const Node& node);
/// A notice that passes over whatever lies below it for a moment and goes by itself: a toast, the rise of power after
/// a change, the client's own lines over the top of the screen.
bool isPassingNotice(const UIBase& screen);

}  // namespace tarn
