/*
 * Covers choosing runes for a compose, by hand or automatically, and finding the recipe that fits
 * the choice. Records are first reduced to unworn runes, and the picker and tapRune work on those.
 * runeRecipeFor then looks for a row matching the kind and the exact number, and the remaining
 * functions check or format what the screen shows about it.
 */
#include "items/rules/RuneCompose.h"

#include <algorithm>

#include "base/Format.h"
#include "data/rules/Items.h"
#include "proto/item.pb.h"

namespace tarn {
namespace {
// Runes above this quality are neither offered by the picker nor taken by the automatic fill.
constexpr int kHighestPickedQuality = 4;

std::optional<RuneChoice> choiceOf(const ::item::Item& record) {
    const auto row = g_tab<TAB_Item>(record.configid());
    if (!row || row->ButtonType != ItemTab::Imprints || record.heroid() != 0) return std::nullopt;
    return RuneChoice{record.id(), row->id, row->Quality};
}
}  // namespace

std::vector<RuneChoice> unwornRunes(std::span<const ::item::Item> records) {
    std::vector<RuneChoice> runes;
    for (const ::item::Item& record : records) {
        if (const auto rune = choiceOf(record)) runes.push_back(*rune);
    }
    return runes;
}

std::vector<RuneChoice> runePickerChoices(std::span<const ::item::Item> records) {
    std::vector<RuneChoice> runes = unwornRunes(records);
    // Filtered here and not in unwornRunes, whose callers get the higher qualities too.
    std::erase_if(runes, [](const RuneChoice& rune) { return rune.quality > kHighestPickedQuality; });
    std::ranges::sort(runes, {}, [](const RuneChoice& rune) { return std::pair(rune.quality, rune.id); });
    return runes;
}

std::vector<RuneChoice> autoFillRunes(std::span<const RuneChoice> bagOrder, int count) {
    // A count outside the permitted range is moved to its nearest end.
    count = std::clamp(count, kFewestRunesInACompose, kMostRunesInACompose);
    // Lowest quality first; within a quality, kinds are tried in the order in which they first
    // appear in the bag.
    for (int quality = 1; quality <= kHighestPickedQuality; ++quality) {
        std::vector<int> kindsTried;
        for (const RuneChoice& first : bagOrder) {
            if (first.quality != quality || std::ranges::find(kindsTried, first.configid) != kindsTried.end()) continue;
            // Noted even if the kind turns out too scarce, so its other runes do not start the
            // same search again.
            kindsTried.push_back(first.configid);
            std::vector<RuneChoice> taken;
            for (const RuneChoice& rune : bagOrder) {
                if (rune.configid == first.configid && std::ssize(taken) < count) taken.push_back(rune);
            }
            // Fewer than count is accepted as long as a compose is possible, so an earlier kind
            // with just the minimum wins over a later one that could fill the count.
            if (std::ssize(taken) >= kFewestRunesInACompose) return taken;
        }
    }
    return {};
}

RuneTap tapRune(std::vector<RuneChoice>& selection, const RuneChoice& tapped) {
    // Compared with every chosen rune, and before removal: a tap on another kind changes nothing.
    // An empty selection accepts any kind.
    const bool mixed =
        std::ranges::any_of(selection, [&](const RuneChoice& chosen) { return chosen.configid != tapped.configid; });
    if (mixed) return RuneTap::OtherKind;
    // Removal comes before the limit, so a full selection can still be reduced.
    if (std::erase_if(selection, [&](const RuneChoice& chosen) { return chosen.id == tapped.id; }) > 0) {
        return RuneTap::Removed;
    }
    if (std::ssize(selection) >= kMostRunesInACompose) return RuneTap::Full;
    selection.push_back(tapped);
    return RuneTap::Added;
}

std::optional<RuneRecipe> runeRecipeFor(std::span<const RuneChoice> selection) {
    if (selection.empty()) return std::nullopt;
    const int kind = selection.front().configid;
    if (std::ranges::any_of(selection, [kind](const RuneChoice& rune) { return rune.configid != kind; })) {
        return std::nullopt;
    }
    int position = 0;
    for (const TAB_RuneComp& row : g_tabSrc<TAB_RuneComp>()) {
        // Counts each row passed, matching or not, so position is the row's place in the table,
        // from 1.
        ++position;
        // The number must match exactly: a choice of 4 does not fall back to a recipe for 3.
        if (row.Itemid == kind && row.NeedNum == std::ssize(selection)) {
            return RuneRecipe{g_tab<TAB_RuneComp>(row.id), position};
        }
    }
    return std::nullopt;
}

bool namesPriceAndResult(const TAB_RuneComp& row) {
    return row.cost().id != 0 && row.result() != 0;
}

std::optional<int> recipeLevelShort(const RuneRecipe& recipe, int playerLevel) {
    for (const TAB_RuneComp& row : g_tabSrc<TAB_RuneComp>()) {
        // Tested before the break, so the recipe's own row counts as well as the rows ahead of it.
        // If these need 10, 30 and 20, the third recipe at player level 25 returns 30.
        if (row.NeedLv > playerLevel) return row.NeedLv;
        if (row.id == recipe.row->id) break;
    }
    return std::nullopt;
}

std::string chanceText(int perTenThousand) {
    // Dividing by 100.0 keeps the fraction: 1250 becomes 12.5, not 12.
    return formatNumber(perTenThousand / 100.0) + '%';
}

double smeltGauge(int64_t points, int64_t threshold) {
    // Without a threshold there is nothing to divide by: any points show a full gauge, none an
    // empty one. Otherwise 150 of 200 gives 0.75, and 250 of 200 is held at 1.
    if (threshold <= 0) return points > 0 ? 1 : 0;
    return static_cast<double>(std::clamp<int64_t>(points, 0, threshold)) / static_cast<double>(threshold);
}

}  // namespace tarn
