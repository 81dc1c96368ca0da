// The arena's models over replies fed to them: the qualifying arena, the two champion cups and the ladder, with what
// each asks the server for.
#include "arena/model/ArenaCache.h"
#include "arena/model/TournamentCache.h"
#include "arena/model/ZoneCache.h"
#include "base/Strings.h"
#include "net/NetWorkManager.h"
#include "runtime/GameUserDefault.h"
#include "tests/arena/Heard.h"
#include "tests/cache/Model.h"
#include "tests/support/Errors.h"

namespace tarn::test {
namespace {

// Whole seconds in an integer type, so that dividing a time by it and multiplying again cuts the
// time down to the start of a day.
constexpr int64_t kDay = 86400;

/// Connected to a peer that answers nothing, so that what the models send is heard.
struct Arena : Model {
    // Entering the game may itself send requests, so the last call drops them and each test begins
    // with an empty record. The level of 90 also lies above the limit that the winners'
    // announcement of the local cup checks.
    Arena() {
        connectTo(peer);
        enter("lv: 90");
        sent();
    }

    // Taking empties the record: a second call in a row gives an empty text, and each expectation
    // covers just what was sent since the call before. The requests come joined by commas in the
    // order in which they were sent.
    std::string sent() { return takeSent(driver); }

    /// A season that began on the local midnight `days` days before now, as the arena's init reply gives it.
    int64_t seasonStartedDaysAgo(double days) {
        // The handler cuts the start down to a local midnight, so the value returned can lie up to
        // a day earlier than `days` before now. Fractions work: 0.5 gives 43200 seconds, and the
        // season then starts on the midnight before that moment.
        const int64_t start = now() - static_cast<int64_t>(days * kDay);
        receive<arena::MSG_ARENA_INIT_RESP>(fmt::format("start_time: {}", start));
        return ArenaCache::current().starTime;
    }

    // Text for the inside of an actor block, without its braces, so that callers can wrap it as
    // `atk`, `def` or `rodeo`. Further fields go into `more`.
    static std::string actor(int playerid, std::string_view more = "") {
        return fmt::format("playerid: {} name: 'p{}' {}", playerid, playerid, more);
    }
    // The doubled braces are how fmt prints a single one. Here `more` lands in the versus block
    // itself, beside the group, which is where a `battleid` belongs.
    static std::string versus(int group, int atk, int def, std::string_view more = "") {
        return fmt::format("versus {{ atk {{ {} }} def {{ {} }} groupid: {} {} }}", actor(atk), actor(def), group,
                           more);
    }

    const ArenaHighCache& cup() const { return ArenaHighCache::current(); }
    const ZoneChampion& zoneCup() const { return ZoneChampion::current(); }

