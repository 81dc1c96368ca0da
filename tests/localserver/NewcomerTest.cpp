// A newcomer's road through the chapter line: the stages that the tutorial waits on between its levels.
#include "data/tables/BattleTables.h"
#include "proto/box.pb.h"
#include "proto/chapter.pb.h"
#include "proto/hero.pb.h"
#include "proto/lineup.pb.h"
#include "tests/localserver/LocalServer.h"
#include "tests/support/TestTables.h"

namespace tarn::test {
namespace {

using namespace testing;

constexpr int kFirstFormation = 1;

struct Newcomer : LocalServerTest {
    const TestTables tables;
    int64_t clock = 0;

    std::vector<hero::Hero> heroes() {
        const auto bag = ask(msg::MSGID_HERO_BAG_REQ).share<hero::MSG_HERO_BAG_RESP>();
        return {bag->hero().begin(), bag->hero().end()};
    }

    /// The strongest of each kind, as many as the first formation holds.
    void lineUpStrongest() {
        std::vector<hero::Hero> roster = heroes();
        std::ranges::sort(roster, std::greater{}, &hero::Hero::fight);
        const TAB_Arrangment& formation = *g_tab<TAB_Arrangment>(kFirstFormation);
        lineup::MSG_LINEUP_SAVE_REQ save;
        save.set_lineuptype(lineup::LEVEL);
        save.set_formationid(kFirstFormation);
        for (int place = 0; place < 9; ++place) save.add_heroid(0);
        std::set<uint32_t> kinds;
        auto next = roster.begin();
        for (const int point : formation.u_Point) {
            while (next != roster.end() && !kinds.insert(next->configid()).second) ++next;
            if (next == roster.end()) break;
            save.set_heroid(point - 1, (next++)->id());
        }
        ASSERT_EQ(ask(save).returnCode(), 0);
    }

    /// Levels and breakthroughs for the lineup, the weakest first, as far as what the player holds pays for.
    void raiseLineup() {
        for (bool raised = true; raised;) {
            raised = false;
            std::vector<hero::Hero> roster = heroes();
            std::ranges::sort(roster, std::greater{}, &hero::Hero::fight);
            roster.resize(std::min<size_t>(roster.size(), g_tab<TAB_Arrangment>(kFirstFormation)->u_Point.count()));
            std::ranges::sort(roster, std::less{}, &hero::Hero::lv);
            for (const hero::Hero& hero : roster) {
                hero::MSG_HERO_UP_LV_REQ level;
                level.set_hero_id(hero.id());
                level.set_num(1);
                if (ask(level).returnCode() == 0) {
                    raised = true;
                    break;
                }
                hero::MSG_HERO_BREAK_REQ breaking;
                breaking.set_hero_id(hero.id());
                if (ask(breaking).returnCode() == 0) {
                    raised = true;
                    break;
                }
            }
        }
        lineUpStrongest();
    }

    /// A night away, and the idle chest claimed in the morning.
    void sleep() {
        clock += 8 * 3600;
        server->command(fmt::format("clock {}", clock));
        received();
        ASSERT_EQ(ask(msg::MSGID_BOX_AWARD_REQ).returnCode(), 0);
    }
};

TEST_F(Newcomer, WhoRaisesItsLineupWithWhatItWinsFightsItsWayToLevelTwenty) {
    const player::Player role = play("newcomer");
    clock = static_cast<int64_t>(role.createtime());
    // The tutorial's two summons: the first hero, whom its steps put in the lineup, and a senior one.
    ASSERT_EQ(ask(msg::MSGID_HERO_NORMAL_CATCH_REQ).returnCode(), 0);
    lineUpStrongest();
    ASSERT_EQ(ask(msg::MSGID_HERO_SENIOR_CATCH_REQ).returnCode(), 0);

    chapter::MSG_CHAPTER_CHALLENGE_REQ challenge;
    int nights = 0;
    int level = 1;
    while (level < 20) {
        const auto reply = ask(challenge).share<chapter::MSG_CHAPTER_CHALLENGE_RESP>();
        ASSERT_EQ(reply->returncode(), 0) << "stage " << challenge.levelid() + 1 << " at level " << level;
        if (reply->data().returncode() == 1) {
            challenge.set_levelid(challenge.levelid() + 1);
            level = std::stoi(server->command("get lv"));
            continue;
        }
        raiseLineup();
        if (ask(challenge).as<chapter::MSG_CHAPTER_CHALLENGE_RESP>()->data().returncode() == 1) {
            challenge.set_levelid(challenge.levelid() + 1);
            level = std::stoi(server->command("get lv"));
            continue;
        }
        ++nights;
        ASSERT_LE(nights, 3) << "stage " << challenge.levelid() + 1 << " holds a newcomer of level " << level;
        sleep();
        raiseLineup();
    }
}

}  // namespace
}  // namespace tarn::test
