// Freeing a hero before it is consumed, and the hallows and the tower, against the local server.
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "heroes/HeroId.h"
#include "heroes/cache/ResonanceCache.h"
#include "heroes/cache/SacristyCache.h"
#include "net/NetWorkManager.h"
#include "proto/hallow.pb.h"
#include "proto/resonate.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/heroes.h"
#include "tests/heroes/TowerSlots.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Logs a veteran in to a local server and checks what freeing a hero, paying for a hallow and
// using the tower do to the client's caches. Some tests tap through the confirmation popup and
// read the requests it sent; others send requests directly through sendAndSettle and read the
// caches after the reply. The popup's callback counts in freed, and return codes gather in codes
// in the order of the replies, so a test can compare its whole exchange at the end.
struct Veteran : testing::Test {
    Veteran() {
        // The activities fetch their details one after another once the player is in.
        driver.wait(1);
        // Discards the requests made during login, so that the lists compared in the tests hold
        // just what the test itself caused.
        driver.sent();
    }

    // Empty slots hold 0 and may come first, so the search goes on to the first real id.
    uint64_t heroOfMainLineup() const {
        for (const uint64_t id : g_player.lineupOf().heroid) {
            if (id != 0) return id;
        }
        fail("the main lineup is empty");
    }

    void openUnloads(uint64_t hero) {
        // The callback counts instead of setting a flag, so a test can tell one run from two. It
        // captures the fixture and must not be called after the fixture is gone.
        g_openDlgWithName(route::UISureAgainUnloads, {.heroids = {hero}, .callfun = [this] { ++freed; }}, Layer::_tips);
        driver.until("UISureAgainUnloads/Button_Sure");
    }

    template <class Request>
    void sendAndSettle(const Request& request) {
        // The reply is handled later, not inside this call. The steps below let it arrive, so that
        // callers can read codes and the caches straight after returning.
        NetWorkManager::sendMsg(request, [this](const Inbound& reply) {
            codes.push_back(reply.returnCode());
        }).detach();
        driver.step();
        driver.step();
    }

    // Must stay declared before driver, which is bound to the object that client holds; members
    // are initialised in order of declaration.
    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
    int freed = 0;
    std::vector<int32_t> codes;
};

TEST_F(Veteran, ConfirmingFreesTheHeroFromTheMainLineupThenRunsTheAction) {
    const uint64_t hero = heroOfMainLineup();
    // Makes sure that the hero is held at the start, since otherwise the final check would pass
    // without anything having been freed.
    ASSERT_TRUE(isHeldElsewhere(HeroId{hero}));
    openUnloads(hero);
    EXPECT_TRUE(driver.isShown("UISureAgainUnloads/Text_line"));
    // The requests are compared in order: leaving the tower is sent first, then the save of the
    // lineup.
    driver.tap("UISureAgainUnloads/Button_Sure");
    EXPECT_EQ(freed, 1);
    // The lineups are asked for again after every save.
    EXPECT_THAT(driver.sent(),
                ElementsAre("MSGID_RESONATE_DEATTACH_REQ", "MSGID_LINEUP_SAVE_REQ", "MSGID_LINEUP_LIST_REQ"));
    driver.wait(0.3);
    EXPECT_FALSE(isHeldElsewhere(HeroId{hero}));
    EXPECT_FALSE(isScreenOpen(route::UISureAgainUnloads));
}

TEST_F(Veteran, CancellingSendsNothing) {
    openUnloads(heroOfMainLineup());
    driver.tap("UISureAgainUnloads/Button_Close");
    EXPECT_THAT(driver.sent(), IsEmpty());
    EXPECT_EQ(freed, 0);
}

