// How attributes are shown, and what they weigh in a power preview or an equipment score.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "data/Pairs.h"

namespace tarn {

/// The ids of TAB_Attribute.
namespace attribute {

inline constexpr int kHp = 2;
inline constexpr int kAttack = 3;
inline constexpr int kDefence = 4;
inline constexpr int kSpeed = 5;
inline constexpr int kCritRate = 102;
inline constexpr int kHit = 105;
inline constexpr int kCritDamage = 106;
inline constexpr int kLevelCap = 999;

/// Both in the order in which screens list them.
inline constexpr int kBasic[] = {kHp, kAttack, kDefence, kSpeed};
inline constexpr int kCombat[] = {102, 106, 107, 108, 103, 105, 111, 104, 110, 112, 109, 14, 15, 16, 17};

}  // namespace attribute

// An attribute without a row is named by its id, shown as a plain number and weighs nothing.

std::string attributeName(int id);
/// "1200", or "1.5%" for 150 of a percentage.
std::string attributeValueText(int id, double value);
/// "攻击+3%"
std::string attributeBonusText(int id, double value);
/// "攻击:3%"
std::string attributeEntryText(int id, double value);
std::string attributeIconPath(int id);

/// The power that a hero with these attributes is shown with before it is owned. Hit and critical damage count from
/// the base that every unit has.
int64_t previewPower(std::span<const AttributeValue> attributes);

int64_t g_getEquipScore(int itemId);

}  // namespace tarn
