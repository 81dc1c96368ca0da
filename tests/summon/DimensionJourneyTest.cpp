/*
 * Plays the dimension summon through a Driver against a local server and checks toasts, requests,
 * caches and the text on screen. The DimensionSummon fixture gives the player three known heroes,
 * walks into UIHighCall and clears the requests made on the way. The helpers act on that one
 * running client, so their order matters: cellOf changes the chosen hero as it searches, and
 * sentHere empties the record it reads. The last test starts a client of its own, because it needs
 * the player outside the building and below its level.
 */
#include <gmock/gmock.h>

#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "cache/ShopCache.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Widget.h"
#include "net/NetWorkManager.h"
#include "proto/hero.pb.h"
#include "proto/shop.pb.h"
#include "runtime/GameUserDefault.h"
#include "screens/Navigation.h"
#include "screens/UIBase.h"
#include "screens/Wiring.h"
#include "screens/routes/framework.h"
#include "screens/routes/summon.h"
#include "screens/routes/widgets.h"
#include "tests/support/ClientStart.h"
#include "tests/support/Errors.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Two 4-star heroes of race 1 and one of 5 stars, in the order that the exchange lists them.
constexpr int kFiveStar = 11513;
constexpr int kFourStar = 11407;
constexpr int kOtherFourStar = 12408;

/// A player of level 20 with crystals and essence, who has walked into the dimension summon from the city.
struct DimensionSummon : testing::Test {
    // The members are built before this body runs, so the client is already logged in when the
    // commands go out.
    DimensionSummon() {
        // Level 20 is enough to enter, and 19 is not, as the last test shows. Item 1008 is the
        // crystal and 1009 the essence whose counts the tests follow.
        for (const char* command : {"set lv 20", "grant 1008 3", "grant 1009 300", "grant 8005 5000"})
            driver.server().command(command);
        driver.server().command(fmt::format("hero {} 1", kFiveStar));
        driver.server().command(fmt::format("hero {} 30", kFourStar));
        driver.server().command(fmt::format("hero {} 10", kOtherFourStar));
        driver.wait(0.5, 0.1);
        enter();
    }

    // Starts from the city, so it also serves after a relaunch and login.
    void enter() {
        driver.dragBetween({680, 1000}, {40, 1000});  // the building stands on the right of the town
        driver.wait(1);
        driver.tap("UICity/Button_call_high");
        driver.until("UIHighCall/Button_call");
        // Drops the requests of the way in, so that a test's first look at the record holds just
        // its own.
        driver.sent();
    }

    /// The requests of the dimension summon sent since the last look, as `sent` prints them.
    std::vector<std::string> sentHere() {
        std::vector<std::string> found;
        for (const SentRequest& request : driver.unreadRequests()) {
            if (request.name.find("PROPHET") != std::string::npos) found.push_back(request.describe());
        }
        // Takes the unread requests off the record, those of other features included, and only
        // after the loop has read them. A second call in a row is therefore empty, and a bare call
        // serves to clear the record.
        driver.takeRequests(driver.unreadRequests().size());
        return found;
    }

    // Finds the player's own copy of a hero by its table number. A saved exchange changes that
    // number but not the id, so tests that save read the id first. With no match the test is
    // marked failed and goes on with 0.
    static uint64_t idOf(int configid) {
        for (const hero::Hero& hero : HeroCache::heroInfo()) {
            if (static_cast<int>(hero.configid()) == configid) return hero.id();
        }
        ADD_FAILURE() << "no hero " << configid;
        return 0;
    }
    static std::string nameOf(int configid) { return std::string(g_tab<TAB_Hero>(configid)->s_Name); }
    // The client's own note of the hero an exchange was asked for, kept under the player's id
    // followed by highCall.
    static std::string storedKey() { return GameUserDefault::getString(fmt::format("{}highCall", g_player.id)); }

