// The forge against the local server: it charges and refuses honestly, and the bag and the player record have
// changed when the reply arrives.
#include <gmock/gmock.h>

#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/tables/ForgeTables.h"
#include "data/tables/SkillTables.h"
#include "net/NetWorkManager.h"
#include "proto/item.pb.h"
#include "proto/player.pb.h"
#include "tests/items/forge/ForgeFixture.h"

namespace tarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sends real requests through the network manager to the local server and compares the replies
// with the server's own counts and with the client's caches. Each test first gives itself
// materials, then tries requests that must be refused, and then ones that must succeed. The caches
// are read straight after a reply with no further waiting, so these tests also pin the order in
// which changes and replies arrive. The helpers below wait for their answer, so requests run
// strictly one after another.
constexpr int kApprenticeSword = 1400101;
constexpr int kTravellerSword = 1400102;
struct ForgeServer : ForgeFixture {
    /// The reply to the request, after the caches have taken it and whatever came before it.
    template <class Reply, class Request>
    Reply ask(const Request& request) {
        // The callback writes to this local by reference, so the function has to wait for the
        // reply before it returns. The message is copied into it, which lets the result outlive
        // the inbound message.
        std::optional<Reply> got;
        NetWorkManager::sendMsg(request, [&](const Inbound& message) {
            if (const Reply* reply = message.as<Reply>()) got = *reply;
        }).detach();
        driver.waitFor("the reply", [&] { return got.has_value(); });
        return *got;
    }
    // Asks the server itself and not the client's cache, so an expectation on this number holds
    // even if the cache were behind.
    int64_t held(int itemId) { return std::stoll(driver.server().command(fmt::format("count {}", itemId))); }
    // The ids are passed on exactly as given, repeats included, so a test can offer the same rune
    // twice.
    item::MSG_ITEM_COMPOSE_RUNE_RESP composeRunes(int recipe, std::vector<uint64_t> ids) {
        item::MSG_ITEM_COMPOSE_RUNE_REQ request;
        request.set_configid(static_cast<uint32_t>(recipe));
        for (const uint64_t id : ids) request.add_itemid(id);
        return ask<item::MSG_ITEM_COMPOSE_RUNE_RESP>(request);
    }
    // Mode 1 is the ordinary roll, 2 the luck recast and 3 the pick, and only the pick calls here
    // pass a choice. The rune is named by its own id, not by its item id.
    item::MSG_ITEM_RUNE_RECAST_RESP recast(uint64_t rune, uint32_t mode, uint32_t chose = 0) {
        item::MSG_ITEM_RUNE_RECAST_REQ request;
        request.set_itemid(rune);
        request.set_recast(mode);
        request.set_chose(chose);
        return ask<item::MSG_ITEM_RUNE_RECAST_RESP>(request);
    }
};

TEST_F(ForgeServer, ComposingEquipmentTakesThePiecesAndTheGoldOfEachCompose) {
    // Tops up to exactly seven: enough for two composes of three pieces, with one left over. Three
    // composes would need nine, which makes 3 the smallest count the pieces rule out.
    give(kApprenticeSword, 7 - held(kApprenticeSword));  // a beginner has one
    const int64_t gold = held(8001);
    item::MSG_ITEM_COMPOSE_EQUIPMENT_REQ request;
    request.set_configid(kTravellerSword);
    for (const uint32_t refused : {0u, 3u}) {  // nothing, and more than the pieces allow
        request.set_num(refused);
        EXPECT_NE(ask<item::MSG_ITEM_COMPOSE_EQUIPMENT_RESP>(request).returncode(), 0) << refused;
    }
    EXPECT_EQ(held(kApprenticeSword), 7);

    request.set_num(2);
    const auto made = ask<item::MSG_ITEM_COMPOSE_EQUIPMENT_RESP>(request);
    ASSERT_EQ(made.returncode(), 0);
    ASSERT_EQ(made.award_size(), 1);
    EXPECT_EQ(made.award(0).configid(), static_cast<uint32_t>(kTravellerSword));
    EXPECT_EQ(made.award(0).count(), 2);
    EXPECT_EQ(held(kApprenticeSword), 1);
    EXPECT_EQ(held(8001), gold - 2 * 1056);
    // This reads the client's cache without waiting, so it fails if the server sends the reply
    // before the change to the bag.
    EXPECT_EQ(ItemCache::getItemCount(kTravellerSword), 2);  // the push came first

    request.set_configid(kApprenticeSword);  // no recipe makes the first tier
    EXPECT_NE(ask<item::MSG_ITEM_COMPOSE_EQUIPMENT_RESP>(request).returncode(), 0);
}

