// The roster's sanctum page and its dialogs against the local server: unlocking with a hero freed first, the level
// and advance views with their popups, refusals, the reset and the arrows.
#include "battle/lineup/LineupSaving.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerRecord.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SacristyTables.h"
#include "heroes/HeroId.h"
#include "heroes/cache/ResonanceCache.h"
#include "heroes/cache/SacristyCache.h"
#include "net/NetWorkManager.h"
#include "proto/hallow.pb.h"
#include "proto/resonate.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/heroes.h"
#include "tests/heroes/TowerSlots.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A race whose sanctum the veteran has not unlocked.
constexpr int kRace = 5;

// Starts each test with a locked sanctum and heroes to offer it. The page helpers act through
// taps, while unlock() and sendAndSettle() talk to the server directly, for tests in which the
// unlocking is not the subject.
struct Sanctum : testing::Test {
    Sanctum() {
        // Two more heroes that the sanctum takes, weak and free, which the veteran's strong ones are not.
        for (const TAB_Hero& kind : g_tabSrc<TAB_Hero>()) {
            // The same race and star limits as in offered(), applied to the kind's initial star,
            // so the heroes made here are sure to be offered.
            if (kind.HeroRace != kRace || kind.InitialStar < 5) continue;
            // Two heroes of the first kind that fits; the loop ends there.
            driver.server().command(fmt::format("hero {}", kind.id));
            driver.server().command(fmt::format("hero {}", kind.id));
            break;
        }
        // Gives the new heroes time to reach the cache. The requests sent until then are thrown
        // away, so a test's first look at them starts from nothing.
        driver.wait(1);
        driver.sent();
    }

    void openPage(int race = kRace) {
        g_openDlgWithName(route::UIMyHeroBag, {.selectPage = 4, .selectRaceTypeSacristy = race}, Layer::_view);
        // Either button means that the page is ready: a locked sanctum shows the one, an unlocked
        // sanctum the other.
        driver.until("UIMyHeroBag/Button_unlock|UIMyHeroBag/Button_level_up");
        driver.sent();
    }

    /// The heroes that the sanctum takes, in the picker's order: the unlocked and the weakest first.
    static std::vector<uint64_t> offered() {
        // Pointers into the cache serve only for sorting; what is returned are ids, which stay
        // usable when the cache changes. The list is worked out anew at each call.
        std::vector<const hero::Hero*> heroes;
        for (const hero::Hero& hero : HeroCache::heroInfo()) {
            const auto row = g_tab<TAB_Hero>(hero.configid());
            if (row && row->HeroRace == kRace && hero.star() >= 5) heroes.push_back(&hero);
        }
        // The lock counts before the strength: an unlocked hero of fight 900 precedes a locked one
        // of 100. The sort is stable, so equal heroes keep the cache's order, as cellOf() needs to
        // name the right cell.
        std::ranges::stable_sort(heroes, {},
                                 [](const hero::Hero* hero) { return std::pair(hero->lock(), hero->fight()); });
        std::vector<uint64_t> ids;
        for (const hero::Hero* hero : heroes) ids.push_back(hero->id());
        return ids;
    }

    /// Neither held nor locked, and not one of the tower's base heroes, which cannot sit in its slots.
    static uint64_t freeOffering() {
        // Takes the first that passes, which by the order of offered() is the weakest. A lineup is
        // checked separately from isHeldElsewhere(), which does not report every lineup. When none
        // passes, fail() has to end the test, as there is no id to return.
        for (const uint64_t id : offered()) {
            if (!isHeldElsewhere(HeroId{id}) && !HeroCache::isInLineup(id) && heroOf(HeroId{id}).lock() == 0 &&
                std::ranges::count(ResonanceCache::baseHeroes(), id) == 0)
                return id;
        }
        fail("no free hero of race {}", kRace);
    }

    // Cells count from 1, so the hero at place 0 is Cell_1. The place comes from the cache as it
    // is now; call it while the picker shows that same state.
    static std::string cellOf(uint64_t hero) {
        const std::vector<uint64_t> ids = offered();
        const auto at = std::ranges::find(ids, hero);
        if (at == ids.end()) fail("hero {} is not offered", hero);
        return fmt::format("UIMyHeroSacristySelect/ListView_hero/Cell_{}/Panel_heroitem", at - ids.begin() + 1);
    }

