// Donating to the guild and its donation chests, over replies fed to the caches, with what the screen sends.
#include "cache/GuildCache.h"
#include "engine/widgets/Widget.h"
#include "net/NetWorkManager.h"
#include "proto/faction.pb.h"
#include "runtime/GameUserDefault.h"
#include "screens/Navigation.h"
#include "screens/routes/framework.h"
#include "screens/routes/guild.h"
#include "screens/routes/widgets.h"
#include "tests/guild/GuildScreens.h"

namespace tarn::test {
namespace {

struct Donation : Screens {
    // Feeds the player's and the guild's records first and opens the screen after that. sent()
    // throws away what was asked until then, so later checks see only the donation's own requests.
    // Both arguments are protobuf text fields put in after the fixed ones.
    void open(std::string_view guild, std::string_view player = "buildcount: 1 gold: 50000 diamond: 500") {
        update(fmt::format("factionid: 101 authority: 1 {}", player));
        push<faction::MSG_FACTION_INFO_RESP>(fmt::format("faction {{ id: 101 {} }}", guild));
        sent();
        g_openDlgWithName(route::UIGuildBuild, {});
        driver.step();
    }
    std::string panel(int kind, std::string_view name) {
        return fmt::format("UIGuildBuild/Panel_build_{}/{}", kind, name);
    }
    // Without a name this is the path of the chest itself, which is what a test taps; with one it
    // is the path of a part inside it, as in Panel_box_2/Image_box.
    std::string chest(int number, std::string_view name = "") {
        return fmt::format("UIGuildBuild/Panel_boxes/Panel_box_{}{}{}", number, name.empty() ? "" : "/", name);
    }
};

TEST_F(Donation, TheKindsShowWhatIsLeftTodayAndWhichWasGiven) {
    struct Case {
        int buildcount;
        int lastKind;  ///< 0: none given on this device
        const char* labels;
        const char* done;
    };
    // buildcount says whether a donation is left today, the stored kind which one was given. The
    // mark needs both: with one still left, the last row, the stored 2 is ignored, and with none
    // left but nothing stored, the second row, no kind is marked.
    const Case cases[] = {
        {1, 0, "409 409 409", "---"},
        {0, 0, "410 410 410", "---"},
        {0, 2, "410 - 410", "-x-"},
        {1, 2, "409 409 409", "---"},
    };
    for (const Case& entry : cases) {
        // The kind is stored under the player's id followed by buildType, and has to be there
        // before the screen opens.
        GameUserDefault::setInteger(fmt::format("{}buildType", g_player.id), entry.lastKind);
        open("lv: 5 donate: 0", fmt::format("buildcount: {}", entry.buildcount));
        std::string labels, done;
        for (int kind = 1; kind <= 3; ++kind) {
            const bool given = driver.isShown(panel(kind, "Image_reward_over"));
            done += given ? 'x' : '-';
            if (!labels.empty()) labels += ' ';
            // A given kind shows its mark in place of the button, so there is no label to read,
            // and a dash keeps its place: kind 2 given makes "410 - 410" and "-x-".
            if (given) {
                EXPECT_FALSE(driver.isShown(panel(kind, "Button_sure")));
                labels += '-';
                continue;
            }
            const std::string label = driver.text(panel(kind, "Text_sure"));
            // Turns the label back into its text id; any other text is put in as it stands, so a
            // failed check shows what was on the button.
            labels += label == g_getStrById(TextId{409}) ? "409" : label == g_getStrById(TextId{410}) ? "410" : label;
            EXPECT_EQ(grey(panel(kind, "Button_sure")), entry.buildcount == 0);
        }
        EXPECT_EQ(labels, entry.labels) << entry.buildcount << " " << entry.lastKind;
        EXPECT_EQ(done, entry.done) << entry.buildcount << " " << entry.lastKind;
        g_closeDlgWithName(route::UIGuildBuild);
        driver.step();
    }
}

TEST_F(Donation, ADonationIsPaidOnceAndShowsWhatItGave) {
    open("lv: 5 donate: 0", "buildcount: 1 gold: 100 diamond: 500");
    driver.tap(panel(1, "Button_sure"));  // 20000 gold wanted: where gold comes from
    EXPECT_TRUE(isScreenOpen(route::UIGetAway));
    EXPECT_EQ(sent(), "");
    g_closeDlgWithName(route::UIGetAway);
    driver.step();
    // Kind 2 is paid from the 500 diamonds, so the lack of gold does not stop it. The second tap
    // comes before the reply and sends nothing more.
    driver.tap(panel(2, "Button_sure"));
    driver.tap(panel(2, "Button_sure"));
    EXPECT_EQ(sent(), "FACTION_BUILD build=2");
    // The kind is already stored when the request goes out, before any reply.
    EXPECT_EQ(GameUserDefault::getInteger(fmt::format("{}buildType", g_player.id)), 2);
    // The player's new record comes before the reply, so that the screen finds no donation left
    // when it shows the award: kind 2 gets its mark and the button of kind 1 turns grey.
    update("factionid: 101 authority: 1 buildcount: 0 diamond: 400");
    reply<faction::MSG_FACTION_BUILD_RESP>("award { award_type: at_item configid: 8007 count: 250 }");
    EXPECT_TRUE(isScreenOpen(route::UIReward));
    EXPECT_TRUE(driver.isShown(panel(2, "Image_reward_over")));
    EXPECT_TRUE(grey(panel(1, "Button_sure")));
}

// Level 20 is the top, so both parts of the line about the next limit go; the second open() brings
// the new level with a new guild record.
TEST_F(Donation, TheLevelLineHidesTheNextLimitAtTheTop) {
    open("lv: 5 donate: 0");
    EXPECT_EQ(driver.text("UIGuildBuild/Text_lev_num"), "5级");
    EXPECT_TRUE(driver.isShown("UIGuildBuild/Text_lev_num_0"));
    g_closeDlgWithName(route::UIGuildBuild);
    open("lv: 20 donate: 0");
    EXPECT_FALSE(driver.isShown("UIGuildBuild/Text_lev_num_0"));
    EXPECT_FALSE(driver.isShown("UIGuildBuild/Text_lev_0"));
}

TEST_F(Donation, AReachedChestIsClaimedAndTheOthersShowTheirContents) {
    push<faction::MSG_FACTION_LIST_RESP>("boxreward: 0");
    open("lv: 5 donate: 1000");  // exactly chest 1
    EXPECT_EQ(driver.text("UIGuildBuild/Text_totle_num"), "1000");
    EXPECT_FALSE(driver.isShown(chest(1, "Image_box")));  // its effect plays instead
    EXPECT_TRUE(driver.isShown(chest(2, "Image_box")));
    // A chest whose total is not reached only shows its contents: 1000 given is short of the 2000
    // for chest 2, and no claim goes out.
    driver.tap(chest(2));
    EXPECT_TRUE(isScreenOpen(route::UIRewardBox));
    EXPECT_EQ(sent(), "");
    g_closeDlgWithName(route::UIRewardBox);

    // The first tap claims; the second, before the reply, must not claim again.
    driver.tap(chest(1));
    driver.tap(chest(1));
    EXPECT_EQ(sent(), "FACTION_DONATEBOX boxindex=1");
    reply<faction::MSG_FACTION_DONATEBOX_RESP>("returncode: 1");  // refused: the claim word is fetched all the same
    EXPECT_EQ(sent(), "FACTION_LIST");
    EXPECT_FALSE(isScreenOpen(route::UIReward));
    // With chest 1 marked as claimed its picture is back, and a tap now shows the contents, as
    // with a chest not yet reached, and sends nothing.
    reply<faction::MSG_FACTION_LIST_RESP>("boxreward: 1");
    EXPECT_TRUE(driver.isShown(chest(1, "Image_box")));
    driver.tap(chest(1));
    EXPECT_TRUE(isScreenOpen(route::UIRewardBox));
    EXPECT_EQ(sent(), "");
}

// Each chest stands at its total's share of the bar, the last one ending where the bar does, hanging by half its
// height below the bar's foot.
TEST_F(Donation, TheChestsStandAlongTheBarByTheirTotals) {
    open("lv: 5 donate: 1400");
    const Node& bar = *driver.find("UIGuildBuild/LoadingBar_exp");
    for (const auto& [number, total] : {std::pair{1, 1000.0f}, std::pair{2, 2000.0f}, std::pair{3, 3000.0f}}) {
        SCOPED_TRACE(fmt::format("chest {}", number));
        const Node& box = *driver.find(chest(number));
        // The chest and the bar lie under different parents, so the chest's corner goes through
        // world coordinates into the bar's own before the two are compared.
        const Vec2 corner = bar.toLocal(box.toWorld({0, 0}));
        // The share is taken of the bar's width less half a chest. With a bar 600 wide and chests
        // 60 wide, the corners would stand at 570 times a third, two thirds and one: 190, 380 and
        // 570.
        EXPECT_NEAR(corner.x, (bar.size().width - box.size().width / 2) * total / 3000, 0.5f);
        EXPECT_NEAR(corner.y, -box.size().height / 2, 0.5f);
    }
}

}  // namespace
}  // namespace tarn::test
