/*
 * Keeps one maker function for each hosted place; registration fills the slot and makeHostedPart()
 * calls it.
 */
#include "heroes/HostedParts.h"

#include <array>

#include "base/Registrations.h"

namespace tarn {
namespace {

// In the order of HostedPlace, whose values index both this and the makers.
constexpr std::array kPlaceNames{"CultureTab", "StarTab", "EquipmentTab", "TalentTab", "SanctumPage"};

std::array<MakeHostedPart, kPlaceNames.size()>& makers() {
    // A local static exists from its first use, so registrations running during static
    // initialization find it ready.
    static std::array<MakeHostedPart, kPlaceNames.size()> all{};
    return all;
}

}  // namespace

void registerHostedPart(HostedPlace place, MakeHostedPart make, std::source_location where) {
    const auto index = static_cast<size_t>(place);
    claimName("hero screen part", kPlaceNames.at(index), where);
    makers().at(index) = make;
}

std::unique_ptr<HostedPart> makeHostedPart(HostedPlace place, UIBase& host, Node& panel) {
    const MakeHostedPart make = makers().at(static_cast<size_t>(place));
    return make ? make(host, panel) : nullptr;
}

}  // namespace tarn
