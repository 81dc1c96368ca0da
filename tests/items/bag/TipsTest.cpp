// The sell and choose-one popups against the local server: what they send is what the player chose.
#include <fmt/format.h>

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
    // The returned record supplies the id that the sale must name further down.
    const auto stack = grant(kSupplyBox, 40);
    g_openDlgWithName(route::UITipsSell, {.item = {.configid = kSupplyBox, .bagRecord = stack}}, Layer::_tips);
    driver.step();
    // The popup opens at the whole stack, 40 x 500 = 20000. That is already the upper limit, so
    // the add button must be dead from the start.
    EXPECT_EQ(driver.text("UITipsSell/Text_num"), "40");
    EXPECT_EQ(driver.text("UITipsSell/Text_money"), "20000");
    EXPECT_FALSE(driver.find("UITipsSell/Button_add").as<Widget>()->isTouchEnabled());

    // Text that is no number raises a toast and drops the count to 1; it does not keep the former
    // 40.
    driver.type("UITipsSell/TextField_num", "seven");
    EXPECT_TRUE(toasted(904));
    EXPECT_EQ(driver.text("UITipsSell/Text_num"), "1");
    // A number above the stack is cut to the 40 held. The three reductions start from there and
    // reach 37, so the money reads 37 x 500 = 18500.
    driver.type("UITipsSell/TextField_num", "500");
    EXPECT_EQ(driver.text("UITipsSell/Text_num"), "40");
    for (int i = 0; i < 3; ++i) driver.tap("UITipsSell/Button_reduce");
    EXPECT_EQ(driver.text("UITipsSell/Text_money"), "18500");

    // The gold is read before the sale because the check is on the difference, whatever the player
    // already owned.
    const int64_t gold = held(8001);
    driver.tap("UITipsSell/Button_sell");
    const auto sales = sentOf<::item::MSG_ITEM_SINGLE_SELL_REQ>();
    // An ASSERT and not an EXPECT: with an empty list the next line would read past its end.
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0].itemid(), stack->id());
    EXPECT_EQ(sales[0].num(), 37u);
    EXPECT_EQ(held(8001) - gold, 18500);
    EXPECT_EQ(ItemCache::getItemCount(kSupplyBox), 3);
    EXPECT_FALSE(isScreenOpen(route::UITipsSell));
    EXPECT_EQ(driver.text("UIReward/ListView_reward/Cell_1/Text_name"), "金币");
}

// With one box the lower and the upper limit are the same number, so neither button may move it.
TEST_F(Tips, AStackOfOneCanOnlyBeSoldWhole) {
    const auto stack = grant(kSupplyBox, 1);
    g_openDlgWithName(route::UITipsSell, {.item = {.configid = kSupplyBox, .bagRecord = stack}}, Layer::_tips);
    driver.step();
    driver.tap("UITipsSell/Button_add");
    EXPECT_EQ(driver.text("UITipsSell/Text_num"), "1");
    EXPECT_FALSE(driver.find("UITipsSell/Button_reduce").as<Widget>()->isTouchEnabled());
}

TEST_F(Tips, TheChoiceBoxSendsThePlaceAmongTheOptionsShown) {
    // Level 45 puts the box on its second set of options. Below 40 the third cell would be another
    // item, and the check for 1400308 would fail.
    driver.server().command("set lv 45");
    const auto box = grant(kChoiceBox, 2);
    g_openDlgWithName(route::UITipsSelect, {.configid = kChoiceBox, .bagRecord = box}, Layer::_tips);
    driver.wait(0.3);
    driver.tap("UITipsSelect/Button_sure");  // nothing chosen
    driver.tap("UITipsSelect/Cell_2");
    driver.tap("UITipsSelect/Cell_2");  // and unchosen
    driver.tap("UITipsSelect/Button_sure");
    // One check covers both earlier presses of the sure button: the one before a choice was made
    // and the one after the choice was taken back.
    EXPECT_THAT(sentOf<::item::MSG_ITEM_USE_REQ>(), testing::IsEmpty());

    driver.tap("UITipsSelect/Cell_3");
    driver.tap("UITipsSelect/Button_sure");
    const auto uses = sentOf<::item::MSG_ITEM_USE_REQ>();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].item_id(), box->id());
    // The place counts from 1, so Cell_3 goes out as 3 and not as 2.
    EXPECT_EQ(uses[0].index(), 3u);
    EXPECT_EQ(ItemCache::getItemCount(1400308), 1);  // the third of the options from level 40
    EXPECT_EQ(ItemCache::getItemCount(kChoiceBox), 1);
    EXPECT_FALSE(isScreenOpen(route::UITipsSelect));
}

constexpr int kMouseFragment = 1611202;  // ten make the hero; each resolves into 100 gold and 5 stones

