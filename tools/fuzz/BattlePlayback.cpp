/*
 * Makes sample battles with damaged fields and plays them through the client's own screens, to see
 * that each showing comes to an end. damagedBattle draws the waves and damages one of them;
 * playDamagedBattle hands them to a Playing, which shows the damaged wave in the replay viewer and
 * then all waves on the battle screen. Both showings step the driver frame by frame against a
 * limit of game time. What they find gathers in one Playthrough: notes on how far they got, a
 * count of actions, and a fault if an ending was wrong. Playing notes the open screens when it is
 * made and clears away the others when it is destroyed.
 */
#include "tools/fuzz/BattlePlayback.h"

#include <set>

#include "battle/BattleMode.h"
#include "battle/Battles.h"
#include "battle/FightCache.h"
#include "battle/line/UILine.h"
#include "battle/playback/CatchUp.h"
#include "battle/stage/Stage.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ItemTables.h"
#include "screens/DlgManager.h"
#include "screens/Wiring.h"
#include "simulator/SampleBattles.h"
#include "tools/drive/Driver.h"
#include "tools/fuzz/FieldDamage.h"

namespace tarn {
namespace {

/// Long frames get through many battles; a device that stalls has them too.
constexpr double kFrameSeconds[] = {0.25, 0.25, 0.1};
/// A showing may take this much longer than the record's own length in game time, and then some.
constexpr double kTimesItsLength = 4;
constexpr double kSlackSeconds = 90;
constexpr double kResultSeconds = 1.5;
constexpr double kWaveShare = 0.25;
constexpr int kMostWaves = 3;
constexpr int kMostChanges = 4;
constexpr FightType kFightTypes[] = {FightType::Spar,          FightType::Chapter,        FightType::Tower,
                                     FightType::DailyInstance, FightType::EndlessTrial,   FightType::Invasion,
                                     FightType::Temple,        FightType::GuildCopy,      FightType::GuildWar,
                                     FightType::Arena,         FightType::MartialArena,   FightType::ChaosRealm,
                                     FightType::DimensionBoss, FightType::AwakeningTrial, FightType::Maze};
constexpr std::string_view kResultScreens[] = {"UIWin", "UILose"};

/// Plays its records one after another, on the screen or off it, as a mode of waves does.
class WavesMode final : public BattleMode {
public:
    // Takes the waves after the first, which playBattle is given directly.
    WavesMode(FightType type, std::vector<BattleRecordPtr> waves) : m_type(type), m_waves(std::move(waves)) {}

    FightType type() const override { return m_type; }
    void onRecordEnd(BattleHost& host) override {
        if (!nextWave()) host.finish();
    }
    // Asking has an effect: a true answer means that the next wave has already begun. It shares
    // m_next with onRecordEnd, so a battle that moves between screen and background plays no wave
    // twice.
    bool continuesInBackground(const Battle&) override { return nextWave(); }

    // Needs the mode to be held by a shared_ptr, as watchBattle makes it, for shared_from_this to
    // work.
    bool nextWave() {
        if (m_next == m_waves.size()) return false;
        FightCache::begin(shared_from_this(), {m_waves[m_next++]});
        return true;
    }

private:
    FightType m_type;
    std::vector<BattleRecordPtr> m_waves;
    size_t m_next = 0;
};

/// How the player watches the battle screen.
enum class Watching { Through, LeavingAndComingBack, LeavingForGood, Skipping };

/// Counts the errors reported while it lives, and passes them on.
class ErrorCount {
public:
    int count = 0;

private:
    // The handler keeps the address of this object, so an ErrorCount must stay where it was made.
    ErrorHandler m_handler{[this](const ErrorReport& report) {
        ++count;
        m_handler.passOn(report);
    }};
};

/// Shared with the signals of stages that may outlive a showing.
struct Progress {
    int actions = 0;
    bool finished = false;
};

// Reckoned at normal speed, even if the battle then plays fast. Two records of 30 s and 20 s are
// allowed 90 + 4 * 30 + 4 * 20 = 290 s.
double allowedSeconds(const std::vector<BattleRecordPtr>& records) {
    double seconds = kSlackSeconds;
    for (const BattleRecordPtr& record : records)
        seconds += kTimesItsLength * playbackSeconds(*record, PlaySpeed::Normal);
    return seconds;
}

/// For as long as the stage lives: a screen that closes on its end cuts what it keeps before the others hear of it.
void follow(Stage& stage, const std::shared_ptr<Progress>& progress) {
    // Each lambda holds its own share of `progress`, so a stage that outlasts the showing still
    // writes to live memory.
    stage.actionEnded.connect([progress](const PlaybackCursor&) { ++progress->actions; }).detach();
    stage.finished.connect([progress] { progress->finished = true; }).detach();
}

/// A tap on a button of the screen, if it shows one.
void press(UIBase& screen, std::string_view button) {
    // A missing or hidden button is passed over, so callers need not know what the screen shows at
    // that moment.
    if (const auto widget = screen.find<Widget>(button); widget && widget->isVisible()) touchFuncCallBack(*widget);
}

// Good for one playthrough, as play moves the result out.
class Playing {
public:
    Playing(Driver& driver, RandomGenerator& random, const std::function<void()>& onShowing)
        : m_driver(driver), m_random(random), m_onShowing(onShowing) {
        // These pointers are only compared, never followed, so a screen that closes in the
        // meantime does no harm here.
        for (UIBase* screen : g_manager().screens()) m_screensBefore.insert(screen);
    }

