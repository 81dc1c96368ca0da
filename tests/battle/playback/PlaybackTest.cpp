#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "battle/playback/CatchUp.h"
#include "data/Tunables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillTables.h"
#include "tests/support/Errors.h"
#include "tests/support/TestTables.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Steps = std::vector<std::vector<int>>;

class Playback : public testing::Test {
protected:
    /// A duel in which the attacker does everything; `rounds` holds each action's fire index.
    battle::BattleData duel(const Steps& rounds) const {
        battle::BattleData data;
        for (const int position : {1, 10}) {
            battle::WarriorInfo& unit = *(position == 1 ? data.mutable_atk() : data.mutable_def())->add_warrior();
            unit.set_id(position);
            unit.set_wtype(battle::herotp);
            unit.set_configid(g_tabSrc<TAB_Hero>().front().id);
            unit.set_position(position);
            unit.set_curr_hp(100);
            unit.set_max_hp(100);
        }
        for (const std::vector<int>& steps : rounds) {
            battle::Round& round = *data.add_round();
            round.set_round(data.round_size());
            *round.add_warrior() = data.atk().warrior(0);
            *round.add_warrior() = data.def().warrior(0);
            for (const int step : steps) {
                battle::Action& action = *round.add_action();
                action.set_atype(battle::skill);
                action.set_configid(performedEffect);
                action.set_fireindex(step);
                action.set_costerid(1);
                action.set_position(1);
                action.add_target()->set_position(10);
            }
        }
        return data;
    }

    /// Each action as the digits round, fire index, action index.
    static std::vector<int> walk(PlaybackCursor cursor) {
        std::vector<int> places;
        for (; !cursor.ended(); cursor.advance()) {
            places.push_back(cursor.roundIndex() * 100 + cursor.fireindex() * 10 + cursor.actionindex());
        }
        return places;
    }

    test::TestTables tables;
    const int performedEffect = findRow<TAB_Effect>([](const TAB_Effect& row) { return row.PerforID != 0; })->id;
    const int plainEffect = findRow<TAB_Effect>([](const TAB_Effect& row) { return row.PerforID == 0; })->id;
};

TEST_F(Playback, TheCopyKeepsValuesAndOrders) {
    battle::BattleData data = duel({{1}});
    ASSERT_TRUE(google::protobuf::TextFormat::MergeFromString(
        "off_hp: -9000000000 flag { flag: STRIKE } flag { flag: ABSORB value: 7 } buffer { configid: 5 layers: 2 }",
        data.mutable_round(0)->mutable_action(0)->mutable_target(0)));
    data.set_returncode(2);

    const BattleRecordPtr record = getBattleData(data);
    const BattleTarget& target = record->round.at(0).action.at(0).target.at(0);
    EXPECT_FALSE(record->won());
    EXPECT_EQ(target.off_hp, -9'000'000'000);
    EXPECT_EQ(target.flag.at(0).flag, HitFlagKind::Strike);
    EXPECT_EQ(target.flag.at(1).value, 7);
    EXPECT_EQ(target.buffer.at(0).layers, 2);
}

TEST_F(Playback, WalksInPlayingOrderFromAnyPoint) {
    battle::BattleData data = duel({{1, 1, 2}, {}, {1, 1, 2}});
    data.mutable_round(2)->mutable_action(0)->set_atype(battle::action_unknown);
    const BattleRecordPtr record = getBattleData(data);

    EXPECT_THAT(walk(PlaybackCursor(record)), ElementsAre(111, 112, 121, 311, 321));
    EXPECT_THAT(walk(PlaybackCursor(record, {1, 2})), ElementsAre(121, 311, 321));
    EXPECT_THAT(walk(PlaybackCursor(record, {4, 1})), IsEmpty());
}

TEST_F(Playback, AGapEndsItsRoundAndIsReported) {
    test::ExpectedErrors errors;
    const BattleRecordPtr record = getBattleData(duel({{1, 2, 4}, {2, 3}, {3}}));
    EXPECT_THAT(walk(PlaybackCursor(record)), ElementsAre(111, 121, 221, 231));
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("gap in the fire indexes of round 1")));
}

