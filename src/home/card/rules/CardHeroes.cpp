/*
 * Sorts pointers into the given lineup instead of copying heroes, so the result may be used only
 * while that field lives unchanged; fewer heroes than slots give a shorter list.
 */
#include "home/card/rules/CardHeroes.h"

#include <algorithm>
#include <tuple>

namespace tarn {

std::vector<const hero::Hero*> cardHeroes(const google::protobuf::RepeatedPtrField<hero::Hero>& heroes, size_t slots) {
    std::vector<const hero::Hero*> shown;
    for (const hero::Hero& each : heroes) shown.push_back(&each);
    std::ranges::stable_sort(shown, [](const hero::Hero* a, const hero::Hero* b) {
        return std::tuple(a->star(), a->fight(), a->configid()) > std::tuple(b->star(), b->fight(), b->configid());
    });
    if (shown.size() > slots) shown.resize(slots);
    return shown;
}

}  // namespace tarn
