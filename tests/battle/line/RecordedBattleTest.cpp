/*
 * Plays recorded battles on the battle screen and checks how they end: one result screen that fits
 * the record, with the hit points at each round's start agreeing with it. The tests start a
 * battle, drive frames until a condition holds or a stated time has passed, and then read the list
 * of opened result screens that the fixture collects. Battles are also left and resumed, prolonged
 * by further waves and fed with damaged records. The last tests feed numbers to the damage overlay
 * directly, without a battle.
 */
#include "battle/overlay/UICombat.h"
#include "battle/playback/CatchUp.h"
#include "cache/Caches.h"
#include "data/Texts.h"
#include "engine/render/DrawList.h"
#include "engine/widgets/Label.h"
#include "screens/BattlePresence.h"
#include "screens/routes/battlescreen.h"
#include "screens/routes/idle.h"
#include "screens/routes/widgets.h"
#include "tests/battle/line/LineFixture.h"
#include "tests/support/Errors.h"

namespace tarn {
namespace {

using namespace testing;

struct RecordedBattle : test::LineFixture {
    // Looked up anew at each use, because the screen closes and reopens within a test. The handle
    // tests false while no such screen is open.
    static Handle<UILine> screen() { return UILine::of(FightType::Spar); }
    static std::string resultOf(const BattleRecord& record) { return record.won() ? "UIWin" : "UILose"; }

