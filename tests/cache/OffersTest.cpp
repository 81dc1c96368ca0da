// Shops, packs, VIP gifts and the leaderboards' boxes.
#include "cache/RankCache.h"
#include "cache/RechargeCache.h"
#include "cache/ServerClock.h"
#include "cache/ShopCache.h"
#include "cache/vipCache.h"
#include "runtime/Resources.h"
#include "screens/DlgManager.h"
#include "screens/routes/activities.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {
using PackPush = recharge::MSG_RECHARGE_UPDATE_LIMITGIFTPACK_RESP;

// optype 1 opens a pack. The tests below send optype 0 for a purchase.
void openPack(int type, int id = 1) {
    receive<PackPush>(fmt::format("optype: 1 rechargetype: {} giftlist {{ giftid: {} }}", type, id));
}

TEST_F(Model, GoodsAreOrderedBySlotAndARefreshKeepsTheMostFreeRefreshes) {
    // Looks the shop up again at each call, since a reply may replace the record. The shop has to
    // exist, as the result is not checked.
    const auto goodsIds = [] { return each(ShopCache::getShopData(1)->goods(), &goods::Goods::id); };
    receive<shop::MSG_SHOP_INIT_RESP>(
        "shop { id: 9 configid: 1 maxfreecount: 5 goods { id: 1 position: 2 itemId: 30 } goods { id: 2 position: 1 } } "
        "shop { id: 8 configid: 7 goods { id: 3 position: 2 itemId: 30 } goods { id: 4 position: 1 itemId: 30 } }");
    EXPECT_THAT(goodsIds(), ElementsAre(2, 1));
    // Item 30 is sold at slot 2 in both shops and at slot 1 in the second. The lowest slot wins,
    // not the first shop.
    EXPECT_EQ(ShopCache::getFastByGoodData(30)->id(), 4);

    // Leaves out maxfreecount, which must stay at 5, while the goods are replaced and sorted
    // again.
    receive<shop::MSG_SHOP_RENOVATE_RESP>(
        "shop { id: 9 configid: 1 freecount: 1 goods { id: 5 position: 2 } goods { id: 6 position: 1 } }");
    EXPECT_THAT(goodsIds(), ElementsAre(6, 5));
    EXPECT_EQ(ShopCache::getShopData(1)->maxfreecount(), 5);
    EXPECT_TRUE(ShopCache::reddotShopFree());
    receive<shop::MSG_SHOP_UPDATE_RESP>("configid: 1 freecount: 0");
    EXPECT_FALSE(ShopCache::reddotShopFree());
    receive<shop::MSG_SHOP_INIT_RESP>();  // a successful list without shops says that there are none
    EXPECT_EQ(ShopCache::getShopData(1), nullptr);
}

TEST_F(Model, PackPopupsWaitForTheTutorialAndThenComeOneASecond) {
    tables.replace("TAB_GiftPop", "RechargeType", {"1: 25", "2: 25", "3: 5"});
    std::vector<uint32_t> popups;
    const Subscription offers =
        RechargeCache::current().offerDue.connect([&](uint32_t type) { popups.push_back(type); });
    // With nothing in the way, the first popup comes at once, without waiting for a tick.
    openPack(5);
    EXPECT_THAT(popups, ElementsAre(5));
    EXPECT_TRUE(isScreenOpen(route::UIActivityOpenGift));

    // Any node in the study layer stands for a running tutorial and holds the popups back.
    Node& overlay = g_manager().getStudyLayer().add<Node>();
    // Type 25 is opened twice but queued once. Type 44 is bought before its turn, which takes it
    // out of the queue, so only 25 and 43 remain.
    for (const int type : {25, 43, 25, 44}) openPack(type);
    receive<PackPush>("optype: 0 rechargetype: 44 giftid: 1");
    driver.wait(2.5, 0.1);
    EXPECT_EQ(popups.size(), 1);
    overlay.removeFromParent();
    // One second after the layer empties a single popup has come, not the whole queue.
    driver.wait(1, 0.1);
    EXPECT_EQ(popups.size(), 2);
    driver.wait(4, 0.1);
    EXPECT_THAT(popups, ElementsAre(5, 25, 43));

    // In review mode an opened pack brings no popup, so the count stays at three.
    Resources::current().setReviewMode(true);
    openPack(5, 2);
    driver.wait(2, 0.1);
    EXPECT_EQ(popups.size(), 3);
}

TEST_F(Model, ABoughtPackGoesUnlessItsKindIsBoughtRepeatedly) {
    receive<recharge::MSG_RECHARGE_LIMITGIFTPACK_RESP>(
        "giftlist { giftid: 1 rechargetype: 5 } giftlist { giftid: 1 rechargetype: 6 }");
    // The three purchases share gift id 1, so the type has to tell them apart. Type 5 goes, type 6
    // stays with its buycount raised, and type 7, which was never opened, leaves no entry.
    for (const int type : {5, 6, 7}) receive<PackPush>(fmt::format("optype: 0 giftid: 1 rechargetype: {}", type));
    ASSERT_EQ(RechargeCache::openGiftList().size(), 1);
    EXPECT_EQ(RechargeCache::openGiftList().at(6).at(0).buycount(), 1);

    receive<recharge::MSG_RECHARGE_GETRECHARGELIST_RESP>(
        "giftlist { rechargetype: 34 } giftlist { rechargetype: 35 } giftlist { rechargetype: 32 }");
    // Type 35 is left out, and the rest are sorted by type and not by their order in the reply.
    EXPECT_THAT(each(RechargeCache::getGuildRedPack(), &recharge::GiftPackageData::rechargetype), ElementsAre(32, 34));
}

