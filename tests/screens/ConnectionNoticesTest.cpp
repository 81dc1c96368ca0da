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
    const auto retryAfter = [&](TextId reason) {
        driver.waitFor(
            "the dialog", [&] { return driver.isShown(route::UIRetry); }, 100, 0.5);
        EXPECT_EQ(driver.text("UIRetry/Text_des"), g_getStrById(reason));
        EXPECT_FALSE(isSpinnerShown());
        driver.tap("UIRetry/Button_retry");
    };

    NetWorkManager::connect(peer.address());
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

}  // namespace
}  // namespace tarn::test
