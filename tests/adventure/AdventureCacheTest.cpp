// The adventure's caches over replies fed to the model: the dungeons, the trial's run and skill choice, the leased
// hero, the dispatch missions, the invasion's grid and heroes, and the red dots that they answer.
#include "adventure/AdventureCache.h"
#include "adventure/dungeons/InstanceCache.h"
#include "adventure/invasion/PlanewarCache.h"
#include "base/Calendar.h"
#include "base/Clock.h"
#include "cache/HeroCache.h"
#include "cache/TrialSkillChoice.h"
#include "proto/arena.pb.h"
#include "proto/hero.pb.h"
#include "runtime/GameUserDefault.h"
#include "screens/reddots/PushManager.h"
#include "tests/cache/Model.h"
#include "tests/support/Errors.h"

namespace tarn::test {
namespace {
using testing::Each;
using testing::Field;

// The tests feed server replies in protobuf text form and then ask the caches directly, with no
// page open. The level and power given here decide which entries are open and within reach, and a
// test enters again when it needs other values.
struct Adventure : Model {
    Adventure() { enter("lv: 40 fightpower: 50000"); }
};

// Kind 1 at power 50000 reaches difficulties 1 and 2 (40000); difficulty 3 needs 70000.
TEST_F(Adventure, ADungeonKindHasADotWhenUntouchedOrWithAFreeSweepWithinReach) {
    struct Case {
        const char* record;
        bool dot;
    };
    // Difficulty 0 means that the kind was never played, which gives a dot even with a count of 0.
    // Once it has been played the count decides: at difficulty 2 a count of 1 gives a dot and a
    // count of 0 gives none.
    const Case cases[] = {
        {"instancetype: ist_money difficulty: 0 count: 0", true},
        {"instancetype: ist_money difficulty: 2 count: 1", true},
        {"instancetype: ist_money difficulty: 2 count: 0", false},
        {"instancetype: ist_money difficulty: 9 count: 2", true},
    };
    for (const Case& entry : cases) {
        receive<instance::MSG_INSTANCE_GETINFO_RESP>(fmt::format("instancelist {{ {} }}", entry.record));
        // The reply lists a single kind, so the dot of the whole entry must agree with the dot of
        // that kind.
        EXPECT_EQ(InstanceCache::reddotAdvDailyIns(1), entry.dot) << entry.record;
        EXPECT_EQ(InstanceCache::reddotAdvDaily(), entry.dot) << entry.record;
    }
    // The power is the same as before, so the level is what keeps the dot away.
    enter("lv: 10 fightpower: 50000");
    EXPECT_FALSE(InstanceCache::reddotAdvDaily()) << "the kind is not open at level 10";
}

TEST_F(Adventure, DungeonRepliesUpdateTheirKindAndARefusedListKeepsTheOneHeld) {
    receive<instance::MSG_INSTANCE_GETINFO_RESP>(
        "instancelist { instancetype: ist_money difficulty: 1 count: 2 } "
        "instancelist { instancetype: ist_exp difficulty: 0 count: 2 }");
    // A sweep or challenge reply replaces the record of its own kind: the money dungeon's count
    // falls from 2 to 1, and the next reply raises the difficulty of the other from 0 to 1.
    receive<instance::MSG_INSTANCE_AUTOCHALLENGE_RESP>("instance { instancetype: ist_money difficulty: 1 count: 1 }");
    receive<instance::MSG_INSTANCE_CHALLENGE_RESP>("instance { instancetype: ist_exp difficulty: 1 count: 2 }");
    // The list did not bring this kind, so the reply adds nothing and the cache keeps two records.
    receive<instance::MSG_INSTANCE_CHALLENGE_RESP>("instance { instancetype: ist_rune difficulty: 5 count: 2 }");
    // A refused reply may still carry a record, and its difficulty of 9 must not be stored.
    receive<instance::MSG_INSTANCE_AUTOCHALLENGE_RESP>(
        "returncode: 1065 instance { instancetype: ist_money difficulty: 9 count: 0 }");
    receive<instance::MSG_INSTANCE_GETINFO_RESP>("returncode: 1");
    ASSERT_EQ(InstanceCache::info().size(), 2u);
    EXPECT_EQ(InstanceCache::getDataByType(1)->count(), 1u);
    EXPECT_EQ(InstanceCache::getDataByType(1)->difficulty(), 1u);
    EXPECT_EQ(InstanceCache::getDataByType(2)->difficulty(), 1u);
    EXPECT_EQ(InstanceCache::getDataByType(5), nullptr);
}

// Two lines, 1 and 3, both with their first flag set, and no run in progress because the reply
// names no line of its own. The skills 11 and 12 are the offer waiting for a choice. A test that
// needs a run appends a line's number.
constexpr const char* kTwoLines =
    "infinitelist { ctype: 1 curchapterid: 4 maxchapterid: 9 initchapterid: 4 rewardchapterid: 3 first: 1 } "
    "infinitelist { ctype: 3 curchapterid: 2 maxchapterid: 5 initchapterid: 1 first: 1 } "
    "skillids: 11 skillids: 12";

TEST_F(Adventure, TheTrialsRepliesMoveTheRunAndItsLines) {
    // Before the first open reply there is no line to fall back on.
    EXPECT_FALSE(AdventureCache::getCurchapterData());
    receive<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>(kTwoLines);
    EXPECT_THAT(AdventureCache::Types(), ElementsAre(1, 3));
    EXPECT_EQ(AdventureCache::getCurchapterData()->line.ctype, 1) << "with no run, the comprehensive line";
    EXPECT_THAT(TrialSkillChoice::trialSkill().skill, ElementsAre(11, 12));

    receive<infinitetrial::MSG_INFINITETRIAL_CHALLENGE_RESP>(
        "ctype: 3 chapterid: 3 maxchapterid: 6 rewardchapterid: 2 curhp: 5 maxhp: 9");
    const auto& lines = *AdventureCache::openData().infinitelist;
    // One challenge clears the first flag on both lines, not only on the line fought.
    EXPECT_THAT(lines, Each(Field(&TrialLine::first, false)));
    EXPECT_EQ(lines[0], (TrialLine{1, 4, 9, 4, 3, false})) << "only the line fought moves";
    // The level goes from 2 to 3 and the highest from 5 to 6, the reward level becomes 2, and the
    // starting level of 1 stays.
    EXPECT_EQ(lines[1], (TrialLine{3, 3, 6, 1, 2, false}));
    EXPECT_EQ(AdventureCache::getCurchapterData()->line.ctype, 3);
    EXPECT_THAT(AdventureCache::openData().curhp, ElementsAre(5));

    receive<infinitetrial::MSG_INFINITETRIAL_CANCElCHALLENGE_RESP>("ctype: 3 rewardchapterid: 3");
    EXPECT_EQ(AdventureCache::openData().ctype, 0);
    EXPECT_TRUE(AdventureCache::openData().over);
    EXPECT_EQ(AdventureCache::getCurchapterData()->line.ctype, 1);
    EXPECT_EQ(AdventureCache::getTypchapterData(3)->line.rewardchapterid, 3);

    receive<infinitetrial::MSG_INFINITETRIAL_CHALLENGE_RESP>("returncode: 1 ctype: 1 chapterid: 99");
    EXPECT_EQ(AdventureCache::getTypchapterData(1)->line.curchapterid, 4);
}

// A level reply is taken as it comes, however far from where the line stood, even at the ends of what the wire holds.
TEST_F(Adventure, ATrialReplyOfAnyLevelIsTakenAsItComes) {
    // The levels are unsigned on the wire and signed in the cache. 4294967295 is the largest the
    // wire can hold, and the next reply jumps to the largest int, so a signed difference between
    // the two levels could overflow.
    receive<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>(
        "ctype: 1 over: 0 infinitelist { ctype: 1 curchapterid: 4294967295 initchapterid: 0 }");
    receive<infinitetrial::MSG_INFINITETRIAL_CHALLENGE_RESP>("ctype: 1 chapterid: 2147483647 maxchapterid: 9");
    EXPECT_EQ(AdventureCache::getTypchapterData(1)->line.curchapterid, 2147483647);
    receive<infinitetrial::MSG_INFINITETRIAL_CHALLENGE_RESP>("ctype: 1 chapterid: 2147483648");
    // 2147483648 is one more than the largest int and comes out as the smallest. The expected
    // value is written as a subtraction because the literal 2147483648 does not fit an int.
    EXPECT_EQ(AdventureCache::getTypchapterData(1)->line.curchapterid, -2147483647 - 1);

    // A new open reply puts the line back at level 4 with a start of 1, and the next two replies
    // move it on to 6 and back to 3.
    receive<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>(
        "ctype: 1 over: 0 infinitelist { ctype: 1 curchapterid: 4 initchapterid: 1 }");
    receive<infinitetrial::MSG_INFINITETRIAL_CHALLENGE_RESP>("ctype: 1 chapterid: 6");
    EXPECT_EQ(AdventureCache::getTypchapterData(1)->line.curchapterid, 6) << "two levels on";
    receive<infinitetrial::MSG_INFINITETRIAL_CHALLENGE_RESP>("ctype: 1 chapterid: 3");
    EXPECT_EQ(AdventureCache::getTypchapterData(1)->line.curchapterid, 3) << "back, past no start";
}

TEST_F(Adventure, ARunOnALineThatNoTableKnowsHasNoMilestoneDot) {
    for (const char* line : {"2147483647", "4294967295", "77"}) {
        // The same number fills both places, so the run does find its line and only the tables
        // lack it. The dot must then be off without needing a row.
        receive<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>(fmt::format(
            "ctype: {0} over: 0 infinitelist {{ ctype: {0} curchapterid: 4 maxchapterid: 9 initchapterid: 1 }}", line));
        EXPECT_FALSE(AdventureCache::reddotAdvTrialReward()) << line;
    }
}

TEST_F(Adventure, TheLeasedHeroIsTheFirstInUse) {
    // A hero on the list that is not in use is no leased hero.
    receive<nfriend::MSG_NFRIEND_LEASELIST_RESP>("leaselist { heroid: 5 used: 0 }");
    EXPECT_FALSE(AdventureCache::leasehero());
    // Heroes 6 and 7 are both in use, and the order of the list decides for 6.
    receive<nfriend::MSG_NFRIEND_LEASELIST_RESP>(
        "leaselist { heroid: 5 used: 0 } leaselist { heroid: 6 configid: 1001 level: 30 power: 900 star: 5 used: 1 } "
        "leaselist { heroid: 7 used: 1 }");
    ASSERT_TRUE(AdventureCache::leasehero());
    EXPECT_EQ(AdventureCache::leasehero()->id, 6u);
    EXPECT_EQ(AdventureCache::leasehero()->fight, 900);
    EXPECT_TRUE(AdventureCache::leasehero()->lease);
}

TEST_F(Adventure, AMissionListIsANewListAndClaimedMissionsLeaveIt) {
    receive<adventure::MSG_ADVENTURE_LIST_RESP>("adventure { id: 1 configid: 1 } adventure { id: 2 configid: 99999 }");
    // This keeps hold of the list as it is now, to show below that a reply puts a new list in its
    // place and leaves the old one unchanged.
    const auto before = AdventureCache::AdventureList();
    EXPECT_FALSE(AdventureCache::reddotRisks());
    EXPECT_FALSE(AdventureCache::mission(2)->Quality) << "a mission without a row stays, without its quality";

    // The reply completes mission 1, which turns on the dot of the dispatch and that of stage 1
    // alone.
    receive<adventure::MSG_ADVENTURE_SPEEDUP_RESP>("id: 1");
    EXPECT_TRUE(AdventureCache::reddotRisks());
    EXPECT_TRUE(AdventureCache::reddotRisksStage(1));
    EXPECT_FALSE(AdventureCache::reddotRisksStage(2));
    EXPECT_FALSE(before->front().complete) << "the holder of the old list keeps it";

    // A reply for a mission that is not on the list changes nothing. The claim that follows takes
    // mission 1 off, and the dot goes with it.
    receive<adventure::MSG_ADVENTURE_SPEEDUP_RESP>("id: 77");
    receive<adventure::MSG_ADVENTURE_AWARD_RESP>("id: 1");
    EXPECT_THAT(each(*AdventureCache::AdventureList(), &DispatchMission::id), ElementsAre(2u));
    EXPECT_FALSE(AdventureCache::reddotRisks());
}

TEST_F(Adventure, TheTemplesDotFollowsTheClickRecordOfTheRanksBand) {
    PushManager::current().player = {.id = kMe, .entertimes = 1};
    const RedDotQuery query{.pushType = PushType::UntilClick, .root = "UIAdventure", .widgetName = "Panel_Tran_4"};
    // Each call first feeds the rank through an arena reply, so the dot is judged by the cached
    // rank as it is in play.
    const auto atRank = [&](int rank) {
        receive<arena::MSG_ARENA_INIT_RESP>(fmt::format("rank: {}", rank));
        return AdventureCache::reddotAdvTemple(query);
    };
    EXPECT_FALSE(atRank(0));
    EXPECT_FALSE(atRank(9));
    // Ranks 0 and 9 give no dot even without a click, while rank 15 does.
    EXPECT_TRUE(atRank(15));
    const std::string band = AdventureCache::templeBand(15);
    RedDotQuery clicked = query;
    // The click is stored together with the band, so it silences the dot for that band only: ranks
    // 15 and 19 share one, and 20 begins the next.
    clicked.clickarg = band;
    storeRedDotClick(clicked);
    EXPECT_FALSE(atRank(15));
    EXPECT_FALSE(atRank(19));
    EXPECT_TRUE(atRank(20)) << "a new band";
    EXPECT_TRUE(atRank(31));
}

TEST_F(Adventure, TheHomeDotCountsAnEntryOnlyFromItsLevel) {
    receive<instance::MSG_INSTANCE_GETINFO_RESP>("instancelist { instancetype: ist_money difficulty: 0 }");
    EXPECT_TRUE(AdventureCache::reddotMainHome());
    // Only the level differs from the first entry, so level 14 is too low for the dungeon's dot to
    // count on the home screen.
    enter("lv: 14 fightpower: 50000");
    EXPECT_FALSE(AdventureCache::reddotMainHome());
}

TEST_F(Adventure, TheAutomaticPickChoosesAnOfferedSkillAndGoesOnWithTheRun) {
    // Text-format fields may come in any order, so the run's line can be added after the two
    // lines.
    receive<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>(std::string(kTwoLines) + " ctype: 3");
    TrialSkillChoice::setSkillChoicePending(true);
    // The offer is drawn anew here and replaces the skills that came with the reply.
    TrialSkillChoice::setTrialSkills();
    const std::vector<int> offer = TrialSkillChoice::trialSkill().skill;
    // The clock has not moved since the first draw, so repeating it must not give the player
    // another choice.
    TrialSkillChoice::setTrialSkills();
    EXPECT_EQ(TrialSkillChoice::trialSkill().skill, offer) << "two draws in one second offer the same";
    EXPECT_EQ(std::set<int>(offer.begin(), offer.end()).size(), offer.size()) << "no skill twice";

    TrialSkillChoice::chooseSkillAtRandom();
    // The count is asserted before the first skill is read. The chosen skill joins the run, and
    // the offer and its pending mark are cleared.
    ASSERT_EQ(AdventureCache::openData().skillids.size(), 1u);
    EXPECT_THAT(offer, testing::Contains(AdventureCache::openData().skillids.front()));
    EXPECT_FALSE(TrialSkillChoice::isSkillChoicePending());
    EXPECT_TRUE(TrialSkillChoice::trialSkill().skill.empty());
    // The next choice may come 10 seconds after this one.
    EXPECT_EQ(TrialSkillChoice::trialSkill().choosecooltime, driver.clock.nowSeconds() + 10);
}

// The invasion.

std::string cell(int location, int status = 4, std::string_view more = "") {
    // Each cell has skill 7, so that a test can see whether an update keeps it. Further fields go
    // in as protobuf text at the end.
    return fmt::format("{{ location: {} gtype: 5 status: {} skillids: 7 {} }}", location, status, more);
}

// Fills every location from 1 to the last, so any cell can be looked up after an open reply.
std::string grid() {
    std::string cells;
    for (int location = 1; location <= PlanewarCache::kCells; ++location)
        cells += fmt::format("gridlist {} ", cell(location));
    return cells;
}

TEST_F(Adventure, AGridUpdateChangesTheHeldCellInPlaceAndNamesACellOffTheGrid) {
    receive<planewar::MSG_PLANEWAR_OPEN_RESP>(grid() + "layer: 1 resettime: 600");
    // The pointer is kept through the updates to show that they write into the same cell, so
    // whoever holds it sees the change.
    const std::shared_ptr<InvasionCell> held = PlanewarCache::cellAt(4);
    receive<planewar::MSG_PLANEWAR_UPDATE_GRID_RESP>("grid " + cell(4, 3, "goods { pos: 1 }"));
    EXPECT_EQ(held->status, CellStatus::Selectable);
    EXPECT_EQ(held->goods.size(), 1u);
    // The two lists follow different rules: an update without skills keeps the old ones, while one
    // without goods clears them.
    receive<planewar::MSG_PLANEWAR_UPDATE_GRID_RESP>("grid { location: 4 status: 2 }");
    EXPECT_THAT(held->skillids, ElementsAre(7)) << "an update without skills keeps the cell's";
    EXPECT_TRUE(held->goods.empty());

    std::vector<std::string> errors;
    {
        // The handler collects the reports only within this block, so later errors are not caught
        // by it.
        const ErrorHandler catcher{[&](const ErrorReport& report) { errors.push_back(report.message); }};
        // The grid has 19 cells, so location 20 does not exist. It comes first in the reply to
        // show that the unknown cell is reported and the valid one after it is still applied.
        receive<planewar::MSG_PLANEWAR_UPDATE_GRID_RESP>(
            "grid { location: 20 status: 3 } grid { location: 5 status: 3 }");
    }
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("no cell 20")));
    EXPECT_EQ(PlanewarCache::mapData().size(), 19u);
    EXPECT_EQ(PlanewarCache::cellAt(5)->status, CellStatus::Selectable) << "the other cells are still taken";