    template <class Request>
    void sendAndSettle(const Request& request) {
        // A value that no success has, so a reply that never came fails the check below just as a
        // refusal does. The request's type name in the message tells which request it was.
        int32_t code = -1;
        NetWorkManager::sendMsg(request, [&code](const Inbound& reply) { code = reply.returnCode(); }).detach();
        driver.step();
        driver.step();
        ASSERT_EQ(code, 0) << Request::descriptor()->name();
    }

    // Opens the sanctum without the page, giving up one free hero for it. Call it before
    // openPage(), so that the page comes up with the level button.
    void unlock(int race = kRace) {
        hallow::MSG_HALLOW_OPEN_REQ open;
        open.set_configid(static_cast<uint32_t>(race));
        open.add_heroid(freeOffering());
        sendAndSettle(open);
        ASSERT_TRUE(SacristyCache::recordOf(race));
    }

    void pressLevelUp(int times) {
        for (int press = 0; press < times; ++press) {
            driver.tap("UIMyHeroBag/Button_level_up");
            driver.wait(0.2);
            // A press that raises the level opens a popup over the page. It has to be closed
            // before the next press, or the tap would not reach the button.
            if (isScreenOpen(route::UIMyHeroSacristyUp)) {
                closeByTapBeside();
                driver.untilGone("UIMyHeroSacristyUp");
            }
        }
    }

    /// Beside a dialog, on its backdrop.
    void closeByTapBeside() { driver.tapAt({8, 700}); }

    // Joins the unread requests with their fields, one to a line, and then takes exactly as many
    // as it read. A second call thus returns only what was sent in between.
    std::string sentDescribed() {
        std::string all;
        for (const SentRequest& request : driver.unreadRequests()) all += request.describe() + "\n";
        driver.takeRequests(driver.unreadRequests().size());
        return all;
    }

    StartedClient client = veteranLoggedIn.begin();
    // Bound to client, which must therefore stay declared before it; the constructor's body
    // already uses both.
    Driver& driver = *client;
};

TEST_F(Sanctum, AHeroInTheTowerIsFreedBeforeItUnlocksTheSanctum) {
    // The tower's first slot opens once the tower has been looked at; the hero goes into the first that is free.
    NetWorkManager::sendMsg(msg::MSGID_RESONATE_INIT_REQ);
    driver.wait(0.2);
    const std::optional<int> slot = freeTowerSlot(driver.clock.nowSeconds());
    ASSERT_TRUE(slot);
    // Chosen before it goes into the tower, because freeOffering() passes over a hero that is held
    // there.
    const uint64_t hero = freeOffering();
    resonate::MSG_RESONATE_ATTACHE_REQ place;
    place.set_configid(*slot);
    place.set_heroid(hero);
    sendAndSettle(place);
    // Both hold before the page opens: the tower has the hero, and the general check for a held
    // hero sees it, which is what leads to the confirmation later.
    ASSERT_TRUE(ResonanceCache::isResonateHero(hero));
    ASSERT_TRUE(isHeldElsewhere(HeroId{hero}));

    openPage();
    // Without a hero chosen, the press is answered by the client alone: a hint to put one in
    // first, and no request.
    driver.tap("UIMyHeroBag/Button_unlock");
    EXPECT_THAT(driver.toasts(), Contains(HasSubstr("请先放入")));
    EXPECT_THAT(driver.sent(), IsEmpty());

    driver.tap("UIMyHeroBag/Panel_lock_hero");
    driver.until("UIMyHeroSacristySelect/ListView_hero/Cell_1");
    driver.wait(0.3);
    driver.tap(cellOf(hero));
    // Not chosen yet: the confirmation asks first, and names the tower.
    driver.until("UISureAgainUnloads/Button_Sure");
    // The count still reads 0 of 1 while the question is open, so the tap itself has chosen
    // nothing.
    EXPECT_EQ(driver.text("UIMyHeroSacristySelect/Text_select_num"), "已选择：0/1");
    driver.tap("UISureAgainUnloads/Button_Sure");
    driver.untilGone("UIMyHeroSacristySelect");
    // Confirming does three things at once: it takes the hero out of the tower, chooses it and
    // closes the picker. The hidden add sign on the page shows that the place is filled.
    EXPECT_THAT(sentDescribed(), HasSubstr(fmt::format("MSGID_RESONATE_DEATTACH_REQ heroid={}", hero)));
    EXPECT_FALSE(ResonanceCache::isResonateHero(hero));
    EXPECT_FALSE(driver.isShown("UIMyHeroBag/Image_add_bg"));

    driver.tap("UIMyHeroBag/Button_unlock");
    EXPECT_THAT(sentDescribed(), HasSubstr(fmt::format("MSGID_HALLOW_OPEN_REQ configid={} heroid={}", kRace, hero)));
    driver.until("UIMyHeroSacristy");
    // Unlocking uses the hero up: it is gone from the cache, and the sanctum has a record instead.
    EXPECT_FALSE(findHero(HeroId{hero}));
    EXPECT_TRUE(SacristyCache::recordOf(kRace));
    EXPECT_TRUE(driver.isShown("UIMyHeroBag/Button_level_up"));
    EXPECT_TRUE(driver.isShown("UIMyHeroBag/Button_advance"));
    EXPECT_FALSE(driver.isShown("UIMyHeroBag/Button_unlock"));
    // The two experience bonuses of the first level, earned from nothing yet.
    EXPECT_THAT(driver.toasts(), testing::IsSupersetOf({"攻击+0", "生命+0"}));
}

