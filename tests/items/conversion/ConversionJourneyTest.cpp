// The conversion building against the local server: returning, converting and taking heroes back in time, with their
// prices, and the refusals before anything is sent.
#include <sstream>

#include <gmock/gmock.h>

#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "heroes/HeroId.h"
#include "net/NetWorkManager.h"
#include "proto/hero.pb.h"
#include "proto/lineup.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/framework.h"
#include "screens/routes/heroes.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/drive/Script.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kLion = 41501;    // race 4
constexpr int kSpider = 52510;  // race 5, 5 stars, no level cap to speak of
constexpr int kDoctor = 12516;  // race 1
constexpr int kOwl = 22512;     // race 2

struct ConversionJourney : testing::Test {
    // The body runs after the members below are built, so driver is usable here.
    ConversionJourney() { driver.server().command("set lv 60"); }

    // The server answers the hero command with the new hero's id as text. The text goes into the
    // star command as it is and is then parsed; an answer that does not start with a number makes
    // stoull throw and fails the test.
    uint64_t raise(int kind, int level, int star) {
        const std::string id = driver.server().command(fmt::format("hero {} {}", kind, level));
        driver.server().command(fmt::format("star {} {}", id, star));
        return std::stoull(id);
    }
    void give(int item, int64_t count) { driver.server().command(fmt::format("grant {} {}", item, count)); }
    void open() {
        driver.step();
        g_openDlgWithName(route::UIBackOff, {}, Layer::_view);
        driver.until("UIBackOff");
    }
    // Places count from 1 in the order in which the picker sorts its heroes, so the numbers in the
    // tests depend on that order. The wait comes first because the cell may not have been built
    // yet.
    void pickCell(int place) {
        const std::string cell = fmt::format("UIBackOffChoice/ListView_hero/Cell_{}/Panel_heroitem", place);
        driver.until(cell);
        driver.tap(cell);
    }
    // The dialog comes as the result of an earlier tap or of a server answer, so its button is
    // awaited before it is tapped.
    void confirmIn(const char* dialog, const char* button) {
        driver.until(fmt::format("{}/{}", dialog, button));
        driver.tap(fmt::format("{}/{}", dialog, button));
    }
    /// As a script's `sent`: such a request went, with those fields.
    void expectSent(const std::string& request) {
        std::istringstream script("sent " + request);
        std::ostringstream output;
        runScript(driver, script, output);
    }
    std::vector<std::string> namesSent() { return driver.sent(); }

    // Must stay above driver, which is bound to what client holds: members are initialised in the
    // order of their declaration.
    StartedClient client = beginnerLoggedIn.begin();
    Driver& driver = *client;
};

// The mended fault: a locked hero is no source, even on the conversion tab.
TEST_F(ConversionJourney, ALockedSourceIsRefusedAndNothingIsChosen) {
    const uint64_t lion = raise(kLion, 100, 13);
    // The lock is set by a message and not through a screen; the wait after it leaves time for the
    // answer before the building is opened.
    hero::MSG_HERO_LOCK_REQ lock;
    lock.set_heroid(lion);
    lock.set_lock(1);
    NetWorkManager::sendMsg(lock);
    driver.wait(1);
    driver.dragBetween({680, 900}, {40, 900});  // to the far end of the town
    driver.wait(1);
    driver.tap("UICity/Button_back");  // the building of the city
    driver.until("UIBackOff");
    driver.tap("UIBackOff/Button_tab_2");
    driver.tap("UIBackOff/ListView_change/Cell_1/Panel_heroitem");
    EXPECT_THAT(driver.toasts(), Contains(g_getStrById(TextId{1728})));
    // The refusal must come before the question about taking a hero out of its lineup, and leave
    // no source behind.
    EXPECT_FALSE(isScreenOpen(route::UISureAgainUnloads));
    EXPECT_FALSE(driver.isShown("UIBackOff/Text_change_num"));  // no source
    driver.tap("UIBackOff/Button_change_add");
    EXPECT_FALSE(isScreenOpen(route::UIBackOffChoice));  // toast 1672: choose a source first
}

