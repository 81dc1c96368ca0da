// What the veteran profile holds is enough to take one hero to its top star.
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "data/LocalData.h"
#include "data/rules/HeroGrowth.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "heroes/HeroId.h"
#include "heroes/rules/StarUpPicks.h"
#include "net/NetWorkManager.h"
#include "proto/hero.pb.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
// The cost item that the test adds up; other items in u_Consume2 are left out of the total.
constexpr int kBreakStone = 1001;

struct TopStar : testing::Test {
    TopStar() { driver.step(); }

    // Creates the hero, then sets its star by a second command. The wait asks for the star as well
    // as the hero, because the hero may reach the cache before its star has changed.
    uint64_t give(int kind, int star) {
        const uint64_t id = std::stoull(driver.server().command(fmt::format("hero {} 1", kind)));
        driver.server().command(fmt::format("star {} {}", id, star));
        driver.waitFor("the new hero",
                       [&] { return findHero(HeroId{id}) && heroOf(HeroId{id}).star() == uint32_t(star); });
        return id;
    }

    /// A kind whose own star line holds that star, of the race asked for (any for 0).
    static int kindFor(int race, int star) {
        // Takes the first kind in table order that fits. It must not start above the wanted star,
        // and its own star line needs a row for that star, since not every line has one.
        for (const TAB_Hero& kind : g_tabSrc<TAB_Hero>()) {
            if ((race == 0 || kind.HeroRace == race) && kind.InitialStar <= star &&
                LocalData::getElevateStarInfo(kind.StarID, star))
                return kind.id;
        }
        fail("no kind of race {} reaches star {}", race, star);
    }

    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(TopStar, TheVeteransStonesTakeTheHeroWithTheDearestLadderToItsTopStar) {
    // The dearest ladder in stones; the material heroes are made for each step, the stones are the veteran's own.
    int dearest = 0;
    // Below any possible total, so even a ladder without stones sets dearest at the first kind.
    int64_t most = -1;
    for (const TAB_Hero& kind : g_tabSrc<TAB_Hero>()) {
        int64_t stones = 0;
        // The row of a star holds the cost of leaving it, so the top star is left out: from 5 to 8
        // the rows 5, 6 and 7 are added.
        for (int star = kind.InitialStar; star < topStarOf(kind.id); ++star) {
            for (const auto [id, count] : LocalData::getElevateStarInfo(kind.StarID, star)->u_Consume2)
                stones += id == kBreakStone ? count : 0;
        }
        // Only a larger total replaces the last, so of equal ladders the first one stays.
        if (stones > most) std::tie(dearest, most) = std::pair(kind.id, stones);
    }
    const TAB_Hero& kind = *g_tab<TAB_Hero>(dearest);
    // Checked before anything is spent: the stock has to cover the whole ladder.
    ASSERT_GE(ItemCache::getItemCount(kBreakStone), most);

    const uint64_t raised = give(kind.id, kind.InitialStar);
    // The star is read from the cache at each pass, so the loop advances only when the server has
    // really raised the hero; a refused request ends the test at the assertion below.
    while (static_cast<int>(heroOf(HeroId{raised}).star()) < topStarOf(kind.id)) {
        const int star = static_cast<int>(heroOf(HeroId{raised}).star());
        SCOPED_TRACE(star);
        hero::MSG_HERO_UP_STAR_REQ request;
        request.set_hero_id(raised);
        // Each material with a count gets its own cost entry, in the table's order.
        for (const StarMaterial& material : LocalData::getElevateStarInfo(kind.StarID, star)->u_Consume1) {
            if (material.count <= 0) continue;
            // Three cases: the raised hero's own kind, a certain kind when the number is above 5,
            // or else a race. Race 3 asks kindFor(3, star), while a negative number becomes 0 and
            // so allows any race.
            const int materialKind = material.kind == StarMaterial::kSameHero ? kind.id
                                     : material.kind > 5                      ? material.kind
                                                         : kindFor(std::max(0, material.kind), material.star);
            CostList costs;
            // A new hero for each piece, so no id is offered twice.
            for (int i = 0; i < material.count; ++i)
                costs.push_back({CostKind::Hero, give(materialKind, material.star)});
            writeCosts(*request.add_cost(), costs);
        }
        int32_t code = -1;
        NetWorkManager::sendMsg(request, [&code](const Inbound& reply) { code = reply.returnCode(); }).detach();
        // The reply sets code to something other than -1; until then the star in the cache may
        // still be the old one.
        driver.waitFor("the star-up's reply", [&] { return code != -1; });
        ASSERT_EQ(code, 0);
    }
    EXPECT_EQ(static_cast<int>(heroOf(HeroId{raised}).star()), topStarOf(kind.id));
}

}  // namespace
}  // namespace tarn::test
