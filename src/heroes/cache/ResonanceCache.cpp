/*
 * Keeps the tower's base heroes and slot records and answers questions about them. An init reply
 * replaces both; an update writes a single slot and leaves the base heroes alone. No slot state is
 * stored: it is worked out at each call from the records, the tower's table and the time passed
 * in. The number of opened slots is the size of the map, so `onMessage` must keep records numbered
 * 0 out of it.
 */
#include "heroes/cache/ResonanceCache.h"

#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "data/tables/SacristyTables.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_RESONATE_INIT_RESP,
    msg::MSGID_RESONATE_UPDATE_RESP,
};
const RegisterCache<ResonanceCache> registration{ReceiverRank::ResonanceCache, kReads};
}  // namespace

const resonate::Resonate* ResonanceCache::isResonateHero(uint64_t heroId) {
    // A free slot has hero id 0, so without this test an id of 0 would match the first free slot.
    if (heroId == 0) return nullptr;
    for (const auto& [slot, record] : slots()) {
        if (record.heroid() == heroId) return &record;
    }
    return nullptr;
}

std::optional<int> ResonanceCache::resonanceLevel() {
    std::optional<int> lowest;
    for (const uint64_t id : baseHeroes()) {
        const hero::Hero* hero = HeroCache::getHeroInfo(id);
        // Base heroes missing from the hero cache are skipped. Levels 120, 95 and 140 give 95.
        if (hero && (!lowest || std::cmp_less(hero->lv(), *lowest))) lowest = static_cast<int>(hero->lv());
    }
    return lowest;
}

int64_t ResonanceCache::restLeft(int slot, int64_t now) {
    const auto found = slots().find(static_cast<uint32_t>(slot));
    const auto row = g_tab<TAB_Resonance>(slot);
    // An unopened slot, one without a table row and an occupied one all count as not resting.
    if (found == slots().end() || !row || found->second.heroid() != 0) return 0;
    return row->restLeft(found->second.cooldown(), now);
}

ResonanceSlot ResonanceCache::stateOf(int slot, int64_t now) {
    const auto found = slots().find(static_cast<uint32_t>(slot));
    if (found == slots().end()) {
        // With four slots opened, slot 5 is the next to open if the table has a row for it, and
        // slot 6 is locked.
        const bool next = slot == openedSlots() + 1 && g_tab<TAB_Resonance>(slot);
        return next ? ResonanceSlot::NextToOpen : ResonanceSlot::Locked;
    }
    if (found->second.heroid() != 0) return ResonanceSlot::Occupied;
    return restLeft(slot, now) > 0 ? ResonanceSlot::Cooling : ResonanceSlot::Free;
}

bool ResonanceCache::reddotGirdMatrial() {
    const auto next = g_tab<TAB_Resonance>(openedSlots() + 1);
    // No row means that there is no further slot to open. A row without a cost, or with item 0,
    // gives no red dot either.
    if (!next || !next->u_ClearKey || next->u_ClearKey->id == 0) return false;
    return ItemCache::getItemCount(next->u_ClearKey->id) >= next->u_ClearKey->count;
}

bool ResonanceCache::onMessage(const Inbound& message) {
    if (const auto* init = message.success<resonate::MSG_RESONATE_INIT_RESP>()) {
        m_hero.assign(init->hero().begin(), init->hero().end());
        m_resonate.clear();
        for (const resonate::Resonate& record : init->resonate()) {
            if (record.configid() != 0) m_resonate[record.configid()] = record;
        }
        return true;
    }
    if (const auto* update = message.success<resonate::MSG_RESONATE_UPDATE_RESP>()) {
        // Slots count from 1; a record without a slot would throw the count of opened ones off.
        if (!update->has_resonate() || update->resonate().configid() == 0) return false;
        m_resonate[update->resonate().configid()] = update->resonate();
        return true;
    }
    return false;
}

}  // namespace tarn
