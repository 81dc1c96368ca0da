// A route names a screen and the arguments it takes, so that any code can open it without knowing its class.
// Each feature declares its routes in screens/routes/<feature>.h:
//     struct RuleArgs { RuleId rule; };
//     inline const Route<RuleArgs> UIRule{"UIRule"};
#pragma once

#include <string_view>
#include <vector>

#include "data/Layer.h"

namespace tarn {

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
