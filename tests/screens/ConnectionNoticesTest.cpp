/*
 * Plays failed connections against a scripted peer and checks what the player is told each time.
 * Every failure must end in the UIRetry dialog with no spinner left, and its button must start the
 * next attempt, so the steps of each test depend on the ones before.
 */
#include <gmock/gmock.h>

#include "data/Texts.h"
#include "runtime/Config.h"
#include "screens/overlays/Spinner.h"
#include "screens/routes/framework.h"
#include "tests/support/ScriptedPeer.h"
#include "tools/drive/Driver.h"

namespace tarn::test {
namespace {

constexpr TextId kUnreachable{3001};
constexpr TextId kRefused{3002};
constexpr TextId kLostAtLogin{3003};

TEST(ConnectionNotices, EachDeadEndSaysWhatHappenedAndTheButtonTriesAgain) {
    Driver driver({.withServer = false});
    ScriptedPeer peer;
    Config::current().CONNECT_IP_ADDRESS = peer.address();
    // Waits for the dialog, checks its reason and taps the button. The tap starts a new attempt,
    // so the peer's next answer belongs to that one.
    const auto retryAfter = [&](TextId reason) {
        driver.waitFor(
            "the dialog", [&] { return driver.isShown(route::UIRetry); }, 100, 0.5);
        EXPECT_EQ(driver.text("UIRetry/Text_des"), g_getStrById(reason));
        EXPECT_FALSE(isSpinnerShown());
        driver.tap("UIRetry/Button_retry");
    };

    NetWorkManager::connect(peer.address());
    // The peer accepts but never authenticates, which is told as unreachable.
    peer.accept();
    retryAfter(kUnreachable);
    peer.authenticate(qtx::ERR_AUTHKEY_INVALID);
    retryAfter(kRefused);
    peer.authenticate();
    EXPECT_THAT(driver.screens(), testing::Contains("UILoginMain"));
    retryAfter(kLostAtLogin);
    peer.authenticate();
    EXPECT_TRUE(NetWorkManager::isConnected());
    EXPECT_FALSE(driver.isShown(route::UIRetry) || isSpinnerShown());
}

// The socket tries no further, and the first connection is given up as unreachable.
TEST(ConnectionNotices, AHostThatCannotBeResolvedIsToldOnceAnAttempt) {
    Driver driver({.withServer = false});
    Config::current().CONNECT_IP_ADDRESS = "no such..host:7000";
    for (int attempt = 1; attempt <= 2; ++attempt) {
        if (attempt == 1) {
            NetWorkManager::connect(Config::current().CONNECT_IP_ADDRESS);
        } else {
            // The second attempt starts from the dialog that the first one left open.
            driver.tap("UIRetry/Button_retry");
        }
        driver.waitFor(
            "the toast", [&] { return !driver.toasts().empty(); }, 30, 0.1);
        // Leaves time for a second toast, which would make the list below too long.
        driver.wait(0.5);
        EXPECT_EQ(driver.toasts(), std::vector<std::string>{std::string(g_getStrById(TextId{1893}))}) << attempt;
        EXPECT_TRUE(driver.isShown(route::UIRetry)) << attempt;
        // The toast must be gone before the next round, or its wait would be met by the old one.
        driver.wait(2);
        EXPECT_THAT(driver.toasts(), testing::IsEmpty()) << attempt;
    }
}

}  // namespace
}  // namespace tarn::test
