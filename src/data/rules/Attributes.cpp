/*
 * Turns attribute ids and values into display text, and weighs them into a single number for power
 * or equipment score. Names, formats and weights come from the attribute's row. Both sums are kept
 * as doubles and rounded down once at the end, so the fractions of single attributes still count
 * together.
 */
#include "data/rules/Attributes.h"

#include <cmath>

#include <fmt/core.h>

#include "base/Format.h"
#include "data/tables/AttributeTable.h"
#include "data/tables/ItemTables.h"

namespace tarn {

namespace {

constexpr double kBaseHit = 10000;
constexpr double kBaseCritDamage = 15000;

// What `previewPower` takes off before weighing: a hit of 10500 counts as 500. Other attributes
// start from 0.
double baseOf(int id) {
    if (id == attribute::kHit) return kBaseHit;
    return id == attribute::kCritDamage ? kBaseCritDamage : 0;
}

int64_t roundDown(double sum) {
    constexpr double limit = 9e18;  // a table may hold any number
    // The limit lies just below the largest int64_t, which keeps the cast defined. A sum that is
    // not a number becomes the lower limit, because `fmax` returns its other operand. Negative
    // sums also round down: -0.5 gives -1.
    return static_cast<int64_t>(std::floor(std::fmin(std::fmax(sum, -limit), limit)));
}

}  // namespace

std::string attributeName(int id) {
    const auto row = g_tab<TAB_Attribute>(id);
    return row ? std::string(row->s_Describe) : std::to_string(id);
}

std::string attributeValueText(int id, double value) {
    const auto row = g_tab<TAB_Attribute>(id);
    return row && row->Percent == AttributeDisplay::Percentage ? formatNumber(value / 100) + '%' : formatNumber(value);
}

std::string attributeBonusText(int id, double value) {
    return attributeName(id) + '+' + attributeValueText(id, value);
}

std::string attributeEntryText(int id, double value) {
    return attributeName(id) + ':' + attributeValueText(id, value);
}

std::string attributeIconPath(int id) {
    // Unlike the texts, the icon needs the attribute to have a row.
    return fmt::format("res/icon/UIAttribute/attribute_{}.png", g_tab<TAB_Attribute>(id)->Icon);
}

int64_t previewPower(std::span<const AttributeValue> attributes) {
    double power = 0;
    for (const auto& [id, value] : attributes) {
        if (const auto row = g_tab<TAB_Attribute>(id))
            power += (static_cast<double>(value) - baseOf(id)) * row->f_FightValue;
    }
    return roundDown(power);
}

int64_t g_getEquipScore(int itemId) {
    double score = 0;
    for (const auto& [id, value] : g_tab<TAB_Item>(itemId)->u_AttributeID) {
        // Values are weighed whole by `f_Score`; no base is taken off as in `previewPower`.
        if (const auto row = g_tab<TAB_Attribute>(id)) score += static_cast<double>(value) * row->f_Score;
    }
    return roundDown(score);
}

}  // namespace tarn