TEST_F(ConversionJourney, AThirteenStarHeroConvertsForElevenCopiesOfOneKindAndItsPrice) {
    const uint64_t lion = raise(kLion, 100, 13);
    std::vector<uint64_t> spiders;
    // One spider more than the eleven needed. The extra one shows that the choice stops at its
    // limit, and it must still be there at the end.
    for (int i = 0; i < 12; ++i) spiders.push_back(raise(kSpider, 1, 5));
    // Five stars and the lion's own race make it a valid offer, so that the one reason to refuse
    // it beside spiders is its kind.
    raise(44505, 1, 5);  // race 4, another kind
    // The price is 40, which leaves the 10 counted at the end.
    give(1021, 50);
    open();
    driver.tap("UIBackOff/Button_tab_2");
    driver.tap("UIBackOff/ListView_change/Cell_1/Panel_heroitem");
    EXPECT_EQ(driver.text("UIBackOff/Text_change_num"), "0/11");
    EXPECT_EQ(driver.text("UIBackOff/Text_change_cost"), "40");

    driver.tap("UIBackOff/Button_change");
    EXPECT_THAT(driver.toasts(), Contains(g_getStrById(TextId{1561})));  // too few given up

    driver.tap("UIBackOff/Button_change_add");
    pickCell(1);  // the unicorn, race 4, sorts first
    // Twelve taps on spiders, refused because the unicorn chosen before them has set the kind.
    for (int place = 2; place <= 13; ++place) pickCell(place);
    EXPECT_THAT(driver.toasts(), Contains(g_getStrById(TextId{1673})));  // a spider after the unicorn
    // A second tap on a chosen hero takes it out, and the emptied choice accepts another kind.
    // Places 2 to 12 then fill it to 11/11, and place 13 finds it full.
    pickCell(1);                                                         // the unicorn out
    for (int place = 2; place <= 13; ++place) pickCell(place);           // eleven spiders, the twelfth does nothing
    EXPECT_THAT(driver.text("UIBackOffChoice/Text_select_num"), HasSubstr("11/11"));
    driver.tap("UIBackOffChoice/Button_choose");
    EXPECT_EQ(driver.text("UIBackOff/Text_change_num"), "11/11");

    // Read and dropped, so that the check below looks at what the conversion itself sends.
    driver.sent();
    driver.tap("UIBackOff/Button_change");
    confirmIn("UISureAgain", "Button_Sure");
    // The first eleven in the order they were raised. This counts on the picker keeping equal
    // spiders in that order and on the request listing them as they were tapped; a change to
    // either breaks the expected text.
    std::vector<std::string> given;
    for (size_t i = 0; i < 11; ++i) given.push_back(std::to_string(spiders[i]));
    expectSent(fmt::format("MSGID_HERO_CHANGE_REQ heroid={} changeid={}", lion, fmt::join(given, ",")));
    driver.until("UIReward");
    // The hero is found under the lion's id: a conversion changes the kind and keeps the id and
    // the thirteen stars.
    const hero::Hero& converted = heroOf(HeroId{lion});
    EXPECT_EQ(converted.configid(), static_cast<uint32_t>(kSpider));
    EXPECT_EQ(converted.star(), 13u);
    // The first spider raised was given up, and the twelfth, which did not fit, is untouched.
    EXPECT_EQ(findHero(HeroId{spiders[0]}), nullptr);
    EXPECT_NE(findHero(HeroId{spiders[11]}), nullptr);
    EXPECT_EQ(ItemCache::getItemCount(1021), 10);
    EXPECT_FALSE(driver.isShown("UIBackOff/Text_change_num"));  // the choice dropped
}

