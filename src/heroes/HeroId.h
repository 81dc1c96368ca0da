// Screens hold a hero by its id and look it up when they draw: an update replaces the cache's record, and a hero that
// was consumed or sold is gone. A before-and-after result keeps a copy taken when its request went out.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace hero {
class Hero;
}

namespace tarn {

enum class HeroId : uint64_t {};

constexpr uint64_t raw(HeroId id) {
    return static_cast<uint64_t>(id);
}

/// Null once the player no longer owns it.
const hero::Hero* findHero(HeroId id);
/// Fails, naming the id, once the player no longer owns it.
const hero::Hero& heroOf(HeroId id);
/// A copy that later updates leave as it was; nothing once the hero is gone.
std::optional<hero::Hero> snapshotOf(HeroId id);

/// Whether the hero sits in the resonance tower or stands in a lineup that must not be left without it (the main
/// line and the defences). Such a hero is consumed or moved only once the unload confirmation has freed it.
bool isHeldElsewhere(HeroId id);
bool anyHeldElsewhere(std::span<const uint64_t> heroIds);

}  // namespace tarn
