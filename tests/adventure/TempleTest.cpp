// The temple: what stops a challenge before the lineup, and a seat challenged from the seats' screen through a real
// battle to its result, with the cooldown told by the server's clock.
#include "adventure/temple/TempleMode.h"
#include "base/Format.h"
#include "battle/Battles.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/tables/AdventureTables.h"
#include "engine/widgets/Label.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/routes/adventure.h"
#include "screens/routes/home.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::HasSubstr;

// The arguments are the rank, its limit, the last failure, the cooldown in seconds, the present
// time and the count. Rank is judged first: a player of rank 21 who failed this very second and
// has no count is told Rank.
TEST(TempleRules, RankCooldownAndCountStopAChallengeInThatOrder) {
    constexpr int64_t kNow = 1'000'000;
    struct Case {
        int rank;
        int64_t failedAt;
        std::optional<int> count;
        TempleRefusal refusal;
    };
    const Case cases[] = {
        {20, 0, 1, TempleRefusal::None},
        {21, 0, 1, TempleRefusal::Rank},
        {0, 0, 1, TempleRefusal::None},  // no rank is not refused here; the server judges it
        {21, kNow, std::nullopt, TempleRefusal::Rank},
        {5, kNow - 599, 1, TempleRefusal::Cooldown},
        {5, kNow - 600, 1, TempleRefusal::None},
        {5, kNow - 600, std::nullopt, TempleRefusal::NoCount},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(checkTempleChallenge(entry.rank, 20, entry.failedAt, 600, kNow, entry.count), entry.refusal)
            << entry.rank << " " << entry.failedAt;
}

// Runs a veteran's client against the local server, with the city closed and the result screens
// noted as they open. The moment a fight ends is not known beforehand, so the tests wait for this
// list to fill.
struct Temple : testing::Test {
    Temple() {
        g_closeDlgWithName(route::UICity);
        driver.server().command("temple-place 5");
        results = g_manager().screenOpened.connect([this](UIBase& screen) {
            const std::string name(screen.className());
            if (name == "UIWin" || name == "UILose") shown.push_back(name);
        });
    }
    // Reading takes the requests out of the log. A bare call therefore forgets what came before,
    // and a test that needs the earlier ones too must keep them.
    std::vector<std::string> sent() { return driver.sentWithFields(); }

    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
    std::vector<std::string> shown;
    // Members are destroyed in reverse order, so the subscription goes before the list that its
    // listener writes to and before the client.
    Subscription results;
};

TEST_F(Temple, ASeatIsChallengedForTheChosenCountAndItsTitleFollowsTheVictory) {
    g_openDlgWithName(route::UITemple, {}, Layer::_view);
    driver.wait(0.5, 0.1);
    driver.tap("UITemple/Panel_seat_6");
    driver.wait(0.5, 0.1);
    ASSERT_TRUE(isScreenOpen(route::UITempleBoss));
    // The third box stands for a count of ten, which the request carries as evolutioncount=10; the
    // box's own number is not what is sent.
    driver.tap("UITempleBoss/CheckBox_count_3");
    driver.tap("UITempleBoss/Button_challenge");
    driver.wait(0.5, 0.1);
    EXPECT_FALSE(isScreenOpen(route::UITempleBoss));
    ASSERT_TRUE(isBattleScreenOpen(FightType::Temple));
    // Drops what opening the screens asked for, so that the requests read next come from the two
    // taps on the lineup.
    sent();
    driver.tap("UILine/Button_battle");
    driver.tap("UILine/Button_challenge");
    std::vector<std::string> requests = sent();
    EXPECT_THAT(requests, Contains(HasSubstr("MSGID_TEMPLE_CHALLENGE_REQ pos=6 evolutioncount=10")));
    driver.waitFor(
        "the result", [&] { return !shown.empty(); }, 600, 0.1);
    ASSERT_EQ(shown.front(), "UIWin") << "the veteran beats the weakest guardian";
    // The challenge was already taken out of the log above, so the requests sent during the fight
    // are added to it. The seats may be asked for in either stretch, and the check below covers
    // both.
    for (std::string& later : sent()) requests.push_back(std::move(later));
    EXPECT_THAT(requests, Contains(HasSubstr("MSGID_TEMPLE_OPEN_REQ"))) << "the seats come again after the challenge";
    driver.tap("UIWin/Button_sure");
    driver.wait(0.3, 0.1);
    EXPECT_TRUE(isScreenOpen(route::UITempleReward)) << "the seat's title is presented";
}

TEST_F(Temple, ASeatFoughtInTheBackgroundEndsInTheCommonVictoryNamedAfterItsHolder) {
    g_openDlgWithName(route::UITempleBoss, {.pos = 6, .arenarank = 5}, Layer::_view);
    driver.wait(0.5, 0.1);
    driver.tap("UITempleBoss/Button_challenge");
    driver.until("UILine/Button_challenge");
    driver.tap("UILine/Button_battle");
    driver.tap("UILine/Button_challenge");
    driver.wait(1, 0.1);
    const std::string holder = driver.text("UILine/VersusBar/Text_foename");
    // Two empty texts would compare equal at the end, so the name must be there to prove anything.
    // It is read now because the next step closes the screen that shows it.
    ASSERT_FALSE(holder.empty());
    closeBattleScreen(FightType::Temple);
    driver.waitFor(
        "the result", [&] { return !shown.empty(); }, 600, 0.1);
    ASSERT_EQ(shown, std::vector<std::string>{"UIWin"});
    EXPECT_EQ(driver.text("UIWin/Text_fight_fun"), holder);
    EXPECT_FALSE(isBattleRunning(FightType::Temple)) << "shown once";
    driver.tap("UIWin/Button_sure");
    driver.wait(0.3, 0.1);
    EXPECT_FALSE(isScreenOpen(route::UIWin));
    EXPECT_FALSE(isScreenOpen(route::UITempleReward)) << "the background's result presents no title";
}

TEST_F(Temple, TheCooldownIsToldByTheServersClockWhateverTheDevicesSays) {
    // The device's clock is a day behind the server's.
    ServerClock::current().g_sub_time += 24 * 3600;
    // Taken after the clock's shift: 700 seconds ago for the server is 85,700 seconds ahead of the
    // device's clock, so a cooldown counted by the device would still refuse this challenge.
    g_openDlgWithName(route::UITempleBoss, {.pos = 4, .arenarank = 5, .faildtime = g_server_time() - 700},
                      Layer::_view);
    driver.wait(0.5, 0.1);
    driver.tap("UITempleBoss/Button_challenge");
    driver.wait(0.3, 0.1);
    EXPECT_TRUE(driver.toasts().empty());
    EXPECT_TRUE(isBattleScreenOpen(FightType::Temple)) << "the seat's ten minutes have passed on the server";

    closeBattleScreen(FightType::Temple);
    // With 500 of the 600 seconds gone the seat is still cooling, so the same tap must now be
    // refused with a toast.
    g_openDlgWithName(route::UITempleBoss, {.pos = 4, .arenarank = 5, .faildtime = g_server_time() - 500},
                      Layer::_view);
    driver.wait(0.5, 0.1);
    driver.tap("UITempleBoss/Button_challenge");
    ASSERT_FALSE(driver.toasts().empty());
    // The value put in the placeholder is left out of the comparison. The cut relies on the text
    // holding %s: without it find gives npos and resize throws.
    std::string cooling(g_getStrById(TextId{719}));
    cooling.resize(cooling.find("%s"));
    EXPECT_THAT(driver.toasts().back(), HasSubstr(cooling));
    EXPECT_TRUE(isScreenOpen(route::UITempleBoss));
}

// A vacant seat counts 0; one whose detail the server refuses shows only what the tables say of it: its name, with
// no holder or count of another seat's.
TEST_F(Temple, AVacantSeatCountsNothingAndARefusedOneShowsNoHolderOrCount) {
    g_openDlgWithName(route::UITemple, {}, Layer::_view);
    driver.wait(0.5, 0.1);
    driver.tap("UITemple/Panel_seat_5");
    driver.wait(0.5, 0.1);
    ASSERT_TRUE(isScreenOpen(route::UITempleBoss));
    EXPECT_EQ(driver.text("UITempleBoss/Text_seat_name"), g_tab<TAB_Temple>(5)->s_Name);
    const std::string held = driver.text("UITempleBoss/Text_evolution");
    EXPECT_EQ(held, formatText(g_getStrById(TextId{706}), 0)) << "a vacant seat counts 0";
    driver.tap("UITempleBoss/Button_close");

    driver.server().command("refuse TEMPLE_BOSSINFO_REQ 1");
    driver.tap("UITemple/Panel_seat_6");
    driver.wait(0.5, 0.1);
    ASSERT_TRUE(isScreenOpen(route::UITempleBoss));
    EXPECT_EQ(driver.text("UITempleBoss/Text_seat_name"), g_tab<TAB_Temple>(6)->s_Name);
    EXPECT_FALSE(driver.isShown("UITempleBoss/Panel_holder"));
    // Hidden and empty are both accepted; a visible label with text would be showing a count that
    // the server did not give.
    const Handle<Label> count = driver.find("UITempleBoss/Text_evolution").as<Label>();
    EXPECT_FALSE(count->isVisible() && !count->text().empty()) << count->text() << " after " << held;
    EXPECT_EQ(driver.find("UITempleBoss/Panel_figure")->children().size(), 0u);
    driver.tap("UITempleBoss/Button_challenge");
    EXPECT_TRUE(isScreenOpen(route::UITempleBoss)) << "nothing to challenge before the seat has come";
}

}  // namespace
}  // namespace tarn::test
