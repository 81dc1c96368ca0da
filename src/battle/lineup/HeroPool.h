// The heroes from which a lineup is chosen.
#pragma once

#include <optional>
#include <vector>

#include "proto/hero.pb.h"

namespace tarn {

struct PoolHero {
    hero::Hero record;
    /// Lent by a friend, or hired.
    bool lease = false;

    uint64_t id() const { return record.id(); }
    int configid() const { return static_cast<int>(record.configid()); }
    /// It has hit points on record, and none are left.
    bool isDead() const;
    /// The share of its hit points that is left, from 0 to 1.
    double lifeShare() const;
};

struct HeroPool {
    /// The player's own heroes.
    static HeroPool owned();

    /// Null when there is none.
    const PoolHero* find(uint64_t id) const;
    /// Fails when there is none.
    const PoolHero& at(uint64_t id) const;
    /// The assistant, then the heroes of that race (or of all) that have an id, the strongest first.
    std::vector<const PoolHero*> listed(std::optional<int> race) const;

    std::vector<PoolHero> heroes;
    /// Listed first whatever the filter, and never taken by the automatic lineup.
    std::optional<PoolHero> assistant;
    /// Wounds last from battle to battle: the heroes are shown with what life they have left.
    bool keepsWounds = false;
};

}  // namespace tarn
