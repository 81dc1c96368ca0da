// The weekly notes against the local server: where each twin's recharge button leads as its milestones are reached
// and claimed, how a refresh from the server reaches a page that is open and one that is not, and what a claim shows.
#include <fmt/ranges.h>

#include "activities/model/ActivityCache.h"
#include "cache/ItemCache.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/widgets.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
constexpr uint32_t kBox = 215;
constexpr uint32_t kNotes = 216;

struct Notes : testing::Test {
    Notes() {
        driver.server().command("set lv 10");  // the recharge centre's jump opens from level 5
    }

    /// Sets the role's counts, has the server announce the change and waits for the new detail.
    void refresh(uint32_t gmid, std::initializer_list<std::string_view> commands) {
        for (const std::string_view command : commands) driver.server().command(std::string(command));
        driver.server().command(fmt::format("push ACTIVITY_NOTICECNANGE_RESP changelist {{ gmid: {} }}", gmid));
        driver.wait(0.5);
        driver.waitFor("the activity's detail", [gmid] { return ActivityCache::record(gmid) != nullptr; });
    }

    void claim(std::string_view page, uint32_t gmid, uint32_t index) {
        activity::MSG_ACTIVITY_ONREWARD_REQ request;
        request.set_gmid(gmid);
        request.set_index(index);
        request.set_count(1);
        NetWorkManager::sendMsg(request);
        driver.wait(0.5);
        ASSERT_TRUE(driver.find(page)) << "the page closed";
        g_closeDlgWithName(route::UIReward);
        driver.step();
    }

    StartedClient client = namedBeginnerLoggedIn.begin();
    Driver& driver = *client;
};

enum class Leads { ToRechargeOverThePage, ToItsJump, Nowhere };

struct RechargeCase {
    const route::ActivityPageRoute* page;
    uint32_t gmid;
    int64_t yuan;
    bool claimEveryMilestone;
    Leads leads;
};

// The milestones are 30, 98 and 328 yuan; their rules are 11 to 13. The jump of their rule type is the recharge
// centre too, but it closes the page first.
TEST_F(Notes, TheRechargeButtonLeadsByTheMilestoneShownAndTheTwin) {
    const RechargeCase cases[] = {
        {&route::UIActivityBox, kBox, 0, false, Leads::ToItsJump},
        {&route::UIActivityBox, kBox, 30, false, Leads::ToRechargeOverThePage},
        {&route::UIActivityBox, kBox, 328, true, Leads::Nowhere},
        {&route::UIActivityNote, kNotes, 0, false, Leads::ToRechargeOverThePage},
        {&route::UIActivityNote, kNotes, 30, false, Leads::ToItsJump},
        {&route::UIActivityNote, kNotes, 328, true, Leads::ToItsJump},
    };
    for (const RechargeCase& test : cases) {
        const std::string name(test.page->className());
        SCOPED_TRACE(fmt::format("{} at {} yuan", name, test.yuan));
        refresh(test.gmid, {fmt::format("set vipexp {}", test.yuan * 10)});
        g_openDlgWithName(*test.page, {.gmid = test.gmid}, {Layer::_view, 8888});
        driver.wait(0.3);
        if (test.claimEveryMilestone) {
            for (const uint32_t index : {11u, 12u, 13u}) claim(name, test.gmid, index);
            refresh(test.gmid, {});
            EXPECT_TRUE(driver.isShown(name + "/Panel_recharge/Image_received"));
        }
        const std::string button = name + "/Button_charge";
        if (test.leads == Leads::Nowhere) {
            EXPECT_FALSE(driver.isShown(button));
        } else {
            driver.tap(button);
            driver.step();
            EXPECT_TRUE(isScreenOpen(route::UIRechargeTitle)) << fmt::format("{}", fmt::join(driver.toasts(), " | "));
            EXPECT_EQ(isScreenOpen(*test.page), test.leads == Leads::ToRechargeOverThePage);
        }
        g_closeDlgWithName(route::UIRechargeTitle);
        g_closeDlgWithName(*test.page);
        driver.step();
    }
}

// The cache takes every refresh whether or not the page is open: an open page draws it at once, a closed one at its
// next opening.
TEST_F(Notes, ARefreshRedrawsAnOpenPageAndAClosedOneShowsItWhenItOpens) {
    refresh(kNotes, {"set levelid 12"});
    g_openDlgWithName(route::UIActivityNote, {.gmid = kNotes}, {Layer::_view, 8888});
    driver.wait(0.3);
    const std::string progress = "UIActivityNote/ListView_task/Cell_1/Text_progress";
    EXPECT_EQ(driver.text(progress), "（12/20）");

    refresh(kNotes, {"set levelid 25"});
    EXPECT_EQ(driver.text(progress), "（25/20）");
    EXPECT_EQ(driver.text("UIActivityNote/ListView_task/Cell_1/Button_get/Text_btn"), "领取");

    g_closeDlgWithName(route::UIActivityNote);
    refresh(kNotes, {"set levelid 45", "grant 1001 60"});
    const int64_t held = ItemCache::getItemCount(1001);
    ASSERT_GE(held, 60);
    g_openDlgWithName(route::UIActivityNote, {.gmid = kNotes}, {Layer::_view, 8888});
    driver.wait(0.3);
    EXPECT_EQ(driver.text("UIActivityNote/ListView_task/Cell_2/Text_progress"), "（45/40）");
    EXPECT_EQ(driver.text("UIActivityNote/Panel_items/Text_item_progress"), fmt::format("{}/50", held));
}

// The model stores a claim's status in the record that the page reads; the page shows it at its next drawing, which
// the claim's reply does not bring.
TEST_F(Notes, AClaimedTaskShowsItsMarkAtThePagesNextDrawing) {
    refresh(kNotes, {"set levelid 25"});
    g_openDlgWithName(route::UIActivityNote, {.gmid = kNotes}, {Layer::_view, 8888});
    driver.wait(0.3);
    const std::string task = "UIActivityNote/ListView_task/Cell_1";
    ASSERT_EQ(driver.text(task + "/Button_get/Text_btn"), "领取");
    driver.sent();
    driver.tap(task + "/Button_get");
    driver.wait(0.5);
    EXPECT_THAT(driver.sent(), testing::Contains("MSGID_ACTIVITY_ONREWARD_REQ"));
    EXPECT_TRUE(isScreenOpen(route::UIReward));
    EXPECT_FALSE(driver.isShown(task + "/Image_get"));
    EXPECT_TRUE(driver.isShown(task + "/Button_get"));
    refresh(kNotes, {});
    EXPECT_TRUE(driver.isShown(task + "/Image_get"));
    EXPECT_FALSE(driver.isShown(task + "/Button_get"));
}

}  // namespace
}  // namespace tarn::test
