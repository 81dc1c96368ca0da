/*
 * Joins recording receivers to a FanOut under different ranks, delivers sales and level-ups, and
 * compares who heard them and in what order. Each receiver appends a line to one list in the
 * fixture, and reading that list empties it, so an expectation covers only what was delivered
 * since the last. Order follows rank, not the order of joining, and a cancelled subscription hears
 * nothing more.
 */
#include <gmock/gmock.h>

#include "net/FanOut.h"
#include "proto/hero.pb.h"
#include "proto/item.pb.h"

namespace tarn::test {
namespace {

using testing::ElementsAre;
using Sale = item::MSG_ITEM_SELL_RESP;
using LevelUp = hero::MSG_HERO_UP_LV_RESP;

constexpr MessageId kSales[] = {Sale::kMessageId};
constexpr MessageId kLevelUps[] = {LevelUp::kMessageId};

struct FanOutTest : testing::Test {
    MessageHandler note(std::string who) {
        return [this, who](const Inbound& message) {
            // Whatever is not a sale is noted as a level, which holds because these tests deliver
            // no third kind.
            seen.push_back(fmt::format("{} {}", who, message.as<Sale>() ? "sale" : "level"));
        };
    }
    std::vector<std::string> heard() { return std::exchange(seen, {}); }

    FanOut fanOut;
    std::vector<std::string> seen;
};

TEST_F(FanOutTest, AReceiverOfNamedIdsGetsThoseAloneInItsRankAmongThoseThatHearAll) {
    const auto screen = fanOut.join(ReceiverRank::Screens, note("screen"));
    const auto heroes = fanOut.join(ReceiverRank::HeroCache, kLevelUps, note("heroes"));
    auto items = fanOut.join(ReceiverRank::ItemCache, kSales, note("items"));
    const auto reaction = fanOut.join(ReceiverRank::UIMessageList, kSales, note("reaction"));
    // An empty list of ids means no message at all, while leaving the list out, as `screen` does,
    // means all of them.
    const auto deaf = fanOut.join(ReceiverRank::PlayerCache, {}, note("deaf"));

    fanOut.deliver(Inbound::of(Sale()));
    EXPECT_THAT(heard(), ElementsAre("reaction sale", "items sale", "screen sale"));
    fanOut.deliver(Inbound::of(LevelUp()));
    EXPECT_THAT(heard(), ElementsAre("heroes level", "screen level"));

    // One that joins after an id's first delivery is on its way from then on, and one that leaves is off it.
    const auto lateItems = fanOut.join(ReceiverRank::MailCache, kSales, note("late items"));
    items.cancel();
    fanOut.deliver(Inbound::of(Sale()));
    EXPECT_THAT(heard(), ElementsAre("reaction sale", "late items sale", "screen sale"));
}

TEST_F(FanOutTest, OneThatJoinsDuringADeliveryGetsItWhenItsTurnIsStillToCome) {
    Subscription behind, ahead, otherId;
    const auto items = fanOut.join(ReceiverRank::ItemCache, kSales, [&](const Inbound& message) {
        note("items")(message);
        // The second sale finds `behind` active and stops here, so the three joins happen once.
        if (behind.active()) return;
        behind = fanOut.join(ReceiverRank::HeroCache, kSales, note("behind"));
        ahead = fanOut.join(ReceiverRank::LoginCache, kSales, note("ahead"));
        otherId = fanOut.join(ReceiverRank::HeroCache, kLevelUps, note("other id"));
    });
    const auto screen = fanOut.join(ReceiverRank::Screens, note("screen"));

    fanOut.deliver(Inbound::of(Sale()));
    // LoginCache ranks before ItemCache and HeroCache after it: `behind` still has its turn in
    // this sale, while the turn of `ahead` has passed and it first hears the next one.
    EXPECT_THAT(heard(), ElementsAre("items sale", "behind sale", "screen sale"));
    fanOut.deliver(Inbound::of(Sale()));
    EXPECT_THAT(heard(), ElementsAre("ahead sale", "items sale", "behind sale", "screen sale"));
    fanOut.deliver(Inbound::of(LevelUp()));
    EXPECT_THAT(heard(), ElementsAre("other id level", "screen level"));
}

}  // namespace
}  // namespace tarn::test
