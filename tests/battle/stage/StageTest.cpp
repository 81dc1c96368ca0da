// Single actions on a small field, with performances made for the case.
#include <fstream>

#include <gmock/gmock.h>

#include "data/tables/ShakeTable.h"
#include "engine/widgets/DigitLabel.h"
#include "engine/widgets/Label.h"
#include "tests/battle/stage/StageFixture.h"
#include "tests/support/TestTables.h"

namespace tarn {
namespace {

using testing::ElementsAre;

// The values are row ids of the TAB_Effect that the constructor writes, so the order here and the
// rows there must change together. kBroken's row names performance 99, which has no row.
enum Effect : int { kNumbers = 1, kPunch, kFlurry, kChain, kBounce, kUltimate, kSplitHit, kTransform, kBroken };
constexpr int kMonster = 1;
constexpr int kShifter = 2;
// Must equal the FixedValue in kTransform's row of TAB_Effect.
constexpr int kOtherShape = 114071;

// `change` is signed: damage is negative and healing positive.
BattleTarget hit(int position, int64_t change, std::vector<HitFlag> flags = {}) {
    return {.id = position, .position = position, .off_hp = change, .flag = std::move(flags)};
}

BattleAction action(int position, Effect effect, std::vector<BattleTarget> targets, int fireindex = 1) {
    return {ActionType::Skill, effect, fireindex, 0, 0, position, position, std::move(targets)};
}

// An action that goes along with another: its fifth value names the effect whose hit applies it,
// where `action` has 0. The unit it changes is also its actor.
BattleAction rider(Effect on, BattleTarget target, ActionType type = ActionType::Buff) {
    // A braced list is evaluated from left to right, so `target.position` is read before `target`
    // is moved from.
    return {type, kNumbers, 1, 0, on, target.position, target.position, {std::move(target)}};
}

struct StageTest : test::StageFixture {
    StageTest() {
        tables.replace("TAB_Monster", "RoleShapesID, HeroRace, Icon", {"1: 112021, 1, 112021", "2: 7, 1, 112021"});
        // Rows may leave out their last columns. kPunch and kTransform share performance 2 and
        // differ in the FixedValue, and kNumbers has performance 0, which is no row of the next
        // table.
        tables.replace("TAB_Effect", "PerforID, FixedValue, ColourID",
                       {"1: 0, 0, 2", "2: 2, 0, 2", "3: 3", "4: 4", "5: 5", "6: 6", "7: 7", "8: 2, 114071", "9: 99"});
        tables.replace("TAB_EffectPerfor",
                       "ActionType, WhetherMove, GroupID, OrbType, OrbEffect, u_HitEffect, Dark, Camera",
                       {"2: 1, 1, 1, 0, 0, {2012,5,0}, 0, 0", "3: 4, 1, 11, 0, 0, {2012,5,0}, 0, 0",
                        "4: 1, 0, 1, 3, 2011, {}, 0, 0", "5: 1, 0, 1, 4, 2011, {2012,5,0}, 0, 0",
                        "6: 3, 0, 21, 0, 0, {}, 1, 2", "7: 4, 0, 11, 0, 0, {7,5,0}, 0, 0"});
        // Rows 1 and 2 are both of type 1 and so compete for one icon. Row 3 has no icon, and only
        // row 1 has a word and an effect.
        tables.replace("TAB_Buffer", "Type, BuffIcon, IsShow, s_Show, u_BuffEffect, BuffPoint",
                       {"1: 1, 1, 1, 'burn', {{3001,1}}, 2", "2: 1, 2", "3: 3, 0", "4: 4, 4", "5: 5, 5", "6: 6, 6",
                        "7: 7, 7", "8: 8, 8"});
        // Performance 7 uses this effect. Its two hit events split each blow in two, which the
        // rider test relies on.
        ship("res/seffect/seffect_7.skel",
             R"({"animations": {"animation_0": {"events": "0.01: hit_1_2_2, 0.05: hit_1_2_1", "duration": 0.1}}})");
        ship("res/sanim/sanim_7.skel",
             R"({"rig": "res/sanim/sanim_0.skel", "animations": {"att": {"events": "0.2: rbody_1"}}})");
    }

