/*
 * Turns the sanctum tables into what the screens print: current values, gains of the next step,
 * before-and-after lines and the requirement that holds up an advance. Advancement figures come
 * from hallowStepGains, asked for the current step, the next one or the last one of a level, and
 * level figures from the level rows. Before and after are matched by position and not by attribute
 * id, so both lists must keep shared attributes in the same order. Nothing here keeps state.
 */
#include "heroes/sanctum/rules/Sanctum.h"

#include <algorithm>

namespace tarn {
namespace {

// A position past the end counts as 0, which gives an attribute that was not there before its
// starting value.
double valueOf(const AttributeTotals& totals, size_t position) {
    return position < totals.size() ? totals[position].value : 0;
}

}  // namespace

AttributeTotals hallowLevelValues(const HallowStanding& hallow) {
    const auto level = hallowLevelRow(hallow.race, hallow.lv);
    if (!level) return {};
    AttributeTotals earned;
    addAttributes(earned, level->u_ExpAtt, hallowLevelProgress(hallow));
    AttributeTotals values;
    for (const auto [id, value] : level->u_Attribute) {
        const auto fromExp = std::ranges::find(earned, id, &AttributeTotal::id);
        // An own bonus of 100 with 30 earned from experience gives 130. An attribute that only the
        // experience brings gets no entry, since the loop walks the level's own bonus.
        addAttribute(values, id, static_cast<double>(value) + (fromExp != earned.end() ? fromExp->value : 0));
    }
    return values;
}

std::vector<HallowAdvanceValue> hallowAdvanceValues(const HallowStanding& hallow) {
    const AttributeTotals now = hallowStepGains(hallow, hallow.advlv);
    HallowStanding next = hallow;
    // Past the last step of an advancement level there is no row, so the two lists agree there.
    ++next.starlv;
    const AttributeTotals then = hallowStepGains(next, hallow.advlv);
    // The next list extends the current one, so their places agree; what only the next step brings is not listed.
    std::vector<HallowAdvanceValue> values;
    // The gain is a difference of two totals: 100 now and 130 at the next step gives a gain of 30.
    for (size_t i = 0; i < now.size(); ++i)
        values.push_back({now[i].id, now[i].value, valueOf(then, i) - now[i].value});
    return values;
}

// Asking for the last step of the level makes the gains cover the whole level, however far the
// player has come in it.
AttributeTotals hallowAdvanceSummary(int race, int advance) {
    return hallowStepGains({.race = race, .advlv = advance, .starlv = kHallowStepsPerAdvance});
}

std::vector<int> hallowGrantingAdvances(int race) {
    std::vector<int> advances;
    for (const TAB_HallowsAdv& step : g_tabSrc<TAB_HallowsAdv>()) {
        // A level has a row for each of its steps, so repeats are dropped: granting rows with Adv
        // 2, 1, 2 end as 1, 2 after the sort.
        if (step.Race == race && !step.u_Attribute.empty() && std::ranges::find(advances, step.Adv) == advances.end())
            advances.push_back(step.Adv);
    }
    std::ranges::sort(advances);
    return advances;
}

std::vector<HallowChange> hallowLevelChange(int race, int lv) {
    const auto now = hallowLevelRow(race, lv);
    if (!now) return {};
    const auto before = hallowLevelRow(race, lv - 1);
    std::vector<HallowChange> lines;
    size_t position = 0;
    // If the row before lists two attributes and this one three, the third line starts at 0 and is
    // marked new. Without a row before, each line is.
    for (const auto [id, value] : now->u_Attribute) {
        double was = 0;
        if (before && position < before->u_Attribute.size())
            was = static_cast<double>(before->u_Attribute[position].value);
        lines.push_back({id, was, static_cast<double>(value), !before || position >= before->u_Attribute.size()});
        ++position;
    }
    return lines;
}

std::vector<HallowChange> hallowAdvanceChange(int race, int advance) {
    const AttributeTotals now = hallowAdvanceSummary(race, advance);
    // Level 0 has none below it, so it is compared with an empty list and its lines all count as
    // new.
    const AttributeTotals before = advance > 0 ? hallowAdvanceSummary(race, advance - 1) : AttributeTotals{};
    std::vector<HallowChange> lines;
    for (size_t i = 0; i < now.size(); ++i)
        lines.push_back({now[i].id, valueOf(before, i), now[i].value, i >= before.size()});
    return lines;
}

// Empty both when the requirements are met and when the state has no step row, so an empty answer
// alone does not prove that an advance is possible.
std::optional<HallowAdvanceWait> hallowAdvanceWait(const HallowStanding& hallow, int playerLevel) {
    const auto step = hallowStepRow(hallow.race, hallow.advlv, hallow.starlv);
    if (!step) return std::nullopt;
    // With sanctum level 20 and player level 40 needed, a sanctum at 15 and a player at 30 get the
    // sanctum's 20 first, and the player's 40 only once that is met.
    if (hallow.lv < step->NeedHallLv) return HallowAdvanceWait{HallowAdvanceWait::Kind::SanctumLevel, step->NeedHallLv};
    if (playerLevel < step->NeedLv) return HallowAdvanceWait{HallowAdvanceWait::Kind::PlayerLevel, step->NeedLv};
    return std::nullopt;
}

}  // namespace tarn
