// The chapter map and the world level, opened from the idle screen's buttons: where the strip stands, how it follows
// a finger and where it comes to rest, the chapter flags, the guide after a new area, and the world level shown.
#include "cache/PlayerRecord.h"
#include "data/tables/CampaignTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/zone.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/guide.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "tests/home/Home.h"
#include "tests/support/Errors.h"

namespace tarn::test {
namespace {
using testing::IsEmpty;

constexpr float kPage = 240;
// Level 250 lies in the first area of chapter 3, with 12 areas a chapter: page 25 of the strip.
constexpr int kLevel = 250;
constexpr int kPageOfLevel = 25;

struct ChapterMap : VeteranHome {
    ChapterMap() {
        set("levelid", kLevel);
        g_openDlgWithName(route::UIHook, {}, Layer::_view);
        driver.wait(0.5, 0.1);
        sent();
        log.text.clear();
    }
    float stripX() const { return driver.find("UIMap/Panel_move")->position().x; }
    /// The cell of a page: the list opens with a spacer.
    static std::string page(int number, std::string_view widget) {
        return fmt::format("UIMap/ListView_all/{}/{}", number + 1, widget);
    }
    /// The picture of a region's own that an image shows: which region's it is.
    std::string region(const std::string& image) const { return driver.find(image).as<Image>()->pictureName(); }
    static bool guideAskedFor() { return isScreenOpen(route::UIGuide); }

