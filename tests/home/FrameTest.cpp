/*
 * Drives a logged-in client against a server that it commands, and checks the frame around the
 * pages: the title bar, the home bar's tabs, the floating chat button and the strip of
 * announcements. Cases on the Home fixtures start with a beginner or a veteran already logged in;
 * those that vary the window's size build a Driver for each size and log in themselves. A case
 * changes state by server commands, signals or touches, lets time pass, then reads the node tree,
 * so the waits and steps between an action and its check are part of the test.
 */
#include <algorithm>

#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "data/tables/PlayerTables.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Widget.h"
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

// A path and no node: each use looks the button up again, so it also works after the chat screen
// has been closed and opened anew.
constexpr const char* kChat = "UIMainHomeChat/Button_chat";

TEST_F(Home, TheTitleBarFollowsThePlayerRecordAndGivesWayToAHero) {
    set("gold", 123456);
    set("exp", g_tab<TAB_RoleExp>(1)->Exp / 2);
    EXPECT_EQ(driver.text("Text_name"), g_player.name);
    EXPECT_EQ(driver.text("Text_level_num"), "Lv 1");
    // 万 is ten thousand, so 123456 is 12.3456 of them, shown with one decimal.
    EXPECT_EQ(driver.text("Text_coins_num"), "12.3万");
    // The integer division above can lose half a point of an odd requirement, so the bar need only
    // come within 2 of 50.
    EXPECT_NEAR(driver.find("LoadingBar_exp").as<ProgressBar>()->percent(), 50, 2);

    driver.tap("Button_diamond_add");
    driver.step();
    EXPECT_FALSE(isScreenOpen(route::UIRechargeTitle));
    // ElementsAre fails on a second toast too, so nothing earlier in the case may leave one
    // showing.
    EXPECT_THAT(driver.toasts(), ElementsAre(formatText(g_getStrById(TextId{1865}), 5)));

    // Stops the case here if there is no hero, since front() of an empty list is undefined.
    ASSERT_FALSE(HeroCache::heroInfo().empty());
    const uint64_t hero = HeroCache::heroInfo().front().id();
    g_openDlgWithName(route::UIMyHero, {.allDatas = {hero}, .heroId = hero}, Layer::_view);
    driver.step();
    EXPECT_FALSE(driver.isShown("Text_name"));
    g_closeDlgWithName(route::UIMyHero);
    driver.step();
    EXPECT_TRUE(driver.isShown("Text_name"));
}

// Takes the longest positive amount, 9223372036854775807, and a negative one, to cover both a wide
// number and a sign.
TEST_F(Home, ACurrencyOfAnyLengthStaysBetweenItsIconAndItsButton) {
    set("gold", std::numeric_limits<int64_t>::max());
    set("diamond", -5);
    for (const auto& [label, button] :
         {std::pair{"Text_coins_num", "Button_coins_add"}, {"Text_diamond_num", "Button_diamond_add"}}) {
        const Handle<Node> number = driver.find(label);
        ASSERT_TRUE(number) << label;
        const auto children = number->parent()->children();
        // The icon is the first Image among the number's siblings, so another Image put before it
        // in the same parent would be measured instead.
        const auto icon = std::ranges::find_if(
            children, [](const Node* child) { return dynamic_cast<const Image*>(child) != nullptr; });
        ASSERT_NE(icon, children.end()) << label;
        const Rect text = number->worldBounds();
        EXPECT_GE(text.x, (*icon)->worldBounds().right()) << label;
        EXPECT_LE(text.right(), driver.find(button)->worldBounds().x) << label;
        // The bounds alone need not tell whether the text fits in its box, so the label is asked
        // as well.
        EXPECT_FALSE(dynamic_cast<const Label&>(*number).overflows()) << label << ": " << driver.text(label);
    }
}

TEST_F(Home, ALockedTabOnlySaysItsLevelAndOpensWithIt) {
    // Kept to show that the refused tab closes nothing; the later check is for a superset, as the
    // toast may add a screen of its own.
    const std::vector<std::string> before = driver.screens();
    EXPECT_EQ(driver.text("Button_btn_func10/Text_openlv"), opensAt(15));
    // Under its icon, never across it, in the place of the tab's name.
    const Rect icon = driver.find("Button_btn_func10/Image_icon")->worldBounds();
    // Here y grows upwards and icon.y is the icon's lower edge, so the caption's top may reach one
    // point into the icon at most.
    EXPECT_LE(driver.find("Button_btn_func10/Text_openlv")->worldBounds().top(), icon.y + 1);
    EXPECT_FALSE(driver.isShown("Button_btn_func10/Text_func_name"));
    HomeSignals::current().tabWanted.emit("Button_btn_func10");
    driver.wait(0.2);
    EXPECT_THAT(driver.toasts(), ElementsAre(opensAt(15)));
    EXPECT_THAT(driver.screens(), testing::IsSupersetOf(before));
    EXPECT_FALSE(driver.find("Button_btn_func10").as<Widget>()->isBright());
    EXPECT_FALSE(driver.isShown(kChat));

    set("lv", 15);
    // Level 15 is the very level that the caption named, so the limit includes it; tab 11 still
    // takes no touch at that level.
    EXPECT_FALSE(driver.isShown("Button_btn_func10/Text_openlv"));
    EXPECT_TRUE(driver.isShown("Button_btn_func10/Text_func_name"));
    EXPECT_TRUE(driver.find("Button_btn_func10")->isTouchEnabled());
    EXPECT_FALSE(driver.find("Button_btn_func11")->isTouchEnabled());
    // The chat button is looked at only after this signal, so the case does not say whether the
    // new level alone would show it.
    HomeSignals::current().levelUpShown.emit();
    EXPECT_TRUE(driver.isShown(kChat));
}

TEST_F(VeteranHome, ATabKeepsItsOwnScreenAndClosesTheRest) {
    const Handle<UIBase> city = findScreen(route::UICity);
    g_openDlgWithName(route::UISureAgain, {.text = "?"});
    // Tab 6 leads to the city that is already open: the dialog must go, yet the same city object
    // must keep running. The handle taken beforehand proves that, where a fresh search could find
    // a new city.
    HomeSignals::current().tabWanted.emit("Button_btn_func6");
    EXPECT_FALSE(isScreenOpen(route::UISureAgain));
    EXPECT_TRUE(city->isRunning());

    driver.tap("Button_btn_func8");
    EXPECT_FALSE(driver.find("UIBag/Button_type_2").as<Widget>()->isBright());  // its page of items
    // The whole set of screens, so it also shows that UICity has given way to the bag while
    // UICityActivity stayed.
    EXPECT_THAT(driver.screens(), testing::UnorderedElementsAre("UIBag", "UICityActivity", "UIMainHomeTitle",
                                                                "UIMainHome", "UIMainHomeChat"));

    // Empties the list of requests, so that the next look holds only what the tap sends.
    driver.sent();
    driver.tap("Button_btn_func11");
    EXPECT_TRUE(isScreenOpen(route::UIGuildCreate));
    EXPECT_THAT(driver.sent(), ElementsAre(testing::HasSubstr("FACTION_LIST_REQ")));

    driver.tap("Button_btn_func6");
    EXPECT_TRUE(driver.isShown("UICity/Button_call"));
    // The look before this one emptied the list, so going back to the city must send this one
    // request and no other.
    EXPECT_THAT(driver.sent(), ElementsAre(testing::HasSubstr("CHAT_INIT_REQ")));
}

