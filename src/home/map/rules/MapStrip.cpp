/*
 * Turns the level table into the map's run of pages and does the arithmetic of dragging it.
 * buildMapStrip first counts areas and chapters, then fills the grid chapter by chapter, so pageOf
 * can compute a page number without a search. While a finger moves, StripDrag::moved hands out
 * steps, and snapStrip picks the resting place on release.
 */
#include "home/map/rules/MapStrip.h"

#include <cmath>
#include <map>
#include <utility>

#include "data/tables/CampaignTables.h"

namespace tarn {

std::optional<int> MapStrip::pageOf(int chapter, int stage) const {
    if (chapter < 1 || chapter > chapters || stage < 1 || stage > stagesPerChapter) return std::nullopt;
    // With 5 areas a chapter, area 3 of chapter 2 is page (2 - 1) * 5 + 3 = 8.
    return (chapter - 1) * stagesPerChapter + stage;
}

MapStrip buildMapStrip(std::span<const TAB_Level> levels) {
    // The first level of each area names it.
    std::map<std::pair<int, int>, std::string_view> names;
    for (const TAB_Level& level : levels) {
        if (level.id <= 0) continue;
        names.try_emplace({level.ChapterId, level.StageId}, level.s_StageName);
    }
    MapStrip strip;
    while (names.contains({1, strip.stagesPerChapter + 1})) ++strip.stagesPerChapter;
    if (strip.stagesPerChapter == 0) return strip;
    while (names.contains({strip.chapters + 1, 1})) ++strip.chapters;
    for (int chapter = 1; chapter <= strip.chapters; ++chapter) {
        for (int stage = 1; stage <= strip.stagesPerChapter; ++stage) {
            const auto found = names.find({chapter, stage});
            // A chapter shorter than the first keeps its place on the strip, with a nameless page.
            strip.pages.push_back({chapter, stage, found == names.end() ? std::string_view{} : found->second});
        }
    }
    return strip;
}

float snapStrip(float x, float pageWidth, int pages) {
    if (x > 0 || pages <= 1 || pageWidth <= 0) return 0;
    const float last = -pageWidth * static_cast<float>(pages - 1);
    if (x < last) return last;
    // At width 100, x = -130 floors to -2; it lies 70 to the right of -200, so it rests at -100.
    const float page = std::floor(x / pageWidth);
    return x - page * pageWidth < pageWidth / 2 ? page * pageWidth : (page + 1) * pageWidth;
}

std::optional<float> StripDrag::moved(float x) {
    const float dx = x - m_last;
    if (std::abs(dx) < kThreshold) return std::nullopt;
    m_last = x;
    return dx;
}

}  // namespace tarn