    void ship(const std::string& path, std::string_view text) {
        const auto file = driver.runtimeOptions.writableDirectory / path;
        // An output stream creates a file but not its directories.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a figure or an effect is loaded from it.
        std::ofstream(file) << text;
    }

    /// Units of 1000 hit points stand on 1, 2 and 10 to 15; the one on 2 can transform.
    void setUpRound(std::vector<BattleAction> actions) {
        BattleRecord battle;
        BattleRound& round = battle.round.emplace_back();
        for (const int position : {1, 2, 10, 11, 12, 13, 14, 15}) {
            // Each unit is entered twice: the side's list is what `setUpStage` places on the
            // field, and the round's list holds the hit points that the round opens with.
            const Warrior warrior{
                position, WarriorType::Monster, position == 2 ? kShifter : kMonster, position, 1, 1000, 1000};
            (isDefenderPosition(position) ? battle.def : battle.atk).warrior.push_back(warrior);
            round.warrior.push_back(warrior);
        }
        round.action = std::move(actions);
        setUpStage(std::make_shared<BattleRecord>(std::move(battle)));
    }

    /// Plays the actions, and returns the text of every float in the order they came.
    std::vector<std::string> perform(std::vector<BattleAction> actions, const std::function<void()>& eachFrame = {}) {
        setUpRound(std::move(actions));
        std::vector<std::string> texts;
        const auto watch = [&] {
            for (Node* node : stage->get("Floats").children()) {
                // The node's own flag marks a float as read. `watch` runs on every frame while a
                // float lives for many, so without the flag its text would be listed again and
                // again.
                if (node->name() != "Float" || std::exchange(node->attachment<bool>(), true)) continue;
                Node* last = node->children().back();
                // A word stands on its band.
                if (!last->children().empty()) last = last->children().back();
                const auto* digits = dynamic_cast<DigitLabel*>(last);
                const auto* word = dynamic_cast<Label*>(last);
                // A float that ends in neither digits nor a word counts as "picture", as a miss
                // does.
                texts.push_back(digits ? digits->text() : word ? word->text() : "picture");
            }
            if (eachFrame) eachFrame();
        };
        playOut(kFrameInterval, watch);
        // Floats may outlive the battle or come with its last step, so the field is watched for 60
        // more frames after `playOut` returns.
        for (int frame = 0; frame < 60; ++frame, watch()) Director::current().tick(kFrameInterval);
        return texts;
    }

    bool isStanding(int position) const { return stage->heroAt(position)->figure().isShown(); }
    bool isHome(int position) const {
        return stage->field().slot(position).position() == stage->field().home(position);
    }

