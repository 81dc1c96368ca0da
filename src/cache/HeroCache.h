// The heroes that the player owns.
#pragma once

#include <optional>
#include <vector>

#include "cache/Cache.h"
#include "proto/hero.pb.h"

namespace tarn {

struct HeroStanding;

class HeroCache final : public Cache<HeroCache> {
public:
    /// In the order of the bag, the newest last.
    static const std::vector<hero::Hero>& heroInfo() { return current().m_heroInfo; }
    /// Null when there is none.
    static const hero::Hero* getHeroInfo(uint64_t id);
    /// The first of the strongest; null when none has any power.
    static const hero::Hero* getFightMaxHero();
    /// Counted from 1; 0 when the hero is not listed.
    static int getHeroInfoIndex(uint64_t id);
    /// Locked heroes count too.
    static int64_t getHeroCount(int64_t configId);
    static bool getHeroInfoByConfigid(int64_t configId) { return getHeroCount(configId) > 0; }
    /// 0 when the hero lacks the attribute.
    static int64_t getHeroAttValue(const hero::Hero& hero, int attributeId);
    /// The lowest type of the saved lineups that hold the hero.
    static std::optional<int> isInLineup(uint64_t id);

    /// As the growth rules take a hero; and every owned one, in the order of the bag.
    static HeroStanding standingOf(const hero::Hero& hero);
    static std::vector<HeroStanding> standings();

    bool onMessage(const Inbound& message) override;

private:
    std::vector<hero::Hero> m_heroInfo;
};

}  // namespace tarn