TEST_F(ForgeServer, AOneKeyComposeMakesWhatItsPreviewPromisedAndLogsIt) {
    give(kApprenticeSword,
         10 - held(kApprenticeSword));  // three of the second tier and one left over, then one of the third
    item::MSG_ITEM_AUTO_COMPOSE_PRE_REQ preview;
    preview.set_itemtype(4001);
    const auto promised = ask<item::MSG_ITEM_AUTO_COMPOSE_PRE_RESP>(preview);
    // The preview lists only the end result. The three second-tier swords are used up on the way
    // to the third tier, so they do not appear as items, but their gold does: 3 * 1056 + 2323 =
    // 5491 in one cost entry.
    ASSERT_EQ(promised.item_size(), 1);
    EXPECT_EQ(promised.item(0).itemid(), 1400103u);
    EXPECT_EQ(promised.item(0).count(), 1);
    ASSERT_EQ(promised.cost_size(), 1);
    EXPECT_EQ(promised.cost(0).count(), 3 * 1056 + 2323);
    EXPECT_EQ(held(kApprenticeSword), 10);  // a preview takes nothing

    const int64_t gold = held(8001);
    item::MSG_ITEM_AUTO_COMPOSE_REQ compose;
    compose.set_itemtype(4001);
    ASSERT_EQ(ask<item::MSG_ITEM_AUTO_COMPOSE_RESP>(compose).returncode(), 0);
    EXPECT_EQ(held(kApprenticeSword), 1);
    EXPECT_EQ(held(kTravellerSword), 0);
    EXPECT_EQ(held(1400103), 1);
    EXPECT_EQ(held(8001), gold - promised.cost(0).count());
    // One sword of the first tier and one of the third remain, and no recipe can be met with
    // those.
    EXPECT_NE(ask<item::MSG_ITEM_AUTO_COMPOSE_RESP>(compose).returncode(), 0);  // nothing left to compose

    // This request has no fields, so its message id alone is sent. The whole one-key run is logged
    // as a single entry with the final item and the total price, not one entry per step.
    const auto log = ask<item::MSG_ITEM_COMPOSE_LOG_RESP>(msg::MSGID_ITEM_COMPOSE_LOG_REQ);
    ASSERT_EQ(log.log_size(), 1);
    EXPECT_EQ(log.log(0).compose(0).itemid(), 1400103u);
    EXPECT_EQ(log.log(0).cost(0).count(), promised.cost(0).count());
}

TEST_F(ForgeServer, ARuneComposeConsumesOneKindAndAFailureGivesTwoConsolations) {
    give(kRoughRune, 24);
    std::vector<uint64_t> rough = runes(kRoughRune);
    ASSERT_GE(rough.size(), 24u);
    EXPECT_NE(composeRunes(1, {rough[0], rough[0]}).returncode(), 0);            // one rune twice
    EXPECT_NE(composeRunes(1, {rough[0], rough[1], rough[2]}).returncode(), 0);  // recipe 1 takes two
    EXPECT_NE(composeRunes(5, {rough[0], rough[1]}).returncode(), 0);            // recipe 5 consumes another kind
    EXPECT_NE(composeRunes(99, {rough[0], rough[1]}).returncode(), 0);
    // None of the four refusals may consume a rune, and the loop below relies on it: it spends the
    // ids read above, from rough[0] to rough[23], in twelve pairs.
    EXPECT_EQ(runes(kRoughRune).size(), rough.size());

    int failures = 0, successes = 0;
    for (size_t at = 0; at + 1 < 24; at += 2) {
        const int64_t smelt = g_player.smelt;
        const auto reply = composeRunes(1, {rough[at], rough[at + 1]});
        ASSERT_EQ(reply.returncode(), 0);
        // Smelt points grow whether the compose succeeds or fails, so this check stands before the
        // two outcomes are told apart.
        EXPECT_GT(g_player.smelt, smelt);
        if (reply.succ() == 0) {
            ++failures;
            ASSERT_EQ(reply.award_size(), 2);
            EXPECT_EQ(reply.award(0).configid(), 8028u);
            EXPECT_EQ(reply.award(1).configid(), 8001u);
        } else {
            ++successes;
            ASSERT_EQ(reply.award_size(), 1);
            EXPECT_EQ(reply.award(0).configid(), 1401102u);
        }
    }
    // If the rolls are independent, twelve successes in a row have a chance of 0.3^12, below one
    // in a million. Successes get no such check, because twelve failures have a chance of 0.7^12,
    // about 1.4 percent.
    EXPECT_GT(failures, 0);  // three in ten succeed
    EXPECT_EQ(failures + successes, 12);
    EXPECT_THAT(runes(kRoughRune), IsEmpty());
}

