#include "screens/ScreenClass.h"

#include <algorithm>

namespace tarn {
namespace {
std::vector<ScreenClass>& g_srcAddData() {
    static std::vector<ScreenClass> classes;
    return classes;
}

auto placeOf(std::string_view name) {
    return std::ranges::lower_bound(g_srcAddData(), name, {}, &ScreenClass::name);
}
}  // namespace

void ScreenClass::add(const ScreenClass& screenClass) {
    g_srcAddData().insert(placeOf(screenClass.name), screenClass);
}

const ScreenClass* ScreenClass::find(std::string_view name) {
    const auto place = placeOf(name);
    return place != g_srcAddData().end() && place->name == name ? &*place : nullptr;
}

const std::vector<ScreenClass>& ScreenClass::all() {
    return g_srcAddData();
}

}  // namespace tarn
