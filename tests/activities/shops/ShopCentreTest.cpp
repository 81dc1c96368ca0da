// The shop centre against the local server: which shop a page shows, the refused pages, and the refresh buttons.
#include "cache/ShopCache.h"
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Widget.h"
#include "proto/shop.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/widgets.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {

// The constructor grants currency but opens no page, because the tests differ in the arguments
// they open with and some must change a shop before the page first draws.
struct ShopCentre : testing::Test {
    ShopCentre() {
        driver.server().command("grant 8002 5000");
        driver.step();
    }

    void open(route::ShopCentreArgs args = {}) {
        g_openDlgWithName(route::UIShopCentre, args, Layer::_view);
        driver.wait(0.6);
        // The requests made by opening are dropped here, so later checks see only what the test's
        // own taps sent.
        driver.sent();
    }
    void pushShop(int type, const std::function<void(shop::Shop&)>& change) {
        // The shop is copied from the cache, edited and sent back as a refresh reply. It works
        // before the page is open too, as the shops are already cached after login.
        shop::Shop shop = *ShopCache::getShopData(type);
        change(shop);
        driver.server().command("push SHOP_RENOVATE_RESP shop { " + shop.ShortDebugString() + " }");
        driver.wait(0.2);
    }
    bool toasted(int textId) const { return std::ranges::count(driver.toasts(), g_getStrById(TextId{textId})) > 0; }
    /// The name of the first goods shown, which tells the shops apart.
    std::string firstGoods(std::string_view list = "ListView_goods") const {
        return driver.text(fmt::format("UIShopCentre/{}/Cell_1/Text_name", list));
    }
    // The expected name goes from the cached shop through the item table, without touching the
    // page, so a match shows that the page drew this very shop.
    static std::string nameOfFirstGoods(int shop) {
        return std::string(g_tab<TAB_Item>(ShopCache::getShopData(shop)->goods(0).itemid())->s_Name);
    }
    // The tab in use is the one that is not bright.
    bool isSelected(std::string_view tab) const {
        return !driver.find(fmt::format("UIShopCentre/{}", tab)).as<Widget>()->isBright();
    }

