// Sums of item and attribute lists, with each id once, in order of first appearance.
#pragma once

#include <vector>

#include "data/List.h"
#include "data/Pairs.h"

namespace tarn {

/// Real-valued, since a share of a level's experience earns a share of its attributes.
struct AttributeTotal {
    int id = 0;
    double value = 0;

    friend bool operator==(const AttributeTotal&, const AttributeTotal&) = default;
};

using AttributeTotals = std::vector<AttributeTotal>;

void addAttribute(AttributeTotals& totals, int id, double value);
void addAttributes(AttributeTotals& totals, List<AttributeValue> attributes, double times = 1);
void addItems(std::vector<ItemCount>& totals, List<ItemCount> items);

}  // namespace tarn
