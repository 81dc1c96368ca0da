// The hallows and the resonance tower, fed with replies.
#include "cache/PlayerVip.h"
#include "data/tables/PlayerTables.h"
#include "heroes/HeroId.h"
#include "heroes/cache/ResonanceCache.h"
#include "heroes/cache/SacristyCache.h"
#include "proto/lineup.pb.h"
#include "runtime/GameUserDefault.h"
#include "tests/cache/Model.h"
#include "tests/support/Errors.h"

namespace tarn::test {
namespace {
using namespace hallow;
using namespace resonate;

struct Heroes : Model {
    template <class Cache, class... Args>
    auto listen(Signal<Args...>& signal) {
        // The lambda captures the fixture, so the caller keeps the returned connection in a local
        // that ends before the fixture does.
        return signal.connect([this](Args... args) { heard.push_back(describe(args...)); });
    }
    static std::string describe(const Hallow& before, MessageId reply) {
        // The line tells the state that was replaced, not the new one: a hallow raised from level
        // 3 to 4 is heard as lv 3.
        return fmt::format("{}: lv {} adv {}.{} by {}", before.configid(), before.lv(), before.advlv(), before.starlv(),
                           reply);
    }
    std::vector<std::string> heard;
};

auto races() {
    return each(SacristyCache::info(), &Hallow::configid);
}

TEST_F(Heroes, AHallowListReplacesWhatIsHeldSoAReconnectionLeavesOneRecordARace) {
    receive<MSG_HALLOW_LIST_RESP>("hallow { configid: 1 lv: 3 } hallow { configid: 2 lv: 1 }");
    // The second list holds the same two races in another order. Merging would leave the order 1,
    // 2 and appending would leave four records; replacing gives 2, 1.
    receive<MSG_HALLOW_LIST_RESP>("hallow { configid: 2 lv: 4 } hallow { configid: 1 lv: 5 }");
    EXPECT_THAT(races(), ElementsAre(2, 1));
    EXPECT_EQ(SacristyCache::recordOf(1)->lv(), 5);

    // A refused list carries no hallows, so taking it at its word would empty the cache.
    receive<MSG_HALLOW_LIST_RESP>("returncode: 1");
    EXPECT_THAT(races(), ElementsAre(2, 1));
    receive<MSG_HALLOW_OPEN_RESP>("hallow { configid: 3 lv: 1 }");
    receive<MSG_HALLOW_OPEN_RESP>("hallow { configid: 3 lv: 1 }");
    EXPECT_THAT(races(), ElementsAre(2, 1, 3));
    EXPECT_EQ(SacristyCache::recordOf(4), nullptr);
    EXPECT_FALSE(SacristyCache::standingOf(4));
}

TEST_F(Heroes, StepsOfAHallowReachTheCacheWithNoScreenOpenAndSayWhatTheyReplaced) {
    const Subscription subscription = listen<SacristyCache>(SacristyCache::current().stepped);
    // The first list is not heard as a step: the three lines expected below begin with the level
    // reply.
    receive<MSG_HALLOW_LIST_RESP>("hallow { configid: 1 lv: 3 exp: 10 }");
    receive<MSG_HALLOW_LEVEL_RESP>("hallow { configid: 1 lv: 4 exp: 0 }");
    receive<MSG_HALLOW_ADV_RESP>("hallow { configid: 1 lv: 4 advlv: 0 starlv: 1 }");
    // The reset's record leaves advlv and starlv unset, which protobuf reads as 0, and that brings
    // the standing back to 0.0.
    receive<MSG_HALLOW_ADV_RESET_RESP>("hallow { configid: 1 lv: 4 } award { configid: 1031 count: 2 }");
    receive<MSG_HALLOW_ADV_RESP>("returncode: 5 hallow { configid: 1 lv: 9 advlv: 9 }");
    receive<MSG_HALLOW_LEVEL_RESP>("hallow { configid: 2 lv: 9 }");  // locked here: nothing to replace
    EXPECT_THAT(heard, ElementsAre(fmt::format("1: lv 3 adv 0.0 by {}", msg::MSGID_HALLOW_LEVEL_RESP),
                                   fmt::format("1: lv 4 adv 0.0 by {}", msg::MSGID_HALLOW_ADV_RESP),
                                   fmt::format("1: lv 4 adv 0.1 by {}", msg::MSGID_HALLOW_ADV_RESET_RESP)));
    const HallowStanding now = *SacristyCache::standingOf(1);
    EXPECT_EQ(std::tie(now.lv, now.exp, now.advlv, now.starlv), std::tuple(4, 0, 0, 0));
    EXPECT_THAT(races(), ElementsAre(1));
}

TEST_F(Heroes, TheTowerKnowsItsSlotsAndWhoSitsInThem) {
    EXPECT_EQ(ResonanceCache::isResonateHero(9), nullptr);
    EXPECT_FALSE(ResonanceCache::resonanceLevel());
    receive<hero::MSG_HERO_BAG_RESP>("hero { id: 1 lv: 40 } hero { id: 2 lv: 35 } hero { id: 9 lv: 1 }");
    receive<MSG_RESONATE_INIT_RESP>("hero: [1, 2, 3] resonate { configid: 1 heroid: 9 } resonate { configid: 2 }");
    // Of the heroes 1, 2 and 3 named by the tower, the owned ones stand at 40 and 35, and the
    // lower level counts.
    EXPECT_EQ(ResonanceCache::resonanceLevel(), 35);  // hero 3 is not owned, so it does not count
    EXPECT_EQ(ResonanceCache::isResonateHero(9)->configid(), 1);
    EXPECT_EQ(ResonanceCache::isResonateHero(0), nullptr);  // the empty slot holds no hero 0

    // An update without a heroid empties slot 1, and its rest began a minute ago.
    receive<MSG_RESONATE_UPDATE_RESP>(fmt::format("resonate {{ configid: 1 cooldown: {} }}", now() - 60));
    receive<MSG_RESONATE_UPDATE_RESP>("resonate { configid: 3 heroid: 9 }");
    receive<MSG_RESONATE_UPDATE_RESP>("returncode: 2 resonate { configid: 4 heroid: 8 }");
    // A record without a configid names slot 0, and no slot is added for it, so the count stays at
    // 3.
    receive<MSG_RESONATE_UPDATE_RESP>("resonate { heroid: 8 }");
    EXPECT_EQ(ResonanceCache::openedSlots(), 3);
    EXPECT_EQ(ResonanceCache::isResonateHero(9)->configid(), 3);
    const ResonanceSlot expected[] = {ResonanceSlot::Cooling, ResonanceSlot::Free, ResonanceSlot::Occupied,
                                      ResonanceSlot::NextToOpen, ResonanceSlot::Locked};
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(ResonanceCache::stateOf(slot, now()), expected[slot - 1]) << slot;
    // The rest lasts 1440 minutes, or 86400 seconds; 60 of them are gone, which leaves 86340.
    EXPECT_EQ(ResonanceCache::restLeft(1, now()), 1440 * 60 - 60);
    EXPECT_EQ(ResonanceCache::stateOf(1, now() + 1440 * 60), ResonanceSlot::Free);

    receive<MSG_RESONATE_INIT_RESP>("hero: [2] resonate { configid: 1 }");
    EXPECT_EQ(ResonanceCache::openedSlots(), 1);
    EXPECT_EQ(ResonanceCache::isResonateHero(9), nullptr);
}

TEST_F(Heroes, AHeroIsHeldElsewhereInTheTowerOrAProtectedLineup) {
    enter();
    receive<hero::MSG_HERO_BAG_RESP>("hero { id: 1 } hero { id: 2 } hero { id: 3 } hero { id: 4 }");
    // Lineup type 6 protects its heroes and type 3 does not, so hero 1 is held and hero 2 is free.
    // The 0 in the first lineup is an empty place and must not make hero 0 held.
    receive<lineup::MSG_LINEUP_LIST_RESP>(
        "lineups { lineuptype: 6 heroid: [0, 1] } lineups { lineuptype: 3 heroid: 2 }");
    receive<MSG_RESONATE_INIT_RESP>("resonate { configid: 1 heroid: 3 }");
    for (const auto& [id, held] : {std::pair(1, true), {2, false}, {3, true}, {4, false}, {0, false}}) {
        EXPECT_EQ(isHeldElsewhere(HeroId(id)), held) << id;
    }
    EXPECT_TRUE(anyHeldElsewhere(std::vector<uint64_t>{4, 3}));

    // The snapshot is a copy: it keeps level 0 after the update, while heroOf reads the new level
    // 9.
    const std::optional<hero::Hero> before = snapshotOf(HeroId{1});
    receive<hero::MSG_HERO_UPDATE_RESP>("hero { id: 1 lv: 9 }");
    EXPECT_EQ(before->lv(), 0);
    EXPECT_EQ(heroOf(HeroId{1}).lv(), 9);
    receive<hero::MSG_HERO_DELETE_RESP>("hero { id: 1 }");
    EXPECT_FALSE(findHero(HeroId{1}));
    EXPECT_THAT(failureOf([] { heroOf(HeroId{1}); }), testing::HasSubstr("hero 1"));
}

TEST_F(Heroes, TheNextSlotIsDottedWhenItsKeyIsOwned) {
    // Two rows replace the table, so slot 2 is the last one. Its key costs 200 of item 1014,
    // exactly what the bag receives below, so an equal count is enough.
    tables.replace("TAB_Resonance", "u_ClearKey, ColdDown, u_CdClear",
                   {"1: {}, 1440, {8002,100}", "2: {1014,200}, 1440, {8002,100}"});
    enter();
    EXPECT_FALSE(ResonanceCache::reddotGirdMatrial());  // slot 1 costs nothing, so nothing is dotted before the tower
    receive<MSG_RESONATE_INIT_RESP>("resonate { configid: 1 }");
    EXPECT_FALSE(ResonanceCache::reddotGirdMatrial());
    receive<item::MSG_ITEM_BAG_RESP>("item { id: 1 configid: 1014 count: 200 }");
    EXPECT_TRUE(ResonanceCache::reddotGirdMatrial());
    receive<MSG_RESONATE_UPDATE_RESP>("resonate { configid: 2 }");
    EXPECT_FALSE(ResonanceCache::reddotGirdMatrial());  // every slot is open
}

}  // namespace
}  // namespace tarn::test