    receive<planewar::MSG_PLANEWAR_OPEN_RESP>(grid() + "layer: 2");
    EXPECT_NE(PlanewarCache::cellAt(4), held) << "an open reply builds new cells";
    // The old cell lives on through the held pointer and keeps status 2 from its last update,
    // while the grid has a new cell in its place.
    EXPECT_EQ(held->status, CellStatus::Occupied);
}

TEST_F(Adventure, HeroesOfferedForHireAreNeverWrittenIntoTheHeroCache) {
    receive<hero::MSG_HERO_BAG_RESP>("hero { id: 31 configid: 1001 lv: 50 }");
    // The hero for hire has the same id, 31, as one of the player's own but another configuration,
    // so a write into the hero cache would show at once.
    receive<planewar::MSG_PLANEWAR_OPEN_RESP>(
        "gridlist { location: 1 gtype: 2 hirehero { id: 31 configid: 1002 lv: 80 } }");
    receive<planewar::MSG_PLANEWAR_HIREHEROLIST_RESP>(
        "herolist { id: 31 configid: 1001 lv: 50 attribute { id: 1 value: 40 } attribute { id: 2 value: 90 } } "
        "hirelist { id: 32 configid: 1003 lv: 70 }");
    ASSERT_NE(HeroCache::getHeroInfo(31), nullptr);
    EXPECT_EQ(HeroCache::getHeroInfo(31)->configid(), 1001u);
    EXPECT_EQ(HeroCache::getHeroInfo(31)->lv(), 50u);
    EXPECT_EQ(PlanewarCache::cellAt(1)->hirehero.front().hero.configid(), 1002u);
    // The heroes for hire come before the player's own, whatever the order in the reply, and are
    // marked as leased.
    EXPECT_THAT(each(PlanewarCache::heroData(), &InvasionHero::id), ElementsAre(32u, 31u));
    EXPECT_TRUE(PlanewarCache::getHeroInfo(32)->lease);
    // Attribute 1 is the current health and attribute 2 the maximum, so hero 31 stands at 40 of
    // 90.
    EXPECT_EQ(PlanewarCache::getHeroInfo(31)->hp(), 40);
    EXPECT_EQ(PlanewarCache::getHeroInfo(31)->maxHp(), 90);
}

