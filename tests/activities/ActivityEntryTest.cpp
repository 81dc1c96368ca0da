// The entry base against the local server: its tabs, which tab it chooses, the page it opens and what a refresh does.
#include "activities/entry/ActivityEntry.h"
#include "activities/model/ActivityCache.h"
#include "activities/pages/ActivityPage.h"
#include "platform/FileSystem.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;

const route::ActivityEntryRoute kEntryProbe{"UIActivityEntryProbe"};

class UIActivityEntryProbe final : public ActivityEntry<kEntryProbe> {
public:
    std::vector<uint32_t> tabGmids() const {
        std::vector<uint32_t> gmids;
        for (const Tab& tab : tabs()) gmids.push_back(tab.gmid);
        return gmids;
    }

private:
    void uiInit() override { createNode(); }
};
const RegisterScreen<UIActivityEntryProbe> entryRegistration;

ClientStart entryStart{"a veteran logged in with the activity entry probe", {.profile = "veteran"}, [](Driver& driver) {
                           FileSystem::current().write("res/ccs/UIActivityEntryProbe.xml",
                                                       R"(<Layout><Panel name="Panel_root" size="720 1280">
            <Button name="Button_back" size="80" at="left"/>
            <ListView name="ListView_activity" size="720 140" at="top" direction="horizontal"/>
            <Panel name="Panel_type" size="120 140" visible="false">
              <Button name="Button_crossing" size="120 140"/>
              <Image name="Image_type" size="88"/>
              <Image name="Image_select" size="120 140"/>
              <Panel name="Panel_select_effect" size="120 140"/>
              <Label name="Text_type" size="120 30" at="bottom"/>
            </Panel>
        </Panel></Layout>)");
                           driver.login();
                       }};

struct ActivityEntryScreen : testing::Test {
    ActivityEntryScreen() { driver.step(); }

    UIActivityEntryProbe& open(route::ActivityEntryArgs args) {
        Handle<UIBase> screen = g_openDlgWithName(kEntryProbe, args, {Layer::_view, 9999});
        driver.step();
        return dynamic_cast<UIActivityEntryProbe&>(*screen);
    }

    StartedClient client = entryStart.begin();
    Driver& driver = *client;
};

TEST_F(ActivityEntryScreen, ShowsTheSlotsActivitiesByTheirPlaceAndOpensTheFirstsPage) {
    UIActivityEntryProbe& entry = open({.outside = 2});
    // The extreme trial (601) comes last, by its place in the slot.
    EXPECT_THAT(entry.tabGmids(), ElementsAre(103u, 104u, 107u, 601u));
    EXPECT_EQ(entry.selectedGmid(), 103u);
    const Handle<UIBase> screen = findScreen(route::UIActivityTitleLv);
    ASSERT_TRUE(screen);
    const auto* page = dynamic_cast<const ActBase*>(&*screen);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->gmid(), 103u);
    ASSERT_TRUE(page->aviewbase());
    EXPECT_EQ(page->aviewbase()->cname, "UIActivityEntryProbe");
    EXPECT_EQ(page->aviewbase()->outside, 2u);

    driver.tap(entry.widget("Button_back"));
    EXPECT_FALSE(isScreenOpen(kEntryProbe));
    EXPECT_FALSE(isScreenOpen(route::UIActivityTitleLv));
}

TEST_F(ActivityEntryScreen, ChoosesTheTabItIsOpenedOnOrThatOfTheGuidesKind) {
    EXPECT_EQ(open({.outside = 2, .gmid = 104}).selectedGmid(), 104u);
    g_closeActivityView();
    EXPECT_EQ(open({.outside = 2, .gmid = 999}).selectedGmid(), 103u);
    g_closeActivityView();
    UIActivityEntryProbe& guided = open({.guide = true, .activityid = 1007});
    EXPECT_EQ(guided.outside(), 2u);
    EXPECT_EQ(guided.selectedGmid(), 104u);
    // The hammer exchange's page is not built here: the tab stays chosen, and no page opens.
    EXPECT_FALSE(isScreenOpen(route::UIActivityTitleLv));
}

TEST_F(ActivityEntryScreen, KeepsItsTabsWhileTheChosenActivityRunsAndMakesThemAgainWhenItGoes) {
    UIActivityEntryProbe& entry = open({.outside = 2});
    driver.server().command("push ACTIVITY_DELETE_RESP gmid: 104");
    driver.server().command("push ACTIVITY_DELETE_RESP gmid: 107");
    driver.wait(0.3);
    EXPECT_THAT(entry.tabGmids(), ElementsAre(103u, 104u, 107u, 601u));
    EXPECT_TRUE(isScreenOpen(route::UIActivityTitleLv));

    driver.server().command("push ACTIVITY_DELETE_RESP gmid: 103");
    driver.wait(0.3);
    // The chosen one has gone: the tabs are made again, and the trial's, the one left, is chosen.
    EXPECT_THAT(entry.tabGmids(), ElementsAre(601u));
    EXPECT_EQ(entry.selectedGmid(), 601u);
    EXPECT_TRUE(isScreenOpen(route::UIActivityTitleTrial));

    driver.server().command("push ACTIVITY_DELETE_RESP gmid: 601");
    driver.wait(0.3);
    EXPECT_THAT(entry.tabGmids(), ElementsAre());
    // The only tab left has gone: the page stays as it was.
    EXPECT_TRUE(isScreenOpen(route::UIActivityTitleTrial));
}

// The trial's page stands under the band of tabs of the real hall: its bosses and its help are not covered by it.
TEST_F(ActivityEntryScreen, TheTrialsPageInItsHallLeavesItsControlsInTheOpen) {
    openActivityScreenNamed(route::UIActivityTitle.className(), {.outside = 2, .gmid = 601}, {.gmid = 601}, 9999);
    driver.until("UIActivityTitleTrial/Panel_content");
    EXPECT_TRUE(isScreenOpen(route::UIActivityTitle));
    driver.tap("UIActivityTitleTrial/Panel_boss_3");
    EXPECT_TRUE(driver.isShown("UIActivityTitleTrial/Panel_boss_3/Image_select"));
    driver.tap("UIActivityTitleTrial/Button_help");
    driver.until("UIRule");
}

}  // namespace
}  // namespace tarn::test