TEST_F(ForgeServer, SmeltingNeedsItsPointsAndKeepsWhatIsOver) {
    driver.server().command("set smelt 999");
    driver.step();
    EXPECT_NE(ask<item::MSG_ITEM_SMELT_RESP>(msg::MSGID_ITEM_SMELT_REQ).returncode(), 0);
    // A reward costs 1000 points: 999 is refused, and 1250 leaves 250 instead of being reset to
    // zero.
    driver.server().command("set smelt 1250");
    driver.step();
    const auto reward = ask<item::MSG_ITEM_SMELT_RESP>(msg::MSGID_ITEM_SMELT_REQ);
    ASSERT_EQ(reward.returncode(), 0);
    EXPECT_EQ(reward.award(0).configid(), static_cast<uint32_t>(kShiningRune));
    EXPECT_EQ(g_player.smelt, 250);
    EXPECT_EQ(runes(kShiningRune).size(), 1u);
}

TEST_F(ForgeServer, ARecastRollsAPendingResultThatOnlySavingApplies) {
    give(kShiningRune, 1);
    give(8028, 5000);
    give(8001, 10'000'000);
    give(8002, 5000);
    const uint64_t rune = runes(kShiningRune).front();
    // This is a copy, so it keeps the values from before the rolls while the cached item changes.
    const auto before = *ItemCache::getItemInfo(rune);
    EXPECT_NE(recast(rune, 2).returncode(), 0);     // luck from quality 5
    EXPECT_NE(recast(rune, 3, 1).returncode(), 0);  // no pick before ten
    EXPECT_NE(recast(rune + 999, 1).returncode(), 0);

    const int64_t essence = g_player.rune_elite;
    ASSERT_EQ(recast(rune, 1).returncode(), 0);
    EXPECT_EQ(g_player.rune_elite, essence - 80);
    const item::Item& rolled = *ItemCache::getItemInfo(rune);
    EXPECT_EQ(rolled.ready_prop_size(), before.prop_size());
    EXPECT_EQ(rolled.prop(0).value(), before.prop(0).value());  // not yet applied
    // Starts at 1 because the recast above was the first roll, so nine more make ten. The three
    // refused requests before it do not count, or the total checked next would be higher.
    for (int roll = 1; roll < 10; ++roll) ASSERT_EQ(recast(rune, 1).returncode(), 0);
    EXPECT_EQ(g_player.recast_count.at(3), 10);

    // At ten rolls the ordinary recast is blocked until a pick is made. Choices 1 to 3 name skills
    // and 4 is the luck roll, so 5 is out of range. A successful pick sets the counter back to 0.
    EXPECT_NE(recast(rune, 1).returncode(), 0);     // the pick is due
    EXPECT_NE(recast(rune, 3, 5).returncode(), 0);  // three skills and the luck roll
    ASSERT_EQ(recast(rune, 3, 3).returncode(), 0);
    // The picked skill is still only pending here; it reaches the rune's own skills with the
    // replace request below.
    EXPECT_THAT(ItemCache::getItemInfo(rune)->ready_skill(), ElementsAre(6109033u));
    EXPECT_EQ(g_player.recast_count.at(3), 0);

    ASSERT_EQ(ask<item::MSG_ITEM_RUNE_REPLACE_RESP>([&] {
                  item::MSG_ITEM_RUNE_REPLACE_REQ save;
                  save.set_itemid(rune);
                  return save;
              }())
                  .returncode(),
              0);
    // The item is looked up again after saving, so the checks do not depend on the cache keeping
    // the same object. Saving moves the pending skill over and clears the pending properties.
    const item::Item& saved = *ItemCache::getItemInfo(rune);
    EXPECT_THAT(saved.skill(), ElementsAre(6109033u));
    EXPECT_TRUE(saved.ready_prop().empty());
}

TEST_F(ForgeServer, TheLuckRollOfAPickAndALuckRecastPayTheirOwnPrices) {
    give(kEternalRune, 1);
    give(8028, 100000);
    give(8001, 10'000'000);
    give(8002, 5000);
    const uint64_t rune = runes(kEternalRune).front();
    const int64_t diamonds = held(8002);
    ASSERT_EQ(recast(rune, 2).returncode(), 0);
    EXPECT_EQ(held(8002), diamonds - 100);
    // The luck recast was the first roll, so nineteen more make twenty, twice what the shining
    // rune took. Each must succeed, which shows that no pick falls due along the way, since a due
    // pick blocks further rolls.
    for (int roll = 1; roll < 20; ++roll) ASSERT_EQ(recast(rune, 1).returncode(), 0);
    ASSERT_EQ(recast(rune, 3, 4).returncode(), 0);
    const item::Item& lucky = *ItemCache::getItemInfo(rune);
    EXPECT_FALSE(lucky.ready_prop().empty());
    // Choice 4 names no particular skill, so the test checks the quality of whatever was rolled:
    // each pending skill must be of quality 5.
    for (const uint32_t skill : lucky.ready_skill()) EXPECT_EQ(g_tab<TAB_Skill>(static_cast<int>(skill))->Quality, 5);
}

}  // namespace
}  // namespace tarn::test