    // A round lists its units as they stand before its first blow, so this holds only between the
    // start of the round and that blow. Positions off the field are skipped; each of the others
    // must have a hero on the stage, as the result of heroAt is dereferenced.
    static void expectHitPointsOf(const BattleRound& round) {
        for (const Warrior& warrior : round.warrior) {
            if (!isOnField(warrior.position)) continue;
            EXPECT_EQ(screen()->stage().heroAt(warrior.position)->curr_hp(), warrior.curr_hp)
                << "position " << warrior.position << " before round " << round.round;
        }
    }
};

TEST_F(RecordedBattle, PlaysToOneResultAndReturnsToItsOpener) {
    const BattleRecordPtr record = smallRecord();
    int returns = 0;
    playBattle(std::make_shared<SparMode>(), {record}, [&] { ++returns; });
    EXPECT_TRUE(g_isInFighting());
    EXPECT_EQ(driver.text("UILine/Text_foename"), record->def.name);
    EXPECT_FALSE(driver.isShown("UILine/Button_challenge"));

    // There may be no cursor until playback has begun, hence the test before its round is read.
    playUntil([] { return screen()->stage().cursor() && screen()->stage().cursor()->roundIndex() == 2; });
    EXPECT_EQ(driver.text("UILine/Text_round_num"), fmt::format("2/{}", record->maxround));
    playToTheResult();
    EXPECT_FALSE(isBattleScreenOpen(FightType::Spar));
    EXPECT_FALSE(g_isInFighting());

    // Another whole battle's length goes by after the result, so that a second result or a second
    // return to the opener would be counted below.
    driver.wait(playbackSeconds(*record, PlaySpeed::Normal), 1);
    EXPECT_THAT(results, ElementsAre(resultOf(*record)));
    EXPECT_EQ(returns, 1);
}

TEST_F(RecordedBattle, SkippingInTheMiddleOfAMoveShowsTheResultOnce) {
    const BattleRecordPtr record = smallRecord();
    spar(record);
    driver.wait(2, kLongFrame);
    driver.tap("UILine/Button_buff");
    // No frame passes between this call and the two checks after it: skipping has to end the
    // battle and close the buff popup at once.
    touchFuncCallBack(screen()->widget("Button_skip"));
    EXPECT_FALSE(isBattleRunning(FightType::Spar));
    EXPECT_FALSE(driver.isShown(route::UIBuff));
    driver.wait(playbackSeconds(*record, PlaySpeed::Normal) + 2, 1);
    EXPECT_THAT(results, ElementsAre(resultOf(*record)));
}

TEST_F(RecordedBattle, TheFastSpeedNeedsALevelAndIsRemembered) {
    spar(smallRecord());
    driver.tap("UILine/Button_ff");
    EXPECT_THAT(driver.toasts(), ElementsAre("20级开启"));
    EXPECT_EQ(screen()->stage().speed(), PlaySpeed::Normal);

    command("set lv 20");
    // Reaching level 20 may open these popups, which would lie over the battle screen when the
    // next button is tapped.
    for (const RouteName* popup : {&route::UIOpenSystem, &route::UILevelUp}) g_closeDlgWithName(*popup);
    driver.tap("UILine/Button_ff");
    // Leaving and resuming shows that the chosen speed outlasts the screen on which it was chosen.
    driver.tap("UILine/Button_back");
    resumeBattle(FightType::Spar);
    EXPECT_EQ(screen()->stage().speed(), PlaySpeed::Fast);
    EXPECT_EQ(driver.text("UILine/Text_ff"), g_getStrById(TextId{1790}));
    driver.tap("UILine/Button_ff");
    EXPECT_EQ(savedPlaySpeed(), PlaySpeed::Normal);
}

TEST_F(RecordedBattle, ALeftBattleShowsItsResultWhenItsTimeIsUp) {
    const BattleRecordPtr record = smallRecord();
    spar(record);
    closeBattleScreens();
    // Stops 1.5 seconds short of the battle's length, when no result may have come. The 4 seconds
    // that follow pass the end by 2.5.
    driver.wait(playbackSeconds(*record, PlaySpeed::Normal) - 1.5, 0.5);
    EXPECT_THAT(results, IsEmpty());
    driver.wait(4, 0.5);
    EXPECT_THAT(results, ElementsAre(resultOf(*record)));
    EXPECT_FALSE(resumeBattle(FightType::Spar));
}

TEST_F(RecordedBattle, TheResultWaitsWhileTheScreenIsOpenAndIsLostWithTheCaches) {
    const BattleRecordPtr record = smallRecord();
    spar(record);
    screen()->holdPlayback();
    driver.wait(playbackSeconds(*record, PlaySpeed::Normal) + 3, 1);
    EXPECT_THAT(results, IsEmpty());

    // The caches are reset before another frame runs, so the battle, whose time is already up,
    // gets no chance to show its result between the two calls.
    closeBattleScreen(FightType::Spar);
    initCacheFile();
    driver.wait(3, 1);
    EXPECT_THAT(results, IsEmpty());
}

/// The parameter is how long the player watches each time, in tenths of a second.
struct LeavingAndComingBack : RecordedBattle, WithParamInterface<int> {};

TEST_P(LeavingAndComingBack, KeepsTheHitPointsTrueAndGivesOneResult) {
    const BattleRecordPtr record = smallRecord(static_cast<uint64_t>(GetParam()));
    spar(record);
    // Each pass is one visit: watch, leave, stay away, come back. The result may come on screen or
    // off, and the limit on visits ends a battle that never gets there.
    for (int visit = 0; results.empty(); ++visit) {
        ASSERT_LT(visit, 400);
        ASSERT_TRUE(screen());
        // Subscribed again on each visit, since closing the screen ends the stage that was being
        // listened to.
        screen()->keep(screen()->stage().roundBegan.connect(
            [&](int roundIndex) { expectHitPointsOf(*record->findRound(roundIndex)); }));
        // A parameter of 17 watches for 1.7 seconds in frames of 0.1; the same number is the seed
        // of the record.
        driver.wait(GetParam() * kLongFrame, kLongFrame);
        if (screen()) screen()->closeUI();
        // The time away runs through 0, 1.5 and 3 seconds in turn, so some returns are immediate
        // and others have rounds to catch up on.
        driver.wait(visit % 3 * 1.5, 0.5);
        resumeBattle(FightType::Spar);
    }
    driver.wait(3, 1);
    EXPECT_THAT(results, ElementsAre(resultOf(*record)));
    EXPECT_FALSE(isBattleScreenOpen(FightType::Spar));
}
INSTANTIATE_TEST_SUITE_P(Line, LeavingAndComingBack, Values(3, 17, 46, 83));

TEST_F(RecordedBattle, ComingBackAtOnceCatchesUpSilently) {
    const BattleRecordPtr record = smallRecord();
    spar(record);
    playUntil([] { return screen()->stage().cursor() && screen()->stage().cursor()->point() == PlaybackPoint{2, 3}; });
    screen()->closeUI();
    resumeBattle(FightType::Spar);
    // Read before any frame is driven: the screen must open on the round that was left, not on the
    // first.
    EXPECT_EQ(driver.text("UILine/Text_round_num"), fmt::format("2/{}", record->maxround));
    // Playback is still at rest 0.9 seconds after the return, and starts later from the point that
    // was left or beyond it.
    driver.wait(0.9);
    EXPECT_FALSE(screen()->stage().isPlaying());
    driver.waitFor("playback", [] { return screen()->stage().isPlaying(); });
    EXPECT_GE(screen()->stage().cursor()->point(), (PlaybackPoint{2, 3}));
}

TEST_F(RecordedBattle, ABattleLeftAtItsEndGoesToTheResultWhateverTheSkipRule) {
    struct NoSkipping final : BattleMode {
        FightType type() const override { return FightType::Arena; }
        // Fails the test if the way to the result passes through the mode's skip rule.
        void onSkip(BattleHost&) override { ADD_FAILURE(); }
    };
    FightCache::begin(std::make_shared<NoSkipping>(), {smallRecord()});
    // Moves the stored playback point to round 99, which resuming has to treat as the end of the
    // battle.
    FightCache::setBattleData(*FightCache::battleData(FightType::Arena), {.roundIndex = 99});
    resumeBattle(FightType::Arena);
    driver.wait(0.1);
    EXPECT_THAT(results, SizeIs(1));
}

TEST_F(RecordedBattle, AModeMayGoOnWithFurtherWavesOnScreenAndOff) {
    // Starts a new record under the same mode whenever one ends, through onRecordEnd on screen and
    // continuesInBackground off it. Wave 1 ends on screen and starts wave 2; with the screen
    // closed, wave 2 starts wave 3, and at wave 3 the refusal to continue lets the result come.
    struct Waves final : BattleMode {
        FightType type() const override { return FightType::Spar; }
        void onBattleShown(BattleHost&, BattleArrival arrival) override { arrivals.push_back(arrival); }
        void onRecordEnd(BattleHost&) override { nextWave(); }
        bool continuesInBackground(const Battle&) override {
            if (wave == 3) return false;
            nextWave();
            return true;
        }
        void nextWave() {
            auto record = std::make_shared<BattleRecord>(*smallRecord(++wave));
            // One round is enough for a wave and keeps the test short. The record is copied first,
            // so the cut touches no shared one.
            record->round.resize(1);
            // Hands on this very object, so that its wave count and arrivals carry over. It must
            // therefore be owned by a shared pointer, as make_shared below provides.
            FightCache::begin(shared_from_this(), {record});
        }
        uint64_t wave = 0;
        std::vector<BattleArrival> arrivals;
    };
    const auto mode = std::make_shared<Waves>();
    mode->nextWave();
    resumeBattle(FightType::Spar);
    playUntil([&] { return mode->wave == 2; });
    EXPECT_THAT(mode->arrivals, ElementsAre(BattleArrival::Resumed, BattleArrival::NextWave));
    expectHitPointsOf(screen()->battle()->record->round.front());
    playUntil([] { return screen()->stage().isPlaying(); });

    screen()->closeUI();
    playToTheResult();
    EXPECT_EQ(mode->wave, 3u);
}

TEST_F(RecordedBattle, AFullFieldWithItsOverlayDrawsInAtMostSixtyCalls) {
    spar(getBattleData(sim::sampleBattle({.seed = 3, .unitsPerSide = 9})));
    // Hides the other screens, so that only the battle screen's draw calls are counted.
    for (UIBase* other : g_manager().screens()) other->setVisible(screen().is(*other));
    size_t most = 0;
    for (int frame = 0; frame < 200 && screen(); ++frame) {
        most = std::max(most, driver.drawList().batches().size());
        driver.step(0.2);
    }
    RecordProperty("mostDrawCalls", static_cast<int>(most));
    // The lower bound catches a run in which nothing was drawn, which would otherwise pass.
    EXPECT_THAT(most, AllOf(Gt(0u), Le(60u)));
}

// One way to spoil a good record. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct Damage {
    std::string name;
    std::function<void(battle::BattleData&)> apply;
};

battle::Action& firstAction(battle::BattleData& data) {
    return *data.mutable_round(0)->mutable_action(0);
}

// A unit stands in the roster and again in the list of each round, so both are changed to keep
// them in agreement. The first entry of each list is taken to be the same unit.
void changeFirstUnit(battle::BattleData& data, const std::function<void(battle::WarriorInfo&)>& change) {
    change(*data.mutable_atk()->mutable_warrior(0));
    for (battle::Round& round : *data.mutable_round()) change(*round.mutable_warrior(0));
}

const Damage kDamages[] = {
    {"NoRounds", [](auto& data) { data.clear_round(); }},
    {"UnknownUnit", [](auto& data) { changeFirstUnit(data, [](auto& unit) { unit.set_configid(7); }); }},
    {"UnknownEffect", [](auto& data) { firstAction(data).set_configid(7); }},
    {"UnknownTarget",
     [](auto& data) {
         // Both the id and the position are replaced, so that neither leads to a unit.
         firstAction(data).mutable_target(0)->set_id(777);
         firstAction(data).mutable_target(0)->set_position(77);
     }},
    {"Gap", [](auto& data) { data.mutable_round(0)->mutable_action()->rbegin()->set_fireindex(99); }},
    {"NoMaximum", [](auto& data) { changeFirstUnit(data, [](auto& unit) { unit.set_max_hp(0); }); }},
};

struct BadRecord : RecordedBattle, WithParamInterface<Damage> {};

TEST_P(BadRecord, IsReportedAndStillLeadsToTheResult) {
    battle::BattleData data = sim::sampleBattle({.seed = 2, .unitsPerSide = 2});
    GetParam().apply(data);
    // Must exist before the record is read: the error is expected by the time spar returns, before
    // any frame runs.
    const test::ExpectedErrors errors;
    spar(getBattleData(data));
    EXPECT_THAT(errors.messages, Not(IsEmpty()));
    // A battle that hung would show no result for as long as its screen stays.
    playToTheResult();
    EXPECT_FALSE(isBattleScreenOpen(FightType::Spar));
    driver.untilGone(results.front());
}
INSTANTIATE_TEST_SUITE_P(Line, BadRecord, ValuesIn(kDamages), [](const auto& test) { return test.param.name; });

TEST_F(RecordedBattle, ACompanionThatTheTablesDoNotKnowLeavesTheOtherSideItsOwn) {
    battle::BattleData data = sim::sampleBattle({.seed = 2, .unitsPerSide = 2});
    for (battle::WarriorInfo& unit : *data.mutable_atk()->mutable_warrior()) {
        if (unit.wtype() == battle::hearten) unit.set_configid(7);
    }
    const test::ExpectedErrors errors;
    spar(getBattleData(data));
    driver.step();
    // Exactly one report is allowed, and both badges must still be filled although one side's
    // companion is unknown.
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("unknown unit 7")));
    for (const char* badge : {"Image_help_my_pro", "Image_help_other_pro"}) {
        EXPECT_TRUE(screen()->get(badge).find("Hearten")) << badge;
    }
    playToTheResult();
}

