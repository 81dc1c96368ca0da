/*
 * Checks rules used across the game: attribute texts and power, drops and item contents, VIP
 * levels and counts, price ladders, experience and random names. A test that needs exact rows
 * replaces one table and leaves the others as the fixture provides them, so the item test still
 * reads drop rows that it does not define. Tests without a replacement take their names, prices
 * and limits from the provided data.
 */
#include <gmock/gmock.h>

#include "base/Random.h"
#include "data/rules/Attributes.h"
#include "data/rules/Drops.h"
#include "data/rules/Items.h"
#include "data/rules/PlayerLevels.h"
#include "data/rules/RandomName.h"
#include "data/rules/Vip.h"
#include "data/tables/AvatarTables.h"
#include "tests/support/Errors.h"
#include "tests/support/TestTables.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Rules : testing::Test {
    test::TestTables tables;
    test::CapturedLog log;  // the small tables here leave columns out
};

TEST_F(Rules, AttributesShowAsNumbersOrPercentages) {
    // Percentage attributes are held in hundredths of a percent, so 300 shows as 3% and 1 as
    // 0.01%. An id without a name, such as 777, is shown as its number.
    EXPECT_EQ(attributeBonusText(11, 300), "攻击+3%");
    EXPECT_EQ(attributeEntryText(10, 150), "生命:1.5%");
    EXPECT_EQ(attributeValueText(attribute::kCritRate, 1), "0.01%");
    EXPECT_EQ(attributeValueText(attribute::kHp, 1200), "1200");
    EXPECT_EQ(attributeValueText(attribute::kLevelCap, 40), "40");
    EXPECT_EQ(attributeBonusText(777, 2.5), "777+2.5");
    EXPECT_EQ(attributeIconPath(107), "res/icon/UIAttribute/attribute_108.png");
}

TEST_F(Rules, PowerCountsHitAndCriticalDamageFromTheirBase) {
    std::vector<AttributeValue> attributes{{2, 177}, {3, 38}, {4, 26}, {5, 30}, {105, 10000}, {106, 15000}, {777, 9}};
    EXPECT_EQ(previewPower(attributes), 408);
    attributes.push_back({attribute::kCritRate, 500});
    EXPECT_EQ(previewPower(attributes), 408 + 1050);
}

TEST_F(Rules, EquipmentScoresItsFlatAttributes) {
    // Attributes 11 and 102 are not flat ones and add nothing, so item 2 scores 0 despite its
    // large values.
    tables.replace("TAB_Item", "u_AttributeID",
                   {"1: {{3,100},{2,500}}", "2: {{11,500},{102,300}}", "3: {{4,1}}", "4: {{}}"});
    EXPECT_THAT((std::array{g_getEquipScore(1), g_getEquipScore(2), g_getEquipScore(3), g_getEquipScore(4)}),
                ElementsAre(60, 0, 2, 0));
}

TEST_F(Rules, DropsPreviewEveryRowInOrder) {
    tables.replace(
        "TAB_Drop", "DropID, DropItemID, MinDropNum, MaxDropNum",
        {"703: 7, 8001, 1, 1", "701: 7, 8001, 5, 8", "702: 7, 8002, 3, 3", "699: 6, 1001, 1, 1", "801: 8, 1001, 1, 1"});

    // Rows come in id order, not in the order written, and the two rows for 8001 stay separate.
    // Without a DropAmount the maximum is taken, so row 701 gives 8.
    EXPECT_THAT(g_getRewardByDropId(7), ElementsAre(ItemCount{8001, 8}, ItemCount{8002, 3}, ItemCount{8001, 1}));
    EXPECT_EQ(g_getRewardByDropId(7, DropAmount::Least).front().count, 5);
    EXPECT_THAT(g_getRewardByDropId(9), IsEmpty());
    EXPECT_EQ(dropAmountOf(7, 1001, DropAmount::Least), 0);
    EXPECT_EQ(dropLineText(dropRows(7)[0]), "金币*5~8");
    EXPECT_EQ(dropLineText(dropRows(7)[1]), "钻石*3");
}

TEST_F(Rules, ItemsShowTheirContentsAndIcons) {
    tables.replace("TAB_Item", "ItemType, ButtonType, Icon, DropID, u_ComposeID, u_GiftItem",
                   {"1: 3001, 2, 11, 2, {}, {{8001,5,1,9},{8002,6,9,20}}", "2: 6001, 3, 22, 2, {1,50}",
                    "3: 6002, 3, 33, 0, {1,50}", "4: 6009, 3, 44, 0, {1,50}", "5: 5001, 5, 55, 2"});
    const auto item = [](int id) { return *g_tab<TAB_Item>(id); };

    EXPECT_EQ(boxContents(item(1)).size(), 5);
    EXPECT_TRUE(boxContents(item(2)).empty() && boxContents(item(5)).empty());
    // The last two numbers of a gift entry are an inclusive range: 9 lies in both 1 to 9 and 9 to
    // 20, but 10 only in the second.
    EXPECT_EQ(giftContents(item(1), 9).size(), 2);
    EXPECT_THAT(giftContents(item(1), 10), ElementsAre(ItemCount{8002, 6}));
    EXPECT_EQ(itemIconPath(item(2)), "res/icon/HeroHead/herohead_22.png");
    // Item 3 shows the icon of item 1, which its u_ComposeID names, while item 4 has the same
    // u_ComposeID and keeps its own: the ItemType decides.
    EXPECT_EQ(itemIconPath(item(3)), "res/icon/Item/item_11.png");
    EXPECT_EQ(itemIconPath(item(4)), "res/icon/Item/item_44.png");
}

