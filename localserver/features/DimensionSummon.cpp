// The dimension summon: crystals rolled from their drops with a guaranteed drop every few summons, cards bought with
// hero experience, and the exchange of a 4- or 5-star hero for another of its race and star, kept until it is saved or
// cancelled (across logins too).
#include <algorithm>

#include "data/tables/HeroTables.h"
#include "data/tables/ProphetTables.h"
#include "localserver/core/World.h"
#include "localserver/role/Rewards.h"
#include "proto/prophet.pb.h"

namespace tarn::server {
namespace {
/// Each crystal summon also gives the currencies of the two shops.
constexpr ItemCount kRaceShopCoins{8020, 10};
constexpr ItemCount kGiftShopCoins{1009, 5};

const std::string kOffered = "prophet.offered";  ///< the instance id of the hero whose result is pending, 0 for none
const std::string kRolled = "prophet.rolled";    ///< the rolled hero's kind
const std::string kExchanges = "prophet.exchanges";

prophet::MSG_PROPHET_CRYSTAL_RESP summonCrystal(Role& role, const prophet::MSG_PROPHET_CRYSTAL_REQ& request) {
    const auto crystal = g_tab<TAB_ProphetCrystal>(static_cast<int>(request.configid()));
    require(static_cast<bool>(crystal));
    charge(role, crystal->u_Demand);
    int64_t& summons = role.store.number(fmt::format("prophet.crystal.{}", crystal->id));
    ++summons;
    const bool guaranteed = crystal->Ensure > 0 && summons % crystal->Ensure == 0;
    prophet::MSG_PROPHET_CRYSTAL_RESP reply;
    grantDrop(role, guaranteed ? crystal->EnDropid : crystal->Dropid, reply.mutable_award());
    grant(role, kRaceShopCoins, reply.mutable_award());
    grant(role, kGiftShopCoins, reply.mutable_award());
    return reply;
}

prophet::MSG_PROPHET_CARDS_RESP summonCard(Role& role, const prophet::MSG_PROPHET_CARDS_REQ& request) {
    const auto card = g_tab<TAB_ProphetCards>(static_cast<int>(request.configid()));
    require(static_cast<bool>(card));
    charge(role, card->u_Demand);
    prophet::MSG_PROPHET_CARDS_RESP reply;
    grantDrop(role, card->Dropid, reply.mutable_award());
    return reply;
}

/// Another hero of the row's pool, never the one offered, drawn by weight.
int rollExchange(const TAB_ProphetExchange& row, int offeredKind) {
    int64_t total = 0;
    for (const WeightedHero& candidate : row.u_Hero) {
        if (candidate.id != offeredKind) total += std::max(candidate.weight, 0);
    }
    require(total > 0);
    auto roll = static_cast<int64_t>(World::current().random.next() % static_cast<uint64_t>(total));
    for (const WeightedHero& candidate : row.u_Hero) {
        if (candidate.id == offeredKind) continue;
        roll -= std::max(candidate.weight, 0);
        if (roll < 0) return candidate.id;
    }
    fail("the exchange pool {} ran out", row.id);
}

prophet::MSG_PROPHET_EXCHANGE_RESP exchangeHero(Role& role, const prophet::MSG_PROPHET_EXCHANGE_REQ& request) {
    const hero::Hero& offered = role.heroes.at(request.heroid());
    require(offered.lock() != 1, msg::ERR_HERO_LOCK);
    const auto kind = g_tab<TAB_Hero>(static_cast<int>(offered.configid()));
    require(static_cast<bool>(kind), msg::ERR_NO_HERO);
    const auto row = findRow<TAB_ProphetExchange>([&](const TAB_ProphetExchange& each) {
        return each.Race == kind->HeroRace && each.Star == static_cast<int>(offered.star());
    });
    require(static_cast<bool>(row));
    charge(role, row->u_Demand);
    const int rolled = rollExchange(*row, kind->id);
    // A new exchange takes the place of a result still pending.
    role.store.number(kOffered) = static_cast<int64_t>(offered.id());
    role.store.number(kRolled) = rolled;
    ++role.store.number(kExchanges);
    prophet::MSG_PROPHET_EXCHANGE_RESP reply;
    reply.set_heroid(static_cast<uint32_t>(rolled));
    return reply;
}

/// The pending result, while its hero is still the player's.
bool hasPending(Role& role) {
    const auto offered = static_cast<uint64_t>(role.store.number(kOffered));
    return offered != 0 && role.heroes.contains(offered);
}

void clearPending(Role& role) {
    role.store.number(kOffered) = 0;
    role.store.number(kRolled) = 0;
}

prophet::MSG_PROPHET_INIT_RESP exchangeState(Role& role) {
    prophet::MSG_PROPHET_INIT_RESP reply;
    reply.set_heroid(hasPending(role) ? static_cast<uint32_t>(role.store.number(kRolled)) : 0);
    reply.set_count(static_cast<uint32_t>(role.store.number(kExchanges)));
    return reply;
}

/// The offered hero becomes the rolled one, keeping its id, level and star.
prophet::MSG_PROPHET_EXCHANGE_SURE_RESP saveExchange(Role& role) {
    require(hasPending(role));
    const auto offered = static_cast<uint64_t>(role.store.number(kOffered));
    hero::Hero& hero = role.heroes.edit(offered);
    hero.set_configid(static_cast<uint32_t>(role.store.number(kRolled)));
    clearPending(role);
    prophet::MSG_PROPHET_EXCHANGE_SURE_RESP reply;
    reply.set_heroid(offered);
    return reply;
}

prophet::MSG_PROPHET_EXCHANGE_CANCEL_RESP cancelExchange(Role& role) {
    clearPending(role);
    return {};
}

const Feature kDimensionSummon([](Registry& on) {
    on.request(summonCrystal);
    on.request(summonCard);
    on.request(exchangeHero);
    on.request(exchangeState);
    on.request(saveExchange);
    on.request(cancelExchange);
});

}  // namespace
}  // namespace tarn::server
