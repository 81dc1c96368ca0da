// The pages of the first days against the local server: the eight-day login across midnight, and the carnival's
// chests as they can be opened.
#include "activities/model/ActivityCache.h"
#include "engine/widgets/Image.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
constexpr uint32_t kEightDays = 101;
constexpr uint32_t kCarnival = 102;

struct FirstDaysPages : testing::Test {
    FirstDaysPages() {
        // Both records must be in the cache before a test opens a page by its gmid, and login
        // alone does not wait for them.
        driver.waitFor("the first days' details",
                       [] { return ActivityCache::record(kEightDays) && ActivityCache::record(kCarnival); });
    }

    // Days count from 1, as in the widget names, so day 2 is the cell Panel_days_2.
    std::string dayCell(int day, std::string_view widget) const {
        return fmt::format("UIActivityEight/Panel_days_{}/Panel_goods/{}", day, widget);
    }

    StartedClient client = namedBeginnerLoggedIn.begin();
    Driver& driver = *client;
};

// On the first login day the first gift is due and the second counts down to midnight on the device's clock.
TEST_F(FirstDaysPages, PastMidnightTheNextDayIsDueAndTheOneAfterCountsDownToTheNextMidnight) {
    g_openDlgWithName(route::UIActivityEight, {.gmid = kEightDays}, {Layer::_view, 9999});
    const int64_t offset = driver.clock.utcOffset(driver.clock.nowSeconds());
    // The time is moved to local time, cut to whole days, raised by one day and moved back. With
    // an offset of 28800 and a time of 1000000, 1028800 / 86400 gives 11, so the result is 12 *
    // 86400 - 28800 = 1008000. A time exactly at midnight gives the following midnight.
    const int64_t midnight = ((driver.clock.nowSeconds() + offset) / 86400 + 1) * 86400 - offset;
    driver.clock.setNow(static_cast<double>(midnight - 10));
    driver.step();
    EXPECT_EQ(driver.text(dayCell(2, "Text__times_last")), "00:00:09");
    EXPECT_NE(driver.text(dayCell(2, "Text_name")), "可领取");

    // Only the device's clock moves here; no detail is pushed, so the page has to make the second
    // day due by itself.
    driver.clock.setNow(static_cast<double>(midnight + 5));
    driver.step();
    EXPECT_EQ(driver.text(dayCell(2, "Text_name")), "可领取");
    EXPECT_FALSE(driver.isShown(dayCell(2, "Image_times_last")));
    // From five seconds past midnight 86395 seconds remain, which is 23:59:55; the text is one
    // second lower after the step, as 10 seconds read 00:00:09 above.
    EXPECT_EQ(driver.text(dayCell(3, "Text__times_last")), "23:59:54");
    driver.wait(1);
    EXPECT_EQ(driver.text(dayCell(3, "Text__times_last")), "23:59:53");
}

// Thresholds 4, 9 and 15 with 9 points: the first chest claimed, the second to open, the third still closed.
TEST_F(FirstDaysPages, AChestThatCanBeOpenedRocksInPlaceOfItsPicture) {
    // The detail arrives before the page opens, so the first drawing already uses it. The rule of
    // type 1002 must yield no chest, since the count below expects only the three of type 1024.
    driver.server().command(
        "push ACTIVITY_GETDATA_RESP list { gmid: 102 activityid: 1002 picture: 1 outside: 12 openday: 1 "
        "rule { index: 11 ruletype: 1002 subid: 1 condition: 1 progress: 1 award { configid: 8002 count: 50 } } "
        "rule { index: 101 ruletype: 1024 condition: 4 progress: 9 rewardstatus: 1 } "
        "rule { index: 102 ruletype: 1024 condition: 9 progress: 9 } "
        "rule { index: 103 ruletype: 1024 condition: 15 progress: 9 } }");
    driver.wait(0.3);
    g_openDlgWithName(route::UIActivityParty, {.gmid = kCarnival}, {Layer::_view, 9999});
    driver.step();
    const auto track = driver.find("UIActivityParty/Panel_long");
    ASSERT_TRUE(track);
    struct Shown {
        bool picture;
        std::string path;
        bool rocks;
    };
    std::vector<Shown> chests;
    for (Node* chest : track->children()) {
        auto& picture = chest->get<Image>("Image_box");
        // Rocking is read from whether the effect panel has children, not from its visibility, so
        // an effect left attached to a closed chest would count as rocking.
        chests.push_back(
            {picture.isVisible(), picture.pictureName(), !chest->get("Panel_get_effect").children().empty()});
    }
    // The size is asserted first because the lines below index the list directly.
    ASSERT_EQ(chests.size(), 3u);
    EXPECT_TRUE(chests[0].picture);
    EXPECT_EQ(chests[0].path, "res/icon/Box/box_open_1.png");
    EXPECT_FALSE(chests[0].rocks);
    // The second chest's path is not checked, since its picture is hidden while the effect stands
    // in for it.
    EXPECT_FALSE(chests[1].picture);
    EXPECT_TRUE(chests[1].rocks);
    EXPECT_TRUE(chests[2].picture);
    EXPECT_EQ(chests[2].path, "res/icon/Box/box_3.png");
    EXPECT_FALSE(chests[2].rocks);
}

}  // namespace
}  // namespace tarn::test
