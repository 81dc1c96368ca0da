// The bag, the heroes and the appearances.
#include "cache/HeadCache.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "proto/faction.pb.h"
#include "proto/lineup.pb.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {

TEST_F(Model, AnItemIsCountedWhereverItIsKept) {
    // Each row pairs an item id with its ItemType. Item 999 is left out on purpose, to be an item
    // the table does not know.
    tables.replace("TAB_Item", "ItemType",
                   {"1003: 1001", "50: 5001", "8001: 8001", "8008: 8008", "8019: 8019", "8036: 8036"});
    enter("gold: 900 war_rank_score: 36 active_money_1: 31 active_money_5: 35 factionid: 1");
    // The two stacks of 1003 add up to 4 + 7 = 11. The bag's single 8001 does not matter, as that
    // count comes from the gold, 900; and 999 counts as 0 although the bag holds one.
    receive<item::MSG_ITEM_BAG_RESP>(
        "item { id: 1 configid: 1003 count: 4 } item { id: 2 configid: 1003 count: 7 } "
        "item { id: 3 configid: 8001 count: 1 } item { id: 4 configid: 999 count: 1 }");
    // Hero 50 counts 2, the locked one included.
    receive<hero::MSG_HERO_BAG_RESP>("hero { id: 1 configid: 50 } hero { id: 2 configid: 50 lock: 1 } hero { id: 3 }");
    receive<faction::MSG_FACTION_INFO_RESP>("faction { id: 1 exp: 8 }");

    // 80031 and 80035 have no row in the table either, yet give active_money_1 and active_money_5.
    const ItemCount counts[] = {{1003, 11}, {50, 2},     {8001, 900}, {8036, 36}, {8008, 8},
                                {8019, 0},  {80031, 31}, {80035, 35}, {80036, 0}, {999, 0}};
    for (const auto& [id, count] : counts) EXPECT_EQ(ItemCache::getItemCount(id), count) << id;

    using Cost = std::vector<ItemCount>;
    // Having exactly the cost is enough; one gold more is not.
    EXPECT_TRUE(ItemCache::checkItemEnough(Cost{{1003, 11}, {8001, 900}}));
    EXPECT_FALSE(ItemCache::checkItemEnough(Cost{{1003, 11}, {8001, 901}}));
    // A cost the table does not know does not stand in the way: 999 counts as 0, yet asking for 1
    // of it passes.
    EXPECT_TRUE(ItemCache::checkItemEnough(Cost{{1003, 5}, {}, {999, 1}}));
}

TEST_F(Model, AnItemUpdateKeepsTheKnownScoreAddsAnUnknownItemAndADeletionLeavesTheRestFoundById) {
    receive<item::MSG_ITEM_BAG_RESP>("item { id: 1 score: 5 skill: 1 } item { id: 2 score: 5 }");
    // The update for item 1 carries no score, so its 5 stays, while its skill list is replaced and
    // not added to. Item 3 is new and goes to the end.
    receive<item::MSG_ITEM_UPDATE_RESP>("item { id: 3 } item { id: 2 score: 6 } item { id: 1 skill: 2 }");
    EXPECT_THAT(each(ItemCache::getItemAllInfo(), &item::Item::score), ElementsAre(5, 6, 0));
    EXPECT_THAT(ItemCache::getItemInfo(1)->skill(), ElementsAre(2));

    receive<item::MSG_ITEM_CREATE_RESP>("item { id: 4 count: 9 }");
    // Item 4 moves up when 1 and 3 go, so the lookups and the update below show that it is still
    // found by id and changed in place.
    receive<item::MSG_ITEM_DELETE_RESP>("itemid: [1, 3]");
    EXPECT_THAT(each(ItemCache::getItemAllInfo(), &item::Item::id), ElementsAre(2, 4));
    EXPECT_EQ(ItemCache::getItemInfo(1), nullptr);
    EXPECT_EQ(ItemCache::getItemInfo(3), nullptr);
    EXPECT_EQ(ItemCache::getItemInfo(4)->count(), 9);
    receive<item::MSG_ITEM_UPDATE_RESP>("item { id: 4 count: 2 }");
    EXPECT_EQ(ItemCache::getItemInfo(4)->count(), 2);
    EXPECT_THAT(each(ItemCache::getItemAllInfo(), &item::Item::id), ElementsAre(2, 4));
    // A whole bag replaces the old one, so item 2 is gone.
    receive<item::MSG_ITEM_BAG_RESP>("item { id: 7 }");
    EXPECT_EQ(ItemCache::getItemInfo(2), nullptr);
    EXPECT_NE(ItemCache::getItemInfo(7), nullptr);
}