    // Members are built before the constructor's body runs, so the peer exists by the time
    // `connectTo` receives it.
    ScriptedPeer peer;
};

// The midnight is found by moving the time into the zone, cutting it to a whole day and moving it
// back. With a time of 100000, 128800 cuts to 86400, and less 28800 that is 57600, which is 00:00
// in UTC+8.
TEST_F(Arena, TheSeasonStartsAtTheLocalMidnightOfItsDayAndAMissingStartStaysUnknown) {
    // 13:45:10 in UTC+8, the driver's zone.
    const int64_t midnight = (now() + 8 * 3600) / kDay * kDay - 8 * 3600;
    // The start lies 49510 seconds into its day, so a model that stored it uncut would miss the
    // expected midnight.
    receive<arena::MSG_ARENA_INIT_RESP>(fmt::format("start_time: {} rank: 4 score: 1200 bepraise: 3 praisednum: 1",
                                                    midnight + 13 * 3600 + 45 * 60 + 10));
    EXPECT_EQ(ArenaCache::current().starTime, midnight);
    EXPECT_EQ(ArenaCache::current().myRank, 4u);
    // The season covers seven whole days and its end is the last second inside them, not the
    // midnight that follows.
    EXPECT_EQ(ArenaCache::current().seasonEnd(), midnight + 7 * kDay - 1);
    // Zero has to skip the cut to midnight: in UTC+8 it would otherwise become -28800 and pass for
    // a real start.
    receive<arena::MSG_ARENA_INIT_RESP>("start_time: 0");
    EXPECT_EQ(ArenaCache::current().starTime, 0);
    // A nonzero returncode keeps the reply's fields out, so the 9 is not taken. The 4 of the first
    // reply is no longer held either.
    receive<arena::MSG_ARENA_INIT_RESP>("returncode: 3 start_time: 5000 rank: 9");
    EXPECT_EQ(ArenaCache::current().myRank, 0u);
}

TEST_F(Arena, PraiseFlagsArePositionsInTheReplysOwnList) {
    // The numbers in `praise` are one-based positions in `rodeo`, and the flag stored is the
    // one-based place of that number in the praise list. With 3 and then 1, the third entry gets
    // 1, the first gets 2 and the second stays 0.
    receive<arena::MSG_ARENA_INIT_RESP>(
        fmt::format("rodeo {{ {} }} rodeo {{ {} }} rodeo {{ {} }} praise: 3 praise: 1", actor(1), actor(2), actor(3)));
    EXPECT_EQ(each(ArenaCache::current().ArenaMaininfo, &PlayerBrief::isCanPraise), (std::vector<uint32_t>{2, 0, 1}));
    // Position 3 lies past the two entries and is skipped. Position 2 is named twice and keeps the
    // place of its first mention, hence 1 and not 3.
    receive<arena::MSG_ARENA_RANK_LIST_RESP>(
        fmt::format("rodeo {{ {} }} rodeo {{ {} }} praise: 2 praise: 3 praise: 2", actor(1), actor(2)));
    EXPECT_EQ(each(ArenaCache::current().ArenaRankList, &PlayerBrief::isCanPraise), (std::vector<uint32_t>{0, 1}));
    // The rank of an entry is its one-based position in the reply; the reply itself sends none.
    EXPECT_EQ(each(ArenaCache::current().ArenaRankList, &PlayerBrief::rankid), (std::vector<uint32_t>{1, 2}));
    // A later list that no longer names position 2 takes its flag away.
    receive<arena::MSG_ARENA_RANK_LIST_RESP>(
        fmt::format("rodeo {{ {} }} rodeo {{ {} }} praise: 1", actor(1), actor(2)));
    EXPECT_EQ(each(ArenaCache::current().ArenaRankList, &PlayerBrief::isCanPraise), (std::vector<uint32_t>{1, 0}));

    // One praise touches both lists, since the same position can show in each: the flag goes out
    // in the ranking and among the leaders, whatever nonzero place it held (1 and 2 here).
    ArenaCache::notePraised(1);
    EXPECT_EQ(ArenaCache::current().ArenaRankList[0].isCanPraise, 0u);
    EXPECT_EQ(ArenaCache::current().ArenaMaininfo[0].isCanPraise, 0u);
    EXPECT_EQ(ArenaCache::current().ArenaMaininfo[0].praise, 1u);
    ArenaCache::notePraised(9);  // past the lists: nothing
}

TEST_F(Arena, AChallengeKeepsBothScoresAndOnlyAWinAsksForNewRivals) {
    // Gives the first fight a score to start from, so that the scores run 1000, 1030, 1010.
    receive<arena::MSG_ARENA_INIT_RESP>("score: 1000");
    receive<arena::MSG_ARENA_RANK_CHALLENGE_RESP>(
        fmt::format("data {{ {} }} rank: 40 atk_score: 1030 def_score: 970", arenaBattle(1)));
    // The arena asks for the ranking and the standing after every challenge.
    EXPECT_EQ(sent(), "ARENA_RANK_TARGET, ARENA_RANK_LIST, ARENA_INIT");
    // A lost fight. Compared with the won one before it, the request for targets is missing, while
    // the ranking and the standing are asked for again.
    receive<arena::MSG_ARENA_RANK_CHALLENGE_RESP>(
        fmt::format("data {{ {} }} rank: 41 atk_score: 1010 def_score: 1020", arenaBattle(2)));
    EXPECT_EQ(sent(), "ARENA_RANK_LIST, ARENA_INIT");
    // The last score is the player's own score before the newest fight, moved aside as the new one
    // comes in. It is therefore 1030 from the first challenge, neither the 1000 of the init nor
    // the opponent's 1020.
    EXPECT_EQ(ArenaCache::current().playerLastScore, 1030u);  // between the two fights
    EXPECT_EQ(ArenaCache::current().myScore, 1010u);
    EXPECT_EQ(ArenaCache::current().otherScore, 1020u);
    EXPECT_EQ(ArenaCache::current().myRank, 41u);
}

TEST_F(Arena, TheFightLogLightsItsDotForDefencesSinceItWasLastRead) {
    // The setting's name starts with the player's id, 7 here, so that players who share a device
    // keep separate read marks.
    const std::string key = ArenaCache::fightRecordSetting(kMe);
    EXPECT_EQ(key, "7_UIArena_Button_challengerecord");
    receive<arena::MSG_ARENA_RANK_LOG_RESP>("log { challenger: true create_time: 500 }");
    EXPECT_FALSE(ArenaCache::reddotFightRecord(key));  // the player's own attacks never light it
    // The defence at 400 is what lights the dot, although the player's own attack at 500 is newer
    // and stands first in the list.
    receive<arena::MSG_ARENA_RANK_LOG_RESP>("log { challenger: true create_time: 500 } log { create_time: 400 }");
    EXPECT_TRUE(ArenaCache::reddotFightRecord(key));  // never read
    ArenaCache::noteFightRecordRead(key, kMe);
    EXPECT_FALSE(ArenaCache::reddotFightRecord(key));
    // The defence at 501 is later than everything that was in the log when it was read, so one
    // such entry is enough to light the dot again.
    receive<arena::MSG_ARENA_RANK_LOG_RESP>("log { create_time: 501 } log { create_time: 400 }");
    EXPECT_TRUE(ArenaCache::reddotFightRecord(key));
    // A stored text that is not a number leaves the dot dark, unlike a setting that was never
    // written. A parse that stopped after the leading digit would read 7, which is earlier than
    // 501, and light it.
    GameUserDefault::setString(key, "7_UIArena");
    EXPECT_FALSE(ArenaCache::reddotFightRecord(key));
    // Each log reply replaces the list, so an empty one clears it.
    receive<arena::MSG_ARENA_RANK_LOG_RESP>("");
    EXPECT_TRUE(ArenaCache::current().ArenaLog.empty());
}

TEST_F(Arena, TheCupsInitGivesItsPhaseAndAsksForWhatThePhaseNeeds) {
    // Day 4 at this hour: between the evenings.
    seasonStartedDaysAgo(4);
    // With neither a start time nor a stage in the reply, the phase is worked out from the
    // season's start and the clock. The season therefore has to be known before the cup's init
    // arrives.
    receive<arena::MSG_ARENA_CHAMP_INIT_RESP>("rank: 3 max_rank: 2 fight_count: 5");
    EXPECT_EQ(cup().matchState, CupPhase::BetweenEvenings);
    EXPECT_EQ(sent(),
              "ARENA_CHAMP_STAGE stage=1, ARENA_CHAMP_STAGE stage=2, ARENA_CHAMP_STAGE stage=3, "
              "ARENA_CHAMP_GUESS_INFO");

    // A start time together with a stage means a running evening. Stages are then asked for up to
    // the running one, so stage 2 gives two requests, and section 3 asks for no betting match.
    receive<arena::MSG_ARENA_CHAMP_INIT_RESP>(fmt::format("start_time: {} stage: 2 round: 1 section: 3", now()));
    EXPECT_EQ(cup().matchState, CupPhase::EveningRunning);
    EXPECT_EQ(sent(), "ARENA_CHAMP_STAGE stage=1, ARENA_CHAMP_STAGE stage=2");
    // The three deadlines are counted from the round's start time, which is now: 30, 90 and 180
    // seconds after it, one for each section.
    EXPECT_EQ(cup().sectionTime, (SectionDeadlines{now() + 30, now() + 90, now() + 180}));

    // A start time without a stage reads the calendar; the phase is a snapshot until the next init.
    seasonStartedDaysAgo(0.5);
    receive<arena::MSG_ARENA_CHAMP_INIT_RESP>(fmt::format("start_time: {}", now()));
    EXPECT_EQ(cup().matchState, CupPhase::BeforeFirstEvening);
    EXPECT_EQ(sent(), "");
    // Moving the clock by a week changes nothing by itself. It takes the empty init below to read
    // the calendar again and find the season over.
    driver.clock.advance(7 * kDay);
    EXPECT_EQ(cup().matchState, CupPhase::BeforeFirstEvening);
    receive<arena::MSG_ARENA_CHAMP_INIT_RESP>("");
    EXPECT_EQ(cup().matchState, CupPhase::Over);

    // The refused reply carries a stage and a start time that would otherwise count as a running
    // evening, so a model that read them would leave Over and send requests.
    receive<arena::MSG_ARENA_CHAMP_INIT_RESP>("returncode: 5 stage: 1 start_time: 9");
    EXPECT_EQ(cup().matchState, CupPhase::Over);
    EXPECT_EQ(sent(), "");
}

// The midnight of UTC-5 falls at 13:00 in UTC+8. A model that kept the driver's zone would cut the
// start one hour after it to a midnight 13 hours too early.
TEST_F(Arena, TheCupsPhaseFollowsTheDeviceClockInAnotherZoneToo) {
    // The device is moved to UTC-5, whose midnight falls elsewhere.
    SteppedClock west{static_cast<double>(now()), -5 * 3600};
    const int64_t midnight = (now() - 5 * 3600) / kDay * kDay + 5 * 3600;
    receive<arena::MSG_ARENA_INIT_RESP>(fmt::format("start_time: {}", midnight + 3600));
    // Every case below counts its seconds from this midnight, so with a wrong start their results
    // would mean nothing and the test stops here.
    ASSERT_EQ(ArenaCache::current().starTime, midnight);
    // Times since the season's midnight, with days counted from 0. The first evening is due from
    // 21:05:00 on day 2, that is from second 248700, and that second already counts; a minute
    // earlier it is not due. The second evening follows on day 5.
    const std::pair<int64_t, CupPhase> cases[] = {
        {2 * kDay + 21 * 3600 + 4 * 60, CupPhase::BeforeFirstEvening},
        {2 * kDay + 21 * 3600 + 5 * 60, CupPhase::FirstEveningDue},
        {5 * kDay + 21 * 3600 + 5 * 60 + 1, CupPhase::SecondEveningDue},
        {5 * kDay + 23 * 3600, CupPhase::AfterSecondEvening},
    };
    for (const auto& [since, phase] : cases) {
        west.setNow(static_cast<double>(midnight + since));
        // The empty init makes the model work out its phase at the new time. Without it the phase
        // of the previous case would stay.
        receive<arena::MSG_ARENA_CHAMP_INIT_RESP>("");
        EXPECT_EQ(cup().matchState, phase) << since;
    }
}

TEST_F(Arena, EveryUpdateSaysWhereTheCupStandsAndAsksForWhatItsSectionNeeds) {
    // The first section of a round asks for its stage's pairings again and leaves the betting
    // match alone.
    receive<arena::MSG_ARENA_CHAMP_UPDATE_RESP>("stage: 1 round: 2 section: 1");
    EXPECT_EQ(sent(), "ARENA_CHAMP_STAGE stage=1");
    // The push carries no start time, so the deadline is counted from the moment it arrives.
    EXPECT_EQ(cup().sectionEnd(), now() + 30);

    driver.clock.advance(30);
    receive<arena::MSG_ARENA_CHAMP_UPDATE_RESP>("stage: 1 round: 2 section: 2");
    EXPECT_EQ(sent(), "ARENA_CHAMP_GUESS_INFO");
    // Betting opens with the guess section's push, whether or not the cup's screen is open.
    EXPECT_EQ(cup().section, 2u);
    EXPECT_TRUE(cup().takesBets());
    // The deadlines start afresh with this push: it came 30 seconds after the first one, so
    // betting ends 120 seconds after that one, not 90.
    EXPECT_EQ(cup().sectionEnd(), now() + 90);

    receive<arena::MSG_ARENA_CHAMP_UPDATE_RESP>("stage: 2 round: 1 section: 3");
    // The third section asks for the running stage and for the ranking as well.
    EXPECT_EQ(sent(), "ARENA_CHAMP_STAGE stage=2, ARENA_CHAMP_RANK");
    EXPECT_FALSE(cup().takesBets());

    // A round that the table lacks keeps the deadlines; a refused push changes nothing.
    const SectionDeadlines before = cup().sectionTime;
    // Deadlines worked out anew would now lie 10 seconds later. Had the clock stood still, kept
    // and recomputed values could have been equal.
    driver.clock.advance(10);
    receive<arena::MSG_ARENA_CHAMP_UPDATE_RESP>("stage: 3 round: 9 section: 1");
    EXPECT_EQ(cup().sectionTime, before);
    // Drops what the push for round 9 asked for, so that the empty record below speaks of the
    // refused push alone.
    sent();
    receive<arena::MSG_ARENA_CHAMP_UPDATE_RESP>("returncode: 2 stage: 1 round: 1 section: 2");
    // The push with the unknown round did set its stage, though it left the deadlines alone. The
    // refused one would have put the stage back to 1.
    EXPECT_EQ(cup().stage, 3u);
    EXPECT_EQ(sent(), "");
}

TEST_F(Arena, AStageReplyFillsTheStageItWasAskedFor) {
    // Pairings are stored by `groupid`, while the round comes from the position of the round block
    // in the reply. Group 4 has one match in the first block and two in the second, which gives
    // the rounds 1, 2, 2 in the order of arrival.
    receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>(
        fmt::format("curr_stage: 1 curr_round: 3 curr_section: 2 req_stage: 1 round {{ {} {} }} "
                    "round {{ {} {} }} round {{ {} }}",
                    versus(4, 11, 12, "battleid: 1"), versus(1, 13, 14), versus(4, 15, 16, "battleid: 2"),
                    versus(4, 17, 18, "battleid: 3"), versus(2, 19, 20)));
    const auto& groups = cup().matchStateData(1);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(each(groups.at(4), &Pairing::battleid), (std::vector<uint64_t>{1, 2, 3}));
    EXPECT_EQ(each(groups.at(4), &Pairing::round), (std::vector<uint32_t>{1, 2, 2}));
    // Every pairing also carries the reply's current round and section. They tell where the cup
    // stands, not where the match belongs: this one sits in round 3 by its block.
    EXPECT_EQ(each(groups.at(2), &Pairing::curr_round), (std::vector<uint32_t>{3}));
    EXPECT_EQ(groups.at(2).front().section, 2u);

    // During stage 1 the replies for the later stages go to their own stores.
    receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>(
        fmt::format("curr_stage: 1 req_stage: 3 round {{ {} }}", versus(1, 21, 22)));
    // A reply without rounds is valid and leaves its stage empty.
    receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>("curr_stage: 1 req_stage: 2");
    EXPECT_EQ(cup().matchStateData(1).size(), 3u);
    EXPECT_EQ(cup().matchStateData(3).at(1).front().atk.playerid, 21u);
    EXPECT_TRUE(cup().matchStateData(2).empty());

    // A stage that the cup does not have, or a refusal, changes no store.
    for (const std::string& reply : {fmt::format("curr_stage: 2 req_stage: 0 round {{ {} }}", versus(1, 1, 2)),
                                     fmt::format("curr_stage: 1 req_stage: 4 round {{ {} }}", versus(1, 1, 2)),
                                     fmt::format("returncode: 9 req_stage: 1 round {{ {} }}", versus(1, 1, 2))}) {
        receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>(reply);
        EXPECT_EQ(cup().matchStateData(1).size(), 3u) << reply;
        EXPECT_EQ(cup().matchStateData(3).at(1).front().atk.playerid, 21u) << reply;
    }
    // The cross-server cup has stores of its own, which the local cup's replies do not reach.
    EXPECT_TRUE(zoneCup().matchStateData(1).empty());
}

TEST_F(Arena, AContestantsPowerIsThatOfItsHeroes) {
    // The power is the sum over the heroes sent, 1000 + 2500 = 3500, and a contestant without
    // heroes has 0.
    receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>(
        "req_stage: 2 round { versus { atk { playerid: 1 hero { fight: 1000 } hero { fight: 2500 } } "
        "def { playerid: 2 } groupid: 1 } }");
    const Pairing& match = cup().matchStateData(2).at(1).front();
    EXPECT_EQ(match.atk.power, 3500);
    EXPECT_EQ(match.atk.hero.size(), 2u);
    EXPECT_EQ(match.def.power, 0);

    // An absurd power holds at the largest one.
    receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>(
        "req_stage: 2 round { versus { atk { hero { fight: 9223372036854775807 } hero { fight: 5 } } groupid: 1 } }");
    // Adding 5 to the largest value would overflow, which is undefined for signed integers, so the
    // sum has to be capped before the addition.
    EXPECT_EQ(cup().matchStateData(2).at(1).front().atk.power, std::numeric_limits<int64_t>::max());
}

TEST_F(Arena, ThePlayersMatchIsACopyThatTheVersusPushChangesAlone) {
    // The player stands in the finals and twice in stage 1, once on each side. The search thus has
    // three candidates: 33, 11 and 12.
    receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>(
        fmt::format("req_stage: 3 round {{ {} }}", versus(1, kMe, 30, "battleid: 33")));
    receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>(fmt::format("req_stage: 1 round {{ {} {} }} round {{ {} }}",
                                                           versus(1, 40, kMe, "battleid: 11"), versus(2, 41, 42),
                                                           versus(1, kMe, 43, "battleid: 12")));
    // Stage replies fill the brackets and leave the player's match alone; this call does the
    // search. It has to run after the replies it should take into account.
    ArenaHighCache::getMyMatch();
    ASSERT_TRUE(cup().myMatch);
    EXPECT_EQ(cup().myMatch->battleid, 12u);  // the last of stage 1 wins over the finals

    // The push brings no `battleid` and replaces the two sides alone, so the match keeps its 12.
    receive<arena::MSG_ARENA_CHAMP_VERSUS_RESP>(
        fmt::format("versus {{ atk {{ {} }} def {{ {} }} }}", actor(kMe), actor(50)));
    EXPECT_EQ(cup().myMatch->def.playerid, 50u);
    EXPECT_EQ(cup().myMatch->battleid, 12u);
    // The bracket keeps the pairing as it was given.
    EXPECT_EQ(cup().matchStateData(1).at(1).back().def.playerid, 43u);

    // A stage that no longer holds the player keeps the match held.
    receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>("req_stage: 1");
    receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>("req_stage: 3");
    // The search finds the player nowhere now. It then leaves the held match as it is instead of
    // clearing it.
    ArenaHighCache::getMyMatch();
    EXPECT_EQ(cup().myMatch->def.playerid, 50u);
}

TEST_F(Arena, AnEveningStartsAndEndsByItsPushes) {
    // The push has no content. The model sets the first section of the first round of stage 1 by
    // itself and asks for that stage's pairings.
    receive<arena::MSG_ARENA_CHAMP_START_RESP>();
    EXPECT_EQ(sent(), "ARENA_CHAMP_STAGE stage=1");
    EXPECT_EQ((std::tuple{cup().stage, cup().round, cup().section}), (std::tuple{1u, 1u, 1u}));
    // Both marks are written to the settings, and the first is what later lets the winners be
    // announced. The cross-server cup has its own key, told apart by a prefix, which stays unset
    // here.
    EXPECT_EQ(GameUserDefault::getString("matchEnd"), "1");
    EXPECT_EQ(GameUserDefault::getString("matchSettle"), "1");
    EXPECT_EQ(GameUserDefault::getString("ZonematchEnd"), "");

    // The end clears the position to zeros and asks for the init, whose reply then brings the new
    // phase.
    receive<arena::MSG_ARENA_CHAMP_END_RESP>();
    EXPECT_EQ(sent(), "ARENA_CHAMP_INIT");
    EXPECT_EQ((std::tuple{cup().stage, cup().round, cup().section}), (std::tuple{0u, 0u, 0u}));
}

// Three conditions have to hold when an init arrives: the setting written by a start is there, no
// evening is running, and the level is above 8. The test lets each one fail in turn before all of
// them hold.
TEST_F(Arena, TheWinnersAreDueAfterAStartOutsideARunningEveningAboveLevelEight) {
    int due = 0;
    const Subscription counting = cup().winnersDue.connect([&] { ++due; });
    receive<arena::MSG_ARENA_CHAMP_INIT_RESP>("");
    EXPECT_EQ(due, 0);  // no cup has started
    GameUserDefault::setString("matchEnd", "1");
    // The player entered at level 90, so here the running evening alone holds the signal back.
    receive<arena::MSG_ARENA_CHAMP_INIT_RESP>(fmt::format("start_time: {} stage: 1", now()));
    EXPECT_EQ(due, 0);  // while an evening runs
    // The limit itself still counts as too low: 8 gives nothing and 9 gives the signal.
    update("lv: 8");
    receive<arena::MSG_ARENA_CHAMP_INIT_RESP>("");
    EXPECT_EQ(due, 0);
    update("lv: 9");
    receive<arena::MSG_ARENA_CHAMP_INIT_RESP>("");
    EXPECT_EQ(due, 1);
}

TEST_F(Arena, TheMatchOpenForBettingTakesNewOddsOnlyOnceItIsHeld) {
    // Odds without a match have nothing to belong to, so this push is dropped and does not mark a
    // match as held.
    receive<arena::MSG_ARENA_CHAMP_GUESS_UPDATE_RESP>("atk_odds: 5 def_odds: 6");
    EXPECT_FALSE(cup().guessed.held);
    receive<arena::MSG_ARENA_CHAMP_GUESS_INFO_RESP>(
        fmt::format("vs {{ atk {{ {} }} def {{ {} }} battleid: 8 }} guessed: 0 atk_odds: 15000 def_odds: 18000",
                    actor(1), actor(2)));
    // The bet names its contestant by player id, which is the defender's here. It sets both the
    // flag and the id, and the odds push that follows must leave the two alone.
    ArenaHighCache::noteBet(2);
    receive<arena::MSG_ARENA_CHAMP_GUESS_UPDATE_RESP>("atk_odds: 14000 def_odds: 19000");
    EXPECT_EQ((std::tuple{cup().guessed.atk_odds, cup().guessed.def_odds}), (std::tuple{14000u, 19000u}));
    EXPECT_EQ(cup().guessed.guessed, 1u);
    EXPECT_EQ(cup().guessed.playerid, 2u);
    EXPECT_EQ(cup().guessed.def.playerid, 2u);
    // A new match open for betting starts with no bet.
    receive<arena::MSG_ARENA_CHAMP_GUESS_INFO_RESP>("vs { battleid: 9 } guessed: 0");
    EXPECT_EQ(cup().guessed.playerid, 0u);
}

TEST_F(Arena, ACommentTheServerStoredJoinsTheListOnce) {
    receive<arena::MSG_ARENA_CHAMP_BULLET_LIST_RESP>("bullet { playerid: 3 context: 'a' }");
    receive<arena::MSG_ARENA_CHAMP_SEND_BULLET_RESP>("bullet { playerid: 7 context: 'mine' }");
    // The nonzero returncode keeps the comment out even though the reply carries its text.
    receive<arena::MSG_ARENA_CHAMP_SEND_BULLET_RESP>("returncode: 4 bullet { playerid: 7 context: 'refused' }");
    EXPECT_EQ(each(cup().bulletList, &Bullet::context), (std::vector<std::string>{"a", "mine"}));
    EXPECT_TRUE(zoneCup().bulletList.empty());
}

TEST_F(Arena, APraiseRaisesTheEntryInTheRankingAndAmongTheLeaders) {
    // The init fills the leaders and the rank reply fills the ranking, so the two lists differ in
    // length: two entries against five.
    receive<arena::MSG_ARENA_CHAMP_INIT_RESP>(
        fmt::format("rodeo {{ {} }} rodeo {{ {} }} praise: 1 praise: 2", actor(1), actor(2)));
    receive<arena::MSG_ARENA_CHAMP_RANK_RESP>(
        fmt::format("rodeo {{ {} }} rodeo {{ {} }} rodeo {{ {} }} rodeo {{ {} }} "
                    "rodeo {{ {} }} praise: 2 praise: 5",
                    actor(1), actor(2), actor(3), actor(4), actor(5)));
    // The first argument is a one-based rank: 5 reaches index 4 of the ranking and lies past the
    // two leaders, which must not be indexed with it.
    ArenaHighCache::notePraised(5, 1);
    EXPECT_EQ(cup().RankList[4].praise, 1u);
    EXPECT_EQ(cup().RankList[4].isCanPraise, 0u);
    ArenaHighCache::notePraised(2, 2);
    EXPECT_EQ(cup().Maininfo[1].praise, 1u);
    EXPECT_EQ(cup().Maininfo[1].isCanPraise, 0u);
    // Equal to the second argument of the last call.
    EXPECT_EQ(cup().praisednum, 2u);
}

struct ZoneArena : Arena {
    // The init makes the model ask for opponents, and that request stays in the record. Tests that
    // compare what was sent therefore call `sent()` first, except the one that expects this very
    // request.
    ZoneArena() { receive<zone::MSG_ZONE_ARENA_INIT_RESP>("actorid: 9007 rank: 12 count: 5 buycount: 2"); }

