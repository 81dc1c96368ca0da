/*
 * Holds the registered screen classes in one vector sorted by name, so that lookups can use binary
 * search.
 */
#include "screens/ScreenClass.h"

#include <algorithm>

#include "base/Registrations.h"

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

void ScreenClass::add(const ScreenClass& screenClass, std::source_location where) {
    claimName("screen", screenClass.name, where);
    // Inserting at the lower bound keeps the order, but may move entries and invalidate pointers
    // from find.
    g_srcAddData().insert(placeOf(screenClass.name), screenClass);
}

const ScreenClass* ScreenClass::find(std::string_view name) {
    const auto place = placeOf(name);
    // With A and C registered, B lands on C, hence the name comparison.
    return place != g_srcAddData().end() && place->name == name ? &*place : nullptr;
}

const std::vector<ScreenClass>& ScreenClass::all() {
    return g_srcAddData();
}

}  // namespace tarn