TEST_F(ConversionJourney, AHeroReturnIsPreviewedOnlyWhenThePriceIsOwned) {
    const uint64_t doctor = raise(kDoctor, 150, 9);
    // One short of the price of 30, so that the same hero can first be refused and later returned.
    give(1020, 29);
    open();
    driver.tap("UIBackOff/Button_return");
    EXPECT_THAT(driver.toasts(), Contains(g_getStrById(TextId{1421})));
    driver.tap("UIBackOff/Button_return_add");
    pickCell(1);
    driver.tap("UIBackOffChoice/Button_choose");
    EXPECT_EQ(driver.text("UIBackOff/Text_return_cost"), "30");
    EXPECT_EQ(driver.text("UIBackOff/Panel_return_self/Text_num"), "3");  // three copies at 5 stars
    EXPECT_EQ(driver.text("UIBackOff/Panel_return_item/Text_num"), "25");

    driver.sent();
    driver.tap("UIBackOff/Button_return");
    // The pause gives a wrongly sent preview the time to show up before its absence is checked.
    driver.wait(0.5);
    EXPECT_THAT(namesSent(), Not(Contains("MSGID_HERO_BEREBORN_PREVIEW_REQ")));
    EXPECT_TRUE(isScreenOpen(route::UIGetAway));  // where to get more
    // Closed again so that the next tap on the return button is not made beneath it.
    g_closeDlgWithName(route::UIGetAway);

    // 29 + 1 meets the price exactly, which tests the limit itself and leaves 0 at the end.
    give(1020, 1);
    driver.step();
    driver.tap("UIBackOff/Button_return");
    expectSent(fmt::format("MSGID_HERO_BEREBORN_PREVIEW_REQ heroid={}", doctor));
    // Two dialogs follow the preview, and the request for the return itself is looked for after
    // the second one.
    confirmIn("UITipsResolve", "Button_sure");
    confirmIn("UISureAgain", "Button_Sure");
    expectSent(fmt::format("MSGID_HERO_BEREBORN_REQ heroid={}", doctor));
    driver.until("UIReward");
    EXPECT_EQ(findHero(HeroId{doctor}), nullptr);
    int copies = 0;
    // Each comparison adds 0 or 1. The nine-star hero is gone by now, so the three counted here
    // came from the return.
    for (const hero::Hero& hero : HeroCache::heroInfo()) copies += hero.configid() == kDoctor && hero.star() == 5;
    EXPECT_EQ(copies, 3);
    EXPECT_EQ(ItemCache::getItemCount(1020), 0);
    EXPECT_TRUE(driver.isShown("UIBackOff/Text_return_choose"));  // back to choosing
}

// The grid ends in an empty frame that takes no choice; the current hero comes back chosen, and a tap gives it up.
TEST_F(ConversionJourney, TheReturnPickerEndsInAnEmptyFrameAndGivesBackTheCurrentHero) {
    // Two heroes fit this tab, which makes the third cell the empty frame.
    raise(kDoctor, 150, 9);
    raise(kOwl, 150, 8);
    give(1020, 30);
    open();
    driver.tap("UIBackOff/Button_return_add");
    pickCell(1);
    EXPECT_THAT(driver.text("UIBackOffChoice/Text_select_num"), HasSubstr("1/1"));
    driver.until("UIBackOffChoice/ListView_hero/Cell_3/Panel_add");
    EXPECT_FALSE(driver.isShown("UIBackOffChoice/ListView_hero/Cell_1/Panel_add"));
    EXPECT_TRUE(driver.isShown("UIBackOffChoice/ListView_hero/Cell_3/Panel_add"));
    EXPECT_EQ(driver.text("UIBackOffChoice/ListView_hero/Cell_3/Text_heroname"), "");
    driver.tap("UIBackOffChoice/ListView_hero/Cell_3/Panel_heroitem");
    EXPECT_THAT(driver.text("UIBackOffChoice/Text_select_num"), HasSubstr("1/1"));
    driver.tap("UIBackOffChoice/Button_choose");
    EXPECT_FALSE(driver.isShown("UIBackOff/Text_return_choose"));

    driver.tap("UIBackOff/Panel_return_slot");  // the chosen hero's stand
    driver.until("UIBackOffChoice/ListView_hero/Cell_3");
    EXPECT_THAT(driver.text("UIBackOffChoice/Text_select_num"), HasSubstr("1/1"));
    // The hero comes back already chosen, so the same tap that chose it before now takes it out.
    pickCell(1);  // the chosen one, given up
    EXPECT_THAT(driver.text("UIBackOffChoice/Text_select_num"), HasSubstr("0/1"));
    // The choice handed back is empty, so the page returns to its state before a hero was chosen.
    // The rune picker of the forge differs: a tap outside it leaves the slots as they were.
    driver.tapAt({360, 40});  // a tap outside the dialog hands the choice back too
    EXPECT_FALSE(isScreenOpen(route::UIBackOffChoice));
    EXPECT_TRUE(driver.isShown("UIBackOff/Text_return_choose"));
}