    // The attacker's player and actor ids are given apart, so that a test can join any two of
    // them. The defender's actor follows from its id: 40 becomes 9040.
    static std::string zoneVersus(int group, int atkPlayer, int atkActor, int def, std::string_view more = "") {
        return fmt::format(
            "versus {{ atk {{ playerid: {} actorid: {} }} def {{ playerid: {} actorid: {} }} "
            "groupid: {} {} }}",
            atkPlayer, atkActor, def, def + 9000, group, more);
    }
};

TEST_F(ZoneArena, TheLadderKnowsThePlayersActorAndAsksForOpponents) {
    EXPECT_EQ(ZoneCache::current().actorid, 9007u);
    EXPECT_EQ(sent(), "ZONE_ARENA_TARGET");
    receive<zone::MSG_ZONE_ARENA_INIT_RESP>(
        "actorid: 9007 actor { actorid: 1 name: 'a' gender: 1 } actor { actorid: 2 } actor { actorid: 3 } praise: 3 "
        "praise: 1");
    // The flags follow the same rule as in the local arena: the place in the praise list, or 0.
    EXPECT_EQ(each(ZoneCache::current().ZoneMaininfo, &PlayerBrief::isCanPraise), (std::vector<uint32_t>{2, 0, 1}));
    EXPECT_FALSE(ZoneCache::current().ZoneMaininfo[0].actorid);  // the top shows no actor
    receive<zone::MSG_ZONE_ARENA_RANK_RESP>("actor { actorid: 4 } praise: 1");
    // The refusal must leave actor 4 at the front of the ranking.
    receive<zone::MSG_ZONE_ARENA_RANK_RESP>("returncode: 2 actor { actorid: 5 }");
    EXPECT_EQ(ZoneCache::current().ZoneRankList.front().actorid, 4u);
    receive<zone::MSG_ZONE_ARENA_TARGET_RESP>(
        "actor { actorid: 6 rank: 10 } actor { actorid: 7 rank: 11 } actor { actorid: 8 rank: 12 }");
    EXPECT_EQ(ZoneCache::current().ZoneChallengePlayer.size(), 3u);
    // The rank change can be negative, so its field has to be signed.
    receive<zone::MSG_ZONE_ARENA_LOG_RESP>("log { atk_serverid: 3 def_serverid: 4 off_rank: -5 }");
    receive<zone::MSG_ZONE_ARENA_STRONG_LOG_RESP>("log { atk_serverid: 3 def_serverid: 4 }");
    EXPECT_EQ(ZoneCache::current().myLogData.front().def_serverid, 4u);
    EXPECT_EQ(ZoneCache::current().myLogData.front().off_rank, -5);
    // The strong log drops the server ids that its reply carried, whereas the player's own log
    // keeps them.
    EXPECT_FALSE(ZoneCache::current().otherLogData.front().atk_serverid);
}

TEST_F(ZoneArena, TheCrossServerInitAlwaysAsksForEveryStageAndTheRanking) {
    // Drops the request for opponents that the fixture caused.
    sent();
    // Unlike the local cup, which sends nothing before its first evening, this one asks for all
    // three stages and the ranking in that phase too.
    receive<zone::MSG_ZONE_CHAMP_INIT_RESP>("");
    EXPECT_EQ(zoneCup().matchState, CupPhase::BeforeFirstEvening);
    EXPECT_EQ(sent(), "ZONE_CHAMP_STAGE stage=1, ZONE_CHAMP_STAGE stage=2, ZONE_CHAMP_STAGE stage=3, ZONE_CHAMP_RANK");
    receive<zone::MSG_ZONE_CHAMP_INIT_RESP>(fmt::format("start_time: {} stage: 1 round: 1", now()));
    EXPECT_EQ(zoneCup().matchState, CupPhase::EveningRunning);
    // Without a section no deadline is the current one, so the end is 0. The deadlines themselves
    // are already set from the start time, as the next line shows.
    EXPECT_EQ(zoneCup().sectionEnd(), 0);  // no section yet
    EXPECT_EQ(zoneCup().sectionTime.ready, now() + 30);
    // The local cup is left as it was.
    EXPECT_EQ(cup().matchState, CupPhase::Over);
    EXPECT_TRUE(cup().Maininfo.empty());
}

TEST_F(ZoneArena, EachCupTakesOnlyItsOwnPushes) {
    sent();
    // The section decides what is asked for, as in the local cup, but the request goes out under
    // the zone's own name.
    receive<zone::MSG_ZONE_CHAMP_UPDATE_RESP>("stage: 2 round: 3 section: 2");
    EXPECT_EQ(sent(), "ZONE_CHAMP_GUESS_INFO");
    EXPECT_EQ(zoneCup().section, 2u);
    EXPECT_EQ(cup().section, 0u);
    // The local cup's end clears its own position; the zone's stage must stay at 2.
    receive<arena::MSG_ARENA_CHAMP_END_RESP>();
    EXPECT_EQ(zoneCup().stage, 2u);
    receive<zone::MSG_ZONE_CHAMP_START_RESP>();
    EXPECT_EQ(zoneCup().stage, 2u);  // the zone's start push sets no stage
    EXPECT_EQ(GameUserDefault::getString("ZonematchEnd"), "1");
    EXPECT_EQ(GameUserDefault::getString("matchEnd"), "");
    // Stage 3 is filled while stage 2 runs, in the zone's store alone.
    receive<zone::MSG_ZONE_CHAMP_STAGE_RESP>(
        fmt::format("curr_stage: 2 req_stage: 3 round {{ {} }}", zoneVersus(1, 1, 9001, 2)));
    EXPECT_EQ(zoneCup().matchStateData(3).size(), 1u);
    EXPECT_TRUE(cup().matchStateData(3).empty());
}

TEST_F(ZoneArena, ThePlayerIsKnownByActorOnTheZone) {
    // Another server's player has the player's own id.
    receive<zone::MSG_ZONE_CHAMP_STAGE_RESP>(fmt::format("req_stage: 1 round {{ {} {} }}",
                                                         zoneVersus(1, kMe, 9500, 2, "battleid: 1"),
                                                         zoneVersus(2, 33, 9007, 3, "battleid: 2")));
    ZoneChampion::getMyMatch();
    ASSERT_TRUE(zoneCup().myMatch);
    // Match 1 has the player's id 7 under the foreign actor 9500, and match 2 has the player's
    // actor 9007 under id 33. A search by player id would return the wrong one.
    EXPECT_EQ(zoneCup().myMatch->battleid, 2u);
    EXPECT_EQ(zoneCup().myMatch->atk.actorid, 9007u);
    // The local cup received no pairings, so its search finds nothing and its match stays unset.
    ArenaHighCache::getMyMatch();
    EXPECT_FALSE(cup().myMatch);
}

TEST_F(ZoneArena, BetweenEveningsTheZoneKeepsTheMatchItHeldForBetting) {
    // No update has arrived yet. The first match is taken because none is held, and the second one
    // does not replace it.
    receive<zone::MSG_ZONE_CHAMP_GUESS_INFO_RESP>("vs { battleid: 1 atk { actorid: 5 } } atk_odds: 100");
    receive<zone::MSG_ZONE_CHAMP_GUESS_INFO_RESP>("vs { battleid: 2 } atk_odds: 200");
    EXPECT_EQ(zoneCup().guessed.battleid, 1u);
    EXPECT_EQ(zoneCup().guessed.atk.actorid, 5u);
    // The push opens the guess section, and from then on a new match replaces the held one.
    receive<zone::MSG_ZONE_CHAMP_UPDATE_RESP>("stage: 1 round: 1 section: 2");
    receive<zone::MSG_ZONE_CHAMP_GUESS_INFO_RESP>("vs { battleid: 3 } atk_odds: 300");
    EXPECT_EQ(zoneCup().guessed.battleid, 3u);
    // The attacker's actor 5 must not survive from the old match. An absent id and 0 both count as
    // no actor.
    EXPECT_FALSE(zoneCup().guessed.atk.actorid.value_or(0));
}

TEST_F(ZoneArena, TheZonesWinnersAreDueOnceItsCupHasStartedAndNoEveningRuns) {
    int due = 0;
    const Subscription counting = zoneCup().winnersDue.connect([&] { ++due; });
    // The zone's winners have no lower limit on the level, so they are announced even at level 1.
    update("lv: 1");
    GameUserDefault::setString("ZonematchEnd", "1");
    // A start time without a stage is enough to hold the signal back here, while the local cup
    // would go by the calendar.
    receive<zone::MSG_ZONE_CHAMP_INIT_RESP>(fmt::format("start_time: {}", now()));
    EXPECT_EQ(due, 0);
    receive<zone::MSG_ZONE_CHAMP_INIT_RESP>("");
    EXPECT_EQ(due, 1);
}

TEST_F(ZoneArena, TheGuessCoinsAreThoseOfTheLastPush) {
    EXPECT_EQ(zoneCup().guessMoney, 0);
    receive<zone::MSG_ZONE_CHAMP_GUESS_MONEY_RESP>("guessnum: 500");
    // The push carries the total and not a change: 500 followed by 120 gives 120, not 620.
    receive<zone::MSG_ZONE_CHAMP_GUESS_MONEY_RESP>("guessnum: 120");
    EXPECT_EQ(zoneCup().guessMoney, 120);
    EXPECT_EQ(tournamentOf(true).guessMoney, 120);
}

/// What a cup holds in the bracket of a stage, or of every stage, to tell whether anything changed it.
std::string bracketOf(const TournamentState& held, uint32_t onlyStage = 0) {
    std::string text;
    // Stages count from 1, which leaves 0 free to mean all of them. A match prints like "1.1 7:p7
    // v 30:p30 #5; ", so a changed side, name, group or battle id shows up in a plain comparison
    // of texts.
    for (uint32_t stage = 1; stage <= kStages; ++stage) {
        if (onlyStage != 0 && stage != onlyStage) continue;
        for (const auto& [group, matches] : held.matchStateData(stage)) {
            for (const Pairing& match : matches)
                text += fmt::format("{}.{} {}:{} v {}:{} #{}; ", stage, group, match.atk.playerid, match.atk.name,
                                    match.def.playerid, match.def.name, match.battleid);
        }
    }
    return text;
}

/// Every bracket and the player's match.
std::string pairingsOf(const TournamentState& held) {
    std::string text = bracketOf(held);
    // The player's match comes last and starts with "mine". The tests rely on that to cut a text
    // at this word and keep the brackets alone. Without a match the text equals that of
    // `bracketOf`.
    if (held.myMatch)
        text += fmt::format("mine {} v {} #{}", held.myMatch->atk.playerid, held.myMatch->def.playerid,
                            held.myMatch->battleid);
    return text;
}

/// Both cups in their selection's first round, with the player in a match of each.
struct BothCups : ZoneArena {
    // The order matters: the replies fill the brackets, the two searches then find the player, and
    // the snapshots are taken last so that they include both. In between, everything sent so far
    // is dropped.
    BothCups() {
        receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>(
            fmt::format("curr_stage: 1 curr_round: 1 curr_section: 1 req_stage: 1 round {{ {} {} }}",
                        versus(1, kMe, 30, "battleid: 5"), versus(2, 31, 32, "battleid: 6")));
        receive<zone::MSG_ZONE_CHAMP_STAGE_RESP>(
            fmt::format("curr_stage: 1 curr_round: 1 curr_section: 1 req_stage: 1 round {{ {} {} }}",
                        zoneVersus(1, 3, 9007, 40, "battleid: 7"), zoneVersus(2, 41, 9041, 42, "battleid: 8")));
        // The local search goes by player id 7 and finds match 5; the zone's goes by actor 9007
        // and finds match 7, whose player id is 3.
        ArenaHighCache::getMyMatch();
        ZoneChampion::getMyMatch();
        sent();
        local = pairingsOf(cup());
        zone = pairingsOf(zoneCup());
    }