    CapturedLog log;
};

TEST_F(ChapterMap, OpensFromTheIdleScreenOnTheAreaReachedAndFollowsTheFinger) {
    driver.tap("UIHookFunction/Button_map");
    driver.wait(0.5, 0.1);
    ASSERT_TRUE(isScreenOpen(route::UIMap));
    EXPECT_THAT(sent(), IsEmpty());  // a view only
    EXPECT_FALSE(guideAskedFor());
    EXPECT_FLOAT_EQ(stripX(), -kPage * (kPageOfLevel - 1));

    // 5 chapters of 12 areas, between two spacers; the road runs from the first area to the last.
    EXPECT_EQ(driver.find("UIMap/ListView_all").as<ListView>()->itemCount(), 62u);
    EXPECT_TRUE(driver.find(page(kPageOfLevel, "Image_left"))->isVisible());
    EXPECT_TRUE(driver.find(page(kPageOfLevel, "Image_right"))->isVisible());
    const auto area = g_tab<TAB_Level>(kLevel);
    EXPECT_EQ(driver.text(page(kPageOfLevel, "Text_name_show")), area->s_StageName);
    EXPECT_TRUE(driver.find(page(kPageOfLevel, "Image_light"))->isVisible());
    EXPECT_FALSE(driver.find(page(kPageOfLevel + 1, "Image_light"))->isVisible());
    EXPECT_FALSE(driver.find(page(kPageOfLevel + 1, "Image_nomel"))->isVisible());
    // Each area stands on the stop of its own kind of place, on its region's colour, and the figure on the ground of
    // the region it is in.
    EXPECT_EQ(region(page(kPageOfLevel, "Image_stop")), "res/ui/map/stop_3_1.png");
    EXPECT_EQ(region(page(kPageOfLevel - 1, "Image_stop")), "res/ui/map/stop_2_12.png");
    EXPECT_EQ(region("UIMap/Image_ground"), "res/ui/map/map_ground_3.jpg");
    for (int chapter = 1; chapter <= 5; ++chapter) {
        const std::string panel = fmt::format("UIMap/Panel_maps_now_{}/", chapter);
        EXPECT_EQ(driver.text(panel + "Text_map_name"), g_tab<TAB_Chapter>(chapter)->s_Name);
        EXPECT_EQ(driver.find(panel + "Image_maptitle_now")->isVisible(), chapter == area->ChapterId) << chapter;
    }

    // 9 points leave it still; on to 250 it moves the whole way, and lets go on the nearer page.
    const Vec2 start = middleOf(page(kPageOfLevel, "Panel_pageMap"));
    touch(start, {{-9, 0}});
    EXPECT_FLOAT_EQ(stripX(), -kPage * (kPageOfLevel - 1));
    touch(start, {{-9, 0}, {-250, 0}});
    EXPECT_FLOAT_EQ(stripX(), -kPage * (kPageOfLevel - 1) - 250);
    lift();
    EXPECT_FLOAT_EQ(stripX(), -kPage * kPageOfLevel);

    // Far past the last page it rests on the last area; far back, on the first.
    touch(middleOf(page(kPageOfLevel + 1, "Panel_pageMap")), {{-100, 0}, {-400, 0}, {-5000, 0}, {-20000, 0}});
    lift();
    EXPECT_FLOAT_EQ(stripX(), -kPage * 59);
    EXPECT_EQ(region("UIMap/Image_ground"), "res/ui/map/map_ground_5.jpg");
    EXPECT_TRUE(driver.isShown(page(60, "Text_name_show")));
    EXPECT_TRUE(driver.find(page(60, "Image_left"))->isVisible());
    EXPECT_FALSE(driver.find(page(60, "Image_right"))->isVisible());
    EXPECT_FALSE(driver.isShown(page(kPageOfLevel, "Text_name_show")));  // far out of the window
    touch(middleOf(page(60, "Panel_pageMap")), {{100, 0}, {400, 0}, {5000, 0}, {20000, 0}});
    lift();
    EXPECT_FLOAT_EQ(stripX(), 0);
    EXPECT_EQ(region("UIMap/Image_ground"), "res/ui/map/map_ground_1.jpg");
    EXPECT_EQ(driver.text(page(1, "Text_name_show")), g_tab<TAB_Level>(1)->s_StageName);
    EXPECT_FALSE(driver.find(page(1, "Image_left"))->isVisible());
    EXPECT_TRUE(driver.find(page(1, "Image_right"))->isVisible());

    EXPECT_THAT(sent(), IsEmpty());
    driver.tap("UIMap/Button_back");
    driver.wait(0.5, 0.1);
    EXPECT_FALSE(isScreenOpen(route::UIMap));
}

// From the forest's swamp the village and the dojo on either side are in view, each on a stop of its own.
TEST_F(ChapterMap, TwoKindsOfPlaceOfOneRegionStandOnStopsOfTheirOwn) {
    constexpr int kSwampLevel = 191;  // chapter 2, area 8: page 20, between the village and the dojo
    set("levelid", kSwampLevel);
    driver.tap("UIHookFunction/Button_map");
    driver.wait(0.5, 0.1);
    ASSERT_EQ(driver.text(page(19, "Text_name_show")), "树屋村");
    ASSERT_EQ(driver.text(page(21, "Text_name_show")), "竹影道场");
    EXPECT_EQ(region(page(19, "Image_stop")), "res/ui/map/stop_2_7.png");
    EXPECT_EQ(region(page(21, "Image_stop")), "res/ui/map/stop_2_9.png");
}

TEST_F(ChapterMap, AfterANewAreaItOpensWithTheGuide) {
    g_openDlgWithName(route::UIMap, {.needGuide = true});
    driver.wait(0.5, 0.1);
    ASSERT_TRUE(isScreenOpen(route::UIMap));
    EXPECT_TRUE(guideAskedFor());
}

TEST_F(ChapterMap, TheWorldLevelIsTheOneTheZoneListGave) {
    ASSERT_GT(g_player.worldLv, 0);
    driver.tap("UIHookFunction/Button_world_lv");
    driver.wait(0.5, 0.1);
    ASSERT_TRUE(isScreenOpen(route::UIWorldLv));
    EXPECT_EQ(driver.text("UIWorldLv/Text_world_lv"), fmt::format("{}", g_player.worldLv));
    EXPECT_THAT(sent(), IsEmpty());
    driver.tapAt({360, 60});
    driver.wait(0.5, 0.1);
    EXPECT_FALSE(isScreenOpen(route::UIWorldLv));
}

TEST(WorldLevelTest, ShowsThePlaceholderUntilTheZoneListComes) {
    Driver driver{{.withServer = false}};
    driver.step();
    g_openDlgWithName(route::UIWorldLv, {}, Layer::_tips);
    driver.wait(0.3, 0.1);
    EXPECT_EQ(driver.text("UIWorldLv/Text_world_lv"), "--");
    g_closeDlgWithName(route::UIWorldLv);
    driver.wait(0.3, 0.1);

    // Another server's entry is not ours.
    receive<zone::MSG_ZONE_ITEM_LIST_RESP>(
        fmt::format("item {{ serverid: {} worldlv: 80 }} item {{ serverid: {} worldlv: 37 }}", g_player.serverid + 1,
                    g_player.serverid));
    g_openDlgWithName(route::UIWorldLv, {}, Layer::_tips);
    driver.wait(0.3, 0.1);
    EXPECT_EQ(driver.text("UIWorldLv/Text_world_lv"), "37");
}

}  // namespace
}  // namespace tarn::test
