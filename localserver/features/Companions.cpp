// The support companions: the list, and the free dates that come back one by one while the player is away.
#include "data/Tunables.h"
#include "data/rules/Vip.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "proto/hearten.pb.h"

namespace tarn::server {
namespace {

using Companions = hearten::MSG_HEARTEN_LIST_RESP;

uint32_t freeDatesAllowed(Role& role) {
    const auto row = vipRowByPosition(VipPrivilege::CompanionEnergy, role.vipLevel());
    return row ? static_cast<uint32_t>(row->value()) : 0;
}

/// Adds the dates whose countdown has ended; the countdown of the next starts where the last one ended.
void refillFreeDates(Role& role) {
    Companions& held = role.store.record<Companions>();
    const int64_t every = tunable(Tunable::FreeDatingCooldownSeconds);
    const uint32_t allowed = freeDatesAllowed(role);
    if (held.free_count() >= allowed || every <= 0) {
        held.set_free_time(static_cast<uint32_t>(World::now()));
        return;
    }
    const int64_t since = held.free_time() > 0 ? held.free_time() : World::now();
    const int64_t due = std::min<int64_t>((World::now() - since) / every, allowed - held.free_count());
    held.set_free_count(held.free_count() + static_cast<uint32_t>(due));
    held.set_free_time(static_cast<uint32_t>(held.free_count() >= allowed ? World::now() : since + due * every));
}

Companions listCompanions(Role& role) {
    refillFreeDates(role);
    return role.store.record<Companions>();
}

const Feature kCompanions([](Registry& on) {
    on.request(listCompanions);
    on.newRole([](Role& role) { role.store.record<Companions>().set_free_count(freeDatesAllowed(role)); });
});

}  // namespace
}  // namespace tarn::server