    /// The place of a hero in the exchange's list, from 1.
    std::string cellOf(int configid) {
        // Taps the cells from the top until the left panel names the hero, and so leaves that hero
        // chosen; several tests call it just for that. For kOtherFourStar it taps three cells,
        // choosing the 5-star hero and kFourStar on the way. The match is by name, so the heroes'
        // names must differ.
        for (int cell = 1; cell <= 20; ++cell) {
            const std::string path = fmt::format("UIHighCall/ListView_heroes/Cell_{}", cell);
            tapOf(path);  // choosing is how the test reads a cell: the left side names the hero
            if (driver.text("UIHighCall/Panel_left/Text_name") == nameOf(configid)) return path;
        }
        ADD_FAILURE() << "no cell of " << configid;
        return {};
    }
    void tapOf(const std::string& path) {
        driver.tap(path);
        // One frame more, so that the texts read next follow the tap.
        driver.step();
    }

    /// A widget's handler at once, without the frames of a tap, so that no reply can come in between.
    static void pressNow(std::string_view name) {
        touchFuncCallBack(findScreen(route::UIHighCall)->root().get<Widget>(name));
    }

    void openExchange() {
        driver.tap("UIHighCall/Button_page_2");
        driver.wait(0.3);
    }

    /// Exchanges the chosen hero and waits for the arrow to reveal the result.
    void exchange() {
        driver.tap("UIHighCall/Button_change");
        // The save button comes with the revealed result, so the rolled name can be read on
        // return. A hero must be chosen and the essence must suffice, or the button does not come.
        driver.until("UIHighCall/Button_save");
    }