    test::TestTables tables;
};

TEST_F(StageTest, AnExactlyLethalSeriesKills) {
    // Each of the three blows shows its share rounded up: 1000 / 3 gives 334. The three add up to
    // 1002, yet the hit points stop at 0.
    EXPECT_THAT(perform({action(1, kFlurry, {hit(10, -1000)})}), ElementsAre("-334", "-334", "-334"));
    EXPECT_EQ(hpAt(10), 0);
    EXPECT_FALSE(isStanding(10));
    EXPECT_TRUE(isHome(1));
}

TEST_F(StageTest, ARiderIsAppliedOnceHoweverOftenItsEffectHits) {
    const auto floats = perform(
        {action(1, kSplitHit, {hit(10, -601), hit(11, -600), hit(12, 0, {{HitFlagKind::Miss}})}),
         rider(kSplitHit, hit(1, -400)), rider(kSplitHit, hit(2, -70), ActionType::Skill), rider(kPunch, hit(13, -5))});
    // Three blows of two hits each make six: 601 / 6 is shown as 101, while the 600 on 11 shows
    // 100 and so isn't counted.
    EXPECT_EQ(std::ranges::count(floats, "-101"), 6);
    // The unit loses exactly 601, not the 606 that the rounded numbers add up to. The riders
    // likewise take 400 and 70 once, not six times.
    EXPECT_EQ(hpAt(10), 399);
    EXPECT_EQ(hpAt(1), 600);
    EXPECT_EQ(hpAt(2), 930);
    EXPECT_EQ(hpAt(13), 1000) << "its effect never hit";
}

TEST_F(StageTest, ChainsAndBouncesReachEveryTargetBeforeTheNextAction) {
    for (const Effect effect : {kChain, kBounce}) {
        // Nobody stands on 18, so the chain has to pass over a gap in its middle and still reach
        // the four targets after it.
        setUpRound({action(1, effect, {hit(10, -1), hit(18, -9), hit(11, -2), hit(12, -3), hit(13, -4), hit(15, -5)})});
        playOut();
        EXPECT_THAT((std::array{hpAt(10), hpAt(11), hpAt(12), hpAt(13), hpAt(15)}),
                    ElementsAre(999, 998, 997, 996, 995));
    }
}

TEST_F(StageTest, FlagsFloatInTheirOwnWays) {
    using enum HitFlagKind;
    // A strike shows its amount without the sign, and each further flag floats its own number
    // beside it.
    EXPECT_THAT(perform({action(1, kPunch, {hit(10, -500, {{Strike}, {Absorb, 300}, {Resist, 7}})})}),
                ElementsAre("500", "300", "7"));
    // An absorbed amount is shared among the blows as damage is: 300 over three gives 100 each.
    EXPECT_THAT(perform({action(1, kFlurry, {hit(10, 0, {{Absorb, 300}})})}), ElementsAre("100", "100", "100"));

    float farthest = 0;
    const auto watchDodge = [&] {
        farthest = std::max(farthest, stage->field().slot(10).position().x - stage->field().home(10).x);
    };
    // The target carries -500, but a miss takes nothing from it. The unit dodges towards larger x,
    // away from the attackers' side, and comes back.
    EXPECT_THAT(perform({action(1, kPunch, {hit(10, -500, {{Miss}})})}, watchDodge), ElementsAre("picture"));
    EXPECT_EQ(hpAt(10), 1000);
    EXPECT_GT(farthest, 20);
    EXPECT_TRUE(isHome(10));
}

TEST_F(StageTest, AnActorKilledInItsOwnActionEndsItsTurnAndIsRevivedAtHome) {
    perform({action(1, kPunch, {hit(10, -1)}), rider(kPunch, hit(1, -2000))});
    EXPECT_FALSE(isStanding(1));
    // It fell beside its target, and nothing carries a dead unit back. The next case shows that
    // reviving it does.
    EXPECT_FALSE(isHome(1));

    EXPECT_THAT(perform({action(1, kPunch, {hit(10, -1)}), rider(kPunch, hit(1, -2000)),
                         action(2, kNumbers, {hit(1, 200)}, 2)}),
                ElementsAre("-1", "-2000", "+200"));
    // The blow of 2000 stops at 0, so healing 200 gives 200 and not a debt partly paid, though the
    // float shows the blow in full.
    EXPECT_EQ(hpAt(1), 200);
    EXPECT_TRUE(isStanding(1));
    EXPECT_TRUE(isHome(1));

    // Both riders fall in one action: 1000 - 2000 stops at 0, and the 5000 after it stops at the
    // maximum.
    perform({action(1, kPunch, {hit(10, -1)}), rider(kPunch, hit(1, -2000)), rider(kPunch, hit(1, 5000))});
    EXPECT_EQ(hpAt(1), 1000);
}

TEST_F(StageTest, ARunOfActionsOnOneTargetDashesOnce) {
    int dashes = 0;
    bool dashing = false;
    perform({action(1, kPunch, {hit(10, -1)}), action(1, kFlurry, {hit(10, -3)})}, [&] {
        const bool now = stage->heroAt(1)->figure().isIn(Pose::Dash);
        // Counts the frames where a dash begins. `exchange` is skipped when `now` is false, so the
        // next line is needed to clear `dashing` between two dashes.
        dashes += now && !std::exchange(dashing, now);
        dashing = now;
    });
    EXPECT_EQ(dashes, 1);
    EXPECT_EQ(hpAt(10), 996);
    EXPECT_TRUE(isHome(1));
}

TEST_F(StageTest, CombosAreReportedHitByHit) {
    // Three blows on two targets make six hits, reported as 2, 4 and 6. The total of -90 comes
    // with the last report alone, and counts as `bosshurt` for the attacker on 1 but not for the
    // one on 15.
    for (const int attacker : {1, 15}) {
        setUpRound({action(attacker, kFlurry, {hit(10, -30), hit(11, -60)})});
        std::vector<std::array<int64_t, 3>> reports;
        const Subscription listening = stage->comboReported.connect([&](const ComboReport& report) {
            reports.push_back({report.dribblenum, report.bosshurt, report.hurtcount});
        });
        playOut(0.1f);
        EXPECT_THAT(reports, ElementsAre(ElementsAre(2, 0, 0), ElementsAre(4, 0, 0),
                                         ElementsAre(6, attacker == 1 ? -90 : 0, -90)));
    }
}

// Its zoom pans: the darkness goes with the turn, and the field stays grown and to the left until the next move.
TEST_F(StageTest, AnUltimateDarkensTheOthersAndLeavesTheFieldZoomedAndPanned) {
    bool seen = false;
    perform({action(1, kUltimate, {hit(10, -1)})}, [&] {
        if (!stage->get("UIBigMove").isVisible()) return;
        seen = true;
        EXPECT_TRUE(screen->get("Panel_fight_black").isVisible());
        EXPECT_TRUE(stage->heroAt(11)->figure().isIn(Pose::Black));
        EXPECT_FALSE(stage->heroAt(11)->get("Panel_title").isVisible());
        EXPECT_FALSE(stage->heroAt(10)->figure().isIn(Pose::Black));
    });
    // The checks above run only while the big move shows, so without this the test would pass if
    // it never did.
    EXPECT_TRUE(seen);
    EXPECT_FALSE(screen->get("Panel_fight_black").isVisible());
    EXPECT_TRUE(stage->heroAt(11)->get("Panel_title").isVisible());
    const Node& field = stage->field().container();
    EXPECT_NEAR(field.scale().x, 1.25, 0.001);
    // A node's position is that of its anchor, so at rest it equals the anchor's point within the
    // size. What is left after subtracting that is the pan.
    EXPECT_NEAR(field.position().x - field.size().at(field.anchor()).x, -160, 0.01);
    EXPECT_NEAR(field.position().y, field.size().at(field.anchor()).y, 0.01);
}

struct CameraCase {
    const char* what;
    std::vector<CameraMove> moves;
    bool shakeAfter;
    float scale;
    // How far the view ends from its rest, along x.
    float panned;
};

// Each move begins at the rest of its focus; only the zoom that does not pan ends at the plain size, and a shake
// keeps the size that it finds.
TEST_F(StageTest, TheFieldStaysAsItsLastMoveLeftIt) {
    // One loop of a single jolt, 6 along x. A shake sets the offset outright, so after a pan the
    // view ends at 6 and not at -160 + 6.
    tables.replace("TAB_ShakeScreen", "NumX, NumY, NumLoop, NumSpeed, u_ShakeMode", {"1: 0, 0, 1, 0, {{10,6,0}}"});
    using enum CameraMove;
    const CameraCase cases[] = {
        {"a zoom", {Zoom}, false, 1, 0},
        {"a zoom and pan", {ZoomAndPan}, false, 1.25f, -160},
        {"one at the centre", {ZoomAndPanAtCentre}, false, 1.25f, -160},
        {"two pans", {ZoomAndPan, ZoomAndPan}, false, 1.25f, -160},
        {"a pan and then a zoom", {ZoomAndPan, Zoom}, false, 1, 0},
        {"a pan and a shake", {ZoomAndPan}, true, 1.25f, 6},
    };
    for (const CameraCase& each : cases) {
        Node& view = Director::current().scene().add<Node>();
        view.setSize({720, 1280});
        Camera camera(view, Camera::Shake::Jerky);
        for (const CameraMove move : each.moves) {
            camera.move(move, {0.3f, 0.5f});
            // Long enough for the move to end, so that the next one starts from what it left.
            driver.wait(1.5, 0.05);
        }
        if (each.shakeAfter) {
            camera.sharkFight(*g_tab<TAB_ShakeScreen>(1), Facing::Right);
            driver.wait(0.5, 0.05);
        }
        EXPECT_NEAR(view.scale().x, each.scale, 1e-3) << each.what;
        EXPECT_NEAR(view.position().x - view.size().at(view.anchor()).x, each.panned, 0.01) << each.what;
        view.removeFromParent();
    }
}

TEST_F(StageTest, BuffsShowOneIconATypeFiveAtMostAndFloatOnlyWhenTheyGrow) {
    const auto buffing = [](std::vector<BattleBuff> buffs, int fireindex) {
        // The blow changes no hit points and so floats no number, which leaves the buffs' words as
        // the only texts.
        BattleAction result = action(1, kPunch, {hit(10, 0)}, fireindex);
        result.target[0].buffer = std::move(buffs);
        return result;
    };
    // The first action brings buff 1, the second repeats it at the same count and is silent, and
    // the third raises it to 2: two words in all. Buff 99 has no row and is passed over.
    EXPECT_THAT(perform({buffing({{1, 1}}, 1), buffing({{1, 1}}, 2),
                         buffing({{1, 2}, {2, 1}, {3, 1}, {99, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}, 3)}),
                ElementsAre("burn", "burn"));
    Node& icons = stage->heroAt(10)->get("ListView_buff");
    // Types 1 and 4 to 8 have icons, and type 3 none: five of the six, with no word of the sixth.
    ASSERT_EQ(icons.children().size(), 5u);
    EXPECT_EQ(icons.children()[0]->get<Label>("Text_lv").text(), "2");
    EXPECT_EQ(icons.children()[1]->get<Label>("Text_lv").text(), "1");
    // The pictures shrink to share the plate; their counts read at the size that they are written in.
    for (Node* icon : icons.children()) {
        EXPECT_LT(icon->scale().x, 1);
        EXPECT_NEAR(icon->scale().x * icon->get<Label>("Text_lv").scale().x, 1, 1e-3);
    }
    EXPECT_FALSE(stage->heroAt(10)->find("Text_buff_more"));
    // Buff 1 came three times, but its effect hangs on the figure once.
    EXPECT_EQ(stage->heroAt(10)->figure().skeleton().children().size(), 1u);
}

TEST_F(StageTest, ATransformationChangesTheShapeAndEndsTheTurn) {
    // `playOut` expects exactly one ending, so this also fails if the changed figure never
    // finishes its turn.
    perform({action(2, kTransform, {hit(2, 0)})});
    EXPECT_EQ(stage->heroAt(2)->figure().shape(), kOtherShape);
}

TEST_F(StageTest, WhatCannotBePerformedIsPassedOver) {
    // In order: a performance without a row, an effect without a row, an actor's slot with nobody
    // on it, no targets, targets off the field or on an empty slot, and damage whose size has no
    // positive int64_t. The last must still kill without overflowing when its sign is dropped.
    std::vector<BattleAction> actions{
        action(1, kBroken, {hit(10, -1)}),
        action(1, Effect{77}, {hit(10, -1)}),
        action(5, kPunch, {hit(10, -1)}),
        action(1, kPunch, {}),
        action(1, kPunch, {hit(99, -1), hit(17, -1)}, 2),
        action(1, kPunch, {hit(11, INT64_MIN, {{HitFlagKind::Strike}}), hit(12, INT64_MIN)}, 3)};
    // Were each skipped action to start the next by a nested call, a run this long would nest
    // 20,000 deep.
    actions.insert(actions.end(), 20'000, action(0, kNumbers, {}, 4));
    setUpRound(std::move(actions));
    // This unit has no row in TAB_Monster, and its maximum of 0 can't serve as a divisor for the
    // share of hit points left.
    stage->place(3, {.configid = 404, .monster = true}).initFightData({.curr_hp = 5, .max_hp = 0});
    playOut(0.1f);
    EXPECT_TRUE(stage->isReady());
    EXPECT_EQ(hpAt(10), 1000);
    EXPECT_EQ(hpAt(11), 0);
}

TEST_F(StageTest, CatchingUpShowsNothingAndKeepsItsResults) {
    setUpRound({action(1, kPunch, {hit(10, -1000), hit(11, -300)}), action(1, kPunch, {hit(11, -1)}, 2)});
    stage->applyRoundStart(record->round[0], 1);
    stage->applySilently(record->round[0].action[0]);
    EXPECT_FALSE(isStanding(10));
    EXPECT_FALSE(screen->find("Float"));

    // Play goes on from the second action with the results already applied: 1000 - 300 - 1 = 699.
    // Going back to the round's start would give 999, and repeating the first action 399.
    stage->play(PlaybackCursor(record, {.fireindex = 2}));
    driver.wait(2, 0.1);
    EXPECT_EQ(hpAt(11), 699);
}

TEST(StageRules, DashesAimAtTheirSlots) {
    using enum DashRule;
    // Slots run in rows of three on each side. A column rule gives the column's first slot (15 to
    // 12, 7 to 1), and a row rule the middle of the deepest target's row (13 to 14). The row
    // before 8 gives 5, but 2 has no row before it and stays at 2. A dash that aims at no slot
    // gives 0.
    const std::tuple<DashRule, Aim, int> cases[]{{Target, {13, 15}, 13},       {TargetColumn, {15, 15}, 12},
                                                 {TargetColumn, {7, 7}, 1},    {TargetRow, {4, 8}, 8},
                                                 {TargetRow, {10, 13}, 14},    {RowBeforeTarget, {4, 8}, 5},
                                                 {RowBeforeTarget, {2, 2}, 2}, {RowBeforeTarget, {15, 15}, 11},
                                                 {ScreenCentre, {1, 1}, 0},    {Target, {}, 0}};
    for (const auto& [rule, aim, slot] : cases)
        EXPECT_EQ(slotAimedAt(rule, aim), slot) << aim.first << " " << aim.deepest;
}

TEST(StageRules, EventNamesAreRead) {
    // The groups end where the shake's word begins, so its 2 isn't taken for one.
    EXPECT_THAT(AnimationEvent("faqi_1_11_shakestart_2").groups(), ElementsAre(1, 11));
    // The closing 3_3 is read as the first hit of three, and 0_0 below as the default.
    EXPECT_EQ(AnimationEvent("chufa_11_3_3").hit(), (Hit{1, 3}));
    EXPECT_EQ(AnimationEvent("hit_1_0_0").hit(), Hit{});
    // A number counts only right after the word: the x is passed over, and the last word, with no
    // number, adds nothing.
    EXPECT_THAT(AnimationEvent("shakestart_1_x_shakestart_2_shakestart").shakes(), ElementsAre(1, 2));
}

TEST(StageRules, AShakeDiesDownOnTheRightFacingSideAndGrowsOnTheOther) {
    test::TestTables tables;
    tables.replace("TAB_ShakeScreen", "NumX, NumY, NumLoop, NumSpeed, u_ShakeMode",
                   {"1: 2, 1, 2, 30, {{50,10,-4},{20,-10,4}}"});
    struct Case {
        Facing facing;
        std::vector<Vec2> offsets;
    };
    // On the second loop NumX is taken from a rightward 10, giving 8, but from a mirrored -10,
    // giving -12, so the sideways swing grows there. The vertical part isn't mirrored and shrinks
    // from 4 to 3 on both sides.
    const Case cases[] = {{Facing::Right, {{10, -4}, {-10, 4}, {8, -3}, {-8, 3}}},
                          {Facing::Left, {{-10, -4}, {10, 4}, {-12, -3}, {12, 3}}}};
    for (const auto& [facing, offsets] : cases) {
        const auto jolts = joltsOf(*g_tab<TAB_ShakeScreen>(1), facing);
        ASSERT_EQ(jolts.size(), offsets.size());
        for (size_t i = 0; i < jolts.size(); ++i) EXPECT_EQ(jolts[i].offset, offsets[i]) << signOf(facing) << " " << i;
        // NumSpeed shortens each later loop by 30 ms: 50 - 30 leaves 0.02 s, and 20 - 30 would be
        // negative, so it stops at 0.
        EXPECT_FLOAT_EQ(jolts[2].seconds, 0.02f);
        EXPECT_EQ(jolts[3].seconds, 0);
    }
}

}  // namespace
}  // namespace tarn
