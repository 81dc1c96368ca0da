/*
 * Times the making of one small shop screen from its layout text, with the layouts kept between
 * openings or cleared before each. Both benchmarks run the same loop over an asset source that
 * answers the screen's own path from memory and looks for other paths in two folders beside the
 * program.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <benchmark/benchmark.h>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/layout/Layout.h"

namespace tarn {
namespace {
constexpr Size kDesign{720, 1280};
constexpr std::string_view kPath = "res/ccs/Bench.xml";
constexpr std::string_view kScreen = R"(<Layout><Page text="商店" help="Button_help">
  <TabBar><Repeat count="4"><Tab name="Button_{i}" text="道具"/></Repeat></TabBar>
  <WellList><Repeat count="12"><ListRow>
    <Image style="slot"/><Column><Label text="进阶石"/><Label wrap="true" text="用于英雄进阶的珍贵材料"/></Column>
    <CostLine/><SmallButton text="购买"/>
  </ListRow></Repeat></WellList>
</Page></Layout>)";

/// The screen above, and the files beside the program.
class BenchAssets final : public Assets {
public:
    bool exists(std::string_view path) override { return read(path).has_value(); }
    std::optional<std::string> read(std::string_view path) override {
        if (path == kPath) return std::string(kScreen);
        const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // The order decides: a path found in both folders is read from the first.
        for (const char* root : {"bundle", "baked"}) {
            const std::ifstream file(beside / root / path, std::ios::binary);
            if (file) return (std::ostringstream() << file.rdbuf()).str();
        }
        return std::nullopt;
    }
};

/// Makes and destroys a screen whose pictures are already loaded.
void openScreen(benchmark::State& state, bool parses) {
    BenchAssets assets;
    Engine engine(Viewport(kDesign, kDesign));
    // This first load is untimed, and the count is taken before a tick, so the counter holds what
    // one load leaves alive.
    const int before = Node::liveCount();
    engine.layouts.load(kPath);
    state.counters["nodes"] = Node::liveCount() - before;
    for (auto _ : state) {
        // Cleared inside the timed loop, so the clearing counts too.
        if (parses) engine.layouts.clear();
        benchmark::DoNotOptimize(&engine.layouts.load(kPath));
        // Timed with the load; a step of zero moves no time on.
        engine.director.tick(0);
    }
}

BENCHMARK_CAPTURE(openScreen, cached, false)->Name("Layout/Open")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(openScreen, parsed, true)->Name("Layout/ParseAndOpen")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarn
