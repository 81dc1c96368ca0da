// The guild skills' rules: where a cycle of skills raised in turn stands, what a reset costs and gives back, and what
// the client checks before it asks for a level.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "data/Pairs.h"
#include "proto/player.pb.h"

namespace tarn {

enum class SkillKind : uint32_t { Stat = 0, Gift = 1 };

/// The position (from 1) that is raised next, in skills raised one after another at each level: the first whose
/// level falls below the one before it, or 1 when all are equal.
uint32_t cyclePosition(std::span<const uint32_t> levels);

/// The diamonds of a reset: a first one is cheap, later ones grow with the levels given up.
int64_t resetPrice(uint32_t resetsDone, int64_t levelSum, SkillKind kind);

/// The guild coin and gold that a reset of the stat skills gives back, from the levels bought of each.
struct SkillRefund {
    int64_t levelSum = 0;
    std::vector<ItemCount> items;  ///< the first cost's item, then the second's
};
SkillRefund statRefund(uint32_t profession, std::span<const player::TRICKINFO> records);

/// The stat levels of the four professions, by profession from 1.
using ProfessionLevels = std::span<const std::vector<uint32_t>>;

/// Nothing when the level may be asked for, or the level that the other professions need first. A level asks that
/// no more than three of the professions fall short of `needOther`: one that stands below it counts as short
/// when its lowest skill does.
std::optional<int> statPrerequisite(int needOther, ProfessionLevels levels);
/// For a gift level: the shown profession's lowest stat skill must reach the first value (refused without a word
/// when it does not), and no more than two of the others may fall short of the second.
struct GiftGate {
    bool refused = false;
    std::optional<int> shortOf;  ///< told to the player
};
GiftGate giftPrerequisite(int needOwn, int needOther, uint32_t profession, ProfessionLevels levels);

}  // namespace tarn
