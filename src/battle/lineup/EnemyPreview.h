// The opponent as the player sees it while choosing a lineup.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/List.h"

namespace tarn {

struct MonsterPlace;

struct PreviewUnit {
    int configid = 0;
    int slot = 0;  ///< of its own side, 1 to 9
    int star = 1;
    int level = 1;
    double lifeShare = 1;  ///< of its hit points, from 0 to 1
};

struct EnemyPreview {
    /// The monsters of a stage's row. Without a recommended power, the sum of theirs is shown.
    static EnemyPreview ofStage(std::string_view name, int formationId, List<MonsterPlace> monsters,
                                std::optional<int64_t> recommendedPower = std::nullopt);

    std::string name;
    /// Shown as unknown when there is none.
    std::optional<int64_t> power;
    /// The slots of its formation, which get a marker whether or not a unit stands there.
    std::vector<int> points;
    std::vector<PreviewUnit> units;
    /// The units take their looks from TAB_Monster, not from the hero tables.
    bool monsters = true;
};

}  // namespace tarn