TEST_F(Model, HeroesKeepTheirOrderAndAreFoundByPowerAndLineup) {
    receive<hero::MSG_HERO_BAG_RESP>("hero { id: 1 }");
    // A hero without fight is never the strongest, even when it is the only one.
    EXPECT_EQ(HeroCache::getFightMaxHero(), nullptr);
    receive<hero::MSG_HERO_CREATE_RESP>("hero { id: 2 fight: 9 } hero { id: 3 fight: 9 } hero { id: 4 }");
    receive<hero::MSG_HERO_DELETE_RESP>("hero { id: 1 }");
    // Unlike an item, an unknown hero in an update is not added, so its 99 does not count below.
    receive<hero::MSG_HERO_UPDATE_RESP>("hero { id: 5 fight: 99 }");
    EXPECT_THAT(each(HeroCache::heroInfo(), &hero::Hero::id), ElementsAre(2, 3, 4));
    // Heroes 2 and 3 tie at 9, and the earlier one wins.
    EXPECT_EQ(HeroCache::getFightMaxHero()->id(), 2);
    // The index counts from 1: hero 3 is second of 2, 3, 4.
    EXPECT_EQ(HeroCache::getHeroInfoIndex(3), 2);

    receive<lineup::MSG_LINEUP_LIST_RESP>(
        "lineups { lineuptype: 6 heroid: 3 } lineups { lineuptype: 2 heroid: [0,3] }");
    // Hero 3 stands in the lineups of type 6 and type 2; the answer is 2, though it is listed
    // last.
    EXPECT_EQ(HeroCache::isInLineup(3), 2);
    EXPECT_EQ(HeroCache::isInLineup(4), std::nullopt);
    // A 0 among the heroids is no hero, so it is not found even though the lineup of type 2 holds
    // one.
    EXPECT_EQ(HeroCache::isInLineup(0), std::nullopt);
}

// A gain pushed for an appearance already held stands beside it; a loss takes every entry of its kind and id, also
// when its status is not success.
TEST_F(Model, AGainPushedAgainStandsTwiceAndALossTakesEveryEntryWhateverItsStatus) {
    receive<player::MSG_PLAYER_GET_APPEARANCE_RESP>(
        "data { appearancetype: 1 configid: 5 overtime: 10 } data { configid: 5 } data { appearancetype: 4 }");
    receive<player::MSG_PLAYER_APPEARANCE_UPDATE_RESP>("data { appearancetype: 1 configid: 5 overtime: 20 }");
    // A gain whose status is not success is dropped, so no third overtime shows below.
    receive<player::MSG_PLAYER_APPEARANCE_UPDATE_RESP>("returncode: 1 data { appearancetype: 1 configid: 6 }");
    receive<player::MSG_PLAYER_APPEARANCE_UPDATE_RESP>("data { appearancetype: 4 configid: 6 }");
    EXPECT_THAT(each(HeadCache::owned(Appearance::Frame), &player::AppearanceData::overtime), ElementsAre(10, 20));

    // Type 0 is the head, the type of the entry above that names none.
    receive<player::MSG_PLAYER_APPEARANCE_DELETE_RESP>("returncode: 1 appearancetype: 0 configid: 5");
    EXPECT_FALSE(HeadCache::owns(Appearance::Head, 5));
    receive<player::MSG_PLAYER_APPEARANCE_DELETE_RESP>("appearancetype: 1 configid: 5");
    EXPECT_THAT(HeadCache::owned(Appearance::Frame), IsEmpty());
    // The entries of type 4 have other ids, so this loss matches nothing and only has to pass
    // without harm.
    receive<player::MSG_PLAYER_APPEARANCE_DELETE_RESP>("appearancetype: 4 configid: 5");
}

}  // namespace
}  // namespace tarn::test
