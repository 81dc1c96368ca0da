// The marquee against the local server: lines cross the strip one after another at one speed, the server's news
// carries names as written, and a line whose markup reaches outside the game's pictures shows as plain text.
#include "engine/widgets/RichLabel.h"
#include "screens/Screen.h"
#include "screens/routes/framework.h"
#include "screens/routes/summon.h"
#include "tests/home/Home.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kLine = "UIBulletin/Text_content_rich";

struct Bulletin : Home {
    /// The server says a line to everyone in the game; it arrives in the next frame.
    void say(std::string_view content) {
        driver.server().command(fmt::format("bulletin {}", content));
        driver.step();
    }
    bool stripShown() const { return driver.isShown("UIBulletin/Panel_bulletin"); }
    RichLabel& line() const { return *driver.find(kLine).as<RichLabel>(); }
    float stripWidth() const { return driver.find("UIBulletin/Panel_clip")->width(); }
    /// How long a line takes from entering the strip to leaving it.
    float crossing() const { return 4 * (line().width() + stripWidth()) / stripWidth(); }
    bool anythingRuns() const {
        bool runs = false;
        const std::function<void(Node&)> visit = [&](Node& node) {
            runs = runs || node.isScheduled();
            for (Node* child : node.children()) visit(*child);
        };
        visit(*findScreen(route::UIBulletin));
        return runs;
    }
};

TEST_F(Bulletin, ALineCrossesAtAQuarterOfTheStripEachSecondAndTheIdleStripCostsNothing) {
    say("#C(#FFE9B0)今晚八点开启公会战，请各位做好准备。");
    ASSERT_TRUE(stripShown());
    EXPECT_EQ(line().plainText(), "今晚八点开启公会战，请各位做好准备。");
    const float w = stripWidth();
    const float startX = line().position().x;
    EXPECT_NEAR(startX, w, 3);  // resting at the strip's right edge

    driver.wait(1);
    const float frame = w / 4 / 55;
    EXPECT_NEAR(startX - line().position().x, w / 4, 2 * frame);
    const double left = crossing() - 1;
    driver.wait(left - 0.1);
    EXPECT_TRUE(stripShown());
    EXPECT_NEAR(line().position().x + line().width(), 0.1f * w / 4, 2 * frame);  // nearly out at the left
    driver.wait(0.2);

    EXPECT_FALSE(stripShown());
    EXPECT_NEAR(line().position().x, w, 0.5f);  // back at rest for the next line
    EXPECT_FALSE(anythingRuns());               // no update, no action, no timer while no line waits
    driver.wait(2);
    EXPECT_FALSE(anythingRuns());
}

TEST_F(Bulletin, LinesPlayInArrivalOrderWithHalfASecondBetweenAndOneArrivingInTheGapWaitsItsTurn) {
    std::vector<std::string> order;
    std::vector<double> starts;
    double now = 0;
    const auto watch = [&](double seconds) {
        for (double end = now + seconds; now < end; now += kFrameInterval) {
            driver.step();
            if (!stripShown()) continue;
            const std::string text = line().plainText();
            if (order.empty() || order.back() != text) {
                order.push_back(text);
                starts.push_back(now);
            }
        }
    };
    say("甲");  // it starts in this frame
    order.push_back("甲");
    starts.push_back(0);
    say("乙");
    say("丙");
    now = 2 * kFrameInterval;
    const float firstCrossing = crossing();
    watch(firstCrossing + 0.25);  // in the gap after the first line
    ASSERT_THAT(order, ElementsAre("甲"));
    EXPECT_TRUE(stripShown());
    say("丁");
    watch(60);

    EXPECT_THAT(order, ElementsAre("甲", "乙", "丙", "丁"));
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_NEAR(starts[1] - starts[0], firstCrossing + 0.5, 0.05);
    EXPECT_FALSE(stripShown());
}

TEST_F(Bulletin, WhileTheLoadingScreenIsOpenTheMarqueeIsHiddenAndItsQueueGoesOn) {
    say("甲");
    say("乙");
    g_openDlgWithName(route::UILoading);
    driver.wait(0.5);
    EXPECT_FALSE(findScreen(route::UIBulletin)->isVisible());
    driver.waitFor("the second line", [&] { return line().plainText() == "乙"; });
    EXPECT_FALSE(findScreen(route::UIBulletin)->isVisible());

    g_closeDlgWithName(route::UILoading);
    driver.step();
    EXPECT_TRUE(findScreen(route::UIBulletin)->isVisible());
    EXPECT_TRUE(stripShown());
}

TEST_F(Bulletin, ATabOfTheHomeBarDropsTheStripWithItsQueueAndTheNextLineMakesItAnew) {
    say("甲");
    say("乙");
    driver.tap("UIMainHome/Button_btn_func9");
    driver.wait(0.5);
    EXPECT_FALSE(findScreen(route::UIBulletin));

    say("丙");
    EXPECT_EQ(line().plainText(), "丙");
    driver.wait(crossing() + 1);
    EXPECT_FALSE(stripShown());  // "乙" is gone for good
}

TEST_F(Bulletin, OnlyTheGamesOwnPicturesActAndEveryOtherPictureRunShowsAsWritten) {
    struct Case {
        std::string content;
        std::string shown;
    };
    const Case cases[] = {
        {"看这里#I(T0)/etc/hosts.png", "看这里#I(T0)/etc/hosts.png"},
        {"#I(T0)res/../../settings.png 领福利", "#I(T0)res/../../settings.png 领福利"},
        {"#I(T0)res/icon/UIBulletin/none.png", "#I(T0)res/icon/UIBulletin/none.png"},
        {"#I(T0)C:\\res\\a.png", "#I(T0)C:\\res\\a.png"},
        {"#I(T1)common_33.png", "#I(T1)common_33.png"},
        {"#C(#FF0000 U7)点我", "点我"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.content);
        say(each.content);
        EXPECT_EQ(line().plainText(), each.shown);
        for (const RichLabel::Element& element : line().elements()) EXPECT_FALSE(element.isPicture);
        g_closeDlgWithName(route::UIBulletin);
        driver.step();
    }

    say("#C(#FFE9B0)号角响起#I(T0)res/icon/UIBulletin/horn.png");
    const auto elements = line().elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_TRUE(elements[1].isPicture);
    EXPECT_EQ(elements[1].content, "res/icon/UIBulletin/horn.png");
}

TEST_F(Bulletin, APushThatFailedShowsNothing) {
    driver.server().command(R"(push CHAT_RACE_LAMP_RESP returncode: 1 content: "不该出现")");
    driver.wait(0.2);
    EXPECT_FALSE(findScreen(route::UIBulletin));
}

TEST_F(Bulletin, TheServerAnnouncesATopHeroAndAGiftWithThePlayersNameAsWritten) {
    const std::string name = "#I(T0)/a.png红";
    driver.server().command(fmt::format("set name {}", name));
    driver.server().command("hero 11202");  // two stars: no news
    driver.wait(0.2);
    EXPECT_FALSE(findScreen(route::UIBulletin));

    driver.server().command("hero 11513");
    driver.step();
    ASSERT_TRUE(stripShown());
    EXPECT_THAT(line().plainText(), HasSubstr(name + "获得了五星英雄钢牙暴龙"));
    for (const RichLabel::Element& element : line().elements()) EXPECT_FALSE(element.isPicture);

    g_closeDlgWithName(route::UIBulletin);
    set("vipexp", std::stoll(driver.server().command("get vipexp")) + 100);
    ASSERT_TRUE(findScreen(route::UIBulletin));
    EXPECT_THAT(line().plainText(), HasSubstr(name + "刚刚购买了超值礼包"));
}

// While a line runs the strip lies under a full page's header band at every screen size: the page's title and help
// button and the title bar's currencies above it stay in sight.
TEST(BulletinPlace, TheStripStandsInTheTitleBarAboveThePagesHeaderBand) {
    for (const Size frame : {Size{720, 1280}, Size{720, 1560}, Size{1080, 1920}}) {
        SCOPED_TRACE(fmt::format("{}x{}", frame.width, frame.height));
        Driver driver({.frame = frame});
        driver.login();
        driver.server().command("set lv 20");
        driver.wait(0.5, 0.1);
        g_openDlgWithName(route::UIHighCall);
        driver.until("UIHighCall/Button_help");
        driver.server().command("bulletin #C(#FFE9B0)今晚八点开启公会战，请各位做好准备。");
        driver.wait(0.5, 0.1);
        ASSERT_TRUE(driver.isShown("UIBulletin/Panel_bulletin"));

        const Rect strip = driver.find("UIBulletin/Panel_bulletin")->worldBounds();
        const Rect band = driver.find("UIHighCall/Button_help")->parent()->worldBounds();
        const Rect bar = driver.find("UIMainHomeTitle/Panel_title")->worldBounds();
        EXPECT_GT(band.height, 0);
        EXPECT_GE(strip.y, band.top() - 0.5f);  // y runs up: the strip's bottom edge is at or above the band's top
        EXPECT_GE(strip.y, bar.y - 0.5f);
        EXPECT_LE(strip.top(), bar.top() + 0.5f);
        EXPECT_GE(strip.x, -0.5f);
        EXPECT_LE(strip.right(), Director::current().visibleSize().width + 0.5f);
    }
}

}  // namespace
}  // namespace tarn::test