    std::string local;
    // The member shares its name with the message namespace. Before `::` the language considers
    // namespaces and types but not variables, so `zone::MSG_...` still means the namespace inside
    // the fixture.
    std::string zone;
};

TEST_F(BothCups, APushForTheOtherCupLeavesACupsPairingsAsTheyWere) {
    // Makes sure that the snapshots contain a match at all; two texts without one would compare
    // equal and prove nothing.
    ASSERT_THAT(local, testing::HasSubstr("mine 7 v 30 #5"));
    ASSERT_THAT(zone, testing::HasSubstr("mine 3 v 40 #7"));
    const std::string zoneMatch =
        "versus { atk { playerid: 3 actorid: 9007 } def { playerid: 50 actorid: 9050 } battleid: 70 }";
    const std::string localMatch =
        fmt::format("versus {{ atk {{ {} }} def {{ {} }} battleid: 80 }}", actor(kMe), actor(60));
    // Each section makes a cup ask for something else, so all three are pushed. From the second
    // pass on, both cups have also had updates of their own, which must not touch their pairings
    // either.
    for (const std::string section : {"section: 1", "section: 2", "section: 3"}) {
        receive<zone::MSG_ZONE_CHAMP_UPDATE_RESP>("stage: 2 round: 1 " + section);
        EXPECT_EQ(pairingsOf(cup()), local) << section;
        receive<arena::MSG_ARENA_CHAMP_UPDATE_RESP>("stage: 2 round: 1 " + section);
        EXPECT_EQ(pairingsOf(zoneCup()), zone) << section;
    }
    // The zone's pushes go first, while the local cup is still untouched and can be compared with
    // its whole snapshot. The local cup's pushes follow below.
    receive<zone::MSG_ZONE_CHAMP_VERSUS_RESP>(zoneMatch);
    receive<zone::MSG_ZONE_CHAMP_START_RESP>();
    receive<zone::MSG_ZONE_CHAMP_END_RESP>();
    receive<zone::MSG_ZONE_CHAMP_GUESS_UPDATE_RESP>("atk_odds: 1 def_odds: 2");
    EXPECT_EQ(pairingsOf(cup()), local);
    receive<arena::MSG_ARENA_CHAMP_VERSUS_RESP>(localMatch);
    receive<arena::MSG_ARENA_CHAMP_START_RESP>();
    receive<arena::MSG_ARENA_CHAMP_END_RESP>();
    // Each cup's own versus push changed the sides of its own match alone, never a bracket.
    EXPECT_EQ(pairingsOf(zoneCup()), bracketOf(zoneCup()) + "mine 3 v 50 #7");
    // Everything before "mine" in the snapshot is the bracket text.
    EXPECT_EQ(bracketOf(zoneCup()), zone.substr(0, zone.find("mine")));
    EXPECT_EQ(pairingsOf(cup()), bracketOf(cup()) + "mine 7 v 60 #5");
    EXPECT_EQ(bracketOf(cup()), local.substr(0, local.find("mine")));
}

TEST_F(BothCups, ForEveryBadReplyNeitherCupsStoredPairingsChange) {
    struct Case {
        std::string_view name;
        // The lambdas capture nothing, so they can call no member function of the fixture that
        // needs an object. The text builders they use are static.
        std::function<void()> receiveIt;
        // How many errors the case must report. It is 0 unless given, so a refusal or a stage out
        // of range has to pass without one.
        size_t errors = 0;
    };
    const Case cases[] = {
        {"a stage reply for no stage",
         [] {
             receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>(
                 fmt::format("curr_stage: 1 req_stage: 0 round {{ {} }}", versus(1, 1, 2)));
             receive<zone::MSG_ZONE_CHAMP_STAGE_RESP>(
                 fmt::format("curr_stage: 1 req_stage: 4 round {{ {} }}", zoneVersus(1, 1, 9001, 2)));
         }},
        {"a refused stage reply",
         [] {
             receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>(
                 fmt::format("returncode: 9 curr_stage: 1 req_stage: 1 round {{ {} }}", versus(1, 1, 2)));
             receive<zone::MSG_ZONE_CHAMP_STAGE_RESP>(
                 fmt::format("returncode: 9 curr_stage: 1 req_stage: 1 round {{ {} }}", zoneVersus(1, 1, 9001, 2)));
         }},
        {"a pairing with an unknown player pushed as the player's",
         [] {
             // Neither side is the player, so the push must not replace the held match. Each cup
             // reports this once, which makes the two errors of this case.
             receive<arena::MSG_ARENA_CHAMP_VERSUS_RESP>("versus { atk { playerid: 0 } def { playerid: 99 } }");
             // On the zone the player's own id from another server is someone else.
             receive<zone::MSG_ZONE_CHAMP_VERSUS_RESP>(
                 fmt::format("versus {{ atk {{ playerid: {} actorid: 5 }} def {{ actorid: 0 }} }}", kMe));
         },
         2},
        {"a match for bets between unknown players",
         [] {
             // The betting match has its own place beside the brackets and the player's match, so
             // even one with unknown sides leaves the compared texts alone.
             receive<arena::MSG_ARENA_CHAMP_GUESS_INFO_RESP>("vs { atk { playerid: 0 } def { } battleid: 90 }");
             receive<zone::MSG_ZONE_CHAMP_GUESS_INFO_RESP>("vs { atk { actorid: 0 } battleid: 91 }");
         }},
        {"refused bets, praises and comments",
         [] {
             receive<arena::MSG_ARENA_CHAMP_GUESS_RESP>("returncode: 1020 playerid: 30");
             receive<zone::MSG_ZONE_CHAMP_GUESS_RESP>("returncode: 1020 actorid: 9040");
             receive<arena::MSG_ARENA_CHAMP_RANK_PRAISE_RESP>("returncode: 1019");
             receive<zone::MSG_ZONE_CHAMP_RANK_PRAISE_RESP>("returncode: 1019");
             receive<arena::MSG_ARENA_CHAMP_SEND_BULLET_RESP>("returncode: 3 bullet { context: '#C(#FF0000)x' }");
         }},
    };
    for (const Case& each : cases) {
        // Created anew for each case, so that the count covers this case's replies alone.
        ExpectedErrors errors;
        each.receiveIt();
        EXPECT_EQ(errors.messages.size(), each.errors) << each.name;
        EXPECT_EQ(pairingsOf(cup()), local) << each.name;
        EXPECT_EQ(pairingsOf(zoneCup()), zone) << each.name;
    }

    // A reply for a stage that is not running fills that stage's store alone.
    receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>(
        fmt::format("curr_stage: 1 curr_round: 1 req_stage: 3 round {{ {} }}", versus(1, 70, 71)));
    receive<zone::MSG_ZONE_CHAMP_STAGE_RESP>(
        fmt::format("curr_stage: 1 curr_round: 1 req_stage: 2 round {{ {} }}", zoneVersus(1, 72, 9072, 73)));
    // The finals were empty in the snapshot, so stages 1 and 2 together must still give its whole
    // bracket text. For the zone the same holds with stages 1 and 3, since its reply went to stage
    // 2.
    EXPECT_EQ(bracketOf(cup(), 1) + bracketOf(cup(), 2), local.substr(0, local.find("mine")));
    EXPECT_EQ(cup().matchStateData(3).at(1).front().atk.playerid, 70u);
    EXPECT_EQ(bracketOf(zoneCup(), 1) + bracketOf(zoneCup(), 3), zone.substr(0, zone.find("mine")));
    EXPECT_EQ(zoneCup().matchStateData(2).at(1).front().atk.playerid, 72u);
    // Searches again over the enlarged brackets. The added pairings do not contain the player, so
    // both cups must come back to the match they had.
    ArenaHighCache::getMyMatch();
    ZoneChampion::getMyMatch();
    // The added stage makes the texts longer than the snapshots, so just their ends are compared.
    EXPECT_THAT(pairingsOf(cup()), testing::EndsWith("mine 7 v 30 #5"));
    EXPECT_THAT(pairingsOf(zoneCup()), testing::EndsWith("mine 3 v 40 #7"));
}

}  // namespace
}  // namespace tarn::test
