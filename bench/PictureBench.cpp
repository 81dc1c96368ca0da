#include <filesystem>
#include <fstream>
#include <sstream>

#include <benchmark/benchmark.h>

#include "bench/Counted.h"
#include "engine/render/Bitmap.h"

namespace tarn {
namespace {

std::string bakedFile(std::string_view path) {
    const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::ifstream file(beside / "baked" / path, std::ios::binary);
    return (std::ostringstream() << file.rdbuf()).str();
}

/// Decoding one of the largest pictures to a texture's pixels, as a worker does: the idle home's map ground (2180 x
/// 940, alpha), the city's sheet (1926 x 692, alpha) and the idle home's sky (2180 x 560, opaque).
void decode(benchmark::State& state, const char* path) {
    const std::string bytes = bakedFile(path);
    if (bytes.empty()) return state.SkipWithError("the picture is not baked");
    for (auto _ : state) {
        counted([&] { benchmark::DoNotOptimize(Bitmap::decodePremultiplied(bytes, path).pixels.data()); });
    }
    state.counters["pixels"] = static_cast<double>(Bitmap::decodePremultiplied(bytes, path).pixels.size() / 4);
}

BENCHMARK_CAPTURE(decode, mapGround, "res/map/map_down_1.png")
    ->Name("Picture/Decode/map_down_1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, citySheet, "res/plist/UICity.png")
    ->Name("Picture/Decode/UICity")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, mapSky, "res/map/map_up_1.png")
    ->Name("Picture/Decode/map_up_1")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarn
