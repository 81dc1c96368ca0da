// The prologue: the targets that a beat's lives give, the buffs its ids show, and both battles played from the script
// to the role's creation, or skipped from the thirteenth beat of the second.
#include <optional>

#include "battle/stage/Stage.h"
#include "data/tables/StoryTables.h"
#include "replays/prologue/PrologueScript.h"
#include "screens/Navigation.h"
#include "screens/routes/login.h"
#include "tests/cache/Model.h"
#include "tests/support/Errors.h"

namespace tarn::test {
namespace {

/// A beat over three units, with its lists as the table would hold them.
struct Beat {
    std::vector<int64_t> hp;
    std::vector<int> strike;
    std::vector<std::vector<int>> buffIds;
    std::vector<List<int>> buffLists;
    std::vector<std::vector<std::string_view>> words;
    std::vector<List<std::string_view>> wordLists;
    TAB_FirstFightPlay row{};

    Beat(std::vector<int64_t> lives, std::vector<int> strikes, std::vector<std::vector<std::string_view>> shown = {})
        : hp(std::move(lives)), strike(std::move(strikes)), words(std::move(shown)) {
        buffIds.resize(hp.size());
        words.resize(hp.size());
        for (const auto& ids : buffIds) buffLists.emplace_back(ids.data(), ids.size());
        for (const auto& each : words) wordLists.emplace_back(each.data(), each.size());
        row.id = 77;
        row.u_Hp = {hp.data(), hp.size()};
        row.u_Strike = {strike.data(), strike.size()};
        row.u_BuffId = {buffLists.data(), buffLists.size()};
        row.u_BuffShow = {wordLists.data(), wordLists.size()};
    }
};

TEST(PrologueScript, ABeatsTargetsAreTheUnitsWhoseLifeItChanges) {
    const std::vector<int> order{2, 10, 14};
    Beat beat({900, 100000, 100500}, {0, 1, 1}, {{}, {}, {"生命恢复"}});
    const auto targets = prologueTargets(order, {1000, 100000, 100000}, beat.row);
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].position, 2);
    EXPECT_EQ(targets[0].off_hp, -100);
    EXPECT_FALSE(targets[0].strike);
    // A strike on a unit whose life stays is no target.
    EXPECT_EQ(targets[1].position, 14);
    EXPECT_EQ(targets[1].off_hp, 500);
    EXPECT_TRUE(targets[1].strike);
    EXPECT_THAT(targets[1].buffshow, testing::ElementsAre("生命恢复"));

    Beat shortBeat({900, 100000}, {0, 0});
    EXPECT_THAT(failureOf([&] {
                    prologueTargets(order, {1000, 100000, 100000}, shortBeat.row);
                }),
                testing::HasSubstr("prologue beat 77 lists 2 lives"));
}

TEST(PrologueScript, BuffIdsShowOneIconAKindWithTheirCountAsLayers) {
    TestTables tables;
    // Kind 3 has an icon from its second id on; kind 5 has none.
    tables.replace("TAB_Buffer", "Type, BuffIcon", {"1: 3, 0", "2: 3, 12", "3: 3, 14", "4: 7, 20", "5: 5, 0"});
    const auto buffs = prologueBuffs({1, 4, 987654321, 2, 5, 3});
    ASSERT_EQ(buffs.size(), 2u);
    EXPECT_EQ(buffs[0].configid, 2);
    EXPECT_EQ(buffs[0].layers, 3);
    EXPECT_EQ(buffs[1].configid, 4);
    EXPECT_EQ(buffs[1].layers, 1);
}

