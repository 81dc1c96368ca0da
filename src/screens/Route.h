// A route names a screen and the arguments it takes, so that any code can open it without knowing its class.
// Each feature declares its routes in screens/routes/<feature>.h:
//     struct RuleArgs { RuleId rule; };
//     inline const Route<RuleArgs> UIRule{"UIRule"};
#pragma once

#include <string_view>
#include <vector>

namespace tarn {

/// The layers of the root scene; a higher number draws above. They are also `DlgManager::_tips` and so on.
enum class Layer : int {
    _bg = 100,           ///< the preparation screen at start-up
    _view = 200,         ///< full-screen features, battles
    _ui = 300,           ///< the home frame
    _window = 400,       ///< dialogs; the default
    _border = 500,       ///< popups over dialogs
    _study = 600,        ///< tutorial overlays
    _tips = 700,         ///< toasts, tips, confirmations, the spinner
    _touchLayer = 1000,  ///< the touch guard, timers, the tutorial mask; never cleared with the others
};

struct NoArgs {};

/// The part of a route that is enough to find or close its screen.
class RouteName {
public:
    explicit RouteName(std::string_view className);
    RouteName(const RouteName&) = delete;
    RouteName& operator=(const RouteName&) = delete;

    operator std::string_view() const { return m_className; }

    /// Every route that the program declares, whether or not its screen exists.
    static const std::vector<std::string_view>& all();

private:
    std::string_view m_className;
};

template <class Arguments = NoArgs>
class Route : public RouteName {
public:
    using Args = Arguments;
    using RouteName::RouteName;
};

}  // namespace tarn
