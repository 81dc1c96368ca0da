/*
 * Turns item records into bag entries and orders them. bagEntryOf decides whether a record is
 * listed and copies the columns that the sorts need, so sorting reads no table. bagEntriesOf keeps
 * the entries of one tab in the order of the records; it does not sort, so a caller that wants an
 * order calls one of the two sorts afterwards.
 */
#include "items/rules/BagOrder.h"

#include <algorithm>
#include <tuple>

#include "data/rules/Items.h"
#include "proto/item.pb.h"

namespace tarn {

std::optional<BagEntry> bagEntryOf(const ::item::Item& record) {
    if (record.heroid() != 0) return std::nullopt;
    const auto row = g_tab<TAB_Item>(record.configid());
    if (!row || row->ItemType == itemType::kHidden || row->ButtonType == ItemTab::None) return std::nullopt;
    // The comparison goes through cmp_greater_equal so that a difference in signedness between the
    // two numbers cannot distort it. With 30 pieces needed, a count of 30 is enough.
    const bool composable = row->ButtonType == ItemTab::Fragments && row->u_ComposeID &&
                            std::cmp_greater_equal(record.count(), row->u_ComposeID->pieces);
    return BagEntry{record.id(), row->id, record.count(), row->ButtonType, row->Quality, row->Sequence, composable};
}

std::vector<BagEntry> bagEntriesOf(std::span<const ::item::Item> records, ItemTab tab) {
    std::vector<BagEntry> entries;
    for (const ::item::Item& record : records) {
        if (const auto entry = bagEntryOf(record); entry && entry->tab == tab) entries.push_back(*entry);
    }
    return entries;
}

void sortBagEntries(std::vector<BagEntry>& entries, ItemTab tab) {
    if (tab == ItemTab::Fragments) {
        // Under greater, true comes before false, so composable fragments lead. Equal keys keep
        // their earlier order, as the sort is stable.
        std::ranges::stable_sort(entries, std::greater(),
                                 [](const BagEntry& entry) { return std::tuple(entry.composable, entry.sequence); });
    } else {
        std::ranges::stable_sort(entries, std::greater(), [](const BagEntry& entry) {
            return std::tuple(entry.quality, entry.sequence, entry.count);
        });
    }
}

void sortFragmentsForResolve(std::vector<BagEntry>& entries) {
    std::ranges::stable_sort(entries, [](const BagEntry& a, const BagEntry& b) {
        // Composable is reversed against the bag's tab, Sequence is not: (no, 9), (no, 4), (yes,
        // 12).
        if (a.composable != b.composable) return !a.composable;
        return a.sequence > b.sequence;
    });
}

}  // namespace tarn