TEST_F(Tips, TheComposeDialogOpensAtTheLargestNumberAndSendsTheOneChosen) {
    // 35 fragments at ten a hero make three and leave five over, hence the opening number of 3 and
    // the dead add button.
    grant(kMouseFragment, 35);
    g_openDlgWithName(route::UITipsCompose, {.configid = kMouseFragment}, Layer::_tips);
    driver.step();
    EXPECT_EQ(driver.text("UITipsCompose/Text_num"), "3");
    EXPECT_FALSE(driver.find("UITipsCompose/Button_add").as<Widget>()->isTouchEnabled());
    driver.tap("UITipsCompose/Button_reduce");
    driver.tap("UITipsCompose/Button_reduce");
    EXPECT_EQ(driver.text("UITipsCompose/Text_num"), "1");
    EXPECT_FALSE(driver.find("UITipsCompose/Button_reduce").as<Widget>()->isTouchEnabled());
    // A number below the range comes back as 1. The add button then moves it to 2, so the request
    // is checked with a number that is neither limit; 35 - 20 leaves the 15 seen below.
    driver.type("UITipsCompose/TextField_num", "-4");
    EXPECT_EQ(driver.text("UITipsCompose/Text_num"), "1");
    driver.tap("UITipsCompose/Button_add");

    driver.tap("UITipsCompose/Button_compose");
    const auto composed = sentOf<::item::MSG_ITEM_COMPOSE_REQ>();
    ASSERT_EQ(composed.size(), 1u);
    EXPECT_EQ(composed[0].item_id(), static_cast<uint32_t>(kMouseFragment));  // the kind, not a stack
    EXPECT_EQ(composed[0].num(), 2u);
    EXPECT_EQ(ItemCache::getItemCount(kMouseFragment), 15);
    EXPECT_FALSE(isScreenOpen(route::UITipsCompose));
}

TEST_F(Tips, TheResolveDialogShowsAndGrantsTheProductsOfTheNumberChosen) {
    // Nine are held and seven given up, so the dialog must work from the count passed to it and
    // not from the stack: 7 x 100 = 700 gold, 7 x 5 = 35 stones, and two fragments left.
    const auto stack = grant(kMouseFragment, 9);
    g_openDlgWithName(route::UITipsResolve, {.item = {.configid = kMouseFragment, .bagRecord = stack}, .count = 7},
                      Layer::_tips);
    driver.step();
    EXPECT_EQ(driver.text("UITipsResolve/ListView_row/Panel_item_1/Text_num"), "700");
    EXPECT_EQ(driver.text("UITipsResolve/ListView_row/Panel_item_2/Text_num"), "35");
    const int64_t stones = held(1001);
    driver.tap("UITipsResolve/Button_sure");
    const auto resolved = sentOf<::item::MSG_ITEM_RESOLVE_REQ>();
    ASSERT_EQ(resolved.size(), 1u);
    EXPECT_EQ(resolved[0].itemid(), stack->id());
    EXPECT_EQ(resolved[0].count(), 7u);
    EXPECT_EQ(held(1001) - stones, 35);
    EXPECT_EQ(ItemCache::getItemCount(kMouseFragment), 2);
    EXPECT_FALSE(isScreenOpen(route::UITipsResolve));
    EXPECT_TRUE(isScreenOpen(route::UIReward));
}

TEST_F(Tips, MoreThanThreeProductsComeOneByOneInAScrollingRow) {
    constexpr int kTyrantFragment = 1611513;  // resolves into four kinds
    const auto stack = grant(kTyrantFragment, 3);
    g_openDlgWithName(route::UITipsResolve, {.item = {.configid = kTyrantFragment, .bagRecord = stack}, .count = 2},
                      Layer::_tips);
    driver.step();
    // The last cell is looked for twice: it must be missing after the first step and then arrive.
    // Checking just the end state would not show that the cells come one after another.
    constexpr const char* kLast = "UITipsResolve/ListView_row/Cell_4/ItemIcon/Text_num";
    EXPECT_TRUE(driver.find("UITipsResolve/ListView_row/Cell_1/ItemIcon"));
    EXPECT_FALSE(driver.find(kLast));
    driver.until(kLast, 1);
    // The amounts are for the two fragments chosen, so the 2 in the last cell is one per fragment.
    const std::vector<std::string> counts{"1000", "50", "600", "2"};
    for (size_t i = 0; i < counts.size(); ++i)
        EXPECT_EQ(driver.text(fmt::format("UITipsResolve/ListView_row/Cell_{}/ItemIcon/Text_num", i + 1)), counts[i]);
}

TEST_F(Tips, AHeroReturnIsConfirmedOnceMoreAndNeverResolves) {
    // Only heroReturn is filled, with neither an item nor a count, which puts the dialog to its
    // other use.
    g_openDlgWithName(
        route::UITipsResolve,
        {.heroReturn = route::HeroReturnPreview{
             .kind = 3, .heroId = 5, .costItem = 8002, .costCount = 200, .returns = {{1001, 4}, {1600056, 2}}}});
    driver.wait(0.3);
    EXPECT_EQ(driver.text("UITipsResolve/Text_tips"), g_getStrById(TextId{5517}));
    driver.tap("UITipsResolve/Button_sure");
    ASSERT_TRUE(isScreenOpen(route::UISureAgain));
    // Closing the second question must not count as consent: nothing is sent, and the first dialog
    // stays open beneath.
    driver.tap("UISureAgain/Button_Close");
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(isScreenOpen(route::UITipsResolve));
}

TEST_F(Tips, TheServerRefusesNothingAndMoreThanIsHeld) {
    const auto stack = grant(kSupplyBox, 5);
    // 0 and 6 lie just outside the 1 to 5 that the stack allows. The messages are sent directly
    // because the sell popup brings its number back into range and would not let these out.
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
    // The first id is valid and the second unknown, so a server that sold item by item would lose
    // the five boxes before reaching the bad one.
    unknown.add_item_id(987654321);
    NetWorkManager::sendMsg(unknown);
    driver.step();
    EXPECT_EQ(held(kSupplyBox), 5);  // the whole sale is refused, not the half of it
}

}  // namespace
}  // namespace tarn::test
