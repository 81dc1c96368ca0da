// The chapter map's strip: one page for each area of each chapter, side by side, dragged under a fixed hero.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/tables/CampaignTables.h"

namespace tarn {

/// One area of one chapter, a page of the strip.
struct MapPage {
    int chapter = 0;
    int stage = 0;
    std::string_view name;  ///< the area's name, that of its first level
};

struct MapStrip {
    int stagesPerChapter = 0;  ///< as many as the first chapter has
    int chapters = 0;
    std::vector<MapPage> pages;  ///< chapter by chapter, area by area

    /// The page of an area, counted from 1; nothing for an area that the strip does not hold.
    std::optional<int> pageOf(int chapter, int stage) const;
};

/// The strip of the given levels, in id order; the starting row 0 is not a place on the map. Chapters and areas count
/// up from 1 and end at the first gap; every chapter takes as many pages as the first one.
MapStrip buildMapStrip(std::span<const TAB_Level> levels);

/// Where the strip comes to rest when the finger lets go at `x`: page k lies under the hero at x = -width * (k - 1).
/// It never rests past the first or the last page, and halfway between two pages it takes the earlier one.
float snapStrip(float x, float pageWidth, int pages);

/// A drag along the strip. Moves under the threshold add up until they reach it, and then move the strip all the way.
class StripDrag {
public:
    static constexpr float kThreshold = 10;

    void began(float x) { m_last = x; }
    /// How far to move the strip for a finger now at `x`; nothing while it has moved too little.
    std::optional<float> moved(float x);

private:
    float m_last = 0;
};

}  // namespace tarn
