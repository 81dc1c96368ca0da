// Smaller behaviours of the hero screens: the roster's cell for the tutorial and the wording of a fixed skill's popup.
#include "cache/HandbookCache.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "guide/UIGuildTask.h"
#include "heroes/HeroId.h"
#include "heroes/roster/RosterEntries.h"
#include "net/NetWorkManager.h"
#include "proto/hero.pb.h"
#include "screens/Navigation.h"
#include "screens/Tutorial.h"
#include "screens/routes/framework.h"
#include "screens/routes/heroes.h"
#include "tests/cache/Model.h"
#include "tests/support/ClientStart.h"
#include "tests/support/TestTables.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::HasSubstr;
using testing::Not;

// Kind 10 appears twice, at places 0 and 2, so expecting 0 proves that the first match wins. The
// answer is a zero-based place in the entries, not an entry's id.
TEST(RosterTutorial, TheFirstBuiltCellOfTheKindIsTheOneToTap) {
    const std::vector<RosterEntry> entries{
        {.id = 1, .configid = 10}, {.id = 2, .configid = 11}, {.id = 3, .configid = 10}};
    struct Case {
        size_t built;
        int64_t kind;
        std::optional<size_t> place;
    };
    // Both limits matter. With one cell built, kind 11 at place 1 is out of reach although the
    // entry exists; with 30 built, the search still has to stop after the three entries.
    const Case cases[] = {
        {3, 10, 0},
        {3, 11, 1},
        {3, 99, std::nullopt},
        // While the grid is still being filled only the cells made so far count.
        {1, 11, std::nullopt},
        {0, 10, std::nullopt},
        // Empty cells after the entries are never a hero's.
        {30, 12, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(firstOfKind(entries, c.built, c.kind), c.place) << c.built << " " << c.kind;
}

// A logged-in veteran client per test. The helpers pass hero ids around and share one driver,
// which they leave with the popup they opened already closed.
struct HeroScreen : testing::Test {
    HeroScreen() { driver.step(); }

    // The server's reply to the command is the new hero's id in digits. The client learns of the
    // hero separately, so the wait keeps callers from reading the cache too early.
    uint64_t give(int kind) {
        const uint64_t id = std::stoull(driver.server().command(fmt::format("hero {} 1", kind)));
        driver.waitFor("the new hero", [&] { return findHero(HeroId{id}) != nullptr; });
        return id;
    }

    void openHero(uint64_t id) {
        g_openDlgWithName(route::UIMyHero, {.allDatas = {id}, .heroId = id, .selectRaceType = 6}, Layer::_view);
        driver.until("UIMyHero/Button_lv_up");
    }

    // Reads the text while the popup is up, then taps outside to close it. Waiting until it is
    // gone matters because a second call would otherwise find the old popup and return the
    // previous skill's text.
    std::string conditionOfSkill(int slot) {
        driver.tap(fmt::format("UIMyHero/Image_skill_bg_{}/Image_skill_icon", slot));
        driver.until("UITipsSkill");
        const std::string condition = driver.text("UITipsSkill/Text_condition");
        driver.tapAt({8, 700});
        driver.untilGone("UITipsSkill");
        return condition;
    }

    StartedClient client = veteranLoggedIn.begin();
    // Refers into client, so it has to stay declared after it: members are initialised in order of
    // declaration, and both are ready before the constructor's body takes its step.
    Driver& driver = *client;
};

TEST_F(HeroScreen, AFixedSkillNotYetOpenedSaysWhatOpensIt) {
    const uint64_t id = give(11202);
    const hero::Hero& hero = heroOf(HeroId{id});
    const TAB_Hero& kind = *g_tab<TAB_Hero>(hero.configid());
    // Slots count from 1, so 0 can stand for "none found" in both variables.
    int opened = 0;
    int closed = 0;
    // Slots are one-based while the message's list is zero-based: slot 1 reads fixed_skill(0). The
    // limit is the shorter of four and what the hero has.
    for (int slot = 1; slot <= std::min(4, hero.fixed_skill_size()); ++slot) {
        // A slot without a skill in the table has no popup text to compare, so it may not be
        // picked.
        if (!kind.u_SkillID.hasNth(slot) || kind.u_SkillID.nth(slot) == 0) continue;
        // The reference selects which of the two results this slot may fill; the next line writes
        // it only once, so the lowest matching slot is kept.
        int& found = hero.fixed_skill(slot - 1).unlock() != 0 ? opened : closed;
        if (found == 0) found = slot;
    }
    // Both kinds of slot are needed, or one half of the comparison below would have nothing to
    // look at.
    ASSERT_NE(opened, 0);
    ASSERT_NE(closed, 0);
    openHero(id);
    EXPECT_THAT(conditionOfSkill(closed), HasSubstr("解锁"));
    EXPECT_THAT(conditionOfSkill(opened), Not(HasSubstr("解锁")));
}

TEST_F(HeroScreen, TheBiographyPopupClaimsItsRewardOnceAndHidesIt) {
    NetWorkManager::sendMsg(msg::MSGID_HERO_HANDBOOK_REQ);
    driver.wait(0.3);
    // A candidate must have its reward still unclaimed and also a biography row, since the story
    // popup is opened by that kind.
    const auto waiting = std::ranges::find_if(HandbookCache::bookinfo(), [](const hero::HandBook& book) {
        return book.getreward() == 0 && g_tab<TAB_Biography>(book.configid());
    });
    ASSERT_NE(waiting, HandbookCache::bookinfo().end());
    // Copied out before the claim, so the checks afterwards do not lean on an iterator into a
    // cache that the reply changes.
    const int kind = static_cast<int>(waiting->configid());
    g_openDlgWithName(route::UIHandbookStory, {kind});
    driver.until("UIHandbookStory/Panel_item");
    // Empties the list of requests, the handbook request above included, so that the count of
    // exactly one below belongs to the tap alone.
    driver.sent();
    driver.tap("UIHandbookStory/Panel_item");
    ASSERT_EQ(driver.unreadRequests().size(), 1u);
    EXPECT_EQ(driver.unreadRequests().front().describe(),
              fmt::format("MSGID_HERO_HANDBOOKREWARD_REQ configid={}", kind));
    driver.until("UIReward");
    // The reward dialog shows that the reply has come; only then can the panel and the cache be
    // expected to have dropped the claim.
    EXPECT_FALSE(driver.isShown("UIHandbookStory/Panel_item"));
    EXPECT_FALSE(HandbookCache::isRewardWaiting(kind));
}

// Stands in for the tutorial's own check and counts the calls by their flag: true goes to
// reported, false to retested. Returning false throughout leaves it to the test to move g_learn_id
// on.
struct CountingTutorial : Tutorial {
    bool g_checkLearnTaskEnd(bool done, std::optional<int>) override {
        ++(done ? reported : retested);
        return false;
    }
    int reported = 0;
    int retested = 0;
};

TEST_F(HeroScreen, UnderTheTutorialsMaskTheEquipmentTabReportsItsStepAndAnEmptyBagsOneKeyPressToo) {
    CountingTutorial tutorial;
    test::TestTables tables;
    // Two guide steps on the hero screen, one for each button, in the order in which the test
    // presses them.
    tables.replaceGuideWithTaps("UIMyHero", {"Button_equip", "Button_equip_up"});
    const uint64_t id = give(11202);
    openHero(id);
    tutorial.g_learn_id = 1001;
    g_openDlgWithName(route::UIGuildTask, {}, Layer::_touchLayer);
    driver.wait(0.6);
    driver.tap("UIMyHero/Button_equip");
    driver.until("UIMyHero/Button_equip_up");
    // The step is moved by hand, and the overlay is redrawn because setting the field alone draws
    // nothing.
    tutorial.g_learn_id = 1002;
    redrawGuideOverlay();
    driver.wait(0.6);
    EXPECT_EQ(tutorial.reported, 1);
    // Only a lower bound, as how often the check is repeated depends on the frames that pass; the
    // reports are counted exactly.
    EXPECT_GE(tutorial.retested, 1);

    // With pieces to put on, the press is a press.
    driver.sent();
    driver.tap("UIMyHero/Button_equip_up");
    EXPECT_THAT(driver.sent(), testing::Contains("MSGID_HERO_AUTO_ATTACH_EQUIPMENT_REQ"));
    driver.wait(0.3);
    EXPECT_EQ(tutorial.reported, 1);

    // Totals per kind of item, since several records may share a configid: records of 3 and 2
    // become a single "take" of 5. The sums are finished before any command is sent, so the cache
    // is not walked while it changes.
    std::map<uint32_t, int64_t> unworn;
    for (const item::Item& record : ItemCache::getItemAllInfo()) {
        const auto kind = g_tab<TAB_Item>(record.configid());
        // Pieces with a hero id are being worn and stay where they are; only those in the bag
        // could answer the one-key press.
        if (kind && kind->ButtonType == ItemTab::Equipment && record.heroid() == 0)
            unworn[record.configid()] += record.count();
    }
    for (const auto& [configid, count] : unworn) driver.server().command(fmt::format("take {} {}", configid, count));
    driver.wait(0.3);
    driver.sent();
    driver.tap("UIMyHero/Button_equip_up");
    // With nothing to put on, no request goes out, yet the same press now counts as the tutorial's
    // second report.
    EXPECT_THAT(driver.sent(), testing::IsEmpty());
    EXPECT_EQ(tutorial.reported, 2);
}

}  // namespace
}  // namespace tarn::test
