// The two other marquees run as the announcements' strip does: their openings queue lines that cross one after
// another at the same speed; the client's own line keeps its markup, and the console's is read as another player's.
#include "engine/widgets/RichLabel.h"
#include "screens/Screen.h"
#include "screens/routes/home.h"
#include "tests/home/Home.h"

namespace tarn::test {
namespace {

struct RaceLamp : Home {
    RichLabel& line(std::string_view screen) const {
        return *driver.find(fmt::format("{}/Text_content_rich", screen)).as<RichLabel>();
    }
    bool stripShown(std::string_view screen) const { return driver.isShown(fmt::format("{}/Panel_bulletin", screen)); }
};

TEST_F(RaceLamp, ASecondOpeningWaitsForTheFirstLineToCrossAndHalfASecond) {
    g_openDlgWithName(route::UIRaceLamp, {.content = "#C(#FFE9B0)甲"}, Layer::_tips);
    g_openDlgWithName(route::UIRaceLamp, {.content = "乙"}, Layer::_tips);
    driver.step();
    ASSERT_TRUE(stripShown("UIRaceLamp"));
    EXPECT_EQ(line("UIRaceLamp").plainText(), "甲");
    const float w = driver.find("UIRaceLamp/Panel_clip")->width();
    const double crossing = 4 * (line("UIRaceLamp").width() + w) / w;
    driver.wait(crossing + 0.3);
    EXPECT_EQ(line("UIRaceLamp").plainText(), "甲");  // in the gap
    driver.wait(0.4);
    EXPECT_EQ(line("UIRaceLamp").plainText(), "乙");
    driver.wait(10);
    EXPECT_FALSE(stripShown("UIRaceLamp"));
}

TEST_F(RaceLamp, TheConsolesLineShowsAPictureRunOutsideTheGameAsWritten) {
    const std::string content = "更新#I(T0)res/icon/UIBulletin/bell.png#I(T0)../settings.png";
    g_openDlgWithName(route::UIRaceLampConsole, {.content = content}, Layer::_tips);
    driver.step();
    EXPECT_EQ(line("UIRaceLampConsole").plainText(), "更新#I(T0)../settings.png");
    const auto pictures = [](const RichLabel& label) {
        return std::ranges::count_if(label.elements(), &RichLabel::Element::isPicture);
    };
    EXPECT_EQ(pictures(line("UIRaceLampConsole")), 1);

    g_openDlgWithName(route::UIRaceLamp, {.content = "#C(#FFE9B0)寻宝街#I(T0)res/icon/UIBulletin/bell.png"},
                      Layer::_tips);
    driver.step();
    EXPECT_EQ(line("UIRaceLamp").plainText(), "寻宝街");
    EXPECT_EQ(pictures(line("UIRaceLamp")), 1);
}

}  // namespace
}  // namespace tarn::test
