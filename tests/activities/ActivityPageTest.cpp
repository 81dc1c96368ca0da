// The page base against the local server: what a page draws from, when it draws again, and which claims reach it.
#include "activities/model/ActivityCache.h"
#include "activities/pages/ActivityPage.h"
#include "platform/FileSystem.h"
#include "proto/activity.pb.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;

// The layout written in pageStart and the lookup by name in the last test use this same string, so
// a change here has to be made there too.
const route::ActivityPageRoute kPageProbe{"UIActivityPageProbe"};

/// Notes each drawing by the name it read, and each claim that reached it by its rule.
class UIActivityPageProbe final : public ActivityPage<kPageProbe> {
public:
    std::vector<std::string> drawn;
    std::vector<uint32_t> claims;

private:
    void uiInit() override { createNode(); }
    // One entry is added for each drawing, so the length of the list counts the drawings and a
    // repeated name means a second one.
    void drawUI() override { drawn.emplace_back(reader()->name()); }
    // Only the rule's index is kept, not the activity's gmid, so a reply meant for another
    // activity would show up as an extra entry.
    void updateItem(const activity::MSG_ACTIVITY_ONREWARD_RESP& reply) override { claims.push_back(reply.index()); }
};
const RegisterScreen<UIActivityPageProbe> registration;

ClientStart pageStart{"a beginner logged in with the activity page probe", {.profile = "beginner"}, [](Driver& driver) {
                          // The layout holds nothing but a root panel, which is enough because
                          // drawUI only reads the record and touches no widget.
                          FileSystem::current().write("res/ccs/UIActivityPageProbe.xml",
                                                      R"(<Layout><Panel name="Panel_root" size="720 1280"/></Layout>)");
                          driver.login();
                      }};

struct ActivityPage : testing::Test {
    // The members below are initialised before this body runs, so the client has already begun
    // when the first step is taken.
    ActivityPage() { driver.step(); }

    UIActivityPageProbe& open(route::ActivityPageArgs args) {
        Handle<UIBase> page = g_openDlgWithName(kPageProbe, args, Layer::_view);
        driver.step();
        // The cast to a reference throws if the screen opened is not the probe, so a wrong route
        // fails here and not in a later expectation.
        return dynamic_cast<UIActivityPageProbe&>(*page);
    }

    // The request goes straight to the network manager with no button involved, and the wait
    // leaves time for the reply before the caller checks.
    void claim(uint32_t gmid, uint32_t index) {
        activity::MSG_ACTIVITY_ONREWARD_REQ request;
        request.set_gmid(gmid);
        request.set_index(index);
        request.set_count(1);
        NetWorkManager::sendMsg(request);
        driver.wait(0.2);
    }

    // The notice carries ids and places but no name, so a name drawn afterwards comes from the
    // activity's record and not from this message.
    void refreshOnServer(uint32_t gmid, uint32_t activityid) {
        driver.server().command(
            fmt::format("push ACTIVITY_NOTICECNANGE_RESP changelist {{ gmid: {} activityid: {} outside: 2 inside: 1 }}",
                        gmid, activityid));
        driver.wait(0.3);
    }

    StartedClient client = pageStart.begin();
    // This reference is bound to what client holds, so client must stay declared above it: members
    // are initialised in the order of their declaration.
    Driver& driver = *client;
};

TEST_F(ActivityPage, DrawsItsRecordOnOpeningAndAgainAfterEachServerRefresh) {
    UIActivityPageProbe& page = open({.gmid = 103});
    EXPECT_EQ(page.activityId(), 1004u);
    EXPECT_THAT(page.drawn, ElementsAre("升级有礼"));
    EXPECT_TRUE(page.isActivityView());

    refreshOnServer(103, 1004);
    EXPECT_THAT(page.drawn, ElementsAre("升级有礼", "升级有礼"));
}

TEST_F(ActivityPage, AGuideOpensTheRunningActivityOfItsKind) {
    // No gmid is passed: the page itself finds 101 from the activityid 1001.
    UIActivityPageProbe& page = open({.guide = true, .activityid = 1001});
    EXPECT_EQ(page.gmid(), 101u);
    EXPECT_THAT(page.drawn, ElementsAre("八日登录"));
}

TEST_F(ActivityPage, OnlyItsOwnSuccessfulClaimsReachIt) {
    UIActivityPageProbe& eightDays = open({.gmid = 101});
    claim(105, 1);  // the sign-in's first day: another activity
    claim(101, 2);  // the second day, refused on the first
    claim(101, 1);
    // The sign-in's claim and the page's own both have index 1, so the length matters: a leaked
    // reply would give 1, 1, and a refused claim let through would add a 2.
    EXPECT_THAT(eightDays.claims, ElementsAre(1u));
    // The rule it keeps by position already carries the claim.
    EXPECT_GT(ActivityCache::record(101)->rule(0)->rewardstatus(), 0u);
}

TEST_F(ActivityPage, AnActivityThatHasGoneLeavesThePageAsItWas) {
    UIActivityPageProbe& page = open({.gmid = 103});
    driver.server().command("push ACTIVITY_DELETE_RESP gmid: 103");
    driver.wait(0.3);
    // The record must be gone first, or the unchanged list below would not show that the page
    // leaves out a drawing when its activity is deleted.
    ASSERT_EQ(ActivityCache::record(103), nullptr);
    EXPECT_THAT(page.drawn, ElementsAre("升级有礼"));
    EXPECT_FALSE(page.isClosed());
}

TEST_F(ActivityPage, ATableOpensPagesAndEntryScreensByName) {
    Handle<UIBase> page = openActivityScreenNamed("UIActivityPageProbe", {}, {.gmid = 104}, 9999);
    driver.step();
    ASSERT_TRUE(page);
    EXPECT_THAT(dynamic_cast<UIActivityPageProbe&>(*page).drawn, ElementsAre("挂机寻宝"));
    // Addresses are compared, so the lookup must return the route object itself; the page table
    // answers null for a name that belongs to an entry screen.
    EXPECT_EQ(route::ActivityEntryRoute::named("UIActivityTitle"), &route::UIActivityTitle);
    EXPECT_EQ(route::ActivityPageRoute::named("UIActivityTitle"), nullptr);
}

}  // namespace
}  // namespace tarn::test