// The picker's choice and the hero in the sanctum's place are separate. Clearing the first and
// confirming with nothing chosen leaves the second as it was, which the unlock request at the end
// shows by still naming the hero.
TEST_F(Sanctum, ThePickerShowsTheChoiceAndGivingItBackKeepsTheSanctumsHero) {
    openPage();
    const uint64_t hero = freeOffering();
    driver.tap("UIMyHeroBag/Panel_lock_hero");
    driver.until("UIMyHeroSacristySelect/ListView_hero/Cell_1");
    driver.wait(0.3);
    driver.tap(cellOf(hero));
    EXPECT_EQ(driver.text("UIMyHeroSacristySelect/Text_select_num"), "已选择：1/1");
    driver.tap("UIMyHeroSacristySelect/Button_choose");
    driver.untilGone("UIMyHeroSacristySelect");

    driver.tap("UIMyHeroBag/Panel_lock_hero");
    driver.until("UIMyHeroSacristySelect/ListView_hero/Cell_1");
    driver.wait(0.3);
    // Opened again, the picker starts from the hero already in place, so the next tap on its cell
    // takes the choice back.
    EXPECT_EQ(driver.text("UIMyHeroSacristySelect/Text_select_num"), "已选择：1/1");
    driver.tap(cellOf(hero));
    EXPECT_EQ(driver.text("UIMyHeroSacristySelect/Text_select_num"), "已选择：0/1");
    driver.tap("UIMyHeroSacristySelect/Button_choose");
    driver.untilGone("UIMyHeroSacristySelect");
    driver.tap("UIMyHeroBag/Button_unlock");
    EXPECT_THAT(sentDescribed(), HasSubstr(fmt::format("MSGID_HALLOW_OPEN_REQ configid={} heroid={}", kRace, hero)));
}