TEST_F(RecordedBattle, TheOverlayCountsCombosTotalsAndBossDamage) {
    const auto overlayOf = [](FightType type) -> UICombat& {
        return g_manager().layer(Layer::_view).add<UICombat>(static_cast<int>(type));
    };
    UICombat& arena = overlayOf(FightType::Arena);
    // A single hit is no combo, and damage to a boss is not counted in this type of battle, so
    // nothing appears.
    arena.playDribbleNum({.dribblenum = 1, .bosshurt = -300, .round = 14});
    EXPECT_EQ(driver.text("UICombat"), "");
    arena.playDribbleNum({.dribblenum = 2, .hurtcount = -5000, .round = 15});
    EXPECT_TRUE(driver.isShown("UICombat/Text_type_show"));
    EXPECT_EQ(driver.text("UICombat/BitmapFontLabel_punch"), "2");
    // The total follows the combo count: still hidden after 0.6 seconds, shown by 1.0, and both
    // faded out by 2.5.
    driver.wait(0.6);
    EXPECT_FALSE(driver.isShown("UICombat/Panel_all"));
    driver.wait(0.4);
    EXPECT_EQ(driver.text("UICombat/BitmapFontLabel_all"), "-5000");
    driver.wait(1.5);
    EXPECT_EQ(arena.get("Panel_punch").opacity(), 0);
    EXPECT_EQ(arena.get("Panel_all").opacity(), 0);

    UICombat& boss = overlayOf(FightType::GuildCopy);
    boss.playDribbleNum({.bosshurt = -300});
    // Boss damage adds up over calls and is shown without its sign: 300 and 200 make 500.
    boss.playDribbleNum({.bosshurt = -200});
    EXPECT_EQ(boss.get<Label>("Text_total_num").text(), "500");
}

