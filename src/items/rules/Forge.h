// What the forge lists and shows: the equipment that a type tab makes, the figures of one compose, the preview of a
// one-key compose, the toast of a failed rune compose, the compose log and the skill book's catalogue.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/Pairs.h"

namespace item {
class Award;
class ComposeLog;
class MSG_ITEM_AUTO_COMPOSE_PRE_RESP;
class MSG_ITEM_COMPOSE_LOG_RESP;
}  // namespace item

namespace tarn {

struct TAB_EquipComp;
struct TAB_Skill;

/// The ItemType of the forge's four type tabs, in their order: weapon, ornament, armour, the fourth part.
inline constexpr std::array kForgeItemTypes{4001, 4003, 4002, 4004};

/// One piece that a type tab can make.
struct ForgeEntry {
    int configid = 0;
    int quality = 0;
    int star = 0;
    friend bool operator==(const ForgeEntry&, const ForgeEntry&) = default;
};
/// The recipes whose result is equipment of that ItemType, by the result's id. A recipe whose result has no row is
/// left out.
std::vector<ForgeEntry> forgeEntries(int itemType);

/// The compose panel of one recipe, with `owned` lower pieces.
struct ComposeFigures {
    int64_t owned = 0;
    int64_t needed = 0;
    /// Whole composes that the pieces allow; the count starts there.
    int64_t largest = 0;
    /// The bar: full at `needed` and above.
    double fill = 0;
};
ComposeFigures composeFigures(const TAB_EquipComp& recipe, int64_t owned);
/// The price of one compose: the first entry of `u_Consume`. None for a recipe that names no price, which the forge
/// refuses rather than compose for nothing.
std::optional<ItemCount> composeCost(const TAB_EquipComp& recipe);

/// The forge's count stepper: it starts at the largest, goes no lower than 1 and no higher than the largest, and a
/// button is live only while it can move the count.
struct ComposeCount {
    int64_t value = 0;
    int64_t largest = 0;

    bool canReduce() const { return value > 1; }
    bool canAdd() const { return value < largest; }
    ComposeCount reduced() const { return {canReduce() ? value - 1 : value, largest}; }
    ComposeCount added() const { return {canAdd() ? value + 1 : value, largest}; }
};
inline ComposeCount composeCountUpTo(int64_t largest) {
    return {std::max<int64_t>(largest, 0), std::max<int64_t>(largest, 0)};
}

/// A one-key compose as the preview reply tells it: the gold is the last cost entry.
struct ComposePreview {
    std::optional<ItemCount> cost;
    std::vector<ItemCount> items;
    /// Something to make, and a price: otherwise the forge says there is nothing.
    bool worthShowing() const { return cost.has_value() && !items.empty(); }
};
ComposePreview previewOf(const item::MSG_ITEM_AUTO_COMPOSE_PRE_RESP& reply);

/// The markup of the toast after a failed rune compose, which names the two consolations; none when the reply
/// carries fewer than two, or one without a row.
std::optional<std::string> failedComposeText(std::string_view pattern, std::span<const item::Award> awards);

/// One line of the compose log.
struct LogLine {
    std::vector<ItemCount> made;
    std::optional<ItemCount> cost;
    int64_t time = 0;
};
/// Newest first.
std::vector<LogLine> logLinesOf(const item::MSG_ITEM_COMPOSE_LOG_RESP& reply);
/// "2026-12-29 03:25 07" in the device's time zone.
std::string logTimeText(int64_t epochSeconds);

/// The skill book's four tabs, by the quality that each shows.
inline constexpr std::array kSkillBookQualities{1, 3, 4, 5};
/// The skills that the book lists, in id order: those with a job badge list.
std::vector<const TAB_Skill*> skillCatalogue();
/// The catalogue's skills of the tab, from 1.
std::vector<const TAB_Skill*> skillsOfTab(std::span<const TAB_Skill* const> catalogue, int tab);
/// The sheet frame of a badge, or empty where a skill shows none.
std::string_view jobBadge(const TAB_Skill& skill);
std::string_view specialBadge(const TAB_Skill& skill);

}  // namespace tarn
