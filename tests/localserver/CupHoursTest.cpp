// The cups' evenings as the server runs them at their hours, and the zone's players as it knows them.
#include <algorithm>

#include "proto/arena.pb.h"
#include "proto/player.pb.h"
#include "proto/zone.pb.h"
#include "tests/localserver/LocalServer.h"

namespace tarn::test {
namespace {

using namespace testing;

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
// The fixture's clock starts on Wednesday at noon, day 3 of an arena season that began on Sunday.
constexpr int64_t kToFridayEvening = 2 * kDay + 9 * kHour + 5 * kMinute;
constexpr int64_t kToSundayNoon = 4 * kDay;

struct Moment {
    uint32_t stage, round, section;
    bool operator==(const Moment&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Moment& at) {
        return out << at.stage << '.' << at.round << '.' << at.section;
    }
};

template <class Update>
std::vector<Moment> updatesIn(const std::vector<Inbound>& messages) {
    std::vector<Moment> moments;
    for (const Inbound& message : messages) {
        if (const auto* update = message.as<Update>())
            moments.push_back({update->stage(), update->round(), update->section()});
    }
    return moments;
}

bool holds(const std::vector<Inbound>& messages, MessageId id) {
    return std::ranges::any_of(messages, [id](const Inbound& message) { return message.id() == id; });
}

/// Every section of an evening of rounds by stage, in order: a ready, a betting and a battle section a round.
std::vector<Moment> sectionsOf(std::initializer_list<uint32_t> roundsByStage) {
    std::vector<Moment> moments;
    uint32_t stage = 0;
    for (const uint32_t rounds : roundsByStage) {
        ++stage;
        for (uint32_t round = 1; round <= rounds; ++round) {
            for (uint32_t section = 1; section <= 3; ++section) moments.push_back({stage, round, section});
        }
    }
    return moments;
}

struct CupHours : LocalServerTest {
    /// The reply to a request without a body.
    Inbound askFor(msg::MSGID request) {
        NetWorkManager::sendMsg(request);
        return received().back();
    }
    /// The clock moved on by half minutes for that long, with the updates pushed on the way.
    template <class Update>
    std::vector<Moment> watch(int64_t seconds, std::vector<Inbound>* all = nullptr) {
        std::vector<Moment> moments;
        for (int64_t passed = 0; passed < seconds; passed += 30) {
            clock.advance(30);
            const std::vector<Inbound> messages = received();
            std::ranges::copy(updatesIn<Update>(messages), std::back_inserter(moments));
            if (all) all->insert(all->end(), messages.begin(), messages.end());
        }
        return moments;
    }
};

TEST_F(CupHours, TheChampionCupsEveningBeginsAt2105AndPlaysItsElevenRoundsByTheTable) {
    const player::Player player = play("veteran");
    clock.advance(kToFridayEvening - 1);
    EXPECT_FALSE(holds(received(), msg::MSGID_ARENA_CHAMP_START_RESP));

    clock.advance(1);
    const std::vector<Inbound> opening = received();
    EXPECT_TRUE(holds(opening, msg::MSGID_ARENA_CHAMP_START_RESP));
    EXPECT_TRUE(holds(opening, msg::MSGID_ARENA_CHAMP_VERSUS_RESP));
    EXPECT_THAT(updatesIn<arena::MSG_ARENA_CHAMP_UPDATE_RESP>(opening), ElementsAre(Moment{1, 1, 1}));
    const auto init = askFor(msg::MSGID_ARENA_CHAMP_INIT_REQ).share<arena::MSG_ARENA_CHAMP_INIT_RESP>();
    ASSERT_TRUE(init);
    EXPECT_EQ(init->start_time(), clock.nowSeconds());
    EXPECT_EQ(init->stage(), 1u);

    // 30 s to get ready, 90 s of bets and 180 s of battle a round, until 22:00.
    std::vector<Inbound> evening;
    std::vector<Moment> moments = updatesIn<arena::MSG_ARENA_CHAMP_UPDATE_RESP>(opening);
    std::ranges::copy(watch<arena::MSG_ARENA_CHAMP_UPDATE_RESP>(55 * kMinute - 30, &evening),
                      std::back_inserter(moments));
    EXPECT_EQ(moments, sectionsOf({6, 3, 2}));
    EXPECT_FALSE(holds(evening, msg::MSGID_ARENA_CHAMP_END_RESP));
    clock.advance(30);
    EXPECT_TRUE(holds(received(), msg::MSGID_ARENA_CHAMP_END_RESP));
    const auto after = askFor(msg::MSGID_ARENA_CHAMP_INIT_REQ).share<arena::MSG_ARENA_CHAMP_INIT_RESP>();
    EXPECT_EQ(after->start_time(), 0u);
    EXPECT_EQ(after->stage(), 0u);
    // The player fought a match in each of the six rounds of the selection at least, which the settlement counts.
    EXPECT_GE(after->fight_count(), 6u);
    EXPECT_LE(after->win_count(), after->fight_count());
    // The standings follow the results: three points up for each match won and down for each lost, and the player's
    // rank the place of those points on the ranking.
    const auto ranking = askFor(msg::MSGID_ARENA_CHAMP_RANK_REQ).share<arena::MSG_ARENA_CHAMP_RANK_RESP>();
    ASSERT_TRUE(ranking);
    ASSERT_EQ(ranking->rodeo_size(), 32);
    EXPECT_TRUE(std::ranges::is_sorted(ranking->rodeo(), std::greater{}, &arena::Rodeo::score));
    ASSERT_GE(after->rank(), 1u);
    EXPECT_EQ(ranking->rodeo(static_cast<int>(after->rank()) - 1).playerid(), player.id());
    EXPECT_EQ(after->score(), 1000 + 3 * after->win_count() - 3 * (after->fight_count() - after->win_count()));
    // The results stand after the evening.
    arena::MSG_ARENA_CHAMP_STAGE_REQ finals;
    finals.set_stage(3);
    EXPECT_EQ(ask(finals).share<arena::MSG_ARENA_CHAMP_STAGE_RESP>()->round_size(), 2);
}

TEST_F(CupHours, ANewWorldHoldsTheCupOfTheEveningBeforeItsFirst) {
    const player::Player player = play("veteran");
    for (const auto& [stage, rounds] : {std::pair{1u, 6}, {2u, 3}, {3u, 2}}) {
        arena::MSG_ARENA_CHAMP_STAGE_REQ request;
        request.set_stage(stage);
        const auto reply = ask(request).share<arena::MSG_ARENA_CHAMP_STAGE_RESP>();
        ASSERT_EQ(reply->round_size(), rounds) << stage;
        for (const auto& versus : reply->round(0).versus()) EXPECT_NE(versus.battleid(), 0u) << stage;
    }
    const auto init = askFor(msg::MSGID_ARENA_CHAMP_INIT_REQ).share<arena::MSG_ARENA_CHAMP_INIT_RESP>();
    EXPECT_GE(init->fight_count(), 6u);
    EXPECT_NE(init->rank(), 0u);
    EXPECT_EQ(init->max_rank(), init->rank());
    // Its battles are older than those kept.
    arena::MSG_ARENA_CHAMP_STAGE_REQ finals;
    finals.set_stage(3);
    player::MSG_PLAYER_PLAY_BACK_REQ replay;
    replay.set_battleid(ask(finals).share<arena::MSG_ARENA_CHAMP_STAGE_RESP>()->round(1).versus(0).battleid());
    EXPECT_EQ(ask(replay).returnCode(), msg::ERR_NOT_FOUND_BATTLE_DATA);
    // The zone's too, with its guests.
    zone::MSG_ZONE_CHAMP_STAGE_REQ zoneFinals;
    zoneFinals.set_stage(3);
    EXPECT_EQ(ask(zoneFinals).share<zone::MSG_ZONE_CHAMP_STAGE_RESP>()->round_size(), 3);
    const auto zoneRanking = askFor(msg::MSGID_ZONE_CHAMP_RANK_REQ).share<zone::MSG_ZONE_CHAMP_RANK_RESP>();
    EXPECT_EQ(zoneRanking->actor_size(), 64);
    EXPECT_TRUE(std::ranges::any_of(zoneRanking->actor(),
                                    [&](const zone::Actor& each) { return each.playerid() == player.id(); }));
}

TEST_F(CupHours, EachEveningTakesBetsAfreshAndACommandsMomentStandsUntilTheNextSection) {
    play("veteran");
    server->command("grant 8029 1000");
    const auto betOnTheOpenMatch = [this] {
        const auto open = askFor(msg::MSGID_ARENA_CHAMP_GUESS_INFO_REQ).share<arena::MSG_ARENA_CHAMP_GUESS_INFO_RESP>();
        arena::MSG_ARENA_CHAMP_GUESS_REQ bet;
        bet.set_playerid(open->vs().atk().playerid());
        bet.set_num(10);
        return ask(bet).returnCode();
    };
    clock.advance(kToFridayEvening + 30);
    received();
    EXPECT_EQ(betOnTheOpenMatch(), 0);
    EXPECT_NE(betOnTheOpenMatch(), 0);

    // The next season's first evening, on Tuesday.
    clock.advance(4 * kDay);
    received();
    EXPECT_EQ(betOnTheOpenMatch(), 0);

    EXPECT_THAT(updatesIn<arena::MSG_ARENA_CHAMP_UPDATE_RESP>((server->command("cup-at 2 1 3"), received())),
                ElementsAre(Moment{2, 1, 3}));
    // The betting section runs to 21:07:00; then the hours move the evening on.
    EXPECT_THAT(watch<arena::MSG_ARENA_CHAMP_UPDATE_RESP>(60), IsEmpty());
    EXPECT_THAT(watch<arena::MSG_ARENA_CHAMP_UPDATE_RESP>(30), ElementsAre(Moment{1, 1, 3}));
}

// An evening's finals come after more battles than the world keeps the records of: the player's own first match is
// still replayed, as it was fought, and its record is not another battle's.
TEST_F(CupHours, TheRecordsOfAnEveningReplayEachOfItsMatchesAsItWasFought) {
    play("veteran");
    clock.advance(kToFridayEvening + 30);
    received();
    server->command("cup-at 3 2 3");
    received();
    uint64_t latest = 0;
    for (const uint32_t stage : {1u, 2u, 3u}) {
        arena::MSG_ARENA_CHAMP_STAGE_REQ request;
        request.set_stage(stage);
        const auto pairings = ask(request).share<arena::MSG_ARENA_CHAMP_STAGE_RESP>();
        for (const auto& round : pairings->round()) {
            for (const auto& versus : round.versus()) latest = std::max(latest, versus.battleid());
        }
    }
    const auto log = askFor(msg::MSGID_ARENA_CHAMP_LOG_REQ).share<arena::MSG_ARENA_CHAMP_LOG_RESP>();
    ASSERT_GE(log->log_size(), 2);
    const arena::ChampionLog& first = *std::ranges::min_element(log->log(), {}, &arena::ChampionLog::battleid);
    ASSERT_GE(latest - first.battleid(), 30u) << "the world has let its record go";
    player::MSG_PLAYER_PLAY_BACK_REQ replay;
    replay.set_battleid(first.battleid());
    const Inbound answer = ask(replay);
    ASSERT_EQ(answer.returnCode(), 0);
    const auto again = answer.share<player::MSG_PLAYER_PLAY_BACK_RESP>();
    EXPECT_GT(again->data().round_size(), 0);
    EXPECT_EQ(again->data().returncode() == 1, first.atkwin() != 0) << "the winner of the record";
}

TEST_F(CupHours, TheZonesCupRunsOnSundayFromNoonForAnHourWithItsCoins) {
    play("veteran");
    // Saturday's noon opens the weekend, not the cup.
    clock.advance(kToSundayNoon - kDay);
    EXPECT_FALSE(holds(received(), msg::MSGID_ZONE_CHAMP_START_RESP));
    clock.advance(kDay - 1);
    EXPECT_FALSE(holds(received(), msg::MSGID_ZONE_CHAMP_START_RESP));

    clock.advance(1);
    const std::vector<Inbound> opening = received();
    EXPECT_TRUE(holds(opening, msg::MSGID_ZONE_CHAMP_START_RESP));
    const auto coins = std::ranges::find(opening, msg::MSGID_ZONE_CHAMP_GUESS_MONEY_RESP, &Inbound::id);
    ASSERT_NE(coins, opening.end());
    EXPECT_EQ(coins->as<zone::MSG_ZONE_CHAMP_GUESS_MONEY_RESP>()->guessnum(), 500);
    std::vector<Moment> moments = updatesIn<zone::MSG_ZONE_CHAMP_UPDATE_RESP>(opening);
    std::ranges::copy(watch<zone::MSG_ZONE_CHAMP_UPDATE_RESP>(kHour - 30), std::back_inserter(moments));
    EXPECT_EQ(moments, sectionsOf({6, 3, 3}));
    clock.advance(30);
    EXPECT_TRUE(holds(received(), msg::MSGID_ZONE_CHAMP_END_RESP));
    NetWorkManager::sendMsg(msg::MSGID_ZONE_CHAMP_INIT_REQ);
    const std::vector<Inbound> standing = received();
    const auto init = std::ranges::find(standing, msg::MSGID_ZONE_CHAMP_INIT_RESP, &Inbound::id);
    ASSERT_NE(init, standing.end());
    EXPECT_GE(init->as<zone::MSG_ZONE_CHAMP_INIT_RESP>()->fight_count(), 6u);
}

TEST_F(CupHours, AnyoneOfTheZoneIsLookedUpByActorIdGuestsOfOtherServersIncluded) {
    play("veteran");
    server->command("zonecup-at 1 1 1");
    received();
    zone::MSG_ZONE_CHAMP_STAGE_REQ selection;
    selection.set_stage(1);
    const auto stage = ask(selection).share<zone::MSG_ZONE_CHAMP_STAGE_RESP>();
    ASSERT_TRUE(stage && stage->round_size() == 1);
    std::optional<zone::ChampActor> guest;
    for (const zone::ChampVersus& versus : stage->round(0).versus()) {
        if (versus.def().playerid() >= 900000) guest = versus.def();
    }
    ASSERT_TRUE(guest);

    zone::MSG_ZONE_ARENA_LOOK_REQ look;
    look.set_playerid(guest->actorid());
    const Inbound found = ask(look);
    ASSERT_TRUE(found.succeeded());
    const auto* card = found.as<zone::MSG_ZONE_ARENA_LOOK_RESP>();
    EXPECT_EQ(card->actor().actorid(), guest->actorid());
    EXPECT_EQ(card->actor().name(), guest->name());
    EXPECT_EQ(card->rank(), 0u);  // on nobody's ladder place
    EXPECT_THAT(card->hero(), Not(IsEmpty()));

    for (const uint32_t nobody : {0u, 42u, guest->actorid() + 1000}) {
        look.set_playerid(nobody);
        EXPECT_EQ(ask(look).returnCode(), msg::ERR_NOT_FOUND_PLAYER) << nobody;
    }
}

}  // namespace
}  // namespace tarn::test
