// The chapter map's strip: how the areas become pages, where the strip rests when let go, and how a drag moves it.
#include <vector>

#include <gtest/gtest.h>

#include "home/map/rules/MapStrip.h"

namespace tarn::test {
namespace {

TAB_Level level(int id, int chapter, int stage, std::string_view name) {
    return {.id = id, .ChapterId = chapter, .StageId = stage, .s_StageName = name};
}

TEST(MapStripTest, GroupsLevelsIntoAreasChapterByChapter) {
    const std::vector<TAB_Level> levels = {
        level(0, 1, 1, "start"),  // the starting row is no place on the map
        level(1, 1, 1, "meadow"), level(2, 1, 1, "meadow again"), level(3, 1, 2, "pond"),
        level(4, 2, 1, "wood"),   level(5, 2, 2, "glade"),        level(6, 3, 2, "cut off"),  // chapter 3 lacks area 1
    };
    const MapStrip strip = buildMapStrip(levels);
    EXPECT_EQ(strip.stagesPerChapter, 2);
    EXPECT_EQ(strip.chapters, 2);
    ASSERT_EQ(strip.pages.size(), 4u);
    EXPECT_EQ(strip.pages[0].name, "meadow");  // named by its first level
    EXPECT_EQ(strip.pages[1].name, "pond");
    EXPECT_EQ(strip.pages[3].chapter, 2);
    EXPECT_EQ(strip.pages[3].name, "glade");
    EXPECT_EQ(strip.pageOf(1, 1), 1);
    EXPECT_EQ(strip.pageOf(2, 2), 4);
    EXPECT_EQ(strip.pageOf(3, 2), std::nullopt);
    EXPECT_EQ(strip.pageOf(1, 3), std::nullopt);
}

TEST(MapStripTest, AShortChapterKeepsItsPlacesAndAnEmptyTableMakesNoPages) {
    const std::vector<TAB_Level> levels = {level(1, 1, 1, "a"), level(2, 1, 2, "b"), level(3, 2, 1, "c")};
    const MapStrip strip = buildMapStrip(levels);
    ASSERT_EQ(strip.pages.size(), 4u);
    EXPECT_EQ(strip.pages[3].name, "");
    EXPECT_TRUE(buildMapStrip({}).pages.empty());
}

TEST(MapStripTest, SnapsToTheNearerPageAndNeverPastTheEnds) {
    constexpr float kWidth = 200;
    struct Case {
        float x;
        float rests;
    };
    const Case cases[] = {
        {0, 0},       {150, 0},         // dragged right off the first page
        {-99, 0},     {-100, 0},        // exactly halfway: the earlier page
        {-101, -200}, {-300, -200},     // halfway between pages 2 and 3
        {-301, -400}, {-799, -800},     // the last of five pages
        {-820, -800}, {-100000, -800},  // far beyond the last page
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.x);
        EXPECT_FLOAT_EQ(snapStrip(each.x, kWidth, 5), each.rests);
    }
    EXPECT_FLOAT_EQ(snapStrip(-300, kWidth, 1), 0);  // a strip of one page stays put
}

TEST(MapStripTest, SmallMovesAddUpUntilTheyReachTheThreshold) {
    StripDrag drag;
    drag.began(100);
    EXPECT_EQ(drag.moved(109), std::nullopt);
    EXPECT_EQ(drag.moved(105), std::nullopt);
    EXPECT_EQ(drag.moved(112), 12);  // the whole way from where it began
    EXPECT_EQ(drag.moved(103), std::nullopt);
    EXPECT_EQ(drag.moved(102), -10);
}

}  // namespace
}  // namespace tarn::test
