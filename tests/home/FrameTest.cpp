#include <algorithm>

#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "data/tables/PlayerTables.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Widget.h"
#include "home/frame/ChatButtonPlace.h"
#include "screens/DlgManager.h"
#include "screens/Tutorial.h"
#include "screens/routes/activities.h"
#include "screens/routes/guild.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"
#include "tests/home/Home.h"
#include "widgets/HomeSignals.h"

namespace tarn::test {
namespace {

constexpr const char* kChat = "UIMainHomeChat/Button_chat";

TEST_F(Home, TheTitleBarFollowsThePlayerRecordAndGivesWayToAHero) {
    set("gold", 123456);
    set("exp", g_tab<TAB_RoleExp>(1)->Exp / 2);
    EXPECT_EQ(driver.text("Text_name"), g_player.name);
    EXPECT_EQ(driver.text("Text_level_num"), "Lv 1");
    EXPECT_EQ(driver.text("Text_coins_num"), "12.3万");
    EXPECT_NEAR(driver.find("LoadingBar_exp").as<ProgressBar>()->percent(), 50, 2);

    driver.tap("Button_diamond_add");
    driver.step();
    EXPECT_FALSE(isScreenOpen(route::UIRechargeTitle));
    EXPECT_THAT(driver.toasts(), ElementsAre(formatText(g_getStrById(TextId{1865}), 5)));

    ASSERT_FALSE(HeroCache::heroInfo().empty());
    const uint64_t hero = HeroCache::heroInfo().front().id();
    g_openDlgWithName(route::UIMyHero, {.allDatas = {hero}, .heroId = hero}, Layer::_view);
    driver.step();
    EXPECT_FALSE(driver.isShown("Text_name"));
    g_closeDlgWithName(route::UIMyHero);
    driver.step();
    EXPECT_TRUE(driver.isShown("Text_name"));
}

TEST_F(Home, ACurrencyOfAnyLengthStaysBetweenItsIconAndItsButton) {
    set("gold", std::numeric_limits<int64_t>::max());
    set("diamond", -5);
    for (const auto& [label, button] :
         {std::pair{"Text_coins_num", "Button_coins_add"}, {"Text_diamond_num", "Button_diamond_add"}}) {
        const Handle<Node> number = driver.find(label);
        ASSERT_TRUE(number) << label;
        const auto children = number->parent()->children();
        const auto icon = std::ranges::find_if(
            children, [](const Node* child) { return dynamic_cast<const Image*>(child) != nullptr; });
        ASSERT_NE(icon, children.end()) << label;
        const Rect text = number->worldBounds();
        EXPECT_GE(text.x, (*icon)->worldBounds().right()) << label;
        EXPECT_LE(text.right(), driver.find(button)->worldBounds().x) << label;
        EXPECT_FALSE(dynamic_cast<const Label&>(*number).overflows()) << label << ": " << driver.text(label);
    }
}

TEST_F(Home, ALockedTabOnlySaysItsLevelAndOpensWithIt) {
    const std::vector<std::string> before = driver.screens();
    EXPECT_EQ(driver.text("Button_btn_func10/Text_openlv"), opensAt(15));
    // Under its icon, never across it, in the place of the tab's name.
    const Rect icon = driver.find("Button_btn_func10/Image_icon")->worldBounds();
    EXPECT_LE(driver.find("Button_btn_func10/Text_openlv")->worldBounds().top(), icon.y + 1);
    EXPECT_FALSE(driver.isShown("Button_btn_func10/Text_func_name"));
    HomeSignals::current().tabWanted.emit("Button_btn_func10");
    driver.wait(0.2);
    EXPECT_THAT(driver.toasts(), ElementsAre(opensAt(15)));
    EXPECT_THAT(driver.screens(), testing::IsSupersetOf(before));
    EXPECT_FALSE(driver.find("Button_btn_func10").as<Widget>()->isBright());
    EXPECT_FALSE(driver.isShown(kChat));

    set("lv", 15);
    EXPECT_FALSE(driver.isShown("Button_btn_func10/Text_openlv"));
    EXPECT_TRUE(driver.isShown("Button_btn_func10/Text_func_name"));
    EXPECT_TRUE(driver.find("Button_btn_func10")->isTouchEnabled());
    EXPECT_FALSE(driver.find("Button_btn_func11")->isTouchEnabled());
    HomeSignals::current().levelUpShown.emit();
    EXPECT_TRUE(driver.isShown(kChat));
}

TEST_F(VeteranHome, ATabKeepsItsOwnScreenAndClosesTheRest) {
    const Handle<UIBase> city = findScreen(route::UICity);
    g_openDlgWithName(route::UISureAgain, {.text = "?"});
    HomeSignals::current().tabWanted.emit("Button_btn_func6");
    EXPECT_FALSE(isScreenOpen(route::UISureAgain));
    EXPECT_TRUE(city->isRunning());

    driver.tap("Button_btn_func8");
    EXPECT_FALSE(driver.find("UIBag/Button_type_2").as<Widget>()->isBright());  // its page of items
    EXPECT_THAT(driver.screens(), testing::UnorderedElementsAre("UIBag", "UICityActivity", "UIMainHomeTitle",
                                                                "UIMainHome", "UIMainHomeChat"));

    driver.sent();
    driver.tap("Button_btn_func11");
    EXPECT_TRUE(isScreenOpen(route::UIGuildCreate));
    EXPECT_THAT(driver.sent(), ElementsAre(testing::HasSubstr("FACTION_LIST_REQ")));

    driver.tap("Button_btn_func6");
    EXPECT_TRUE(driver.isShown("UICity/Button_call"));
    EXPECT_THAT(driver.sent(), ElementsAre(testing::HasSubstr("CHAT_INIT_REQ")));
}

TEST_F(VeteranHome, TheChatButtonTellsATapFromADragAndRemembersItsPlace) {
    const auto chatOpen = [] { return isScreenOpen(route::UIChat); };
    EXPECT_EQ(middleOf(kChat), (Vec2{690, 166}));
    touch(middleOf(kChat), {{4, -4}});
    lift();
    ASSERT_TRUE(chatOpen());
    findScreen(route::UIChat)->closeUI();
    driver.step();

    touch(middleOf(kChat), {{0, 5}, {0, 0}});
    lift();
    EXPECT_FALSE(chatOpen());
    Tutorial::current().g_is_guide_task = true;
    driver.tap(kChat);
    EXPECT_FALSE(chatOpen());

    // Dragged past the left edge, it stops there, off any plate of the city, and comes back where it rested.
    touch(middleOf(kChat), {{-660, 470}});
    lift();
    const Vec2 rested = middleOf(kChat);
    EXPECT_EQ(rested.x, 30);
    EXPECT_NEAR(rested.y, 641, 60);
    g_closeDlgWithName(route::UIMainHomeChat);
    g_openDlgWithName(route::UIMainHomeChat, {}, Layer::_ui);
    EXPECT_EQ(middleOf(kChat), rested);
}

/// Drags the chat button onto the middle of `target` and lets it go: it rests above or below it, at the same x.
struct ChatButton : VeteranHome {
    Rect dropOnto(const Rect& target) {
        touch(middleOf(kChat), {{-10, 0}, target.center() - middleOf(kChat)});
        lift();
        const Rect button = driver.find(kChat)->worldBounds();
        EXPECT_FALSE(button.intersects(target));
        EXPECT_NEAR(button.center().x, target.center().x, 0.5f);
        return button;
    }
};

// A drop on a building's name plate comes to rest just above or below it, at the same x, and is remembered there.
TEST_F(ChatButton, LeavesTheNamePlateThatItIsDroppedOn) {
    const Rect plate = driver.find("UICity/Image_shop")->worldBounds();
    const Rect button = dropOnto(plate);
    EXPECT_LT(std::min(std::abs(button.y - plate.top()), std::abs(plate.y - button.top())), 4);
    g_closeDlgWithName(route::UIMainHomeChat);
    g_openDlgWithName(route::UIMainHomeChat, {}, Layer::_ui);
    EXPECT_NEAR(middleOf(kChat).y, button.center().y, 1);
}

// A dialog shown over the frame dims the chat button from the moment it opens: a tap where the button rests, made
// before any frame has passed, goes to the dialog. Once it closes, the button stands over the frame again, and so it
// does when the dialog's layer is emptied under it.
TEST_F(VeteranHome, TheChatButtonStandsBelowADialogsVeilWhileItIsOpen) {
    const Handle<UIBase> chat = findScreen(route::UIMainHomeChat);
    const Handle<Node> home = chat->parent();
    const Vec2 rest = middleOf(kChat);
    const auto drawnBefore = [](const Node& low, const Node& high) {
        const auto children = high.parent()->children();
        const auto at = [&](const Node& node) { return std::ranges::find(children, &node) - children.begin(); };
        return low.parent().is(*high.parent()) && at(low) < at(high);
    };
    driver.wait(0.4);

    const Handle<UIBase> dialog = g_openDlgWithName(route::UISureAgain, {.text = "?"});
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->veils());
    EXPECT_TRUE(drawnBefore(*chat, *dialog));
    input().touchBegan(rest);
    input().touchEnded(rest);
    driver.wait(0.5);
    EXPECT_FALSE(isScreenOpen(route::UIChat));
    EXPECT_EQ(middleOf(kChat), rest);