TEST_F(Rules, UnknownCurrenciesAndFramesFallBack) {
    EXPECT_EQ(g_getCoinCharacterByCoin("twd"), "NT$");
    EXPECT_EQ(g_getCoinCharacterByCoin("eur"), "eur");
    EXPECT_EQ(frameOrDefault(102).id, 102);
    EXPECT_EQ(frameOrDefault(0).id, kDefaultFrame);
    EXPECT_EQ(headOrDefault(7).id, kDefaultHead);
}

TEST_F(Rules, VipLevelsStartAtTheirExperience) {
    tables.replace("TAB_VipPrivilege", "Vip, VipExp", {"1: 0, 0", "2: 1, 300", "3: 2, 1000"});
    for (const auto& [exp, level] : {std::pair{-1, 0}, {0, 0}, {299, 0}, {300, 1}, {999, 1}, {1000, 2}, {5000, 2}}) {
        EXPECT_EQ(vipLevelOf(exp), level) << exp;
    }
}

TEST_F(Rules, VipCountsAddTheBaseThatComesBeforeTheExtra) {
    tables.replace("TAB_Vip", "Type, param, VIPType, u_Configure, s_Description",
                   {"1: 6, 1, 10041, {10}, 'extra'", "2: 0, 0, 10041, {3}, ''", "3: 6, 2, 10041, {20}, ''",
                    "4: 1, 2, 10052, {7}, 'line'", "5: 1, 2, 10071, {7}, ''"});
    const auto arena = VipPrivilege::FreeArenaAttacks;

    // The row for level 1 comes before the base row with param 0, so the base is not added and the
    // count is 10. The row for level 2 comes after it, giving 3 + 20 = 23. Level 3 has no row and
    // gets the base alone.
    EXPECT_THAT((std::array{vipCount(arena, 1), vipCount(arena, 2), vipCount(arena, 3)}), ElementsAre(10, 23, 3));
    // vipRow searches by param, vipRowByPosition by place from 0 among the rows of the privilege,
    // so the same 0 finds row 2 here and row 1 below.
    EXPECT_EQ(vipRow(arena, 0)->id, 2);
    EXPECT_EQ(vipRowByPosition(arena, 0)->id, 1);
    EXPECT_FALSE(vipRowByPosition(arena, 3));
    ASSERT_EQ(vipPrivilegeLines(2).size(), 1);
    EXPECT_EQ(vipPrivilegeLines(2)[0]->id, 4);
}

TEST_F(Rules, TheLastPriceOfALadderRepeats) {
    EXPECT_EQ(nextPurchasePrice(PriceLadder::TowerSweep, 0), 20);
    EXPECT_EQ(nextPurchasePrice(PriceLadder::TowerSweep, 4), 40);
    EXPECT_EQ(nextPurchasePrice(PriceLadder::TowerSweep, 6), 50);
    // A count past the end gives the last price, even at INT64_MAX, where adding 1 would overflow.
    EXPECT_EQ(nextPurchasePrice(PriceLadder::WorldBoss, INT64_MAX), 200);
    EXPECT_EQ(nextPurchasePrice(dailyInstanceLadder(4), -3), 50);
}

TEST_F(Rules, ExperienceCrossesLevelsUpToTheTop) {
    EXPECT_EQ(gainExperience({1, 20}, 99), (LevelProgress{1, 119}));
    // Level 1 takes 120, so 20 + 100 reaches level 2 exactly and leaves 0. At level 200 experience
    // still adds up, but no further level follows.
    EXPECT_EQ(gainExperience({1, 20}, 100), (LevelProgress{2, 0}));
    EXPECT_EQ(gainExperience({1, 0}, 120 + 360 + 5), (LevelProgress{3, 5}));
    EXPECT_EQ(gainExperience({200, 1}, 9), (LevelProgress{200, 10}));
}

TEST_F(Rules, AFastBattleMayFillTheAdventureValueExactly) {
    constexpr int kHundredAMinute = 2;
    // Only going over the limit counts as overflow, so a single point more, 10001, flips the
    // answer.
    EXPECT_FALSE(fastBattleOverflowsRisk(15, 10000, kHundredAMinute));
    EXPECT_TRUE(fastBattleOverflowsRisk(15, 10001, kHundredAMinute));
}

TEST_F(Rules, RandomNamesMixTwoRows) {
    tables.replace("TAB_RandomName", "s_FirstName, s_LastName, s_GirlLastName",
                   {"1: 'A', 'm', 'f'", "2: 'B', 'n', 'g'"});
    RandomGenerator random;
    std::set<std::string> names;
    // Two first names and two girls' last names make four mixes. If these are equally likely, 100
    // draws miss one of them less than once in a billion runs.
    for (int i = 0; i < 100; ++i) names.insert(randomPlayerName(Gender::Female, random));
    EXPECT_THAT(names, ElementsAre("Af", "Ag", "Bf", "Bg"));
}

}  // namespace
}  // namespace tarn
