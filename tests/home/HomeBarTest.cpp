// The bar's tabs, each through the door that its feature registers.
#include "base/Error.h"
#include "battle/Battles.h"
#include "cache/GuildCache.h"
#include "cache/HeroCache.h"
#include "cache/PlayerCache.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Widget.h"
#include "idle/IdleRedDots.h"
#include "net/NetWorkManager.h"
#include "proto/faction.pb.h"
#include "proto/item.pb.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/adventure.h"
#include "screens/routes/guild.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "screens/routes/items.h"
#include "tests/home/Home.h"
#include "widgets/Doors.h"

namespace tarn::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

/// A bag that holds enough pieces of a shard to compose it.
std::string composableShard() {
    // Picks the first row on the Fragments tab that has a compose row, and skips those without
    // one, as its pieces are read below. The count is exactly that number of pieces, the least
    // that composes.
    const auto& items = g_tabSrc<TAB_Item>();
    const auto shard = std::ranges::find_if(
        items, [](const TAB_Item& row) { return row.ButtonType == ItemTab::Fragments && row.u_ComposeID; });
    // Without a matching row the iterator is end(), which must not be dereferenced.
    if (shard == items.end()) fail("no shard in the item table");
    return fmt::format("item {{ id: 9 configid: {} count: {} }}", shard->id, shard->u_ComposeID->pieces);
}

struct HomeBar : VeteranHome {
    // The path has to lead to a node, since what find returns is dereferenced without a check.
    bool dotOn(std::string_view path) const { return isRedDotShown(*driver.find(path)); }
    std::vector<std::string> frameAnd(std::string screen) const {
        return {"UIMainHomeTitle", "UIMainHome", "UIMainHomeChat", std::move(screen)};
    }
};

// Compares the table's home bar rows with the buttons as they stand from left to right, so a
// missing, an extra or a misplaced tab fails alike.
TEST_F(HomeBar, HoldsATabForEachOfItsRowsInTheOrderOfTheirIds) {
    std::vector<std::string> rows, tabs;
    for (const TAB_OpenShow& row : g_tabSrc<TAB_OpenShow>()) {
        if (row.Type == ButtonPlace::HomeBar) rows.emplace_back(row.s_BtnName);
    }
    std::vector<const Node*> buttons;
    for (const Node* child : driver.find("UIMainHome/Panel_bar")->children()) {
        if (child->name().starts_with("Button_btn_func")) buttons.push_back(child);
        // A tab may sit in a holder of its own, so one level below the bar's children is searched
        // too; a tab nested deeper would not be counted.
        for (const Node* inner : child->children()) {
            if (inner->name().starts_with("Button_btn_func")) buttons.push_back(inner);
        }
    }
    // Sorted by world position, because the buttons can have different parents and their order in
    // the tree need not be the order on the screen.
    std::ranges::sort(buttons, {}, [](const Node* button) { return button->worldBounds().x; });
    for (const Node* button : buttons) tabs.emplace_back(button->name());
    EXPECT_EQ(tabs, rows);
}