TEST_F(Model, TheRechargePageSellsTheProductsOfTypeZeroByRisingPrice) {
    // Prices arrive as text but are compared as numbers: 6.5, 30, 98. Compared as text, '30' would
    // come before '6.5'. Product 2 is the cheapest but has type 3, so it is not sold here.
    receive<recharge::MSG_RECHARGE_GETRECHARGELIST_RESP>(
        "rechargelist { product: 1 price: '98' } rechargelist { product: 2 price: '6' rechargetype: 3 } "
        "rechargelist { product: 3 price: '30' } rechargelist { product: 4 price: '6.5' }");
    EXPECT_THAT(each(RechargeCache::rechargeProducts(), &recharge::RechargeData::product), ElementsAre(4, 3, 1));
    receive<recharge::MSG_RECHARGE_GETRECHARGELIST_RESP>();
    EXPECT_THAT(RechargeCache::rechargeProducts(), IsEmpty());
}

// Of the level packs, only one sold through the store leaves once its end has passed; one with no end never does.
TEST_F(Model, ALevelPackLeavesAtItsEndOnlyWhenTheStoreSellsIt) {
    // Brings the server time that the pack ends below are measured from.
    enter();
    const int64_t past = g_server_time() - 1;
    const int64_t future = g_server_time() + 3600;
    // Pack 1 has no level and so is no level pack. Pack 3 has ended but has no commodityid, so it
    // stays; pack 4 has both and leaves. Pack 6 ends at this very second and stays, because an end
    // must lie before the current time.
    receive<recharge::MSG_RECHARGE_GETRECHARGELIST_RESP>(
        fmt::format("giftlist {{ giftid: 1 }} "
                    "giftlist {{ giftid: 2 lv: 10 commodityid: 'tier.2' }} "
                    "giftlist {{ giftid: 3 lv: 10 surplustime: {0} }} "
                    "giftlist {{ giftid: 4 lv: 10 surplustime: {0} commodityid: 'tier.4' }} "
                    "giftlist {{ giftid: 5 lv: 20 surplustime: {1} commodityid: 'tier.5' }} "
                    "giftlist {{ giftid: 6 lv: 20 surplustime: {2} commodityid: 'tier.6' }}",
                    past, future, g_server_time()));
    EXPECT_THAT(each(RechargeCache::levelPacks(), &recharge::GiftPackageData::giftid), ElementsAre(2, 3, 5, 6));
    EXPECT_EQ(RechargeCache::giftlist().size(), 6u) << "the shop's list keeps them all";
}

TEST_F(Model, EachOpeningAddsItsPacksAndEachPurchaseTakesOne) {
    const auto giftIds = [] { return each(RechargeCache::openGiftList().at(5), &recharge::GiftPackageData::giftid); };
    openPack(5);
    openPack(5, 2);
    openPack(5);
    EXPECT_THAT(giftIds(), ElementsAre(1, 2, 1));
    // Removes the first pack with id 1 and leaves its twin: 1, 2, 1 becomes 2, 1.
    receive<PackPush>("optype: 0 rechargetype: 5 giftid: 1");
    EXPECT_THAT(giftIds(), ElementsAre(2, 1));
}

TEST_F(Model, AClaimMarksOnlyItsOwnGiftOrBox) {
    receive<recharge::MSG_RECHARGE_VIPGIFT_RESP>(
        "vipgiftlist { vipid: 1 } weekgiftlist { vipid: 1 } weekgiftlist { vipid: 2 }");
    receive<recharge::MSG_RECHARGE_GETVIPGIFT_RESP>("gifttype: 1 vipid: 1 status: 1");
    // Type 1 marks the weekly list and type 2 the other, which has no vipid 2. The weekly gift
    // with that id must stay unmarked.
    receive<recharge::MSG_RECHARGE_GETVIPGIFT_RESP>("gifttype: 2 vipid: 2 status: 1");
    EXPECT_THAT(each(vipCache::info().vipgiftlist(), &recharge::VipGift::status), ElementsAre(0));
    EXPECT_THAT(each(vipCache::info().weekgiftlist(), &recharge::VipGift::status), ElementsAre(1, 0));

    // A box can be claimed once it has an entry in its inner list, even an empty one. Box 2 has
    // none, so claiming box 1 is enough to put out the dot of type 3, while type 4 keeps the
    // overall dot lit.
    receive<ranking::MSG_RANKING_BOX_RESP>("ranktype: 3 list { boxindex: 1 list {} } list { boxindex: 2 }");
    receive<ranking::MSG_RANKING_BOX_RESP>("ranktype: 4 list { boxindex: 1 list {} }");
    receive<ranking::MSG_RANKING_GETBOX_RESP>("ranktype: 3 boxindex: 1");
    EXPECT_FALSE(RankCache::reddotBoxType(3));
    EXPECT_TRUE(RankCache::reddotReward());
    receive<ranking::MSG_RANKING_GETBOX_RESP>("ranktype: 4 boxindex: 1");
    EXPECT_FALSE(RankCache::reddotReward());
}

}  // namespace
}  // namespace tarn::test