struct PrologueTest : testing::Test {
    void open() {
        g_openDlgWithName(route::UITheFirst, {.battleId = 1}, Layer::_tips);
        driver.step();
    }
    Stage& stage() { return *driver.find("UITheFirst/Stage").as<Stage>(); }
    /// Plays until `done`, a tenth of a second a frame, reading each story's lines as they come.
    void playUntil(const std::function<bool()>& done, double seconds = 300) {
        for (double played = 0; played < seconds && !done(); played += 0.1) {
            if (driver.isShown("UIGuideFirst/Panel_touch_2")) driver.tap("UIGuideFirst/Panel_touch_2");
            driver.step(0.1);
        }
        ASSERT_TRUE(done());
    }
    /// Every unit's life as the script leaves it after that many beats of the battle.
    void expectLivesAfter(int battleId, size_t beats) {
        const PrologueBattle battle(battleId);
        const TAB_FirstFightPlay& last = *battle.beats().at(beats - 1);
        for (size_t unit = 0; unit < battle.order().size(); ++unit) {
            const int position = battle.order()[unit];
            const auto hero = stage().heroAt(position);
            ASSERT_TRUE(hero) << position;
            EXPECT_EQ(hero->curr_hp(), last.u_Hp[static_cast<int64_t>(unit)])
                << "battle " << battleId << " unit " << position;
        }
    }

    Driver driver{{.withServer = false}};
};

TEST_F(PrologueTest, BothBattlesPlayTheirScriptToTheRolesCreation) {
    open();
    // The first battle's units run in; it has one round, and no skip.
    playUntil([&] { return stage().heroAt(2) && driver.text("UITheFirst/Text_round_num") == "1/1"; });
    const auto secondBattle = [&] { return static_cast<bool>(stage().heroAt(1)); };
    for (double played = 0; played < 300 && !secondBattle(); played += 0.1) {
        EXPECT_FALSE(driver.isShown("UITheFirst/Button_jump")) << "the first battle cannot be skipped";
        if (driver.isShown("UIGuideFirst/Panel_touch_2")) driver.tap("UIGuideFirst/Panel_touch_2");
        driver.step(0.1);
    }
    ASSERT_TRUE(secondBattle());
    EXPECT_EQ(driver.text("UITheFirst/Text_round_num"), "1/3");
    // The skip shows at the thirteenth beat, when every blow before it has landed on whom the lives say.
    playUntil([&] { return driver.isShown("UITheFirst/Button_jump"); });
    expectLivesAfter(2, 12);
    playUntil([&] { return isScreenOpen(route::UIRole); });
    EXPECT_FALSE(isScreenOpen(route::UITheFirst));
}

TEST_F(PrologueTest, TheSkipOfTheSecondBattleLeadsToTheRole) {
    open();
    playUntil([&] { return driver.isShown("UITheFirst/Button_jump"); });
    driver.tap("UITheFirst/Button_jump");
    driver.until(route::UIRole);
    EXPECT_FALSE(isScreenOpen(route::UITheFirst));
}

TEST(PrologueBadScript, ABeatOfTheWrongShapeIsReportedAndPassedOverAndABattleMissingEndsInTheRole) {
    Driver driver{{.withServer = false}};
    TestTables tables;
    // Battle 1 of two units; its second blow lists one life, and battle 2 is missing.
    tables.replace("TAB_FirstFightHero", "BattleId, ConfigId, Position, HeroHp, HeroLv, Isinit",
                   {"1: 1, 31512, 2, 1000, 10, 1", "2: 1, 31513, 12, 1000, 10, 1"});
    tables.replace("TAB_FirstFightPlay",
                   "Battle_id, Round, Position, Skill_id, Effect_id, u_Hp, u_Strike, u_BuffId, u_BuffShow",
                   {"1: 1, 1, 2, 3151201, 31512010, {1000,900}, {0,0}, {{},{}}, {{},{}}",
                    "2: 1, 1, 12, 3151301, 31513010, {800}, {0}, {{}}, {{}}",
                    "3: 1, 1, 12, 3151301, 31513010, {700,900}, {0,0}, {{},{}}, {{},{}}"});
    ExpectedErrors errors;
    g_openDlgWithName(route::UITheFirst, {.battleId = 1}, Layer::_tips);
    for (double played = 0; played < 120 && !isScreenOpen(route::UIRole); played += 0.1) {
        if (driver.isShown("UIGuideFirst/Panel_touch_2")) driver.tap("UIGuideFirst/Panel_touch_2");
        driver.step(0.1);
    }
    EXPECT_TRUE(isScreenOpen(route::UIRole));
    EXPECT_FALSE(isScreenOpen(route::UITheFirst));
    EXPECT_THAT(errors.messages, testing::Contains(testing::HasSubstr("prologue beat 2 lists 1 lives")));
    EXPECT_THAT(errors.messages, testing::Contains(testing::HasSubstr("the prologue has no battle 2")));
}

