// The guild mini-game over replies fed to the caches: the slots for each state, the counters and rewards, searches
// and refreshes with their refusals before and after sending, and the reward table.
#include "data/rules/Drops.h"
#include "data/tables/GuildTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "guild/rules/GuildGame.h"
#include "proto/zappet.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/guild.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"
#include "tests/guild/GuildScreens.h"

namespace tarn::test {
namespace {

// Checks the mini-game's rules on single values, then its screen and reward table through the
// GuildGame fixture. The server's state is a word with one bit for each slot that holds the
// creature, next to counts of searches and free refreshes used. A test opens the screen, feeds
// such a state with info(), taps, and compares slots, counters, effects and sent messages. A state
// that is merely drawn plays no effects, while an accepted search or refresh does.
TEST(GuildGameRules, SlotsCountOnlyTheSixBitsAndSearchesAndRefreshesAreJudgedBeforeSending) {
    EXPECT_TRUE(holdsCreature(0b100001, 1));
    EXPECT_TRUE(holdsCreature(0b100001, 6));
    EXPECT_FALSE(holdsCreature(0b100001, 2));
    // Bit 7 is set, but there are only six slots, so a number past 6 is refused before the bit
    // counts.
    EXPECT_FALSE(holdsCreature(0b1000000, 7));
    EXPECT_EQ(creaturesFound(0b100001), 2);
    // Bits 7 and 8 are masked off before counting, so a word with only those holds none.
    EXPECT_EQ(creaturesFound(0b11000000), 0);
    EXPECT_EQ(creaturesFound(0b111111), 6);

    struct Search {
        int64_t left;
        int vip;
        SearchAnswer answer;
    };
    // Only a count of exactly 0 stops a search; -1 still sends. With none left, VIP 17 is offered
    // the VIP page and 18 is just told, so the threshold is 18.
    for (const Search& entry : {Search{1, 0, SearchAnswer::Send}, Search{0, 17, SearchAnswer::OfferVip},
                                Search{0, 18, SearchAnswer::NoneLeft}, Search{-1, 0, SearchAnswer::Send}}) {
        EXPECT_EQ(searchAnswer(entry.left, entry.vip), entry.answer) << entry.left << " " << entry.vip;
    }
    struct Refresh {
        int64_t freeLeft, price, diamonds;
        bool allowed;
    };
    // A free refresh needs no diamonds at all. Without one the price must be covered, and having
    // exactly 50 of 50 is enough.
    for (const Refresh& entry : {Refresh{1, 50, 0, true}, Refresh{0, 50, 49, false}, Refresh{0, 50, 50, true}}) {
        EXPECT_EQ(mayRefresh(entry.freeLeft, entry.price, entry.diamonds), entry.allowed) << entry.freeLeft;
    }
}

struct GuildGame : Screens {
    // The screen asks for its state as it opens; a test has to feed the reply itself before slots
    // and counters mean anything.
    void open() {
        g_openDlgWithName(route::UIGuildGame, {});
        driver.step();
        EXPECT_EQ(sent(), "ZAPPET_INFO");
    }
    // found is the number of searches used, not of creatures, which are the bits of flag; free is
    // likewise the number of free refreshes used. So info(0, 1, 3) reads as 2/3 searches and 0/3
    // refreshes left.
    static std::string info(uint32_t flag, uint32_t found = 0, uint32_t free = 0, uint32_t cost = 20) {
        return fmt::format("info {{ refresh_cost: {} free_count: {} find_count: {} zappet_flag: {} }}", cost, free,
                           found, flag);
    }
    std::string slot(int number, std::string_view name) {
        return fmt::format("UIGuildGame/Panel_open{}/{}", number, name);
    }
    // Each running effect is a child of the slot's panel, so counting children counts effects.
    size_t effectsOn(int number) { return driver.find(slot(number, "Panel_effect_open"))->children().size(); }
    size_t effects() {
        size_t total = 0;
        for (int number = 1; number <= 6; ++number) total += effectsOn(number);
        return total;
    }
    // The picture tells an open slot with the creature from one without it.
    std::string pictureOf(int number) {
        return std::string(driver.find(slot(number, "Image_monster_open")).as<Image>()->pictureName());
    }
};

TEST_F(GuildGame, AStateDrawsItsSlotsCountersAndRewards) {
    open();
    reply<zappet::MSG_ZAPPET_INFO_RESP>(info(0, 1, 3));
    for (int number = 1; number <= 6; ++number) {
        EXPECT_TRUE(driver.isShown(slot(number, "Image_close")));
        EXPECT_FALSE(driver.isShown(slot(number, "Image_monster_open")));
    }
    EXPECT_TRUE(driver.isShown("UIGuildGame/Panel_change"));
    EXPECT_FALSE(driver.isShown("UIGuildGame/Panel_find"));
    EXPECT_FALSE(driver.isShown("UIGuildGame/Image_find_over"));
    EXPECT_EQ(driver.text("UIGuildGame/Text_find_num"), "0");
    EXPECT_EQ(driver.text("UIGuildGame/Text_search_num"), "2/3");
    EXPECT_EQ(driver.text("UIGuildGame/Text_refurbish_num"), "0/3");
    // All three free refreshes are used, so the price in diamonds takes the place of the free
    // count.
    EXPECT_TRUE(driver.isShown("UIGuildGame/Image_gem"));
    EXPECT_FALSE(driver.isShown("UIGuildGame/Panel_have_freecount"));

    // Slots 1 and 6: all six open, the creature in those two, the rewards of two found, and the banner of a state
    // that was already searched.
    g_closeDlgWithName(route::UIGuildGame);
    open();
    // Bits 1 and 6, with one search and one free refresh used.
    reply<zappet::MSG_ZAPPET_INFO_RESP>(info(0b100001, 1, 1));
    for (int number = 1; number <= 6; ++number) EXPECT_FALSE(driver.isShown(slot(number, "Image_close"))) << number;
    EXPECT_EQ(pictureOf(1), "ui_guildgame_7.png");
    EXPECT_EQ(pictureOf(6), "ui_guildgame_7.png");
    EXPECT_NE(pictureOf(3), "ui_guildgame_7.png");
    EXPECT_EQ(driver.text("UIGuildGame/Text_find_num"), "2");
    EXPECT_TRUE(driver.isShown("UIGuildGame/Panel_find"));
    EXPECT_TRUE(driver.isShown("UIGuildGame/Image_find_over"));
    // Opening onto an earlier search shows its outcome at once, without playing it again.
    EXPECT_EQ(effects(), 0u);
    EXPECT_EQ(driver.find("UIGuildGame/ListView_rewards")->children().empty(), false);
    EXPECT_TRUE(driver.isShown("UIGuildGame/Panel_have_freecount"));
}

TEST_F(GuildGame, ASearchPlaysItsEffectsOnlyWhenTheServerAcceptsIt) {
    open();
    reply<zappet::MSG_ZAPPET_INFO_RESP>(info(0));
    driver.tap("UIGuildGame/Button_begin_find");
    // A second tap before the reply sends nothing more.
    driver.tap("UIGuildGame/Button_begin_find");
    EXPECT_EQ(sent(), "ZAPPET_FIND");
    // A refusal carries no state, so the slots stay covered and nothing plays.
    reply<zappet::MSG_ZAPPET_FIND_RESP>(fmt::format("returncode: {}", int{msg::ERR_ZAPPET_FIND_NUM_MAX}));
    EXPECT_EQ(effects(), 0u);
    EXPECT_FALSE(driver.isShown("UIGuildGame/Image_find_over"));
    EXPECT_TRUE(driver.isShown(slot(1, "Image_close")));

    // The refusal has released the button: the same tap sends again.
    driver.tap("UIGuildGame/Button_begin_find");
    EXPECT_EQ(sent(), "ZAPPET_FIND");
    // 0b000100 is slot 3 alone, yet all six slots play their opening; only slot 3 keeps an effect
    // after it.
    reply<zappet::MSG_ZAPPET_FIND_RESP>(info(0b000100, 1));
    EXPECT_EQ(effects(), 6u);
    EXPECT_TRUE(driver.isShown("UIGuildGame/Image_find_over"));
    // The opening ends; the creature's slot keeps its glow.
    driver.wait(1);
    EXPECT_EQ(effectsOn(3), 1u);
    EXPECT_EQ(effects(), 1u);
}

TEST_F(GuildGame, AClaimRedrawsTheCoveredSlotsAndOpensNoRewardPopup) {
    open();
    reply<zappet::MSG_ZAPPET_INFO_RESP>(info(0b000011, 1));
    driver.tap("UIGuildGame/Button_get");
    EXPECT_EQ(sent(), "ZAPPET_AWARD");
    // The new state in the reply has no bits set, so the slots are covered again for the next
    // search.
    reply<zappet::MSG_ZAPPET_AWARD_RESP>(info(0) + " award { configid: 8001 count: 500 }");
    EXPECT_FALSE(isScreenOpen(route::UIReward));
    EXPECT_TRUE(driver.isShown(slot(1, "Image_close")));
}

TEST_F(GuildGame, ARefreshKeepsTheCreaturesGlowAndIsRefusedWithoutFreeOnesOrDiamonds) {
    open();
    // Three free refreshes are used and the price of 600 is more than the member holds.
    reply<zappet::MSG_ZAPPET_INFO_RESP>(info(0b000011, 1, 3, 600));
    driver.tap("UIGuildGame/Button_refurbish");
    expectToast(128);
    EXPECT_EQ(sent(), "");

    // With two used one is free, so the price no longer matters.
    reply<zappet::MSG_ZAPPET_INFO_RESP>(info(0b000011, 1, 2, 600));
    driver.tap("UIGuildGame/Button_refurbish");
    EXPECT_EQ(sent(), "ZAPPET_REFRESH");
    // At once the slots that did not hold it are covered again.
    EXPECT_TRUE(driver.isShown(slot(3, "Image_close")));
    // Slots that hold the creature stay open through the refresh, so they are not covered while
    // the reply is awaited.
    EXPECT_FALSE(driver.isShown(slot(1, "Image_close")));
    // 0b010011 is slots 1, 2 and 5: the first two were kept and the fifth is new. One effect on
    // each slot makes six, and the kept ones have theirs once, not doubled.
    reply<zappet::MSG_ZAPPET_REFRESH_RESP>(info(0b010011, 1, 3, 600));
    EXPECT_EQ(effectsOn(1), 1u);
    EXPECT_EQ(effectsOn(2), 1u);
    EXPECT_EQ(effects(), 6u);
    EXPECT_EQ(driver.text("UIGuildGame/Text_find_num"), "3");

    // A refused one redraws what is held, with no effect.
    update("diamond: 5000");
    driver.tap("UIGuildGame/Button_refurbish");
    EXPECT_EQ(sent(), "ZAPPET_REFRESH");
    reply<zappet::MSG_ZAPPET_REFRESH_RESP>(fmt::format("returncode: {}", int{msg::ERR_ZAPPET_NUM_MAX}));
    EXPECT_EQ(effects(), 0u);
    // Slot 3 was covered when the request went out and has to open again, as the state held is
    // still the one before it.
    EXPECT_FALSE(driver.isShown(slot(3, "Image_close")));
}

TEST_F(GuildGame, RunningOutOfSearchesOffersTheVipPageBelowItsThresholdAndOnlySaysSoAbove) {
    open();
    // All three searches are used, at a VIP level below the threshold of 18.
    reply<zappet::MSG_ZAPPET_INFO_RESP>(info(0, 3));
    driver.tap("UIGuildGame/Button_begin_find");
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(isScreenOpen(route::UISureAgainCommon));
    g_closeDlgWithName(route::UISureAgainCommon);

    update("vipexp: 1000000");  // VIP 20, whose level allows eight
    // Eight used of the eight allowed at this level, so there is none left here either.
    reply<zappet::MSG_ZAPPET_INFO_RESP>(info(0, 8));
    EXPECT_EQ(driver.text("UIGuildGame/Text_search_num"), "0/8");
    driver.tap("UIGuildGame/Button_begin_find");
    expectToast(1249);
    EXPECT_EQ(sent(), "");
    EXPECT_FALSE(isScreenOpen(route::UISureAgainCommon));
}

// The rewards of the game and of its table answer a press, not a tap: held, a reward shows its tooltip until the finger
// lifts; tapped, it opens nothing.
TEST_F(GuildGame, ARewardShowsItsTooltipWhilePressedAndATapOpensNothing) {
    const auto firstItemOf = [](int found) {
        // Needs a reward with at least one item, since front() is taken unchecked.
        return g_getRewardByDropId(g_tab<TAB_GuildZappetReward>(found)->Reward).front().id;
    };
    const auto press = [this](const std::string& cell, int item) {
        constexpr int kWatch = 1;
        std::string shown;
        // hold() returns after the finger has lifted, when the tooltip is gone again, so its name
        // is picked up every 0.05 s during the press.
        driver.find(cell)->every(
            0.05f,
            [&] {
                if (isScreenOpen(route::UIItemTip)) shown = driver.text("UIItemTip/Text_ItemName");
            },
            kWatch);
        driver.hold(cell, 0.5);
        // The repeated action writes to shown by reference, so it has to stop before press returns
        // and shown goes out of scope.
        driver.find(cell)->stopAction(kWatch);
        EXPECT_EQ(shown, g_tab<TAB_Item>(item)->s_Name) << cell;
        EXPECT_FALSE(isScreenOpen(route::UIItemTip)) << cell;
        driver.tap(cell);
        driver.wait(0.5);
        for (const RouteName* popup :
             std::initializer_list<const RouteName*>{&route::UIItemTip, &route::UITipsItem, &route::UITipsEquip})
            EXPECT_FALSE(isScreenOpen(*popup)) << cell << " " << popup->className();
    };
    open();
    reply<zappet::MSG_ZAPPET_INFO_RESP>(info(0b000011, 1));
    // Two bits are set, so the list shows the reward for two found.
    press("UIGuildGame/ListView_rewards/Panel_item_1", firstItemOf(2));
    g_openDlgWithName(route::UIGuildGameReward, {});
    driver.wait(0.5);
    // The table starts with the row for six found, so its first item is that reward's.
    press("UIGuildGameReward/ListView_all_reward/1/Panel_item_1", firstItemOf(6));
}

TEST_F(GuildGame, TheRewardTableListsTheRowsFromSixFoundDownToOne) {
    g_openDlgWithName(route::UIGuildGameReward, {});
    driver.wait(0.5);
    // Place 1 is x6 and place 6 is x1, so the two always add up to 7.
    for (int place = 1; place <= 6; ++place) {
        EXPECT_EQ(driver.text(fmt::format("UIGuildGameReward/ListView_all_reward/{}/Text_cengshu", place)),
                  fmt::format("x{}", 7 - place));
    }
}

}  // namespace
}  // namespace tarn::test
