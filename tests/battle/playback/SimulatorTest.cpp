// The local server's records, read as the client reads them.
#include <gmock/gmock.h>

#include "battle/playback/PlaybackCursor.h"
#include "data/tables/CampaignTables.h"
#include "simulator/SampleBattles.h"
#include "tests/support/TestTables.h"

namespace tarn {
namespace {

using sim::sampleBattle;

/// Applies a record to hit points alone, and notes what kinds of things happen in it.
class Audit {
public:
    void check(const BattleRecordPtr& record) {
        m_hp.clear();
        for (const BattleSide* side : {&record->atk, &record->def}) {
            for (const Warrior& unit : side->warrior) m_hp[unit.id] = unit.curr_hp;
        }
        int round = 0;
        for (PlaybackCursor cursor(record); !cursor.ended(); cursor.advance()) {
            if (std::exchange(round, cursor.roundIndex()) != cursor.roundIndex()) {
                for (const Warrior& unit : cursor.round().warrior) ASSERT_EQ(m_hp[unit.id], unit.curr_hp);
            }
            ASSERT_GT(m_hp[cursor.action().costerid], 0);
            if (cursor.casterType() == WarriorType::Artifact) seen.insert("artifact");
            if (cursor.casterType() == WarriorType::Companion) seen.insert("companion");
            apply(cursor.action());
        }
        const auto standing = [&](const Warrior& unit) { return unit.position != 0 && m_hp[unit.id] > 0; };
        EXPECT_EQ(record->won(), std::ranges::none_of(record->def.warrior, standing));
    }

    std::set<std::string> seen;

private:
    void apply(const BattleAction& action) {
        if (action.atype == ActionType::Buff) seen.insert(action.byeffectid != 0 ? "attached" : "tick");
        for (const BattleTarget& target : action.target) {
            int64_t& hp = m_hp[target.id];
            ASSERT_TRUE(hp > 0 || target.off_hp > 0);
            if (target.off_hp > 0) seen.insert(hp == 0 ? "revival" : "heal");
            hp = std::clamp<int64_t>(hp + target.off_hp, 0, target.max_hp);
            if (hp == 0) seen.insert("death");
            if (std::ranges::count(target.buffer, 2, &BattleBuff::layers) > 0) seen.insert("stack");
            for (const HitFlag& flag : target.flag) seen.insert(battle::EMFLAG_Name(static_cast<int>(flag.flag)));
        }
    }

    std::map<int64_t, int64_t> m_hp;
};

struct Simulator : testing::Test {
    test::TestTables tables;
};

TEST_F(Simulator, RecordsAddUpAndHoldEveryKindOfEvent) {
    Audit audit;
    for (int seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        const int level = 1 + seed;
        audit.check(getBattleData(sampleBattle({.seed = static_cast<uint64_t>(seed),
                                                .unitsPerSide = 1 + seed % 9,
                                                .attackerLevel = level,
                                                .defenderLevel = level,
                                                .fightType = seed % 2 == 0 ? 100 : 5000})));
    }
    EXPECT_THAT(audit.seen,
                testing::UnorderedElementsAre("artifact", "companion", "attached", "tick", "revival", "heal", "death",
                                              "stack", "MISS", "STRIKE", "ABSORB", "IMMUNE"));
}

TEST_F(Simulator, TheSeedDecidesAllAndTheStrongerTeamWins) {
    EXPECT_EQ(sampleBattle({.seed = 5}).SerializeAsString(), sampleBattle({.seed = 5}).SerializeAsString());
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        EXPECT_EQ(sampleBattle({.seed = seed, .attackerLevel = 80, .defenderLevel = 40}).returncode(), 1) << seed;
        EXPECT_NE(sampleBattle({.seed = seed, .attackerLevel = 40, .defenderLevel = 80}).returncode(), 1) << seed;
    }
}

TEST_F(Simulator, TheMonstersOfTheWholeCampaignCanFight) {
    Audit audit;
    for (const TAB_Level& stage : g_tabSrc<TAB_Level>()) {
        if (stage.id % 7 != 0) continue;
        const sim::Team team = sim::monsterTeam(stage.s_Name, stage.u_Monster, stage.Formationid);
        audit.check(getBattleData(sim::simulateBattle(team, team, stage.FightGround, stage.id)));
    }
}

}  // namespace
}  // namespace tarn
