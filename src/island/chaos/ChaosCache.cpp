/*
 * Takes in the chaos init reply and answers lookups from what it stored. onMessage checks the
 * reply, merges its races into the map and then marks the progress known; the static readers go
 * through the current cache.
 */
#include "island/chaos/ChaosCache.h"

#include "base/Error.h"
#include "net/Inbound.h"
#include "proto/chaos.pb.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_CHAOS_INIT_RESP,
};
const RegisterCache<ChaosCache> registration{ReceiverRank::OtherCaches, kReads};
}  // namespace

std::optional<int> ChaosCache::cleared(int race) {
    const auto& levels = current().m_cleared;
    const auto found = levels.find(race);
    // No entry is not the same as a stored level 0, which is returned as 0.
    if (found == levels.end()) return std::nullopt;
    return found->second;
}

bool ChaosCache::known() {
    return current().m_known;
}

bool ChaosCache::onMessage(const Inbound& message) {
    const auto* init = message.success<chaos::MSG_CHAOS_INIT_RESP>();
    if (!init) return false;
    // Checked whole before any is taken, so that a bad reply leaves the progress as it was.
    for (const chaos::ChaosRace& race : init->race()) {
        if (race.race() < 1 || race.race() > kChaosRealms)
            fail("the chaos realm names an unknown race {}", race.race());
        if (race.level() > kChaosLevels)
            fail("the chaos realm's race {} has cleared level {}, past its {}", race.race(), race.level(),
                 kChaosLevels);
    }
    // A race listed twice keeps its last level.
    for (const chaos::ChaosRace& race : init->race())
        m_cleared[static_cast<int>(race.race())] = static_cast<int>(race.level());
    // Set even when the reply lists no race, so known() can be true while cleared() is still
    // empty.
    m_known = true;
    return true;
}

}  // namespace tarn
