#include "bench/ScreenBench.h"

#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "bench/Counted.h"
#include "bench/CpuTime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Textures.h"
#include "engine/scene/Director.h"
#include "engine/text/Fonts.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/WarmingAhead.h"
#include "screens/routes/framework.h"
#include "tests/support/AllocationCounter.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Reopener.h"

namespace tarn {
namespace {
/// Fixed, since finding a count would stage each entry several times.
constexpr int kOpenings = 20;
constexpr int kFrames = 1100;
/// Each stands until what it leads to is warmed.
constexpr int kWarmOpenings = 5;

/// A frame up to its list of quads, without the driver's talk with the server.
void playFrame(DrawList& list) {
    Director::current().tick(static_cast<float>(kFrameInterval));
    Director::current().draw(list);
}

/// Opens the screen and plays its first frame, timed, then waits out of the timing for the pictures still on their way;
/// gives the wall clock of both, which is how long the player waits to see the screen whole. Begins and ends paused.
std::chrono::steady_clock::duration openWaitingForPictures(benchmark::State& state, Reopener& screen, DrawList& list,
                                                           Textures& textures) {
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    screen.open();
    playFrame(list);
    state.PauseTiming();
    textures.finishDecoding();
    return std::chrono::steady_clock::now() - start;
}

/// Making the screen, and the first frame that shows it over whatever lies below. Its pictures are dropped at the
/// end of the frame in which it closes, so it is opened again within that frame, and the closing counts too.
void openScreen(benchmark::State& state, const GalleryEntry* entry) {
    const auto driver = entry->stage();
    Reopener screen(entry->className());
    DrawList list;

    screen.close();
    driver->step();
    const std::clock_t start = std::clock();
    screen.open();
    playFrame(list);
    state.counters["uncachedMs"] = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

    // A cached opening decodes nothing, unless a picture goes unused by the end of the frame in which it was set
    // (a layout's picture that the screen replaces at once), so that nothing holds it for the next opening.
    const size_t decodesBefore = Textures::current().decodesStarted();
    for (auto _ : state) {
        counted([&] {
            screen.close();
            screen.open();
            playFrame(list);
        });
    }
    state.counters["drawCalls"] = static_cast<double>(list.drawCalls());
    state.counters["decodes"] = {static_cast<double>(Textures::current().decodesStarted() - decodesBefore),
                                 benchmark::Counter::kAvgIterations};
}

/// The same for a screen whose pictures are not in memory, as a player meets it: they went as it closed, and they are
/// decoded in the background, as in the game. By the wall clock, since the frame loop would wait for a picture that it
/// must draw. `picturesMs` is how long the screen waited out of sight for its pictures.
void openUncached(benchmark::State& state, const GalleryEntry* entry) {
    using Clock = std::chrono::steady_clock;
    const auto driver = entry->stage();
    Textures& textures = Textures::current();
    textures.decodeInBackground(Textures::backgroundWorkers());
    Reopener screen(entry->className());
    DrawList list;
    Clock::duration waited{};
    for (auto _ : state) {
        state.PauseTiming();
        screen.close();
        driver->step();
        textures.finishDecoding();
        waited += openWaitingForPictures(state, screen, list, textures);
        state.ResumeTiming();
    }
    state.counters["picturesMs"] = {std::chrono::duration<double, std::milli>(waited).count(),
                                    benchmark::Counter::kAvgIterations};
}

/// The hub that a player comes through to a screen whose entry opens it straight over the city.
const std::map<std::string_view, std::string_view, std::less<>> kReachedThrough{
    {"UIArena", "UIArenaMain"},          {"UIArenaHigh", "UIArenaMain"},      {"UIArenaHighRank", "UIArenaMain"},
    {"UIArenaInfor", "UIArena"},         {"UIArenaVideo", "UIArena"},         {"UIMartialArts", "UISeverFightMain"},
    {"UIGuildMain", "UIGuildHall"},      {"UIGuildBuild", "UIGuildHall"},     {"UIGuildCopies", "UIGuildHall"},
    {"UIGuildSkill", "UIGuildHall"},     {"UIGuildActive", "UIGuildHall"},    {"UIGuildRed", "UIGuildHall"},
    {"UIGuildWar", "UIGuildHall"},       {"UIGuildMatch", "UIGuildHall"},     {"UIGuildGame", "UIGuildHall"},
    {"UIAdventureDaily", "UIAdventure"}, {"UIAdventureTrial", "UIAdventure"}, {"UIChampion", "UIAdventure"},
    {"UITemple", "UIAdventure"},         {"UIRisks", "UIAdventure"},
};

/// The same once the screens beneath it have stood long enough for what they lead to to be warmed, as the game does
/// while a screen stands; beneath it, the hub that it is reached through (`kReachedThrough`) where its entry has none.
/// `warmedMs` is how long they stood, by the wall clock, and `decodes` how many pictures the opening still decoded:
/// none where the screens beneath lead to this one and its pictures are known ahead.
void openWarm(benchmark::State& state, const GalleryEntry* entry) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kLongestStand = std::chrono::seconds(5);
    const auto driver = entry->stage();
    Textures& textures = Textures::current();
    textures.decodeInBackground(Textures::backgroundWorkers());
    WarmingAhead& warming = WarmingAhead::current();
    warming.setOn(true);
    Reopener screen(entry->className());
    const auto through = kReachedThrough.find(entry->className());
    const bool hubBeneath = through != kReachedThrough.end() && !g_manager().findNamed(through->second);
    DrawList list;
    Clock::duration waited{};
    Clock::duration stood{};
    size_t decodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        screen.close();  // and the hub, which came after it
        if (hubBeneath) openScreenNamed(through->second, Layer::_view);
        const auto standing = Clock::now();
        driver->step();
        while (!(warming.isDone() && !textures.isWarmingAhead()) && Clock::now() - standing < kLongestStand)
            driver->step();
        stood += Clock::now() - standing;
        const size_t before = textures.decodesStarted();
        waited += openWaitingForPictures(state, screen, list, textures);
        decodes += textures.decodesStarted() - before;
        driver->step();  // so that it is seen to stand, and its closing is a change
        state.ResumeTiming();
    }
    warming.setOn(false);
    state.counters["picturesMs"] = {std::chrono::duration<double, std::milli>(waited).count(),
                                    benchmark::Counter::kAvgIterations};
    state.counters["warmedMs"] = {std::chrono::duration<double, std::milli>(stood).count(),
                                  benchmark::Counter::kAvgIterations};
    state.counters["decodes"] = {static_cast<double>(decodes), benchmark::Counter::kAvgIterations};
}

