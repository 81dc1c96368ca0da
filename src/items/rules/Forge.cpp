/*
 * Prepares what the forge screens show, from tables and server replies, and keeps no state of its
 * own. Recipes are joined to their result items by a shared id. Replies become plain structs, so a
 * screen need not handle the messages itself. The skill book works in two steps: skillCatalogue
 * gathers the listed skills once, and skillsOfTab then narrows that list by tab.
 */
#include "items/rules/Forge.h"

#include <algorithm>

#include "base/Calendar.h"
#include "base/Format.h"
#include "data/Texts.h"
#include "data/tables/ForgeTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SkillTables.h"
#include "data/tables/TextTables.h"
#include "proto/item.pb.h"

namespace tarn {
namespace {
constexpr size_t kConsolations = 2;

/// The badge lists' first entry n, from 2 to 5, picks the badge n - 2 of the row.
std::string_view badgeOf(const List<int>& list, const std::array<std::string_view, 4>& frames) {
    // An empty list or a number outside 2 to 5 means no badge, and the check keeps the index below
    // within 0 to 3.
    if (list.empty() || list.front() < 2 || list.front() > 5) return {};
    return frames[static_cast<size_t>(list.front() - 2)];
}

// A quality without a colour row falls back to white, so the markup still gets a valid colour.
std::string colorOf(int quality) {
    const auto row = g_tab<TAB_Color>(quality);
    return row ? std::string(row->s_Color) : std::string("FFFFFF");
}
}  // namespace

std::vector<ForgeEntry> forgeEntries(int itemType) {
    std::vector<ForgeEntry> entries;
    for (const TAB_EquipComp& recipe : g_tabSrc<TAB_EquipComp>()) {
        // The recipe's id is also the id of the item it makes.
        const auto result = g_tab<TAB_Item>(recipe.id);
        if (!result || result->ButtonType != ItemTab::Equipment || result->ItemType != itemType) continue;
        entries.push_back({recipe.id, result->Quality, result->Star});
    }
    std::ranges::sort(entries, {}, &ForgeEntry::configid);
    return entries;
}

ComposeFigures composeFigures(const TAB_EquipComp& recipe, int64_t owned) {
    const int64_t needed = recipe.NeedNum;
    // With 3 needed, 1 owned fills a third and 4 owned stops at 1.0. A need of 0 leaves the bar
    // empty instead of dividing by it. A negative owned counts as 0 for the bar and the compose
    // count, but is passed on as it came.
    const double fill = needed > 0 ? std::min(1.0, static_cast<double>(std::max<int64_t>(owned, 0)) / needed) : 0;
    return {owned, needed, recipe.makeable(std::max<int64_t>(owned, 0)), fill};
}

std::optional<ItemCount> composeCost(const TAB_EquipComp& recipe) {
    // An entry with id 0 counts as no price, just like an empty list.
    if (recipe.u_Consume.empty() || recipe.u_Consume[0].id == 0) return std::nullopt;
    return recipe.u_Consume[0];
}

ComposePreview previewOf(const item::MSG_ITEM_AUTO_COMPOSE_PRE_RESP& reply) {
    ComposePreview preview;
    if (!reply.cost().empty()) {
        // Earlier cost entries are ignored. Without any entry the cost stays unset, and
        // worthShowing is then false.
        const item::ComposeItem& last = *reply.cost().rbegin();
        preview.cost = ItemCount{static_cast<int>(last.itemid()), last.count()};
    }
    for (const item::ComposeItem& made : reply.item()) {
        preview.items.push_back({static_cast<int>(made.itemid()), made.count()});
    }
    return preview;
}

std::optional<std::string> failedComposeText(std::string_view pattern, std::span<const item::Award> awards) {
    // Checked before the two fixed indexes below; awards past the second are not mentioned.
    if (awards.size() < kConsolations) return std::nullopt;
    const auto first = g_tab<TAB_Item>(static_cast<int>(awards[0].configid()));
    const auto second = g_tab<TAB_Item>(static_cast<int>(awards[1].configid()));
    if (!first || !second) return std::nullopt;
    // The second names its item before its colour, as the text is written.
    return formatText(pattern, first->id, colorOf(first->Quality), first->s_Name, awards[0].count(), second->id,
                      second->s_Name, colorOf(second->Quality), awards[1].count());
}

std::vector<LogLine> logLinesOf(const item::MSG_ITEM_COMPOSE_LOG_RESP& reply) {
    std::vector<LogLine> lines;
    for (const item::ComposeLog& entry : reply.log()) {
        // The reference stays valid through the loop body, because lines grows again only in the
        // next round.
        LogLine& line = lines.emplace_back();
        for (const item::ComposeItem& made : entry.compose()) {
            line.made.push_back({static_cast<int>(made.itemid()), made.count()});
        }
        if (!entry.cost().empty()) {
            const item::ComposeItem& last = *entry.cost().rbegin();
            line.cost = ItemCount{static_cast<int>(last.itemid()), last.count()};
        }
        line.time = entry.create_time();
    }
    // Entries with the same time keep the order of the reply.
    std::ranges::stable_sort(lines, std::greater{}, &LogLine::time);
    return lines;
}

std::string logTimeText(int64_t epochSeconds) {
    return formatTime(dateform::kRecord, epochSeconds);
}

std::vector<const TAB_Skill*> skillCatalogue() {
    std::vector<const TAB_Skill*> catalogue;
    for (const TAB_Skill& skill : g_tabSrc<TAB_Skill>()) {
        // Keeps addresses of table rows, not copies, so the result must not outlive the table.
        if (!skill.u_Rarity.jobBadge.empty()) catalogue.push_back(&skill);
    }
    return catalogue;
}

std::vector<const TAB_Skill*> skillsOfTab(std::span<const TAB_Skill* const> catalogue, int tab) {
    // Tabs count from 1: tab 2 shows quality 3 and tab 4 quality 5. Tab 0 or 5 gives an empty
    // list.
    if (tab < 1 || tab > std::ssize(kSkillBookQualities)) return {};
    const int quality = kSkillBookQualities[static_cast<size_t>(tab - 1)];
    std::vector<const TAB_Skill*> shown;
    for (const TAB_Skill* skill : catalogue) {
        if (skill->Quality == quality) shown.push_back(skill);
    }
    return shown;
}

std::string_view jobBadge(const TAB_Skill& skill) {
    // A first entry of 2 gives common_28.png, and 5 gives common_31.png.
    return badgeOf(skill.u_Rarity.jobBadge, {"common_28.png", "common_29.png", "common_30.png", "common_31.png"});
}

std::string_view specialBadge(const TAB_Skill& skill) {
    // The frames are not in numeric order; their position is what matters: 2 gives common_133.png
    // and 3 gives common_131.png.
    return badgeOf(skill.u_Rarity.specialBadge,
                   {"common_133.png", "common_131.png", "common_134.png", "common_132.png"});
}

}  // namespace tarn