TEST_F(Playback, BadRecordsAreReportedAndStillEnd) {
    using Data = battle::BattleData;
    const std::pair<const char*, void (*)(Data&)> cases[] = {
        {"no rounds", [](Data& data) { data.clear_round(); }},
        {"unknown unit 7", [](Data& data) { data.mutable_def()->mutable_warrior(0)->set_configid(7); }},
        {"no maximum", [](Data& data) { data.mutable_round(0)->mutable_warrior(0)->set_max_hp(0); }},
        {"off the field", [](Data& data) { data.mutable_round(0)->mutable_warrior(0)->set_position(~0u); }},
        {"unknown effect", [](Data& data) { data.mutable_round(0)->mutable_action(1)->set_configid(~0u); }},
        {"unknown caster", [](Data& data) { data.mutable_round(0)->mutable_action(0)->set_costerid(99); }},
        {"unknown target", [](Data& data) { data.mutable_round(0)->mutable_action(0)->add_target(); }},
    };
    for (const auto& [fault, spoil] : cases) {
        Data data = duel({{1, 2}});
        spoil(data);
        test::ExpectedErrors errors;
        for (PlaybackCursor cursor(getBattleData(data)); !cursor.ended(); cursor.advance()) {
            EXPECT_EQ(cursor.casterType(), WarriorType::Hero);
            cursor.isNeedMoveBack();
        }
        EXPECT_THAT(errors.messages, ElementsAre(HasSubstr(fault)));
    }
}

TEST_F(Playback, ACasterStaysForwardOnlyForItsOwnNextPerformance) {
    battle::BattleData data = duel({{1, 1, 2, 2, 3, 4}, {1}});
    data.mutable_round(0)->mutable_action(3)->set_configid(plainEffect);
    data.mutable_round(0)->mutable_action(5)->set_position(10);

    std::vector<bool> returns;
    std::vector<bool> continues;
    for (PlaybackCursor cursor(getBattleData(data)); !cursor.ended(); cursor.advance()) {
        returns.push_back(cursor.isNeedMoveBack());
        continues.push_back(cursor.continuesPreviousAction());
    }
    EXPECT_THAT(returns, ElementsAre(false, false, true, false, true, true, true));
    EXPECT_THAT(continues, ElementsAre(false, true, false, true, false, false, false));
}

TEST_F(Playback, TimeIsReckonedByKindOfActionAndSpeed) {
    battle::BattleData data = duel({{1, 2, 3, 3}, {1, 2}});
    data.mutable_round(0)->mutable_action(3)->set_atype(battle::action_unknown);
    for (battle::Action& action : *data.mutable_round(1)->mutable_action()) action.set_atype(battle::buffer);
    const int milliseconds =
        3 * tunable(Tunable::SkillActionMilliseconds) + 2 * tunable(Tunable::BuffActionMilliseconds);
    EXPECT_NEAR(playbackSeconds(*getBattleData(data), PlaySpeed::Fast), milliseconds / 1500.0, 1e-9);
}

TEST_F(Playback, CatchesUpByOneFireIndexAnAction) {
    const BattleRecordPtr record = getBattleData(duel({{1, 2}, {1, 1, 2, 2, 3, 3}, {1, 2}}));
    const double action = tunable(Tunable::SkillActionMilliseconds) / 1000.0;
    const struct {
        PlaybackPoint left;
        double actions;
        PlaySpeed speed;
        PlaybackPoint expected;
    } cases[] = {
        {{2, 3}, 0, PlaySpeed::Normal, {2, 3}},   {{1, 1}, -50, PlaySpeed::Normal, {1, 1}},
        {{1, 1}, 1.5, PlaySpeed::Normal, {1, 2}}, {{1, 1}, 1.5, PlaySpeed::Fast, {2, 1}},
        {{2, 1}, 2.5, PlaySpeed::Normal, {2, 3}}, {{1, 1}, 1e6, PlaySpeed::Normal, {3, 2}},
        {{4, 1}, 1e6, PlaySpeed::Normal, {4, 1}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(resumePoint(*record, each.left, each.actions * action, each.speed), each.expected) << each.actions;
    }
}

TEST_F(Playback, OnlyTheLivingAreDrawnOnResuming) {
    battle::BattleData data = duel({{1}, {1}});
    data.mutable_round(1)->mutable_warrior(0)->set_curr_hp(0);
    const BattleRecordPtr record = getBattleData(data);
    EXPECT_THAT(aliveAtStartOf(*record, 2).atk, IsEmpty());
    EXPECT_EQ(aliveAtStartOf(*record, 2).def.size(), 1u);
    EXPECT_THAT(aliveAtStartOf(*record, 3).def, IsEmpty());
}

}  // namespace
}  // namespace tarn