TEST_F(Adventure, TheInvasionsDotComesAfterAResetAndStaysOffOnceTheFinalExitIsClaimed) {
    PushManager::current().player = {.id = kMe, .entertimes = 2};
    // The number after the tilde is the login count, which tells one login's clicks from the next.
    // It has to agree with the player's count of 2.
    GameUserDefault::setString(fmt::format("userenter_{}", kMe), "100~2");
    const RedDotQuery hub{.pushType = PushType::UntilNextLogin, .root = "UIAdventure", .widgetName = "Panel_Tran_3"};
    receive<planewar::MSG_PLANEWAR_OPEN_RESP>("layer: 1 resettime: 600");
    // The reply gives the seconds left, but the moment of the reset is what is stored, so a later
    // session can tell whether it has passed.
    EXPECT_EQ(GameUserDefault::getString("planewar_resettime"), std::to_string(now() + 600));
    EXPECT_FALSE(PlanewarCache::reddotAdvChampion(hub)) << "no reset has passed";

    // One second past the stored reset: 601 against 600.
    driver.clock.setNow(driver.clock.now() + 601);
    // The reply finds the stored moment in the past and sets the lasting mark for the dot.
    receive<planewar::MSG_PLANEWAR_OPEN_RESP>("layer: 1 resettime: 600");
    EXPECT_EQ(GameUserDefault::getString("planewar_reddot"), "true");
    EXPECT_TRUE(PlanewarCache::reddotAdvChampion(hub));
    storeRedDotClick(hub);
    EXPECT_FALSE(PlanewarCache::reddotAdvChampion(hub)) << "clicked in this login";
    // Raising the login count from 2 to 3 stands for a new login, in which the earlier click no
    // longer counts.
    GameUserDefault::setString(fmt::format("userenter_{}", kMe), "100~3");
    EXPECT_TRUE(PlanewarCache::reddotAdvChampion(hub)) << "the next login";

    // Layer 3 with its reward taken overrules the mark, although this login has no click yet.
    receive<planewar::MSG_PLANEWAR_OPEN_RESP>("layer: 3 bosreward: 1 resettime: 600");
    EXPECT_FALSE(PlanewarCache::reddotAdvChampion(hub));
}

}  // namespace
}  // namespace tarn::test