    // Must stay above driver, which refers into it: members are built in the order of their
    // declaration.
    test::StartedClient client = test::beginnerLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(DimensionSummon, ACrystalSummonNeedsAChoiceAndACrystalAndSendsOnlyOnce) {
    driver.tap("UIHighCall/Button_call");
    driver.wait(1);
    EXPECT_THAT(driver.toasts(), ElementsAre("请先选择"));
    EXPECT_THAT(sentHere(), IsEmpty());

    driver.tap("UIHighCall/Panel_crystal_3");
    // The chosen crystal is the one whose image is hidden.
    EXPECT_FALSE(driver.isShown("UIHighCall/Image_crystal_3"));
    EXPECT_TRUE(driver.isShown("UIHighCall/Image_crystal_1"));
    driver.tap("UIHighCall/Button_call");
    driver.tap("UIHighCall/Button_call");  // during the summon's animation
    driver.until("UIReward");
    // Two taps, one request: the second tap fell into the animation and must not spend another
    // crystal. The count below agrees, 3 - 1 = 2.
    EXPECT_THAT(sentHere(), ElementsAre("MSGID_PROPHET_CRYSTAL_REQ configid=3"));
    EXPECT_EQ(ItemCache::getItemCount(1008), 2);
    EXPECT_EQ(driver.text("UIHighCall/Text_money_1"), "2");
    EXPECT_EQ(ItemCache::getItemCount(8020), 10);  // the race shop's coins come with it
    g_closeDlgWithName(route::UIReward);

    // Takes the two crystals that are left, so the next tap opens the list of sources instead of
    // sending.
    driver.server().command("take 1008 2");
    driver.step();
    driver.tap("UIHighCall/Button_call");
    driver.step();
    EXPECT_TRUE(isScreenOpen(route::UIGetAway));
    EXPECT_THAT(sentHere(), IsEmpty());
}

TEST_F(DimensionSummon, AnExchangeSavedReplacesTheOfferedHeroWithOneOfItsRaceAndStar) {
    openExchange();
    EXPECT_THAT(sentHere(), ElementsAre("MSGID_PROPHET_INIT_REQ"));
    driver.tap("UIHighCall/Button_page_2");  // the page on show asks nothing
    EXPECT_THAT(sentHere(), IsEmpty());
    EXPECT_FALSE(driver.isShown("UIHighCall/Panel_right"));

    tapOf(cellOf(kFiveStar));
    // The cost follows the chosen hero's stars: 100 for five, 20 for four.
    EXPECT_EQ(driver.text("UIHighCall/Text_change_cost"), "100");
    const std::string fourStar = cellOf(kFourStar);
    EXPECT_EQ(driver.text("UIHighCall/Text_change_cost"), "20");
    EXPECT_EQ(driver.text("UIHighCall/Panel_right/Text_name"), "???");
    // Read now, because after the save no hero may answer to kFourStar any more.
    const uint64_t offered = idOf(kFourStar);

    exchange();
    EXPECT_THAT(sentHere(), ElementsAre(fmt::format("MSGID_PROPHET_EXCHANGE_REQ heroid={}", offered)));
    EXPECT_EQ(storedKey(), std::to_string(offered));
    // 300 granted less the 20 of a 4-star exchange. The price is paid at the roll, before anything
    // is saved.
    EXPECT_EQ(ItemCache::getItemCount(1009), 280);
    const std::string rolled = driver.text("UIHighCall/Panel_right/Text_name");
    EXPECT_NE(rolled, "???");
    EXPECT_NE(rolled, nameOf(kFourStar));
    // While a result waits, saving takes the place of another exchange.
    EXPECT_FALSE(driver.isShown("UIHighCall/Button_change"));

    driver.tap("UIHighCall/Button_save");
    driver.wait(0.3);
    EXPECT_THAT(sentHere(), ElementsAre("MSGID_PROPHET_EXCHANGE_SURE_REQ"));
    // Looked up by the old id: the save turns the same hero into another kind and keeps its star
    // and its level of 30.
    const hero::Hero* saved = HeroCache::getHeroInfo(offered);
    ASSERT_NE(saved, nullptr);
    const TAB_Hero& kind = *g_tab<TAB_Hero>(static_cast<int>(saved->configid()));
    EXPECT_EQ(std::string(kind.s_Name), rolled);
    EXPECT_EQ(kind.HeroRace, 1);
    EXPECT_EQ(saved->star(), 4u);
    EXPECT_EQ(saved->lv(), 30u);
    EXPECT_EQ(driver.text("UIHighCall/Panel_left/Text_name"), rolled);
    EXPECT_TRUE(driver.isShown("UIHighCall/Button_change"));
    EXPECT_FALSE(driver.isShown("UIHighCall/Button_save"));
}

TEST_F(DimensionSummon, AResultNeitherSavedNorCancelledComesBackAfterAnotherChoiceAndAnotherLogin) {
    openExchange();
    // Called for its taps alone, which leave this hero chosen.
    cellOf(kFourStar);
    exchange();
    const std::string rolled = driver.text("UIHighCall/Panel_right/Text_name");
    cellOf(kOtherFourStar);  // hides the result, which the server keeps
    EXPECT_EQ(driver.text("UIHighCall/Panel_right/Text_name"), "???");

    // Leaving the page and coming back asks the server again, which brings back both the offered
    // hero and the result.
    driver.tap("UIHighCall/Button_page_1");
    openExchange();
    EXPECT_EQ(driver.text("UIHighCall/Panel_left/Text_name"), nameOf(kFourStar));
    EXPECT_EQ(driver.text("UIHighCall/Panel_right/Text_name"), rolled);

    // A new start loses what the client held in memory, so the result has to come from the server
    // and the hero from the stored key.
    driver.relaunch();
    driver.login();
    driver.wait(0.5, 0.1);
    enter();
    openExchange();
    EXPECT_EQ(driver.text("UIHighCall/Panel_right/Text_name"), rolled);
    EXPECT_TRUE(driver.isShown("UIHighCall/Button_cancel"));
    // Clears the request of the reopened page, so that the check after the cancel sees just the
    // two that follow.
    sentHere();

    driver.tap("UIHighCall/Button_cancel");
    EXPECT_EQ(driver.text("UIHighCall/Panel_right/Text_name"), "???");
    EXPECT_TRUE(driver.isShown("UIHighCall/Button_change"));
    driver.tap("UIHighCall/Button_page_1");
    openExchange();
    EXPECT_THAT(sentHere(), ElementsAre("MSGID_PROPHET_EXCHANGE_CANCEL_REQ", "MSGID_PROPHET_INIT_REQ"));
    EXPECT_FALSE(driver.isShown("UIHighCall/Panel_right"));  // nothing pending any more
    // A cancelled exchange leaves the hero as it was.
    EXPECT_EQ(HeroCache::getHeroInfo(idOf(kFourStar))->configid(), static_cast<uint32_t>(kFourStar));
}

// A tap on another hero before the exchange's reply must not move its result, its key or its save to that hero.
TEST_F(DimensionSummon, TheResultOfAnExchangeStaysWithTheHeroItWasAskedFor) {
    openExchange();
    sentHere();
    // The other hero's cell is looked up first, because the last lookup decides which hero is
    // chosen when the button is pressed.
    const std::string other = cellOf(kOtherFourStar);
    cellOf(kFourStar);
    const uint64_t offered = idOf(kFourStar);
    pressNow("Button_change");
    touchFuncCallBack(dynamic_cast<Widget&>(*driver.find(other)));  // before the reply has come
    // Proves that the second choice did take effect before the reply; otherwise the checks below
    // would test nothing.
    EXPECT_EQ(driver.text("UIHighCall/Panel_left/Text_name"), nameOf(kOtherFourStar));
    driver.until("UIHighCall/Button_save");
    EXPECT_THAT(sentHere(), ElementsAre(fmt::format("MSGID_PROPHET_EXCHANGE_REQ heroid={}", offered)));
    EXPECT_EQ(storedKey(), std::to_string(offered));
    // The reply moves the choice back to the hero it was asked for.
    EXPECT_EQ(driver.text("UIHighCall/Panel_left/Text_name"), nameOf(kFourStar));
    const std::string rolled = driver.text("UIHighCall/Panel_right/Text_name");

    driver.tap("UIHighCall/Button_save");
    driver.wait(0.3);
    EXPECT_EQ(std::string(g_tab<TAB_Hero>(static_cast<int>(HeroCache::getHeroInfo(offered)->configid()))->s_Name),
              rolled);
    // The hero tapped in between keeps its kind.
    EXPECT_EQ(HeroCache::getHeroInfo(idOf(kOtherFourStar))->configid(), static_cast<uint32_t>(kOtherFourStar));
}

TEST_F(DimensionSummon, ShortEssenceOpensItsSourcesAndARefusedSaveLeavesThePageAsSent) {
    openExchange();
    cellOf(kFourStar);
    // Leaves 300 - 290 = 10 essence, short of the 20 that this exchange costs.
    driver.server().command("take 1009 290");
    driver.step();
    driver.tap("UIHighCall/Button_change");
    driver.step();
    EXPECT_TRUE(isScreenOpen(route::UIGetAway));
    // Opening the page has sent its own request, so the record is not empty; it just must not hold
    // an exchange.
    EXPECT_THAT(sentHere(), Not(testing::Contains(testing::HasSubstr("EXCHANGE"))));
    g_closeDlgWithName(route::UIGetAway);

    // Brings the essence to 30, enough for one exchange at 20.
    driver.server().command("grant 1009 20");
    driver.server().command("refuse PROPHET_EXCHANGE_SURE_REQ 1019");
    driver.step();
    exchange();
    driver.tap("UIHighCall/Button_save");
    driver.wait(0.5);
    // The refused save leaves the roster alone, yet the page no longer offers the result: the
    // cover and the exchange button are back.
    EXPECT_EQ(HeroCache::getHeroInfo(idOf(kFourStar))->configid(), static_cast<uint32_t>(kFourStar));
    EXPECT_TRUE(driver.isShown("UIHighCall/Panel_right/Image_cover"));
    EXPECT_TRUE(driver.isShown("UIHighCall/Button_change"));
    EXPECT_FALSE(driver.isShown("UIHighCall/Button_save"));
}

TEST_F(DimensionSummon, ALockedHeroIsNotChosenAndALockedOneListsLast) {
    hero::MSG_HERO_LOCK_REQ lock;
    lock.set_heroid(idOf(kFiveStar));
    lock.set_lock(1);
    // Sent directly, without a screen. The wait lets the lock reach the client before the exchange
    // list is built.
    NetWorkManager::sendMsg(lock, [](const Inbound&) {}).detach();
    driver.wait(0.3);
    openExchange();
    // Gives the refused tap below a choice to leave in place. With the 5-star hero locked this one
    // lists first, so the search stops before it reaches the locked cell.
    cellOf(kFourStar);
    // The locked 5-star hero comes after the unlocked 4-star ones.
    driver.tap("UIHighCall/ListView_heroes/Cell_3");
    driver.wait(0.3);
    EXPECT_THAT(driver.toasts(), testing::Contains("该英雄已锁定，请先解锁"));
    EXPECT_EQ(driver.text("UIHighCall/Panel_left/Text_name"), nameOf(kFourStar));
}

TEST_F(DimensionSummon, ARefreshThatTheServerSendsReplacesTheGiftShopsGoods) {
    driver.tap("UIHighCall/Button_gift");
    // An eighth cell proves that the shop held more goods than the push below leaves it.
    driver.until("UIShopRetail/ListView_goods/Cell_8");
    EXPECT_TRUE(driver.isShown("UIShopRetail/Text_times"));
    EXPECT_FALSE(driver.isShown("UIShopRetail/Button_race_1"));
    // The push must carry the id of this player's shop, which is known only at run time.
    const shop::Shop& gifts = *ShopCache::getShopData(19);
    // Doubled braces are fmt's way to write single ones; only the shop's id is filled in. The one
    // item has buy_count 5 against max_buy 5, which makes it sold out, and its ishot of 8 becomes
    // the label 8折.
    driver.server().command(fmt::format(
        "push SHOP_RENOVATE_RESP shop {{id: {} configid: 19 goods {{id: 9001 configid: 190301 position: 3 num: 2 "
        "buy_count: 5 itemId: 1010 costid: 1009 price: 40 max_buy: 5 limit: 1 ishot: 8}}}}",
        gifts.id()));
    driver.wait(0.5);
    // The new list replaces the old one, so a single item leaves no second cell.
    EXPECT_FALSE(driver.isShown("UIShopRetail/ListView_goods/Cell_2"));
    EXPECT_EQ(driver.text("UIShopRetail/ListView_goods/Cell_1/Text_hot"), "8折");
    EXPECT_TRUE(driver.isShown("UIShopRetail/ListView_goods/Cell_1/Image_sold_out"));
    driver.tap("UIShopRetail/ListView_goods/Cell_1/Panel_card");  // sold out: no quantity dialog
    driver.step();
    EXPECT_FALSE(isScreenOpen(route::UIShopBuy));
}

TEST_F(DimensionSummon, AnExchangeOfAHeroThatNoTableKnowsIsReportedAndShowsNothing) {
    openExchange();
    cellOf(kFourStar);
    // Has the server answer the next exchange with a hero number that the tables lack.
    driver.server().command("answer PROPHET_EXCHANGE_REQ heroid: 99999");
    // Stands ready before the tap, so that the error is collected here when it is reported.
    test::ExpectedErrors errors;
    driver.tap("UIHighCall/Button_change");
    // A fixed wait instead of exchange(), which would wait for a save button that should not
    // appear.
    driver.wait(0.5);
    EXPECT_THAT(errors.messages, ElementsAre(testing::HasSubstr("hero 99999")));
    EXPECT_EQ(driver.text("UIHighCall/Panel_right/Text_name"), "???");
    EXPECT_TRUE(driver.isShown("UIHighCall/Button_change"));
}

// The crystal dust's source list leads to the dimension summon once the building has opened, and says why not before.
TEST(DimensionSummonSource, TheSourceListOfTheCrystalDustTapsThroughToTheDimensionSummon) {
    test::StartedClient client = test::beginnerLoggedIn.begin();
    Driver& driver = *client;
    driver.wait(0.5, 0.1);
    struct Case {
        int level;
        bool opens;
    };
    // The level on either side of the limit. Both cases run on one client, the locked one first.
    for (const Case each : {Case{19, false}, Case{20, true}}) {
        SCOPED_TRACE(each.level);
        driver.server().command(fmt::format("set lv {}", each.level));
        driver.wait(0.2, 0.1);
        g_openDlgWithName(route::UIGetAway, {8020});
        driver.until("UIGetAway/Source_7/Button_go");
        EXPECT_EQ(driver.text("UIGetAway/Source_7/Text_name"), "次元召唤");
        driver.tap("UIGetAway/Source_7/Button_go");
        driver.wait(0.5, 0.1);
        // Exactly one of the two screens is left open: the summon when the level suffices, else
        // the source list.
        EXPECT_EQ(isScreenOpen(route::UIHighCall), each.opens);
        EXPECT_EQ(isScreenOpen(route::UIGetAway), !each.opens);
        if (!each.opens) {
            EXPECT_THAT(driver.toasts(), testing::Contains("20级开启"));
            // The refused tap leaves the list open, so it is closed here for the next case to open
            // afresh.
            g_closeDlgWithName(route::UIGetAway);
            driver.step();
        }
    }
    // The last case has left the summon open; it must show its first page, not the exchange.
    driver.until("UIHighCall/Button_call");
    EXPECT_TRUE(driver.isShown("UIHighCall/Panel_page_1"));
}

}  // namespace
}  // namespace tarn