TEST_F(ConversionJourney, AHeroInAnyLineupAsksItsTakeOutAtEveryTapAndCountsOnlyOnceConfirmed) {
    const uint64_t doctor = raise(kDoctor, 150, 9);
    give(1020, 30);
    // In the tower's team, which the take-out leaves as it is, in a cell of the main lineup's formation.
    const Lineup main = g_player.lineupOf();
    // The place of the first filled slot. The main lineup must have one, for otherwise no slot in
    // the loop below would match and the team would be saved without the doctor.
    const auto cell = std::ranges::find_if(main.heroid, [](uint64_t id) { return id != 0; }) - main.heroid.begin();
    lineup::MSG_LINEUP_SAVE_REQ save;
    save.set_lineuptype(lineup::TOWER);
    save.set_formationid(static_cast<uint32_t>(main.formationid));
    // The doctor goes into that one slot and 0 into the others; for a cell of 2 the list starts 0,
    // 0, doctor. std::cmp_equal compares the unsigned index with the signed distance without a
    // conversion.
    for (size_t i = 0; i < Lineup::kSlots; ++i) save.add_heroid(std::cmp_equal(i, cell) ? doctor : 0);
    NetWorkManager::sendMsg(save);
    // The picker's question depends on the client knowing of the team, so the test waits for the
    // cache and not merely for the message to leave.
    driver.waitFor("the tower's team", [&] { return HeroCache::isInLineup(doctor).has_value(); });
    open();
    driver.tap("UIBackOff/Button_return_add");
    // The string is the reading expected once the question is confirmed. The first round chooses
    // the doctor, from 0/1 to 1/1, and the second gives it up, from 1/1 to 0/1; both must ask.
    for (const char* count : {"1/1", "0/1"}) {
        SCOPED_TRACE(count);
        // Without the pause toast 1660 of the first round could still be listed in the second and
        // spoil the check that a cancelled question raises none.
        driver.wait(2.5);  // the last toast gone
        pickCell(1);
        driver.until("UISureAgainUnloads/Button_Close");
        // While the question is open the count must still show the old reading.
        EXPECT_THAT(driver.text("UIBackOffChoice/Text_select_num"), Not(HasSubstr(count)));
        driver.tap("UISureAgainUnloads/Button_Close");  // cancelled: nothing changes
        driver.wait(0.4);
        EXPECT_THAT(driver.toasts(), Not(Contains(g_getStrById(TextId{1660}))));
        pickCell(1);
        confirmIn("UISureAgainUnloads", "Button_Sure");
        EXPECT_THAT(driver.toasts(), Contains(g_getStrById(TextId{1660})));
        EXPECT_THAT(driver.text("UIBackOffChoice/Text_select_num"), HasSubstr(count));
    }
}

TEST_F(ConversionJourney, ASpaceTimeReturnTakesATwelveStarHeroToNineStarsAndLevel205) {
    // Raised to 230 to lie above the 205 at which this return caps the level.
    const uint64_t owl = raise(kOwl, 230, 12);
    give(1021, 30);
    open();
    driver.tap("UIBackOff/Button_tab_3");
    // Pressed before a hero is chosen, which must end in the same toast as on the return tab.
    driver.tap("UIBackOff/Button_space");
    EXPECT_THAT(driver.toasts(), Contains(g_getStrById(TextId{1421})));
    driver.sent();
    driver.tap("UIBackOff/Button_space_add");
    pickCell(1);
    driver.tap("UIBackOffChoice/Button_choose");
    // On this tab choosing the hero is enough to ask for the preview; the return tab asks for it
    // when its button is pressed.
    expectSent(fmt::format("MSGID_HERO_BEREBORN_PREVIEW_REQ heroid={}", owl));  // at once
    driver.step();
    EXPECT_EQ(driver.text("UIBackOff/Text_space_cost"), "30");
    // The level is read back from the client and not assumed to be 230. The label expects the
    // smaller of it and 205: 230 would show 205, and 190 would stay 190.
    const auto lv = heroOf(HeroId{owl}).lv();
    EXPECT_EQ(driver.text("UIBackOff/Text_space_lv_after"), fmt::format("等级 {}", std::min<uint32_t>(lv, 205)));

    driver.tap("UIBackOff/Button_space");
    confirmIn("UITipsResolve", "Button_sure");
    confirmIn("UISureAgain", "Button_Sure");
    expectSent(fmt::format("MSGID_HERO_BEREBORN_REQ heroid={}", owl));
    driver.until("UIReward");
    // The hero survives under its own id with fewer stars, whereas the return tab removes it and
    // gives copies.
    EXPECT_EQ(heroOf(HeroId{owl}).star(), 9u);
    EXPECT_LE(heroOf(HeroId{owl}).lv(), 205u);
    EXPECT_EQ(ItemCache::getItemCount(1021), 0);
    EXPECT_TRUE(driver.isShown("UIBackOff/Text_space_choose"));
}

}  // namespace
}  // namespace tarn::test
