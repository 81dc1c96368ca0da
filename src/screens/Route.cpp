/*
 * Keeps the program-wide tables of routes, close groups and marks, which the constructor of each
 * route fills. Groups and marks hold no members themselves: they look themselves up by their own
 * address, which is why they cannot be copied.
 */
#include "screens/Route.h"

#include <map>

#include <fmt/core.h>

#include "base/Registrations.h"

namespace tarn {
namespace {
std::vector<std::string_view>& declaredRoutes() {
    // Created on first use, because routes are constructed during static initialisation, where the
    // order between source files is not fixed.
    static std::vector<std::string_view> names;
    return names;
}

/// By the group's address: a group is constant-initialised, so it is there before any route joins it.
std::map<const CloseGroup*, std::map<int, const RouteName*>>& groupMembers() {
    static std::map<const CloseGroup*, std::map<int, const RouteName*>> members;
    return members;
}
std::map<const ScreenMark*, std::vector<MarkBearer>>& markBearers() {
    static std::map<const ScreenMark*, std::vector<MarkBearer>> bearers;
    return bearers;
}
}  // namespace

// The name is kept as a view and the tables keep the route's address, so both must live as long as
// the tables are used.
RouteName::RouteName(std::string_view className, std::initializer_list<CloseGroupPlace> groups,
                     std::initializer_list<ScreenMarkOf> marks, std::source_location where)
    : m_className(className) {
    for (const ScreenMarkOf& borne : marks) markBearers()[&borne.mark].push_back({this, borne.moreUIType});
    claimName("route", className, where);
    declaredRoutes().push_back(className);
    for (const CloseGroupPlace& joined : groups) {
        claimName("place in a close group", fmt::format("{} {}", joined.group.name(), joined.place), where);
        // The map sorts by place, whatever the order of declaration: routes joining at 3 and then
        // 1 are listed as 1, 3. A taken place keeps its first route.
        groupMembers()[&joined.group].try_emplace(joined.place, this);
    }
}

const std::vector<std::string_view>& RouteName::all() {
    return declaredRoutes();
}

const std::vector<MarkBearer>& ScreenMark::members() const {
    static const std::vector<MarkBearer> none;
    const auto found = markBearers().find(this);
    return found != markBearers().end() ? found->second : none;
}

std::vector<const RouteName*> CloseGroup::members() const {
    std::vector<const RouteName*> routes;
    if (const auto found = groupMembers().find(this); found != groupMembers().end()) {
        for (const auto& [place, route] : found->second) routes.push_back(route);
    }
    return routes;
}

}  // namespace tarn