TEST_F(VeteranHome, TheChatButtonTellsATapFromADragAndRemembersItsPlace) {
    const auto chatOpen = [] { return isScreenOpen(route::UIChat); };
    EXPECT_EQ(middleOf(kChat), (Vec2{30, 800}));
    // Four points on each axis are still a tap, though that is about 5.7 in a straight line, while
    // 5 on one axis are a drag below. The limit therefore goes by axis and not by distance.
    touch(middleOf(kChat), {{4, -4}});
    lift();
    ASSERT_TRUE(chatOpen());
    findScreen(route::UIChat)->closeUI();
    driver.step();

    // A drag of 5 points, even one that comes back, is no tap.
    touch(middleOf(kChat), {{0, 5}, {0, 0}});
    lift();
    EXPECT_FALSE(chatOpen());
    // While this flag is set, even a clean tap opens nothing. It is shared state, so it is cleared
    // before the case goes on.
    Tutorial::current().g_is_guide_task = true;
    driver.tap(kChat);
    EXPECT_FALSE(chatOpen());
    Tutorial::current().g_is_guide_task = false;

    // Dragged past the left edge, it stops there, and it comes back where it was left.
    const Vec2 from = middleOf(kChat);
    // Both offsets count from the start, so the finger ends 20 points left of it and 330 below.
    // Only x is held at the edge; y must follow the finger exactly.
    touch(from, {{300, -400}, {-20, -330}});
    lift();
    const Rect button = driver.find(kChat)->worldBounds();
    EXPECT_EQ(button.x, 0);
    EXPECT_EQ(button.center().y, from.y - 330);
    // The screen is closed and opened again, so the button's place has to outlive the screen that
    // shows it.
    g_closeDlgWithName(route::UIMainHomeChat);
    g_openDlgWithName(route::UIMainHomeChat, {}, Layer::_border);
    EXPECT_EQ(middleOf(kChat), button.center());
}

// Let go over a building's name plate or a page's button, it stays where it was let go, over the pages and under no
// dialog's veil: a tap on it opens the chat with a dialog shown.
TEST_F(VeteranHome, TheChatButtonStaysWhereItIsLetGoOverPlatesButtonsAndVeils) {
    const Vec2 plate = middleOf("UICity/Image_shop");
    // The first step of 10 points is already more than a tap; the second offset, the difference of
    // the two centres, ends the finger on the plate's centre.
    touch(middleOf(kChat), {{-10, 0}, plate - middleOf(kChat)});
    lift();
    EXPECT_EQ(middleOf(kChat), plate);

    driver.tap("Button_btn_func8");
    const Vec2 back = middleOf("UIBag/Button_back");
    touch(middleOf(kChat), {{-10, 0}, back - middleOf(kChat)});
    lift();
    EXPECT_EQ(middleOf(kChat), back);
    driver.tap("Button_btn_func6");
    driver.wait(0.2);
    EXPECT_EQ(middleOf(kChat), back);

    const Handle<UIBase> chat = findScreen(route::UIMainHomeChat);
    // The parent is noted before the dialog opens, to show afterwards that the chat screen was not
    // moved to another one.
    const Handle<Node> home = chat->parent();
    g_openDlgWithName(route::UISureAgain, {.text = "?"});
    driver.wait(0.4);
    EXPECT_TRUE(chat->parent().is(*home));
    EXPECT_EQ(middleOf(kChat), back);
    driver.tap(kChat);
    EXPECT_TRUE(isScreenOpen(route::UIChat));
}

// Over a popup of a lower layer, as the view layer holds under the frame, the bars stay lit and a tap on one performs
// its button: the tab closes the popup and opens its screen, at every height of the window.
TEST(FrameOverPopups, ABarOverAPopupOfALowerLayerStaysLitAndPerformsItsButton) {
    for (const Size frame : {Size{720, 1280}, Size{720, 1560}}) {
        SCOPED_TRACE(fmt::format("{}x{}", frame.width, frame.height));
        Driver driver({.profile = "veteran", .frame = frame});
        driver.login();
        driver.wait(0.5, 0.1);
        g_openDlgWithName(route::UIDailyDetails, {.type = 1}, Layer::_view);
        driver.wait(0.4);
        ASSERT_TRUE(isScreenOpen(route::UIDailyDetails));
        for (const RouteName* bar : {&route::UIMainHome, &route::UIMainHomeTitle}) {
            const Handle<UIBase> screen = findScreen(*bar);
            // White is the undimmed colour, so a veil's shade on the bar would fail here.
            EXPECT_EQ(screen->color(), kWhite) << screen->className();
            EXPECT_FALSE(screen->passesTouches()) << screen->className();
        }
        const Vec2 bag = driver.find("Button_btn_func8")->worldBounds().center();
        // Plain touches at a point leave it to the input to choose between the popup and the bar.
        Director::current().input().touchBegan(bag);
        Director::current().input().touchEnded(bag);
        driver.wait(0.4);
        EXPECT_FALSE(isScreenOpen(route::UIDailyDetails));
        EXPECT_TRUE(isScreenOpen(route::UIBag));
    }
}

