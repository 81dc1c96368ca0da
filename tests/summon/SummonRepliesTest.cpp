// Summons pressed faster than the server answers: every press sends, and every answered summon is revealed once, in
// the order the answers came, whichever order that is.
#include <gmock/gmock.h>

#include "data/tables/HeroTables.h"
#include "proto/hero.pb.h"
#include "proto/item.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/summon.h"
#include "summon/rules/Pools.h"
#include "tests/arena/Heard.h"

namespace tarn::test {
namespace {
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

constexpr int kTopHero = 11513;
constexpr int kPlainHero = 21301;
// Holds 12101 twice, so a comparison of the cards has to count duplicates and not just look each
// name up.
constexpr std::array kTenPlainHeroes{12101, 13101, 11202, 22203, 32202, 13303, 21301, 23302, 34303, 12101};

/// The senior pool of the hall, its free single due and tickets for a ten, over a peer that answers only when told.
struct SummonReplies : testing::Test {
    // The order matters: the connection has to stand before the player and the bag can be
    // received, and both before the hall opens. The 30 tickets outlast the whole test even if no
    // single were free: the three cases use 2, 11 and 11, which makes 24.
    SummonReplies() {
        NetWorkManager::connect(peer.address());
        peer.authenticate();
        pollUntil(NetWorkManager::isConnected);
        receive<player::MSG_PLAYER_ENTER_SECEN_RESP>(
            fmt::format("player {{ id: 7 servertime: {} hero_bag_max: 100 }}", driver.clock.nowSeconds()));
        receive<item::MSG_ITEM_BAG_RESP>("item { id: 1 configid: 1003 count: 30 }");
        g_openDlgWithName(route::UICall, {}, Layer::_view);
        driver.step();
        driver.tap("UICall/CheckBox_skip");  // the cards turn at once
        driver.step();
        // Drops what login and the opening of the hall sent, so that the first comparison sees the
        // presses alone.
        sent();
    }

    // The wait brings no reply, since the peer speaks only through `answer`; several presses can
    // therefore be outstanding together.
    void press(Draw draw) {
        driver.tap(draw == Draw::Single ? "UICall/Button_one" : "UICall/Button_ten");
        driver.wait(0.35);
    }
    // Writes one award per hero in protobuf text form, such as "award { configid: 21301 count: 1
    // }". The kind of draw picks the message type.
    void answer(Draw draw, std::span<const int> heroes) {
        std::string awards;
        for (const int hero : heroes) awards += fmt::format("award {{ configid: {} count: 1 }} ", hero);
        if (draw == Draw::Single) return reply<hero::MSG_HERO_SENIOR_CATCH_RESP>(awards);
        reply<hero::MSG_HERO_CONTINUITY_CATCH_RESP>(awards);
    }

    /// Lets the open reveal run to its end, closing each showcase on the way, and returns the names on its cards.
    std::vector<std::string> watchReveal() {
        driver.waitFor(
            "a reveal", [&] { return isScreenOpen(route::UIObtain); }, 5);
        // The bound is 2000 steps of 0.05, or 100 seconds of driven time, so a reveal that gets
        // stuck ends in a failed comparison and not in an endless loop.
        for (int frame = 0; frame < 2000 && !driver.isShown("UIObtain/Button_ok"); ++frame) {
            if (driver.isShown("UICallNew/Panel_touch")) driver.tap("UICallNew/Panel_touch");
            driver.step(0.05);
        }
        std::vector<std::string> names;
        // The panel on show tells a single from a ten, so the names come from what the screen
        // displays and not from what the test expects.
        const bool one = driver.isShown("UIObtain/Panel_one");
        for (int card = 1; card <= (one ? 1 : 10); ++card) {
            names.push_back(
                driver.text(fmt::format("UIObtain/{}/Panel_card_{}/Text_name", one ? "Panel_one" : "Panel_ten", card)));
        }
        return names;
    }

    std::string sent() { return takeSent(driver); }
    // Steps after each delivery, so the client handles one reply before the next arrives and the
    // order of the answers is kept.
    template <ServerMessage Reply>
    void reply(const std::string& text) {
        peer.deliver(parsed<Reply>(text));
        driver.step();
    }

    // Cards show names and not ids, so the expected heroes go through the same table.
    static std::vector<std::string> namesOf(std::span<const int> heroes) {
        std::vector<std::string> names;
        for (const int hero : heroes) names.emplace_back(g_tab<TAB_Hero>(hero)->s_Name);
        return names;
    }

    // The tables come after the driver so that they take the place of the client's own, and
    // members end in reverse order, the driver last.
    Driver driver{{.withServer = false}};
    TestTables tables;
    ScriptedPeer peer;
};

// `heroes` is what the peer will answer with, not something the press asks for: one for a single,
// ten for a ten.
struct Summoned {
    Draw draw;
    std::vector<int> heroes;
};

TEST_F(SummonReplies, EverySummonAnsweredWhileARevealIsShownIsRevealedOnceItCloses) {
    const Summoned topSingle{Draw::Single, {kTopHero}};
    const Summoned plainSingle{Draw::Single, {kPlainHero}};
    const Summoned ten{Draw::Ten, {kTenPlainHeroes.begin(), kTenPlainHeroes.end()}};
    struct Case {
        std::string_view name;
        std::vector<Summoned> presses;
        // Indices into `presses`: {1, 0} answers the second press first.
        std::vector<size_t> answered;  ///< the presses in the order of their replies
    };
    // All cases run on one client, so each has to leave every reveal closed for the next.
    for (const Case& each : {
             Case{"two singles answered in order", {plainSingle, topSingle}, {0, 1}},
             Case{"a single and a ten answered in order", {topSingle, ten}, {0, 1}},
             Case{"a single and a ten answered ten first", {topSingle, ten}, {1, 0}},
         }) {
        SCOPED_TRACE(each.name);
        std::vector<std::string_view> requests;
        for (const Summoned& summon : each.presses) {
            press(summon.draw);
            requests.push_back(summon.draw == Draw::Single ? "HERO_SENIOR_CATCH" : "HERO_CONTINUITY_CATCH");
        }
        EXPECT_EQ(sent(), fmt::format("{}", fmt::join(requests, ", "))) << "every press sends";
        // All answers are in before the first reveal is watched, so the second one arrives while
        // another is pending or on screen and has to be kept.
        for (const size_t index : each.answered) answer(each.presses[index].draw, each.presses[index].heroes);

        for (const size_t index : each.answered) {
            const Summoned& summon = each.presses[index];
            if (summon.draw == Draw::Single) {
                EXPECT_THAT(watchReveal(), ElementsAreArray(namesOf(summon.heroes)));
            } else {
                // The cards of a ten are shuffled, so only the set of names, with its duplicates,
                // is fixed.
                EXPECT_THAT(watchReveal(), UnorderedElementsAreArray(namesOf(summon.heroes)));
            }
            // Closing this reveal is what lets the next waiting one open; after the last, none may
            // follow.
            driver.tap("UIObtain/Button_ok");
            driver.wait(0.35);
        }
        EXPECT_FALSE(isScreenOpen(route::UIObtain)) << "each answer is revealed once";
    }
}

}  // namespace
}  // namespace tarn::test
