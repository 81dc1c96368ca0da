// Which records the bag lists on which tab, and in what order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/tables/ItemTables.h"

namespace item {
class Item;
}

namespace tarn {

/// A record of the bag as a tab lists it, with the columns of its row that order it.
struct BagEntry {
    uint64_t id = 0;
    int configid = 0;
    int64_t count = 0;
    ItemTab tab = ItemTab::None;
    int quality = 0;
    int sequence = 0;
    /// Fragments only: enough of them to compose.
    bool composable = false;
};

/// Nothing for a record that the bag never lists: worn by a hero, hidden for activities, of no tab, or without a row.
std::optional<BagEntry> bagEntryOf(const ::item::Item& record);
/// The records of one tab, in bag order.
std::vector<BagEntry> bagEntriesOf(std::span<const ::item::Item> records, ItemTab tab);

/// Larger first: quality, then `Sequence`, then the count; on the fragment tab those that can be composed first,
/// then `Sequence`.
void sortBagEntries(std::vector<BagEntry>& entries, ItemTab tab);
/// The resolve screen's order: the fragments that cannot be composed yet first, then `Sequence`, larger first.
void sortFragmentsForResolve(std::vector<BagEntry>& entries);

}  // namespace tarn