// A beat that changes nobody's life still plays its attack, where its unit stands, and the next beat waits for its end;
// an artifact's beat moves no camera and names no skill, though its skill is an ultimate that zooms.
TEST(PrologueScriptedBeats, AnAttackWithNoTargetPlaysInPlaceAndAnArtifactsNeedsNoCamera) {
    Driver driver{{.withServer = false}};
    TestTables tables;
    tables.replace("TAB_FirstFightHero", "BattleId, ConfigId, Position, HeroHp, HeroLv, Isinit",
                   {"1: 1, 11202, 4, 1000, 10, 1", "2: 1, 53503, 12, 1000, 10, 1", "3: 1, 1, 0, 0, 1, 1"});
    tables.replace("TAB_FirstFightPlay",
                   "Battle_id, Round, Position, Skill_id, Effect_id, u_Hp, u_Strike, u_BuffId, u_BuffShow",
                   {"1: 1, 1, 4, 1120201, 11202010, {1000,1000}, {0,0}, {{},{}}, {{},{}}",
                    "2: 1, 1, 0, 60000101, 60000101, {1000,900}, {0,0}, {{},{}}, {{},{}}"});
    // The artifact's performance as shipped, but for a camera that zooms and pans.
    tables.replace(
        "TAB_EffectPerfor",
        "ActionType, WhetherMove, Camera, GroupID, StartEffectType, u_StartEffect, HitEffectType, u_HitEffect",
        {"11202010: 1, 1, 0, 1, 0, {}, 1, {100110111,5,0}", "60000110: 1, 0, 2, 1, 3, {{2094,5,1}}, 1, {2012,5,0}"});
    ExpectedErrors errors;  // there is no second battle
    g_openDlgWithName(route::UITheFirst, {.battleId = 1}, Layer::_tips);
    driver.step();
    const auto stage = driver.find("UITheFirst/Stage").as<Stage>();
    ASSERT_TRUE(stage);
    const auto actor = stage->heroAt(4);
    const auto target = stage->heroAt(12);
    ASSERT_TRUE(actor && target);
    const Vec2 home = stage->field().home(4);
    std::optional<double> attackBegan;
    double hitAt = 0;
    bool banner = false;
    float zoom = 1;
    for (double played = 0; played < 20 && target && target->curr_hp() == 1000; played += 0.02) {
        driver.step(0.02);
        if (!actor) break;
        if (!attackBegan && actor->figure().skeleton().animation() == animationOf(ActionKind::Att))
            attackBegan = played;
        EXPECT_EQ(stage->field().slot(4).position(), home) << "it went somewhere at " << played;
        hitAt = played;
        banner = banner || driver.isShown("UITheFirst/Panel_skill_show");
        zoom = std::max(zoom, stage->field().container().scale().x);
    }
    ASSERT_TRUE(target);
    ASSERT_TRUE(attackBegan) << "the beat with no target was passed over";
    // Its turn ends after its attack, 0.2 s later, and the next beat begins a tenth of a second after that.
    EXPECT_GT(hitAt - *attackBegan, 0.3) << "the artifact came before the attack had ended";
    for (double played = 0; played < 5 && isScreenOpen(route::UITheFirst); played += 0.02) {
        banner = banner || driver.isShown("UITheFirst/Panel_skill_show");
        zoom = std::max(zoom, stage->field().container().scale().x);
        driver.step(0.02);
    }
    EXPECT_EQ(target ? target->curr_hp() : 900, 900);
    EXPECT_FALSE(banner) << "the artifact's skill was named";
    EXPECT_EQ(zoom, 1) << "the camera moved for the artifact";
}

}  // namespace
}  // namespace tarn::test
