/*
 * Folds lists of ids and amounts into running totals, with a linear search for each id and a new
 * zero entry where none is found.
 */
#include "data/rules/Totals.h"

#include <algorithm>

namespace tarn {
namespace {

template <class Entry>
Entry& entryOf(std::vector<Entry>& totals, int id) {
    const auto found = std::ranges::find(totals, id, &Entry::id);
    // A new entry may move the vector's storage, so the reference must be used before the next
    // call, as both callers do.
    return found != totals.end() ? *found : totals.emplace_back(Entry{id, 0});
}

}  // namespace

void addAttribute(AttributeTotals& totals, int id, double value) {
    entryOf(totals, id).value += value;
}

void addAttributes(AttributeTotals& totals, List<AttributeValue> attributes, double times) {
    for (const auto [id, value] : attributes) addAttribute(totals, id, static_cast<double>(value) * times);
}

void addItems(std::vector<ItemCount>& totals, List<ItemCount> items) {
    for (const auto [id, count] : items) entryOf(totals, id).count += count;
}

}  // namespace tarn
