// Opening, finding and closing screens. A route whose screen is not built in is logged and opens nothing.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "screens/Route.h"
#include "screens/UIBase.h"

namespace tarn {

struct OpenOptions {
    OpenOptions(Layer layer = Layer::_window) : layer(layer) {}
    OpenOptions(Layer layer, int localZ) : layer(layer), localZ(localZ) {}

    /// For the tutorial's own openings: showing an open screen again does not test the current step.
    OpenOptions byGuide() const {
        OpenOptions options = *this;
        options.isGuide = true;
        return options;
    }

    Layer layer;
    std::optional<int> localZ;  ///< within the layer; the layer's number by default
    bool isGuide = false;
};

namespace detail {
Handle<UIBase> openScreen(std::string_view className, const void* args, const OpenOptions& options);
Handle<UIBase> openFurtherScreen(std::string_view className, const void* args, Layer layer);
}  // namespace detail

/// Opens the screen, or shows the open one again (see `Screen::onReopen`), and lets the tutorial test its step.
template <class Args>
Handle<UIBase> g_openDlgWithName(const Route<Args>& route, const std::type_identity_t<Args>& args = {},
                                 const OpenOptions& options = {}) {
    return detail::openScreen(route, &args, options);
}

/// For class names that come from a table. The screen gets its default arguments.
inline Handle<UIBase> openScreenNamed(std::string_view className, const OpenOptions& options = {}) {
    return detail::openScreen(className, nullptr, options);
}

/// Opens one more instance, silently and unregistered; `UIBase::moreUIType` tells it from the others.
template <class Args>
Handle<UIBase> g_openDlgWithNameMore(const Route<Args>& route, const std::type_identity_t<Args>& args = {},
                                     Layer layer = Layer::_window) {
    return detail::openFurtherScreen(route, &args, layer);
}

/// The registered screen of the route; `findScreen<UIRule>()` (screens/Screen.h) for code that knows the class.
Handle<UIBase> findScreen(const RouteName& route);
inline bool isScreenOpen(const RouteName& route) {
    return static_cast<bool>(findScreen(route));
}
/// For class names that come from a table.
Handle<UIBase> findScreenNamed(std::string_view className);
/// Whether a screen that bears the mark is open.
bool isMarkedScreenOpen(const ScreenMark& mark);

/// Returns whether a registered screen was open. The closing sound plays either way.
bool g_closeDlgWithName(const RouteName& route);
/// For class names that come from a table.
bool closeScreenNamed(std::string_view className);
/// Closes every instance of that class and type, registered or not.
void g_closeMoreDlgWithName(const RouteName& route, std::optional<int> moreUIType);

/// Closes the open screens of the group's routes, each through its own `closeUI`, in the order of their places.
void closeGroup(const CloseGroup& group);

/// Closes every open screen that has called `UIBase::markAsActivityView`.
void g_closeActivityView();

/// Calls `callback` after `seconds`, whatever is closed meanwhile. Removing the returned node cancels it.
Handle<Node> g_delay(float seconds, std::function<void()> callback);

}  // namespace tarn