    ~Playing() {
        for (UIBase* screen : g_manager().screens()) {
            if (!m_screensBefore.contains(screen)) screen->removeFromParent();
        }
        // Goes through the same list that watchBattle draws its type from, so the type that was
        // played is among those removed.
        for (const FightType type : kFightTypes) FightCache::removeBattleData(type);
        m_driver.step();
    }

    // Expects at least one wave, and `damaged` within them; `at` throws otherwise.
    Playthrough play(const DamagedBattle& battle) {
        std::vector<BattleRecordPtr> records;
        for (const battle::BattleData& wave : battle.waves) records.push_back(getBattleData(wave));
        // Drawn once for both showings. With 0.25 listed twice, two playthroughs in three run on
        // the long frame.
        m_frame = m_random.pick(kFrameSeconds);
        watchReplay(records.at(battle.damaged));
        // A hang in the viewer ends the playthrough, which also keeps its fault from being
        // overwritten by one from the battle.
        if (m_result.fault.empty()) watchBattle(records);
        return std::move(m_result);
    }

private:
    void watchReplay(const BattleRecordPtr& record) {
        m_onShowing();
        const ErrorCount errors;
        const auto progress = std::make_shared<Progress>();
        Handle<UIBase> viewer;
        guarded([&] { viewer = g_openDlgWithName(route::UIFight, {record}, Layer::_view); });
        if (!viewer) return note("viewer: not opened, by a caught error");
        if (const auto stage = viewer->find<Stage>("Stage")) follow(*stage, progress);
        if (m_random.chance(0.5)) press(*viewer, "Button_ff");

        const double allowed = allowedSeconds({record});
        // -1 stands for no tap. A record of 40 s is allowed 250 s, so the tap falls between 0 and
        // 62.5 s; one that comes after the viewer has closed is never made.
        const double buffsAt = m_random.chance(0.3) ? m_random.real(0, allowed / kTimesItsLength) : -1;
        for (double time = 0; viewer && !viewer->isClosed(); time += m_frame) {
            if (time > allowed) return hang("the replay viewer", allowed);
            // The windows of successive frames adjoin without overlapping, so the tap is made in
            // one frame only: with frames of 0.25 s, a tap due at 3.1 s goes into the frame that
            // begins at 3.0 s.
            if (buffsAt >= 0 && time <= buffsAt && buffsAt < time + m_frame) press(*viewer, "Button_buff");
            m_driver.step(m_frame);
        }
        m_result.actions += progress->actions;
        // Reaching the end outranks errors caught on the way.
        if (progress->finished) return note("viewer: played to its end");
        note(errors.count > 0 ? "viewer: stopped by a caught error" : "viewer: closed without an error");
    }

    void watchBattle(const std::vector<BattleRecordPtr>& records) {
        m_onShowing();
        const ErrorCount errors;
        const FightType type = m_random.pick(kFightTypes);
        const auto mode = std::make_shared<WavesMode>(type, std::vector(records.begin() + 1, records.end()));
        int results = 0;
        Handle<UIBase> result;
        // Declared after `results` and `result`, which it captures by reference, so it is cut
        // before they go. It stays connected after the first result, to notice a second one.
        const Subscription counting = g_manager().screenOpened.connect([&](UIBase& screen) {
            if (std::ranges::count(kResultScreens, screen.className()) == 0) return;
            ++results;
            result = screen;
        });
        savePlaySpeed(m_random.chance(0.5) ? PlaySpeed::Fast : PlaySpeed::Normal);
        if (!guarded([&] { playBattle(mode, {records.front(), awards()}); })) {
            return note("screen: not opened, by a caught error");
        }

        // Both ends of the range can be drawn, so 0 to 3 covers the four values of Watching; a new
        // value there needs a wider range here.
        const auto watching = static_cast<Watching>(m_random.between(0, 3));
        const auto progress = std::make_shared<Progress>();
        const double allowed = allowedSeconds(records);
        const double leaveAt = m_random.real(0, allowed / kTimesItsLength);
        const double awayFor = m_random.real(0, 10);
        const double buffsAt = m_random.chance(0.3) ? m_random.real(0, allowed / kTimesItsLength) : -1;
        Handle<UILine> followed;
        for (double time = 0; !result; time += m_frame) {
            if (time > allowed) {
                return hang(isBattleScreenOpen(type) ? "the battle screen" : "a battle in the background", allowed);
            }
            // Coming back may bring a new screen with a stage of its own, which has to be followed
            // anew. Without the comparison every frame would connect again, and one action would
            // count many times.
            if (const auto screen = UILine::of(type); screen && !followed.is(*screen)) {
                followed = screen;
                follow(screen->stage(), progress);
            }
            // With no tap planned, buffsAt is -1 and `time` is never that low.
            if (followed && time <= buffsAt && buffsAt < time + m_frame) press(*followed, "Button_buff");
            const bool due = time <= leaveAt && leaveAt < time + m_frame;
            if (due && watching == Watching::Skipping && followed) press(*followed, "Button_skip");
            if (due && (watching == Watching::LeavingAndComingBack || watching == Watching::LeavingForGood)) {
                closeBattleScreens();
            }
            // A player who leaves at 12 s for 5 s is back in the frame that holds 17 s. If the
            // absence is shorter than a frame, both fall into the same one, and closing comes
            // first.
            const bool backAgain = time <= leaveAt + awayFor && leaveAt + awayFor < time + m_frame;
            if (backAgain && watching == Watching::LeavingAndComingBack) guarded([&] { resumeBattle(type); });
            m_driver.step(m_frame);
            // Both must be over: a battle that was left runs on without a screen, and an open
            // screen may still have its result to show.
            if (!isBattleRunning(type) && !isBattleScreenOpen(type)) break;
        }
        m_result.actions += progress->actions;
        // No result is a fault only if no error was caught that could explain it.
        if (results == 0) {
            if (errors.count == 0) return fault("the battle ended without a result, and without an error");
            return note("screen: stopped by a caught error");
        }
        note(progress->finished ? "screen: played to its end, and showed its result" : "screen: showed its result");
        seeResult(*result);
        // A second one would come when the battle's time is up at the latest.
        m_driver.wait(allowed / kTimesItsLength, 1);
        if (results > 1) fault(fmt::format("the battle showed {} results", results));
    }

