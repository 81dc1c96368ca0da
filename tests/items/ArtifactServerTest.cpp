// The artifacts against the local server: it charges and refuses honestly, and the cache follows every reply.
#include "cache/ItemCache.h"
#include "items/magic/ArtifactCache.h"
#include "net/NetWorkManager.h"
#include "proto/artifact.pb.h"
#include "tests/support/ClientStart.h"
#include "tests/support/Errors.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {

struct ArtifactServer : testing::Test {
    ArtifactServer() {
        for (int n = 0; n < 5; ++n) driver.server().command("artifact");
        NetWorkManager::sendMsg(msg::MSGID_ARTIFACT_LIST_REQ);
        driver.step();
    }
    template <class Request>
    void ask(int artifactId) {
        Request request;
        request.set_configid(artifactId);
        NetWorkManager::sendMsg(request);
        driver.step();
    }
    int64_t held(int itemId) { return std::stoll(driver.server().command(fmt::format("count {}", itemId))); }

    StartedClient client = beginnerLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(ArtifactServer, ALevelUpIsPaidForAndReachesTheCacheWithNoScreenOpen) {
    ASSERT_EQ(ArtifactCache::ownedCount(), 5);
    driver.server().command("take 8001 " + std::to_string(held(8001)));
    ask<artifact::MSG_ARTIFACT_UP_LV_REQ>(1);  // no material, no gold
    EXPECT_EQ(ArtifactCache::find(1)->exp, 0);

    driver.server().command("grant 1012 100");
    driver.server().command("grant 8001 1000000");
    driver.step();
    for (int step = 0; step < 6; ++step) ask<artifact::MSG_ARTIFACT_UP_LV_REQ>(1);
    const ArtifactRecord& raised = *ArtifactCache::find(1);
    EXPECT_GE(raised.lv * 1000 + raised.exp, 1000 + 6 * 8);  // at least 8 experience an attempt
    EXPECT_EQ(raised.attribute.size(), 12u);                 // two entries an attempt
    EXPECT_EQ(held(1012), 100 - 6 * 2);
    EXPECT_EQ(ItemCache::getItemCount(1012), held(1012));  // the bag was told before the reply

    ask<artifact::MSG_ARTIFACT_RECAST_REQ>(1);
    EXPECT_EQ(ArtifactCache::find(1)->lv, 1);
    EXPECT_EQ(ArtifactCache::find(1)->exp, 0);
    EXPECT_EQ(held(1012), 100);
    EXPECT_EQ(held(8001), 1000000);
}

TEST_F(ArtifactServer, CapsAndShortagesAreRefusedAndChangeNothing) {
    ask<artifact::MSG_ARTIFACT_SKILL_LV_REQ>(2);  // level 1 allows skill level 1
    ask<artifact::MSG_ARTIFACT_SEAL_REQ>(2);      // and no seal
    driver.server().command("grant 1013 500");
    driver.server().command("grant 8001 50000");
    ask<artifact::MSG_ARTIFACT_REFINE_REQ>(2);
    EXPECT_EQ(ArtifactCache::find(2)->skilllv, 1);
    EXPECT_EQ(ArtifactCache::find(2)->sealcount, 0);
    EXPECT_EQ(ArtifactCache::find(2)->refinelv, 1);
    EXPECT_EQ(held(1013), 0);
    ask<artifact::MSG_ARTIFACT_REFINE_REQ>(2);  // nothing left to pay with
    EXPECT_EQ(ArtifactCache::find(2)->refinelv, 1);
    EXPECT_THAT(failureOf([&] { driver.server().command("artifact"); }), testing::HasSubstr("refused"));  // all five
}

}  // namespace
}  // namespace tarn::test