    if (isScreenOpen(route::UISureAgain)) g_closeDlgWithName(route::UISureAgain);
    driver.step();
    EXPECT_TRUE(chat->parent().is(*home));
    driver.tap(kChat);
    EXPECT_TRUE(isScreenOpen(route::UIChat));
    findScreen(route::UIChat)->closeUI();
    driver.step();

    // The home bar and the city, which hold no veil, leave it where it is.
    EXPECT_FALSE(findScreen(route::UIMainHome)->veils());
    EXPECT_FALSE(findScreen(route::UICity)->veils());
    g_openDlgWithName(route::UISureAgain, {.text = "?"});
    ASSERT_FALSE(chat->parent().is(*home));
    g_manager().cleanUp(Layer::_window);
    driver.step();
    ASSERT_TRUE(chat);
    EXPECT_TRUE(chat->parent().is(*home));
    EXPECT_TRUE(driver.isShown(kChat));
}

// A popup that the view layer holds, under the frame, dims the bars as its veil dims the page, and a tap on a bar
// falls through to the veil, which closes the popup rather than switching the tab. A dialog above the frame, or one
// as tall as a page between the bars, leaves them lit and working.
TEST_F(VeteranHome, APopupUnderTheFrameDimsTheBarsAndTakesTheirTaps) {
    const Handle<UIBase> bar = findScreen(route::UIMainHome);
    const Handle<UIBase> title = findScreen(route::UIMainHomeTitle);
    driver.wait(0.4);
    g_openDlgWithName(route::UIDailyDetails, {.type = 1}, Layer::_view);
    driver.wait(0.4);
    ASSERT_TRUE(isScreenOpen(route::UIDailyDetails));
    for (const UIBase* frame : {&*bar, &*title}) {
        EXPECT_LT(frame->color().r, 100) << frame->className();
        EXPECT_TRUE(frame->passesTouches()) << frame->className();
    }
    const Vec2 bag = driver.find("Button_btn_func8")->worldBounds().center();
    input().touchBegan(bag);
    input().touchEnded(bag);
    driver.wait(0.4);
    EXPECT_FALSE(isScreenOpen(route::UIDailyDetails));
    EXPECT_FALSE(isScreenOpen(route::UIBag));
    for (const UIBase* frame : {&*bar, &*title}) {
        EXPECT_EQ(frame->color(), kWhite) << frame->className();
        EXPECT_FALSE(frame->passesTouches()) << frame->className();
    }

    g_openDlgWithName(route::UISureAgain, {.text = "?"});
    driver.step();
    EXPECT_EQ(bar->color(), kWhite);
    g_closeDlgWithName(route::UISureAgain);
    g_openDlgWithName(route::UIDaily, {}, Layer::_view);
    driver.wait(0.4);
    ASSERT_TRUE(isScreenOpen(route::UIDaily));
    EXPECT_EQ(bar->color(), kWhite);
    EXPECT_FALSE(bar->passesTouches());
}

// Over a page, the chat button stands above or below the buttons that the page's layout holds, as it rests where the
// player left it, and goes back there once the page has gone.
TEST_F(ChatButton, StandsAsideFromAPagesButtons) {
    driver.tap("Button_btn_func8");
    const Rect back = driver.find("UIBag/Button_back")->worldBounds();
    dropOnto(back);

    driver.tap("Button_btn_func6");
    driver.wait(0.2);
    EXPECT_NEAR(middleOf(kChat).y, back.center().y, 1) << "back where the player left it, over the city";
}

// A driven client's report of each frame's time names the page that the frame holds, not the frame around it.
TEST_F(VeteranHome, TheFrameReportCreditsThePageUnderTheHomeBar) {
    driver.step();
    EXPECT_EQ(driver.frames.last().screen, "UICity");
    driver.tap("Button_btn_func8");
    driver.step();
    EXPECT_EQ(driver.frames.last().screen, "UIBag");
}

TEST(ChatButtonPlace, ADropOnAPlateMovesToTheNearestClearPlaceAboveOrBelowOnScreen) {
    const Rect screen{0, 0, 720, 1280};
    const Size size{60, 60};
    const Rect plates[] = {{100, 500, 150, 34}, {100, 560, 150, 34}};
    struct Case {
        Vec2 dropped;
        Vec2 rest;
    };
    const Case cases[] = {
        {{400, 517}, {400, 517}},  // clear already
        {{175, 505}, {175, 469}},  // over the lower plate: below it, nearer than above both
        {{175, 590}, {175, 626}},  // over the upper plate: above it
        {{175, 40}, {175, 40}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(chatButtonRest(each.dropped, size, plates, screen), each.rest)
            << each.dropped.x << " " << each.dropped.y;
    }
    // A plate along the screen's foot: the button goes above it, never off the screen.
    const Rect foot[] = {{0, 0, 720, 50}};
    EXPECT_EQ(chatButtonRest({300, 30}, size, foot, screen), (Vec2{300, 82}));
}

// While a line runs along the title bar's lower row, the level, the power and the experience stand beside the
// portrait, clear of the strip and of the currencies, at every screen size; the name comes back once the strip is gone.
TEST(FramePlace, TheStatsStayInSightWhileAnAnnouncementRuns) {
    for (const Size frame : {Size{720, 1280}, Size{720, 1560}, Size{1080, 1920}}) {
        SCOPED_TRACE(fmt::format("{}x{}", frame.width, frame.height));
        Driver driver({.frame = frame});
        driver.login();
        driver.server().command("set lv 20");
        driver.server().command("set fightpower 98765432");
        driver.wait(0.5, 0.1);
        EXPECT_TRUE(driver.isShown("UIMainHomeTitle/Text_name"));
        EXPECT_FALSE(driver.isShown("UIMainHomeTitle/Panel_beside_strip"));

        driver.server().command("bulletin #C(#FFE9B0)今晚八点开启公会战，请各位做好准备。");
        driver.wait(0.5, 0.1);
        ASSERT_TRUE(driver.isShown("UIBulletin/Panel_bulletin"));
        const Rect strip = driver.find("UIBulletin/Panel_bulletin")->worldBounds();
        const Rect bar = driver.find("UIMainHomeTitle/Panel_title")->worldBounds();
        const Rect coins = driver.find("UIMainHomeTitle/Text_coins_num")->parent()->worldBounds();
        EXPECT_FALSE(driver.isShown("UIMainHomeTitle/Text_name"));
        EXPECT_EQ(driver.text("UIMainHomeTitle/Text_level_short"), "Lv 20");
        EXPECT_EQ(driver.text("UIMainHomeTitle/Text_power_short"), std::to_string(g_player.fightpower));
        for (const char* name : {"Text_level_short", "Text_power_short", "LoadingBar_exp_short"}) {
            const std::string path = fmt::format("UIMainHomeTitle/{}", name);
            ASSERT_TRUE(driver.isShown(path)) << name;
            const Rect shown = driver.find(path)->worldBounds();
            EXPECT_FALSE(shown.intersects(strip)) << name;
            EXPECT_FALSE(shown.intersects(coins)) << name;
            EXPECT_TRUE(bar.contains(shown.center())) << name;
            if (const auto label = driver.find(path).as<Label>()) EXPECT_FALSE(label->overflows()) << name;
        }

        driver.wait(12, 0.1);
        EXPECT_FALSE(driver.isShown("UIBulletin/Panel_bulletin"));
        EXPECT_TRUE(driver.isShown("UIMainHomeTitle/Text_name"));
        EXPECT_FALSE(driver.isShown("UIMainHomeTitle/Panel_beside_strip"));
    }
}
}  // namespace
}  // namespace tarn::test