    StartedClient client = namedBeginnerLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(ShopCentre, ItOpensOnThePageAndShopOfItsArguments) {
    open();
    EXPECT_EQ(firstGoods(), nameOfFirstGoods(2));
    EXPECT_TRUE(isSelected("Button_type_1"));
    // Closing the page between openings lets each set of arguments start from a new page.
    g_closeDlgWithName(route::UIShopCentre);

    open({.page = 3});
    EXPECT_EQ(firstGoods("ListView_goods_3"), nameOfFirstGoods(4));
    EXPECT_TRUE(isSelected("Button_sub_1"));
    g_closeDlgWithName(route::UIShopCentre);

    // On page 3 the shop follows the sub page: none given shows shop 4, sub page 2 shows shop 5
    // and sub page 5 shows shop 8.
    open({.page = 3, .subPage = 5});
    EXPECT_EQ(firstGoods("ListView_goods_3"), nameOfFirstGoods(8));
}

TEST_F(ShopCentre, TheLastTabAndTheGuildsShopWithoutAGuildAreRefusedAndKeepThePage) {
    // The test starts on sub page 2, not on the first, so that a refusal which fell back to the
    // default sub page would be noticed.
    open({.page = 3, .subPage = 2});
    driver.tap("UIShopCentre/Button_type_5");
    EXPECT_TRUE(toasted(161));
    EXPECT_TRUE(isSelected("Button_type_3"));

    // The grey button still takes taps, since the reason for the refusal is given as a text.
    EXPECT_TRUE(driver.find("UIShopCentre/Button_sub_3").as<Widget>()->isGrey());
    driver.tap("UIShopCentre/Button_sub_3");
    EXPECT_TRUE(toasted(324));
    EXPECT_EQ(firstGoods("ListView_goods_3"), nameOfFirstGoods(5));
    EXPECT_TRUE(isSelected("Button_sub_2"));
}

TEST_F(ShopCentre, TheFreeButtonShowsWhileAFreeRefreshIsLeftHoweverManyWereMade) {
    open({.page = 4});
    EXPECT_EQ(driver.text("UIShopCentre/Button_refresh_free/Text_btn"), "免费刷新(2/2)");
    driver.tap("UIShopCentre/Button_refresh_free");
    driver.wait(0.3);
    // One refresh made and one free left.
    EXPECT_EQ(driver.text("UIShopCentre/Text_skill_count"), "1/8");
    EXPECT_TRUE(driver.isShown("UIShopCentre/Button_refresh_free"));
    EXPECT_FALSE(driver.isShown("UIShopCentre/Button_refresh_pay"));
    EXPECT_EQ(driver.text("UIShopCentre/Button_refresh_free/Text_btn"), "免费刷新(1/2)");

    // The second refresh uses up the last free one, and only then do the two buttons change
    // places.
    driver.tap("UIShopCentre/Button_refresh_free");
    driver.wait(0.3);
    // Each also accepts an empty list, so this line only rules out other messages. The button's
    // changing text is what shows that the refreshes were made.
    EXPECT_THAT(driver.sent(), testing::Each("MSGID_SHOP_RENOVATE_REQ"));
    EXPECT_FALSE(driver.isShown("UIShopCentre/Button_refresh_free"));
    EXPECT_TRUE(driver.isShown("UIShopCentre/Button_refresh_pay"));
}

TEST_F(ShopCentre, APaidButtonAtItsLimitIsGreyOnItsShopOnly) {
    // Shop 9, shown on page 4, has used all 8 refreshes and has no free one, so its paid button is
    // both visible and grey.
    pushShop(9, [](shop::Shop& shop) {
        shop.set_reset_count(8);
        shop.set_freecount(0);
    });
    // Shop 2 loses its free refreshes as well, so that the paid button is the one shown after the
    // switch to the first page.
    pushShop(2, [](shop::Shop& shop) { shop.set_freecount(0); });
    open({.page = 4});
    EXPECT_TRUE(driver.find("UIShopCentre/Button_refresh_pay").as<Widget>()->isGrey());
    driver.tap("UIShopCentre/Button_type_1");
    // Both pages use the same button, so the grey state must be set anew for each shop and not
    // left over from the last one.
    EXPECT_FALSE(driver.find("UIShopCentre/Button_refresh_pay").as<Widget>()->isGrey());
    EXPECT_EQ(driver.text("UIShopCentre/Text_pay_cost"), "50");
}

TEST_F(ShopCentre, OnlyTheFirstPageFlipsIn) {
    open();
    driver.tap("UIShopCentre/Button_type_4");
    // A single step is enough to draw the new page but not to finish a flip, so a flip that had
    // wrongly begun would show as a scale below 1.
    driver.step();
    EXPECT_EQ(driver.find("UIShopCentre/ListView_goods/Cell_1").as<Widget>()->scale().x, 1.0f);
}

TEST_F(ShopCentre, ASoldOutGoodsSaysSoAndOpensNoDialog) {
    // A goods is sold out once its buy count reaches its maximum, here 2 of 2. The push comes
    // before the opening, so the first drawing already has the mark.
    pushShop(2, [](shop::Shop& shop) {
        shop.mutable_goods(0)->set_max_buy(2);
        shop.mutable_goods(0)->set_buy_count(2);
    });
    open();
    EXPECT_TRUE(driver.isShown("UIShopCentre/ListView_goods/Cell_1/Image_sold_out"));
    // The card still takes the tap, and the answer is a text in place of the purchase dialog.
    driver.tap("UIShopCentre/ListView_goods/Cell_1/Panel_card");
    EXPECT_TRUE(toasted(3914));
    EXPECT_FALSE(isScreenOpen(route::UIShopBuy));
}

}  // namespace
}  // namespace tarn::test
