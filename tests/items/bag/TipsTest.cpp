// The sell and choose-one popups against the local server: what they send is what the player chose.
#include "cache/PlayerCache.h"
#include "engine/widgets/Widget.h"
#include "proto/item.pb.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"
#include "tests/items/bag/BagFixture.h"

namespace tarn::test {
namespace {

constexpr int kSupplyBox = 3003;  // sells for 500
constexpr int kChoiceBox = 3002;  // four pieces up to level 39, four better ones from 40

using Tips = BagFixture;

TEST_F(Tips, TheSellPopupSellsTheNumberChosenOfItsStack) {
    const auto stack = grant(kSupplyBox, 40);
    g_openDlgWithName(route::UITipsSell, {.item = {.configid = kSupplyBox, .bagRecord = stack}}, Layer::_tips);
    driver.step();
    EXPECT_EQ(driver.text("UITipsSell/Text_num"), "40");
    EXPECT_EQ(driver.text("UITipsSell/Text_money"), "20000");
    EXPECT_FALSE(driver.find("UITipsSell/Button_add").as<Widget>()->isTouchEnabled());

    driver.type("UITipsSell/TextField_num", "seven");
    EXPECT_TRUE(toasted(904));
    EXPECT_EQ(driver.text("UITipsSell/Text_num"), "1");
    driver.type("UITipsSell/TextField_num", "500");
    EXPECT_EQ(driver.text("UITipsSell/Text_num"), "40");
    for (int i = 0; i < 3; ++i) driver.tap("UITipsSell/Button_reduce");
    EXPECT_EQ(driver.text("UITipsSell/Text_money"), "18500");

    const int64_t gold = held(8001);
    driver.tap("UITipsSell/Button_sell");
    const auto sales = sentOf<::item::MSG_ITEM_SINGLE_SELL_REQ>();
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0].itemid(), stack->id());
    EXPECT_EQ(sales[0].num(), 37u);
    EXPECT_EQ(held(8001) - gold, 18500);
    EXPECT_EQ(ItemCache::getItemCount(kSupplyBox), 3);
    EXPECT_FALSE(isScreenOpen(route::UITipsSell));
    EXPECT_EQ(driver.text("UIReward/ListView_reward/Cell_1/Text_name"), "金币");
}

TEST_F(Tips, AStackOfOneCanOnlyBeSoldWhole) {
    const auto stack = grant(kSupplyBox, 1);
    g_openDlgWithName(route::UITipsSell, {.item = {.configid = kSupplyBox, .bagRecord = stack}}, Layer::_tips);
    driver.step();
    driver.tap("UITipsSell/Button_add");
    EXPECT_EQ(driver.text("UITipsSell/Text_num"), "1");
    EXPECT_FALSE(driver.find("UITipsSell/Button_reduce").as<Widget>()->isTouchEnabled());
}

TEST_F(Tips, TheChoiceBoxSendsThePlaceAmongTheOptionsShown) {
    driver.server().command("set lv 45");
    const auto box = grant(kChoiceBox, 2);
    g_openDlgWithName(route::UITipsSelect, {.configid = kChoiceBox, .bagRecord = box}, Layer::_tips);
    driver.wait(0.3);
    driver.tap("UITipsSelect/Button_sure");  // nothing chosen
    driver.tap("UITipsSelect/Cell_2");
    driver.tap("UITipsSelect/Cell_2");  // and unchosen
    driver.tap("UITipsSelect/Button_sure");
    EXPECT_THAT(sentOf<::item::MSG_ITEM_USE_REQ>(), testing::IsEmpty());

    driver.tap("UITipsSelect/Cell_3");
    driver.tap("UITipsSelect/Button_sure");
    const auto uses = sentOf<::item::MSG_ITEM_USE_REQ>();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].item_id(), box->id());
    EXPECT_EQ(uses[0].index(), 3u);
    EXPECT_EQ(ItemCache::getItemCount(1400308), 1);  // the third of the options from level 40
    EXPECT_EQ(ItemCache::getItemCount(kChoiceBox), 1);
    EXPECT_FALSE(isScreenOpen(route::UITipsSelect));
}

TEST_F(Tips, TheServerRefusesNothingAndMoreThanIsHeld) {
    const auto stack = grant(kSupplyBox, 5);
    for (const uint32_t number : {0u, 6u}) {
        ::item::MSG_ITEM_SINGLE_SELL_REQ sale;
        sale.set_itemid(stack->id());
        sale.set_num(number);
        NetWorkManager::sendMsg(sale);
        ::item::MSG_ITEM_RESOLVE_REQ resolve;
        resolve.set_itemid(stack->id());
        resolve.set_count(number);
        NetWorkManager::sendMsg(resolve);
        driver.step();
    }
    EXPECT_EQ(held(kSupplyBox), 5);
    ::item::MSG_ITEM_SELL_REQ unknown;
    unknown.add_item_id(stack->id());
    unknown.add_item_id(987654321);
    NetWorkManager::sendMsg(unknown);
    driver.step();
    EXPECT_EQ(held(kSupplyBox), 5);  // the whole sale is refused, not the half of it
}

}  // namespace
}  // namespace tarn::test
