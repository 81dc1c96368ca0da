// The chest's time stamp, which the server sends on its own clock and a claim restarts on the device's.
#include "cache/PlayerCache.h"
#include "idle/chest/IdleChest.h"
#include "proto/box.pb.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {

TEST_F(Model, AClaimRestartsTheChestOnTheDevicesClockWhateverTheServersSays) {
    constexpr int64_t kCap = 24 * 3600;
    serverAhead = -100;
    enter(fmt::format("boxaward_time: {}", now() - 3600));
    driver.clock.advance(0.25);
    EXPECT_EQ(accruedSeconds(kCap), 3600);

    receive<box::MSG_BOX_AWARD_RESP>("returncode: 1");
    EXPECT_EQ(accruedSeconds(kCap), 3600) << "a refused claim leaves the chest as it was";

    receive<box::MSG_BOX_AWARD_RESP>("returncode: 0");
    EXPECT_DOUBLE_EQ(secondsSinceClaim(), 0) << "neither the server's offset nor the fraction of a second";
    driver.clock.advance(61);
    EXPECT_EQ(accruedSeconds(kCap), 61);
}

}  // namespace
}  // namespace tarn::test