TEST_F(Sanctum, AHeroInAnyLineupIsTaggedAndFreedFirstEvenFromALineupThatIsNotProtected) {
    const uint64_t hero = freeOffering();
    // On the main lineup's formation, in the place of its first hero.
    const Lineup main = g_player.lineupOf();
    // A copy of the main lineup keeps its formation; only the type and the heroes are replaced.
    Lineup tower = main;
    tower.lineuptype = 2;
    tower.heroid.fill(0);
    // The difference of iterators is the place of the first filled slot: with the main heroes {0,
    // 7, 9}, the hero goes to place 1.
    tower.heroid[std::ranges::find_if(main.heroid, [](uint64_t id) { return id != 0; }) - main.heroid.begin()] = hero;
    saveLineup(tower);
    driver.wait(0.3);
    // The two checks differ here on purpose: the hero is in lineup 2, yet isHeldElsewhere() does
    // not count it. The picker must ask all the same.
    ASSERT_EQ(HeroCache::isInLineup(hero), 2);
    ASSERT_FALSE(isHeldElsewhere(HeroId{hero}));

    openPage();
    driver.tap("UIMyHeroBag/Panel_lock_hero");
    driver.until("UIMyHeroSacristySelect/ListView_hero/Cell_1");
    driver.wait(0.5);
    const std::vector<uint64_t> ids = offered();
    // Cells count from 1 and ids from 0, hence cell - 1. The loop goes through each offered hero,
    // so untagged cells are checked as well as tagged ones.
    for (size_t cell = 1; cell <= ids.size(); ++cell) {
        const std::string path = fmt::format("UIMyHeroSacristySelect/ListView_hero/Cell_{}", cell);
        const bool inLineup = HeroCache::isInLineup(ids[cell - 1]).has_value();
        EXPECT_EQ(driver.isShown(path + "/Image_line"), inLineup) << cell;
        // The lock sign has two causes, a lineup or the hero's own lock; the line tag has only the
        // first.
        EXPECT_EQ(driver.isShown(path + "/Image_lock_0"), inLineup || heroOf(HeroId{ids[cell - 1]}).lock() == 1)
            << cell;
    }
    // One add cell closes the grid; it takes no part in choosing.
    const std::string addCell = fmt::format("UIMyHeroSacristySelect/ListView_hero/Cell_{}", ids.size() + 1);
    EXPECT_TRUE(driver.isShown(addCell + "/Panel_add"));
    EXPECT_FALSE(driver.isShown("UIMyHeroSacristySelect/ListView_hero/Cell_1/Panel_add"));
    // Tapping the add cell must neither change the count nor bring up the question.
    driver.tap(addCell + "/Panel_heroitem");
    EXPECT_EQ(driver.text("UIMyHeroSacristySelect/Text_select_num"), "已选择：0/1");
    EXPECT_FALSE(isScreenOpen(route::UISureAgainUnloads));
    // Only the tower's lineup holds it, which the confirmation does not name; confirming chooses it and closes.
    driver.tap(cellOf(hero));
    driver.until("UISureAgainUnloads/Button_Sure");
    // The question appears, but its list of lineups has no first cell.
    EXPECT_FALSE(driver.find("UISureAgainUnloads/ListView_line/Cell_1"));
    EXPECT_EQ(driver.text("UIMyHeroSacristySelect/Text_select_num"), "已选择：0/1");
    driver.tap("UISureAgainUnloads/Button_Sure");
    driver.untilGone("UIMyHeroSacristySelect");
    EXPECT_FALSE(driver.isShown("UIMyHeroBag/Image_add_bg"));
    // Drops what confirming has sent, leaving the unlock request to be read by itself.
    driver.sent();
    driver.tap("UIMyHeroBag/Button_unlock");
    EXPECT_THAT(sentDescribed(), HasSubstr(fmt::format("MSGID_HALLOW_OPEN_REQ configid={} heroid={}", kRace, hero)));
}

TEST_F(Sanctum, ALevelThatRisesHasItsPopupAndExperienceAloneDoesNot) {
    unlock();
    openPage();
    EXPECT_EQ(driver.text("UIMyHeroBag/Text_level"), "Lv.1");
    driver.tap("UIMyHeroBag/Button_level_up");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HALLOW_LEVEL_REQ"));
    driver.wait(0.3);
    EXPECT_FALSE(isScreenOpen(route::UIMyHeroSacristyUp));
    // One press gives 10 of the 20 points that level 1 needs, so the level stays. The second press
    // fills it, and the level becomes 2 with the points back at 0.
    EXPECT_EQ(driver.text("UIMyHeroBag/Text_exp"), "10/20");
    EXPECT_THAT(driver.toasts(), Contains("攻击+5"));

    driver.tap("UIMyHeroBag/Button_level_up");
    driver.until("UIMyHeroSacristyUp");
    EXPECT_EQ(driver.text("UIMyHeroSacristyUp/Text_after"), "Lv.2");
    EXPECT_EQ(driver.text("UIMyHeroBag/Text_level"), "Lv.2");

    // A refusal changes nothing that the page shows.
    closeByTapBeside();
    driver.untilGone("UIMyHeroSacristyUp");
    // Makes the server refuse the level request with code 1102. The page must keep the 0/20 left
    // by the last rise instead of counting the press in advance.
    driver.server().command("refuse HALLOW_LEVEL_REQ 1102");
    driver.tap("UIMyHeroBag/Button_level_up");
    driver.wait(0.3);
    EXPECT_EQ(driver.text("UIMyHeroBag/Text_exp"), "0/20");
    EXPECT_FALSE(isScreenOpen(route::UIMyHeroSacristyUp));
}