// A driven client's report of each frame's time names the page that the frame holds, not the frame around it.
TEST_F(VeteranHome, TheFrameReportCreditsThePageUnderTheHomeBar) {
    driver.step();
    EXPECT_EQ(driver.frames.last().screen, "UICity");
    driver.tap("Button_btn_func8");
    // last() is the latest report, so a frame has to pass with the bag open before it is read.
    driver.step();
    EXPECT_EQ(driver.frames.last().screen, "UIBag");
}

// While a line runs along the title bar's lower row, the level, the power and the experience stand beside the
// portrait, clear of the strip and of the currencies, at every screen size; the name comes back once the strip is gone.
TEST(FramePlace, TheStatsStayInSightWhileAnAnnouncementRuns) {
    // The second size is taller for its width; the third has the proportions of the first, 9 to
    // 16, at one and a half times the scale.
    for (const Size frame : {Size{720, 1280}, Size{720, 1560}, Size{1080, 1920}}) {
        SCOPED_TRACE(fmt::format("{}x{}", frame.width, frame.height));
        Driver driver({.frame = frame});
        driver.login();
        driver.server().command("set lv 20");
        driver.server().command("set fightpower 98765432");
        driver.wait(0.5, 0.1);
        // Checked before the announcement, so that the later changes can be put down to the strip.
        EXPECT_TRUE(driver.isShown("UIMainHomeTitle/Text_name"));
        EXPECT_FALSE(driver.isShown("UIMainHomeTitle/Panel_beside_strip"));

        driver.server().command("bulletin #C(#FFE9B0)今晚八点开启公会战，请各位做好准备。");
        driver.wait(0.5, 0.1);
        ASSERT_TRUE(driver.isShown("UIBulletin/Panel_bulletin"));
        const Rect strip = driver.find("UIBulletin/Panel_bulletin")->worldBounds();
        const Rect bar = driver.find("UIMainHomeTitle/Panel_title")->worldBounds();
        // The parent of the number, so that the icon beside it counts as part of the currency.
        const Rect coins = driver.find("UIMainHomeTitle/Text_coins_num")->parent()->worldBounds();
        EXPECT_FALSE(driver.isShown("UIMainHomeTitle/Text_name"));
        EXPECT_EQ(driver.text("UIMainHomeTitle/Text_level_short"), "Lv 20");
        // The power is expected with all its digits, 98765432, and not shortened as the coins are.
        EXPECT_EQ(driver.text("UIMainHomeTitle/Text_power_short"), std::to_string(g_player.fightpower));
        for (const char* name : {"Text_level_short", "Text_power_short", "LoadingBar_exp_short"}) {
            const std::string path = fmt::format("UIMainHomeTitle/{}", name);
            ASSERT_TRUE(driver.isShown(path)) << name;
            const Rect shown = driver.find(path)->worldBounds();
            EXPECT_FALSE(shown.intersects(strip)) << name;
            EXPECT_FALSE(shown.intersects(coins)) << name;
            EXPECT_TRUE(bar.contains(shown.center())) << name;
            // The experience bar is no Label, so the cast gives nothing and only the two texts are
            // asked.
            if (const auto label = driver.find(path).as<Label>()) EXPECT_FALSE(label->overflows()) << name;
        }

        // Long enough for the strip to run out and leave.
        driver.wait(12, 0.1);
        EXPECT_FALSE(driver.isShown("UIBulletin/Panel_bulletin"));
        EXPECT_TRUE(driver.isShown("UIMainHomeTitle/Text_name"));
        EXPECT_FALSE(driver.isShown("UIMainHomeTitle/Panel_beside_strip"));
    }
}
}  // namespace
}  // namespace tarn::test