TEST_F(HomeBar, EachTabShowsItsDoorsDotAndOpensWhatItsDoorAsksFor) {
    // The dots follow the caches: the bag's reply alone lights the bag's tab, in the frame that follows it.
    receive<item::MSG_ITEM_BAG_RESP>(composableShard());
    EXPECT_TRUE(dotOn("Button_btn_func8"));
    // Tab 9 wears its dot on an inner image, so the button itself must show none. Like most of the
    // checks here, it compares with the feature's own answer, and so holds whether or not the
    // veteran has something waiting.
    EXPECT_EQ(dotOn("Button_btn_func9/Image_1"), reddotMainHook());
    EXPECT_FALSE(dotOn("Button_btn_func9"));
    EXPECT_EQ(dotOn("Button_btn_func6"), reddotMainCity());
    EXPECT_EQ(dotOn("Button_btn_func7"), kHeroesRedDot().shown);
    EXPECT_EQ(dotOn("Button_btn_func11"), GuildCache::reddotMainHome());
    EXPECT_EQ(dotOn("Button_btn_func12"), kArtifactRedDot().shown);
    // A reply without any item puts the dot out again, so the tab follows the latest bag.
    receive<item::MSG_ITEM_BAG_RESP>();
    EXPECT_FALSE(dotOn("Button_btn_func8"));

    driver.tap("Button_btn_func7");
    EXPECT_TRUE(isScreenOpen(route::UIMyHeroBag));
    driver.tap("Button_btn_func8");
    EXPECT_FALSE(driver.find("UIBag/Button_type_2").as<Widget>()->isBright());  // its page of items
    EXPECT_THAT(driver.screens(),
                UnorderedElementsAre("UIBag", "UICityActivity", "UIMainHomeTitle", "UIMainHome", "UIMainHomeChat"));
    driver.tap("Button_btn_func10");
    EXPECT_TRUE(isScreenOpen(route::UIAdventure));
    driver.tap("Button_btn_func12");
    EXPECT_THAT(driver.screens(),
                UnorderedElementsAre("UIMagic", "UICityActivity", "UIMainHomeTitle", "UIMainHome", "UIMainHomeChat"));

    // Drops what the earlier tabs have asked for, so that the single request below is the guild
    // tab's own.
    driver.sent();
    driver.tap("Button_btn_func11");  // without a guild: the list of guilds, which asks for nothing but the list
    EXPECT_TRUE(isScreenOpen(route::UIGuildCreate));
    EXPECT_FALSE(isScreenOpen(route::UIGuildHall));
    EXPECT_THAT(driver.sent(), ElementsAre(HasSubstr("MSGID_FACTION_LIST_REQ")));

    faction::MSG_FACTION_REQUEST_REQ join;  // the local server's first guild takes anyone at once
    join.set_factionid(101);
    NetWorkManager::sendMsg(join);
    // The server answers later; a tap before the guild is in the cache would still find a player
    // without one.
    driver.waitFor("the guild", [] { return GuildCache::joined(); });
    // Goes back to the city first, so that the guild tab is opened afresh, and then drops the
    // requests made on the way.
    driver.tap("Button_btn_func6");
    driver.sent();
    driver.tap("Button_btn_func11");  // a member: the hall, which asks for the guild again
    // Contains, and not ElementsAre as above: the hall may ask for other things besides the guild.
    EXPECT_THAT(driver.sent(), Contains(HasSubstr("MSGID_FACTION_INFO_REQ")));
    // The welcome's toast may still show.
    EXPECT_THAT(driver.screens(), testing::IsSupersetOf({"UIGuildHall", "UICityActivity", "UIMainHomeTitle",
                                                         "UIMainHome", "UIMainHomeChat"}));
    EXPECT_FALSE(isScreenOpen(route::UIGuildCreate));
}

TEST_F(HomeBar, TheSortieTabKeepsTheIdleHudAndLeadsBackToTheChaptersBattle) {
    // Tapped twice on purpose: the second tap, on the tab already chosen, must close neither of
    // its two screens.
    driver.tap("Button_btn_func9");
    driver.tap("Button_btn_func9");
    EXPECT_TRUE(isScreenOpen(route::UIHook));
    EXPECT_TRUE(isScreenOpen(route::UIHookFunction));

    driver.tap("UIHook/Button_challenge");
    driver.tap("UILine/Button_battle");
    driver.tap("UILine/Button_challenge");
    // The rest of the case needs this battle, so it stops here if the taps did not start one.
    ASSERT_TRUE(isBattleRunning(FightType::Chapter));
    driver.tap("Button_btn_func6");
    // Leaving by a tab closes the battle's screen, but the battle itself runs on.
    EXPECT_FALSE(isBattleScreenOpen(FightType::Chapter));
    EXPECT_TRUE(isBattleRunning(FightType::Chapter));

    driver.tap("Button_btn_func9");
    // With a chapter's battle running, the same tab leads to that battle in place of UIHook.
    EXPECT_TRUE(isBattleScreenOpen(FightType::Chapter));
    EXPECT_FALSE(isScreenOpen(route::UIHook));
    EXPECT_FALSE(isScreenOpen(route::UICity));
}

}  // namespace
}  // namespace tarn::test
