#include "screens/Route.h"

namespace tarn {
namespace {
std::vector<std::string_view>& declaredRoutes() {
    static std::vector<std::string_view> names;
    return names;
}
}  // namespace

RouteName::RouteName(std::string_view className) : m_className(className) {
    declaredRoutes().push_back(className);
}

const std::vector<std::string_view>& RouteName::all() {
    return declaredRoutes();
}

}  // namespace tarn