TEST_F(RecordedBattle, TheEchoOfAMovesTotalNeverStandsBesideIt) {
    constexpr float kThirdOfADigit = 44 * 0.8f / 3;
    UICombat& overlay = g_manager().layer(Layer::_view).add<UICombat>(static_cast<int>(FightType::Arena));
    for (const int64_t total : {-418, -95000}) {
        overlay.playDribbleNum({.dribblenum = 2, .hurtcount = total});
        const Node& number = overlay.get("BitmapFontLabel_all");
        const Node& echo = overlay.get("BitmapFontLabel_all_rr");
        int seen = 0;
        float widest = 0;
        for (int frame = 0; frame < 150; ++frame) {
            driver.step(0.01);
            // An echo this faint is not counted as seen, wherever it stands.
            if (!echo.isVisible() || echo.opacity() < 48) continue;
            const Rect inner = number.worldBounds(), outer = echo.worldBounds();
            // Keeps the furthest that the echo has reached past either side of the number. A
            // number from 100 to 200 with an echo from 94 to 203 gives 6; an echo inside the
            // number adds nothing.
            widest = std::max({widest, inner.x - outer.x, outer.right() - inner.right()});
            ++seen;
        }
        // Without this, an echo that never showed would pass the width check.
        EXPECT_GT(seen, 0) << total;
        EXPECT_LT(widest, kThirdOfADigit) << total;
        driver.wait(2);
    }
}

}  // namespace
}  // namespace tarn