/// The mean frame of an entry that is left alone.
void restingFrame(benchmark::State& state, const GalleryEntry* entry) {
    const auto driver = entry->stage();
    DrawList list;
    playFrame(list);
    size_t mostCalls = 0;
    size_t allocating = 0;  // frames that allocate at all, such as those in which a countdown's text changes
    const test::AllocationCounter allocations;
    for (auto _ : state) {
        const size_t before = allocations.count();
        playFrame(list);
        mostCalls = std::max(mostCalls, list.drawCalls());
        if (allocations.count() != before) ++allocating;
    }
    state.counters["allocations"] = {static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations};
    state.counters["allocatingFrames"] = static_cast<double>(allocating);
    state.counters["mostDrawCalls"] = static_cast<double>(mostCalls);
}

/// Opening the world map late in a session, once other screens' texts have filled the glyph atlas since the map last
/// showed, so that its outlined names are drawn into the atlas again: the slowest frame by this thread's CPU time from
/// the one that opens it to the one that shows it, how many frames that takes, and the glyphs that it drew. Its
/// pictures stay in memory, as in `Screen/Open`; as in the game, a screen waits out of sight for what it lacks.
void mapLateInASession(benchmark::State& state, const GalleryEntry* entry) {
    // Outlined ideographs, as titles and names are, enough to cover every page of the atlas several times over.
    constexpr int kOtherGlyphs = 12'000;
    constexpr char32_t kFirstIdeograph = 0x4E00;
    const auto driver = entry->stage();
    Textures::current().decodeInBackground(Textures::backgroundWorkers());
    Reopener screen(entry->className());
    GlyphAtlas& atlas = Fonts::current().atlas();
    const Font& font = Fonts::current().get("");
    DrawList list;
    double slowest = 0;
    size_t drawn = 0;
    int frames = 0;
    char32_t other = kFirstIdeograph;
    for (auto _ : state) {
        state.PauseTiming();
        screen.close();
        for (int i = 0; i < kOtherGlyphs; ++i, ++other)
            atlas.glyph(font, {.index = font.glyph(other).index, .size = 26, .outline = 2});
        state.ResumeTiming();
        const size_t before = atlas.drawnCount();
        slowest = std::max(slowest, cpuMsOf([&] {
                               screen.open();
                               playFrame(list);
                           }));
        ++frames;
        while (g_manager().findNamed(entry->className())->isHeldBack()) {
            slowest = std::max(slowest, cpuMsOf([&] { playFrame(list); }));
            ++frames;
        }
        drawn += atlas.drawnCount() - before;
    }
    state.counters["slowestMs"] = slowest;
    state.counters["frames"] = {static_cast<double>(frames), benchmark::Counter::kAvgIterations};
    state.counters["glyphsDrawn"] = {static_cast<double>(drawn), benchmark::Counter::kAvgIterations};
}

/// From nothing to the login screen's first frame. The stepped clock takes the splash's fade out of it.
void startUp(benchmark::State& state) {
    Driver driver({});
    for (auto _ : state) {
        driver.relaunch();
        driver.start();
        driver.until(route::UILoginMain);
    }
}

BENCHMARK(startUp)->Name("Start/LoginScreen")->Iterations(10)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}  // namespace

void registerScreenBenchmarks() {
    // The maze and its shop count down to their resets in rich text that the frame redraws.
    const std::map<std::string, const char*> restingPlaces{{"UIMainHomeTitle", "Frame/City"},
                                                           {"UIHook", "Frame/Idle"},
                                                           {"UIMaze", "Frame/Maze"},
                                                           {"UIMazeShop", "Frame/MazeShop"}};
    for (const GalleryEntry* entry : GalleryEntry::ofEveryScreen()) {
        benchmark::RegisterBenchmark(("Screen/Open/" + entry->name).c_str(), openScreen, entry)
            ->Iterations(kOpenings)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Screen/OpenUncached/" + entry->name).c_str(), openUncached, entry)
            ->Iterations(kOpenings)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Screen/OpenWarm/" + entry->name).c_str(), openWarm, entry)
            ->Iterations(kWarmOpenings)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        if (entry->name == "UIMap") {
            benchmark::RegisterBenchmark("Screen/MapLateInASession", mapLateInASession, entry)
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond);
        }
        if (const auto place = restingPlaces.find(entry->name); place != restingPlaces.end()) {
            benchmark::RegisterBenchmark(place->second, restingFrame, entry)
                ->Iterations(kFrames)
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

}  // namespace tarn
