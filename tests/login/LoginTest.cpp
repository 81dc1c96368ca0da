/*
 * Drives the client against a local server through signing in, role creation, re-entry after a
 * lost connection and the idle chest reminder. A test taps and types through the Driver, steers
 * the server with text commands, then checks the open screens, g_player and the messages sent.
 * Reading sent() or waiting a moment often comes between the steps, because messages from an
 * earlier step would blur the result and replies need time to arrive.
 */
#include <gmock/gmock.h>

#include "cache/PlayerRecord.h"
#include "data/tables/SocialTables.h"
#include "net/NetWorkManager.h"
#include "platform/Files.h"
#include "proto/player.pb.h"
#include "runtime/Config.h"
#include "screens/Navigation.h"
#include "screens/routes/framework.h"
#include "screens/routes/login.h"
#include "screens/routes/widgets.h"
#include "screens/text/BlockedWords.h"
#include "tests/support/Errors.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn {
namespace {
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr const char* kEnter = "UILoginMain/Button_enter_game";

TEST(Login, RemembersAPlayerWithoutKeepingThePasswordInTheClear) {
    Driver driver({});
    driver.login();
    const int64_t role = g_player.id;
    EXPECT_EQ(g_player.entertimes, 1);

    // No name or password is typed after the relaunch, so entering as the same role proves that
    // the login was remembered. The server counts it as a second entry, hence entertimes going
    // from 1 to 2.
    driver.relaunch();
    driver.start();
    driver.until(kEnter);
    driver.tap(kEnter);
    driver.untilGone(route::UILoginMain);
    EXPECT_EQ(g_player.id, role);
    EXPECT_EQ(g_player.entertimes, 2);

    for (const auto& file : std::filesystem::recursive_directory_iterator(driver.runtimeOptions.writableDirectory)) {
        // The walk also yields directories; an entry that gives no contents is searched as an
        // empty text and passes.
        EXPECT_EQ(readFile(file).value_or("").find("secret"), std::string::npos) << file;
    }
}

TEST(Login, AWrongPasswordIsSaidAndCanBeCorrected) {
    Driver driver({});
    driver.signIn();
    driver.tap("UILoginMain/Button_change_login");
    driver.type("UILogin/TextField_2", "wrong");
    driver.tap("UILogin/Button_login");
    driver.wait(0.3);
    EXPECT_THAT(driver.toasts(), SizeIs(1));
    // The dialog must still be open here, since the correction below is typed into it.
    ASSERT_TRUE(driver.isShown(route::UILogin));

    driver.type("UILogin/TextField_2", "secret");
    driver.tap("UILogin/Button_login");
    EXPECT_FALSE(driver.isShown(route::UILogin));
}

TEST(Login, EntersOnlyWithTheAgreementsAccepted) {
    Driver driver({});
    driver.signIn();
    driver.tap("UILoginMain/CheckBox_help");
    // Reading sent() drops the messages of signing in, so the check below sees what the tap on the
    // enter button causes and nothing older.
    driver.sent();
    driver.tap(kEnter);
    EXPECT_THAT(driver.sent(), IsEmpty());
}

TEST(Login, CanEnterAgainAfterARefusalAndAfterLeavingRoleCreation) {
    Driver driver({});
    driver.signIn();
    // The refusal covers one request: the first tap is turned away with neither screen opened, and
    // the second gets through. A client that stayed locked after the refusal would fail there.
    driver.server().command("refuse LOGIN_ENTER_GAME_REQ 1200");
    driver.tap(kEnter);
    EXPECT_FALSE(driver.isShown(route::UIRole));
    EXPECT_FALSE(driver.isShown(route::UITheFirst));
    // A player without a role sees the prologue first, every time he enters.
    driver.tap(kEnter);
    EXPECT_TRUE(driver.isShown(route::UITheFirst));
    driver.skipPrologue();
    driver.tap("UIRole/Button_back");
    driver.tap(kEnter);
    EXPECT_TRUE(driver.isShown(route::UITheFirst));
    driver.skipPrologue();
    EXPECT_TRUE(driver.isShown(route::UIRole));
}

TEST(Login, PicksAnotherServerAndRefusesABlockedName) {
    Driver driver({});
    driver.signIn();
    driver.tap("UILoginMain/Text_change_server");
    driver.tap("UILoginServer/Server_5");
    driver.skipPrologue();
    // The word comes from the first row of the table, so the test holds whatever the table blocks.
    // The pattern wants the x and y around it kept and at least one asterisk in between.
    const std::string word(g_tabSrc<TAB_ScreenWord>().begin()->s_ScreenWord);
    EXPECT_THAT(maskBlockedWords("x" + word + "y"), testing::MatchesRegex(R"(x\*+y)"));

    driver.type("UIRole/TextField_name", word);
    driver.sent();
    driver.tap("UIRole/Button_role");
    EXPECT_THAT(driver.sent(), IsEmpty());

    // The same role button that sent nothing for the blocked name now completes the creation, once
    // Button_change has been tapped. The women's button is what makes the gender 2.
    driver.tap("UIRole/Button_women");
    driver.tap("UIRole/Button_change");
    driver.tap("UIRole/Button_role");
    driver.untilGone(route::UILoginMain);
    EXPECT_EQ(g_player.serverid, 5);
    EXPECT_EQ(g_player.gender, 2);
}

TEST(Reentry, FollowsSilenceAndKeepsTheScreens) {
    Driver driver({});
    driver.login();
    const Handle<UIBase> dialog = g_openDlgWithName(route::UISureAgain, {.text = "?"});
    const auto screens = driver.screens();
    driver.server().command("silence");
    // The gold changes after the server has gone silent, so 777 in g_player shows that the
    // re-entry refreshed the player's data.
    driver.server().command("set gold 777");
    driver.sent();

    std::vector<std::string> sent;
    // Each poll overwrites the list with what was sent since the last one, and a count above zero
    // ends the wait.
    driver.waitFor(
        "the re-entry", [&] { return std::ranges::count(sent = driver.sent(), "MSGID_PLAYER_ENTER_SECEN_REQ"); }, 60,
        0.5);
    driver.wait(0.2);
    EXPECT_FALSE(NetWorkManager::isReconnecting());
    // The handle tells whether this very dialog survived; comparing the screens alone would not
    // notice one closed and opened again.
    EXPECT_TRUE(dialog);
    EXPECT_EQ(driver.screens(), screens);
    EXPECT_EQ(g_player.gold, 777);
}

TEST(Reentry, BeingLoggedInElsewhereStartsAgainFromTheSplashScreen) {
    Driver driver({});
    driver.login();
    driver.server().command("kick");
    driver.wait(0.3);
    // The splash screen must not come at once: after the first wait it is still absent, and it is
    // then waited for separately.
    EXPECT_THAT(driver.screens(), Not(Contains("Logo")));
    driver.until(route::Logo, 0.3);
    EXPECT_FALSE(NetWorkManager::isConnected());
    driver.login();
    EXPECT_TRUE(g_player.known());
}

TEST(Reminder, ComesFromFourFifthsOfTheIdleChestsHoursOnceTheTutorialIsOver) {
    struct Case {
        int hours;
        uint32_t savedStep;  ///< the end mark, or the step without a row where the last row of the tutorial leads
        bool reminded;
    };
    // One hour stays below the threshold and brings no reminder, while 48 hours lie beyond it. The
    // last two cases differ in the saved step alone, so both values have to count as a finished
    // tutorial.
    for (const auto& [hours, savedStep, reminded] :
         {Case{1, 9999, false}, Case{48, 9999, true}, Case{48, 99999, true}}) {
        Driver driver({});
        driver.login();
        player::MSG_PLAYER_GUIDID_REQ saved;
        saved.set_guidid(savedStep);
        NetWorkManager::sendMsg(saved);
        // The step comes before the clock moves and the client relaunches, so that the saved
        // tutorial step can go out first.
        driver.step();
        driver.clock.advance(hours * 3600);
        driver.relaunch();
        driver.login();
        NetWorkManager::sendMsg(msg::MSGID_PLAYER_GETGUIDE_REQ);
        driver.step();
        EXPECT_EQ(driver.isShown(route::UISureAgain), reminded) << hours << " hours, step " << savedStep;
    }
}

TEST(Login, LogsNoKey) {
    // Capturing starts before the driver exists, so lines written while the client starts are
    // searched too.
    const test::CapturedLog log;
    Driver driver({});
    driver.login();
    const Config& config = Config::current();
    // Shows that sending was logged at all; with an empty log the key checks below would pass
    // without proving anything.
    EXPECT_THAT(log.text, testing::HasSubstr("[SendMsg]:1000"));
    for (const std::string& key : {config.AESKEY, config.AllKEY, config.GATEWAY_AUTH_KEY, config.TUNNEL_AUTH_KEY}) {
        EXPECT_EQ(log.text.find(key), std::string::npos);
    }
}

}  // namespace
}  // namespace tarn
