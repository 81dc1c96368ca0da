/*
 * Finds the rule for a race and star in each of three tables, with an empty result where none
 * exists, and tests whether a hero can be spent on a conversion.
 */
#include "data/rules/Conversion.h"

namespace tarn {

RowRef<TAB_Return> findReturnRule(int race, int star) {
    return findRow<TAB_Return>([&](const auto& row) { return row.RaceId == race && row.HeroStar == star; });
}

RowRef<TAB_Exchange> findConversionRule(int race, int star) {
    return findRow<TAB_Exchange>([&](const auto& row) { return row.HeroRace == race && row.Star == star; });
}

RowRef<TAB_ProphetExchange> findProphetExchange(int race, int star) {
    return findRow<TAB_ProphetExchange>([&](const auto& row) { return row.Race == race && row.Star == star; });
}

bool isConversionMaterial(const TAB_Exchange& rule, int convertedHeroId, const TAB_Hero& material, int materialStar) {
    constexpr int kMaterialStar = 5;
    // The race must be among the rule's targets, and the hero being converted cannot be its own
    // material by id. A level cap of exactly 205 is refused.
    return materialStar == kMaterialStar && rule.u_TargetRace.contains(material.HeroRace) &&
           material.id != convertedHeroId && material.Maxlv > kLevelAfterReturn;
}

}  // namespace tarn