TEST_F(Sanctum, AnAdvanceWaitsForItsLevelsAndItsResetIsAskedAndGivesBack) {
    unlock();
    openPage();
    driver.tap("UIMyHeroBag/Button_advance");
    EXPECT_TRUE(driver.isShown("UIMyHeroBag/Button_tips"));
    driver.tap("UIMyHeroBag/Button_reset");
    EXPECT_THAT(driver.toasts(), Contains("圣殿尚未进阶，无需重置"));
    driver.tap("UIMyHeroBag/Button_upgrade");
    EXPECT_THAT(driver.toasts(), Contains("等级不足，需达到10"));
    // Covers both presses above: neither the reset without an advancement nor the step below level
    // 10 reached the server.
    EXPECT_THAT(driver.sent(), IsEmpty());

    driver.tap("UIMyHeroBag/Button_level");
    pressLevelUp(18);  // two presses a level up to level 10
    // From level 1 to 10 there are nine rises of two presses each, 18 in all. Checked here, so
    // that a wrong level does not show up later as a puzzling refusal to advance.
    ASSERT_EQ(SacristyCache::recordOf(kRace)->lv(), 10u);
    driver.tap("UIMyHeroBag/Button_advance");
    // Steps inside an advancement level open no popup; the sixth reaches the next level and does.
    for (int step = 1; step <= 5; ++step) {
        driver.tap("UIMyHeroBag/Button_upgrade");
        driver.wait(0.3);
        // The popup is expected at the fifth step and at none of the four before it.
        EXPECT_EQ(isScreenOpen(route::UIMyHeroSacristyUp), step == 5) << step;
    }
    EXPECT_EQ(driver.text("UIMyHeroSacristyUp/Text_after"), "1阶");
    closeByTapBeside();
    driver.untilGone("UIMyHeroSacristyUp");
    EXPECT_EQ(driver.text("UIMyHeroBag/Text_advance"), "1阶");
    driver.sent();

    // Counted after the five steps were paid for and before the reset, so the difference is the
    // refund alone: four steps of 10 and one of 20 give 60.
    const int64_t stones = ItemCache::getItemCount(1030);
    driver.tap("UIMyHeroBag/Button_reset");
    driver.until("UIMyHeroSacristyReset/Button_sure");
    driver.tap("UIMyHeroSacristyReset/Button_sure");
    EXPECT_THAT(sentDescribed(), HasSubstr(fmt::format("MSGID_HALLOW_ADV_RESET_REQ configid={}", kRace)));
    driver.untilGone("UIMyHeroSacristyReset");
    driver.until("UIReward");
    EXPECT_EQ(driver.text("UIMyHeroBag/Text_advance"), "0阶");
    // The five steps of advancement level 0 gave back what they cost.
    EXPECT_EQ(ItemCache::getItemCount(1030), stones + 10 * 4 + 20);
}

// Right of race 5 comes race 1, and left of race 1 comes race 5, so both ends are crossed. The
// name is compared with the table's row, and the roster's type buttons must move their mark along.
TEST_F(Sanctum, TheArrowsGoRoundTheRacesAndTheRostersMarkFollows) {
    openPage(5);
    driver.tap("UIMyHeroBag/Button_right");
    EXPECT_EQ(driver.text("UIMyHeroBag/Text_name"), std::string(g_tab<TAB_HallowsRule>(1)->s_Name));
    EXPECT_TRUE(driver.isShown("UIMyHeroBag/Button_type_1/Image_select"));
    EXPECT_FALSE(driver.isShown("UIMyHeroBag/Button_type_5/Image_select"));
    driver.tap("UIMyHeroBag/Button_left");
    EXPECT_EQ(driver.text("UIMyHeroBag/Text_name"), std::string(g_tab<TAB_HallowsRule>(5)->s_Name));
    EXPECT_TRUE(driver.isShown("UIMyHeroBag/Button_type_5/Image_select"));
}

}  // namespace
}  // namespace tarn::test
