// The star-ups that the research institute lists, in the order it shows them.
#pragma once

#include <vector>

#include "data/tables/GrowthTables.h"

namespace tarn {

/// A step that the institute offers, as its list weighs it.
struct ResearchEntry {
    const TAB_ElevateStar* step = nullptr;
    /// Of the step's hero.
    int race = 0;
    bool canRise = false;
};

/// Those that can rise first, then the higher star first, then the races in the order 4, 5, 1, 2, 3; the steps of one
/// race and star keep their table order.
std::vector<ResearchEntry> researchOrder(std::vector<ResearchEntry> entries);

}  // namespace tarn