TEST_F(Veteran, AHallowIsPaidForStepByStepAndRefusedWhenShort) {
    // A race whose sanctum the veteran has not unlocked.
    constexpr int kRace = 5;
    // The first level request has to meet a locked sanctum, so a record that already exists would
    // spoil the test.
    ASSERT_FALSE(SacristyCache::recordOf(kRace));
    hallow::MSG_HALLOW_LEVEL_REQ level;
    level.set_configid(kRace);
    sendAndSettle(level);  // locked

    hallow::MSG_HALLOW_OPEN_REQ open;
    open.set_configid(kRace);
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        const auto row = g_tab<TAB_Hero>(hero.configid());
        // Opening consumes the hero, so one is chosen that has the right race, at least five stars
        // and no other place that holds it.
        if (row && row->HeroRace == kRace && hero.star() >= 5 && !isHeldElsewhere(HeroId{hero.id()})) {
            open.add_heroid(hero.id());
            break;
        }
    }
    // Stops here if no hero fitted, because the lines below read heroid(0).
    ASSERT_EQ(open.heroid_size(), 1);
    sendAndSettle(open);
    EXPECT_FALSE(findHero(HeroId{open.heroid(0)}));  // given up
    ASSERT_TRUE(SacristyCache::recordOf(kRace));

    const int64_t gold = ItemCache::getItemCount(8001);
    sendAndSettle(level);
    EXPECT_EQ(SacristyCache::recordOf(kRace)->exp(), hallowLevelRow(kRace, 1)->StepExp);
    EXPECT_EQ(ItemCache::getItemCount(8001), gold - 50000);

    // Takes the whole stock of item 1025, so the same level request that was just paid for now
    // comes up short.
    driver.server().command(fmt::format("take 1025 {}", ItemCache::getItemCount(1025)));
    sendAndSettle(level);
    // Four replies in order: the level refused while locked, the opening, the paid level, and the
    // level refused for lack of items.
    EXPECT_THAT(codes, ElementsAre(testing::Ne(0), 0, 0, msg::ERR_ITEM_NOT_ENOUGH));
}

TEST_F(Veteran, AHeroInTheTowerBorrowsTheLevelAndGetsItsOwnBack) {
    // A free slot, and a hero that is neither a base hero nor in the tower already.
    const std::optional<int> slot = freeTowerSlot(driver.clock.nowSeconds());
    ASSERT_TRUE(slot);
    // The loop does not stop at a match, so the last hero that fits is used.
    const hero::Hero* placed = nullptr;
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        if (std::ranges::count(ResonanceCache::baseHeroes(), hero.id()) == 0 &&
            !ResonanceCache::isResonateHero(hero.id()))
            placed = &hero;
    }
    ASSERT_TRUE(placed);
    const uint64_t id = placed->id();
    // The level is copied before the request, because attaching changes the hero's record and the
    // old value is needed at the end.
    const uint32_t ownLevel = placed->lv();
    resonate::MSG_RESONATE_ATTACHE_REQ attach;
    attach.set_configid(*slot);
    attach.set_heroid(id);
    sendAndSettle(attach);
    EXPECT_EQ(ResonanceCache::isResonateHero(id)->configid(), *slot);
    // The borrowed level is limited by the hero's own maximum: with a resonance level of 240 and a
    // Maxlv of 200, the hero would show 200.
    EXPECT_EQ(heroOf(HeroId{id}).lv(),
              std::min<int>(*ResonanceCache::resonanceLevel(), g_tab<TAB_Hero>(heroOf(HeroId{id}).configid())->Maxlv));

    resonate::MSG_RESONATE_DEATTACH_REQ detach;
    detach.set_heroid(id);
    sendAndSettle(detach);
    EXPECT_FALSE(ResonanceCache::isResonateHero(id));
    EXPECT_EQ(heroOf(HeroId{id}).lv(), ownLevel);
    // Leaving does not make the slot free at once; it cools first, which is why the same attach
    // request is refused next.
    EXPECT_EQ(ResonanceCache::stateOf(*slot, driver.clock.nowSeconds()), ResonanceSlot::Cooling);

    sendAndSettle(attach);  // resting
    EXPECT_THAT(codes, ElementsAre(0, 0, testing::Ne(0)));
}

}  // namespace
}  // namespace tarn::test