    // Up to three awards, which may name the same item more than once.
    std::vector<item::Award> awards() {
        std::vector<item::Award> list;
        for (int count = m_random.between(0, 3); count > 0; --count) {
            item::Award& award = list.emplace_back();
            award.set_configid(m_random.pick(g_tabSrc<TAB_Item>()).id);
            award.set_count(m_random.between(1, 5000));
        }
        return list;
    }

    /// The statistics, and back.
    void seeResult(UIBase& screen) {
        // The screen may close during the waits below, so it is held by a handle that is tested
        // again before each tap.
        const Handle<UIBase> result = screen;
        m_driver.wait(kResultSeconds, m_frame);
        if (!result) return;
        press(*result, "Button_data");
        m_driver.wait(kResultSeconds, m_frame);
        if (isScreenOpen(route::UIFightData)) note("results: statistics shown");
        g_closeDlgWithName(route::UIFightData);
        if (result) press(*result, "Button_sure");
        m_driver.step(m_frame);
    }

    void note(std::string depth) { m_result.depths.push_back(std::move(depth)); }

    // Names the screens still open, as a clue to what the showing was stuck on.
    void hang(std::string_view what, double allowed) {
        fault(fmt::format("{} was still going after {:.0f} s of game time; open: {}", what, allowed,
                          fmt::join(m_driver.screens(), " ")));
    }

    void fault(std::string what) { m_result.fault = std::move(what); }

    Driver& m_driver;
    RandomGenerator& m_random;
    // Only a reference, so the function must outlive this object; playDamagedBattle sees to that
    // by destroying its Playing before it returns.
    const std::function<void()>& m_onShowing;
    std::set<const UIBase*> m_screensBefore;
    double m_frame = kFrameInterval;
    Playthrough m_result;
};

}  // namespace

DamagedBattle damagedBattle(RandomGenerator& random) {
    std::vector<int> grounds;
    for (const TAB_FightGround& ground : g_tabSrc<TAB_FightGround>()) grounds.push_back(ground.id);
    // The waves share these options; only the seed is drawn again for each, so team size, levels
    // and ground stay the same through a battle.
    sim::SampleBattle options{.unitsPerSide = random.between(1, kGridPositions),
                              .attackerLevel = random.between(1, 100),
                              .defenderLevel = random.between(1, 100),
                              .withAllies = random.chance(0.8),
                              .fightType = random.pick(grounds)};
    DamagedBattle battle;
    const int count = random.chance(kWaveShare) ? random.between(2, kMostWaves) : 1;
    for (int wave = 0; wave < count; ++wave) {
        options.seed = random.next();
        battle.waves.push_back(sim::sampleBattle(options));
    }
    battle.damaged = static_cast<size_t>(random.between(0, count - 1));
    // Six battles in ten get a single change, which is the easiest to trace to what it broke; the
    // others get two to four.
    const int changes = random.chance(0.6) ? 1 : random.between(2, kMostChanges);
    battle.damage = damageFields(battle.waves[battle.damaged], random, changes);
    return battle;
}

Playthrough playDamagedBattle(Driver& driver, const DamagedBattle& battle, RandomGenerator& random,
                              const std::function<void()>& onShowing) {
    // The temporary lives to the end of this statement, so its cleaning up runs after play has
    // given its result.
    return Playing(driver, random, onShowing).play(battle);
}

}  // namespace tarn
