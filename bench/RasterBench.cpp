// The heaviest screens' frames rasterised offscreen by the system's GL, beside the CPU time of their draw lists, so
// that the two are seen in one run: the city, a battle, the guild war's map, the maze, the martial arena's ranking, the
// cup's finals and the chaos realm, at the gallery's first size.
// Where there is no graphics card the system's software rasteriser draws them; LP_NUM_THREADS sets its threads (the
// driven client's default of none is left to the benchmark's environment). The batched renderer draws batches of up to
// eight textures, as the game drew; the other draws a texture at a time, as the game draws now, with the small pictures
// on shared pages (`pages:1`) or each on a texture of its own (`pages:0`).
#include <chrono>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "bench/CpuTime.h"
#include "bench/ScreenBench.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturePages.h"
#include "engine/scene/Director.h"
#include "engine/window/Window.h"
#include "tools/drive/Driver.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {
/// The goal: 60 frames a second.
constexpr double kFrameGoalMs = 1000.0 / 60;
constexpr int kFrames = 30;

void rasterised(benchmark::State& state, const GalleryEntry* entry) {
    const bool batched = state.range(0) == 0;
    TexturePages::setOnInNewSets(state.range(1) != 0);
    const auto driver = entry->stage();
    TexturePages::setOnInNewSets(true);
    Window window({.size = Driver::Options().frame, .offscreen = true});
    Renderer renderer({.oneTexturePerDraw = !batched});
    const Viewport& viewport = Director::current().viewport();
    DrawList list;
    const auto frame = [&] {
        Director::current().tick(static_cast<float>(kFrameInterval));
        Director::current().draw(list);
    };
    // The first frame uploads the textures and compiles the shaders.
    frame();
    renderer.render(list, viewport);
    glFinish();
    const size_t firstUpload = renderer.uploadedBytes();
    double drawListMs = 0, rasterMs = 0;
    size_t uploaded = 0;
    for (auto _ : state) {
        drawListMs += cpuMsOf(frame);
        const auto start = std::chrono::steady_clock::now();
        renderer.render(list, viewport);
        glFinish();
        rasterMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        uploaded += renderer.uploadedBytes();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["drawListMs"] = drawListMs / frames;
    state.counters["rasterMs"] = rasterMs / frames;
    state.counters["ofTheGoal"] = rasterMs / frames / kFrameGoalMs;
    state.counters["drawCalls"] = static_cast<double>(renderer.drawCalls());
    state.counters["quads"] = static_cast<double>(list.quads().size());
    // What a graphics card is sent: the first frame's textures, then each frame's.
    state.counters["firstUploadMB"] = static_cast<double>(firstUpload) / 1e6;
    state.counters["uploadKB"] = static_cast<double>(uploaded) / frames / 1e3;
}

}  // namespace

void registerRasterBenchmarks() {
    for (const GalleryEntry* entry : GalleryEntry::all()) {
        for (const char* name : {"UIMainHomeTitle", "UIFight", "UIGuildWar", "UIMaze", "UIMartialArtsRank",
                                 "UIArenaHigh.finals", "UIChaosMain"}) {
            if (entry->name != name) continue;
            benchmark::RegisterBenchmark(("Raster/" + entry->name).c_str(), rasterised, entry)
                ->ArgNames({"oneTexture", "pages"})
                ->Args({0, 0})
                ->Args({1, 0})
                ->Args({1, 1})
                ->Iterations(kFrames)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace tarn
