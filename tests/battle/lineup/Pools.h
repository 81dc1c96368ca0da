// Hero pools written by hand. A hero's config id begins with its race and its job.
#pragma once

#include "battle/lineup/HeroPool.h"

namespace tarn::test {

inline PoolHero poolHero(uint64_t id, int configid, int64_t power = 100) {
    PoolHero hero;
    hero.record.set_id(id);
    hero.record.set_configid(configid);
    hero.record.set_star(configid / 100 % 10);
    hero.record.set_lv(1);
    hero.record.set_fight(power);
    return hero;
}

/// With this much life left of 100.
inline PoolHero wounded(PoolHero hero, int life) {
    for (const auto& [id, value] : {std::pair(1, life), std::pair(2, 100)}) {
        auto& attribute = *hero.record.add_attribute();
        attribute.set_id(id);
        attribute.set_value(value);
    }
    return hero;
}

inline PoolHero lent(PoolHero hero) {
    hero.lease = true;
    return hero;
}

}  // namespace tarn::test
