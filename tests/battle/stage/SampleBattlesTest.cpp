// Whole generated battles: they end, and every unit's hit points follow the record's.
#include <map>

#include "engine/render/DrawList.h"
#include "simulator/SampleBattles.h"
#include "tests/battle/stage/StageFixture.h"

namespace tarn {
namespace {

/// By the record's own arithmetic, from the start of its last round.
std::map<int, int64_t> finalHitPoints(const BattleRecord& record) {
    // `most` holds each unit's maximum for the clamp below. The record must have at least one
    // round, as `back()` is taken unchecked.
    std::map<int, int64_t> hp, most;
    for (const Warrior& warrior : record.round.back().warrior) {
        if (!isOnField(warrior.position)) continue;
        hp[warrior.position] = warrior.curr_hp;
        most[warrior.position] = warrior.max_hp;
    }
    for (const BattleAction& action : record.round.back().action) {
        for (const BattleTarget& target : action.target) {
            // Clamped after each target, not once at the end, so the order counts: 900 of 1000
            // with +200 and then -300 gives 700, where a plain sum would give 800.
            hp[target.position] = std::clamp<int64_t>(hp[target.position] + target.off_hp, 0, most[target.position]);
        }
    }
    return hp;
}

// The parameter is a shard's number. Shard 7 plays seeds 175 to 199, and no two shards share a
// seed.
struct SampleBattles : test::StageFixture, testing::WithParamInterface<int> {};

TEST_P(SampleBattles, EndWithTheRecordsHitPointsAtEveryRound) {
    constexpr int kBattlesPerShard = 25;
    constexpr std::array kSpeeds{PlaySpeed::Normal, PlaySpeed::Brisk, PlaySpeed::Fast};
    // Long frames save time, and are the harder case: several steps of the chain fall into one.
    constexpr std::array kFrames{0.25f, 0.5f, 1.f, 0.1f, 2.f};
    for (int seed = GetParam() * kBattlesPerShard; seed < (GetParam() + 1) * kBattlesPerShard; ++seed) {
        SCOPED_TRACE(seed);
        const auto n = static_cast<size_t>(seed);
        // Size, style, speed and frame length repeat after 7, 4, 3 and 5 seeds, which share no
        // factor, so they don't change in step. Seed 8 is a replay of 2 units a side, at Fast, in
        // frames of 0.1 s.
        setUpStage(getBattleData(sim::sampleBattle({.seed = n + 1, .unitsPerSide = 1 + seed % 7})),
                   seed % 4 == 0 ? StageStyle::Replay : StageStyle::Battle);
        stage->setSpeed(kSpeeds[n % kSpeeds.size()]);
        size_t rounds = 0;
        // Each round's opening figures also check what the round before it left behind, so a drift
        // is reported at the round after the one that caused it.
        const Subscription checking = stage->roundBegan.connect([&](int round) {
            ++rounds;
            for (const Warrior& warrior : record->findRound(round)->warrior) {
                if (!isOnField(warrior.position)) continue;
                EXPECT_EQ(hpAt(warrior.position), warrior.curr_hp) << "round " << round << ", " << warrior.position;
            }
        });
        playOut(kFrames[n % kFrames.size()]);

        EXPECT_EQ(rounds, record->round.size());
        // No later round checks what the last one did, so its results are worked out from the
        // record.
        for (const auto& [position, hp] : finalHitPoints(*record)) EXPECT_EQ(hpAt(position), hp) << position;
    }
}
INSTANTIATE_TEST_SUITE_P(Stage, SampleBattles, testing::Range(0, 8));

using FullField = test::StageFixture;

TEST_F(FullField, DrawsInAtMostSixtyCalls) {
    setUpStage(getBattleData(sim::sampleBattle({.seed = 3, .unitsPerSide = 9})));
    DrawList list;
    size_t most = 0;
    // `playOut` only ticks, so the drawing is done here after each tick. The check that `most` is
    // above 0 shows that something was really drawn.
    playOut(0.2f, [&] {
        Director::current().draw(list);
        most = std::max(most, list.batches().size());
    });
    RecordProperty("mostDrawCalls", static_cast<int>(most));
    EXPECT_GT(most, 0u);
    EXPECT_LE(most, 60u);
}

TEST_F(FullField, CanBeStoppedOrRemovedAtAnyMoment) {
    const BattleRecordPtr battle = getBattleData(sim::sampleBattle({.seed = 5, .unitsPerSide = 4}));
    const auto run = [](int frames) {
        for (int frame = 0; frame < frames; ++frame) Director::current().tick(0.07f);
    };
    // The step is odd, so odd and even counts alternate. After an even count the battle is left
    // running, and the next `setUpStage` removes its screen in mid-play; after an odd one it is
    // stopped.
    for (int frames = 1; frames < 400; frames += 23) {
        setUpStage(battle);
        stage->play(PlaybackCursor(battle));
        run(frames);
        if (frames % 2 == 0) continue;

        stage->stop();
        // Connected after `stop`, so any action that ends from here on fails the test. The 30
        // further ticks, 2.1 s, give leftover steps time to show themselves.
        const Subscription silence = stage->actionEnded.connect([](const PlaybackCursor&) { ADD_FAILURE(); });
        run(30);
        for (int position = 1; position <= kFieldPositions; ++position) {
            EXPECT_EQ(stage->field().slot(position).position(), stage->field().home(position));
        }
    }
}

}  // namespace
}  // namespace tarn
