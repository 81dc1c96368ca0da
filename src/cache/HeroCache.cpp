/*
 * Mirrors the player's bag of heroes in a plain vector, whose order gives each hero its index.
 * Lookups search that vector, and the message handler replaces, adds, overwrites or removes
 * records by hero id. Lineups aren't held here but read from the player record.
 */
#include "cache/HeroCache.h"

#include "cache/PlayerRecord.h"
#include "cache/Records.h"
#include "data/rules/HeroGrowth.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_HERO_BAG_RESP,
    msg::MSGID_HERO_UPDATE_RESP,
    msg::MSGID_HERO_DELETE_RESP,
    msg::MSGID_HERO_CREATE_RESP,
};
const RegisterCache<HeroCache> registration{ReceiverRank::HeroCache, kReads};
}  // namespace

const hero::Hero* HeroCache::getHeroInfo(uint64_t id) {
    return findRecord(heroInfo(), &hero::Hero::id, id);
}

// `max_element` returns the first of equals: powers 50, 90, 90 give the second hero. An empty bag
// is ruled out before the result is read, and a best power of 0 gives null.
const hero::Hero* HeroCache::getFightMaxHero() {
    const auto strongest = std::ranges::max_element(heroInfo(), {}, &hero::Hero::fight);
    return strongest != heroInfo().end() && strongest->fight() > 0 ? &*strongest : nullptr;
}

int HeroCache::getHeroInfoIndex(uint64_t id) {
    const hero::Hero* hero = getHeroInfo(id);
    // The pointer points into the vector's own storage, so subtracting its start gives the offset;
    // the third hero has offset 2 and index 3.
    return hero ? static_cast<int>(hero - heroInfo().data()) + 1 : 0;
}

int64_t HeroCache::getHeroCount(int64_t configId) {
    return std::ranges::count(heroInfo(), configId, &hero::Hero::configid);
}

int64_t HeroCache::getHeroAttValue(const hero::Hero& hero, int attributeId) {
    const hero::Attribute* attribute = findRecord(hero.attribute(), &hero::Attribute::id, attributeId);
    return attribute ? attribute->value() : 0;
}

// Id 0 is never in a lineup, even where a lineup holds a 0 among its heroes. The first match in
// the order of `g_player.lineups` decides.
std::optional<int> HeroCache::isInLineup(uint64_t id) {
    for (const Lineup& lineup : g_player.lineups) {
        if (id != 0 && std::ranges::count(lineup.heroid, id) > 0) return lineup.lineuptype;
    }
    return std::nullopt;
}

HeroStanding HeroCache::standingOf(const hero::Hero& hero) {
    return {static_cast<int>(hero.configid()), static_cast<int>(hero.lv()), static_cast<int>(hero.star()),
            static_cast<int>(hero.breaklv())};
}

std::vector<HeroStanding> HeroCache::standings() {
    std::vector<HeroStanding> all;
    std::ranges::transform(heroInfo(), std::back_inserter(all), standingOf);
    return all;
}

bool HeroCache::onMessage(const Inbound& message) {
    if (const auto* bag = message.success<hero::MSG_HERO_BAG_RESP>()) {
        m_heroInfo = copyRecords(bag->hero());
    } else if (const auto* created = message.success<hero::MSG_HERO_CREATE_RESP>()) {
        for (const hero::Hero& hero : created->hero()) putRecord(m_heroInfo, &hero::Hero::id, hero);
    } else if (const auto* updated = message.success<hero::MSG_HERO_UPDATE_RESP>()) {
        // Unlike a created hero, an updated one is written only over a record already held; an
        // update for an unknown id adds nothing.
        if (hero::Hero* held = findRecord(m_heroInfo, &hero::Hero::id, updated->hero().id())) *held = updated->hero();
    } else if (const auto* deleted = message.success<hero::MSG_HERO_DELETE_RESP>()) {
        removeRecords(m_heroInfo, &hero::Hero::id, deleted->hero().id());
    } else {
        return false;
    }
    return true;
}

}  // namespace tarn
