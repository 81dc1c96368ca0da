#include <benchmark/benchmark.h>

#include "bench/Counted.h"
#include "bench/CpuTime.h"
#include "engine/Engine.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

namespace tarn {
namespace {
constexpr int kSprites = 5000;
constexpr float kFrame = 1.0f / 55;
constexpr float kDegreesPerSecond = 90;
constexpr Size kDesign{720, 1280};
constexpr Size kSpriteSize{32, 32};

Vec2 placeOf(int sprite) {
    return {static_cast<float>(40 + sprite * 37 % 640), static_cast<float>(40 + sprite * 91 % 1200)};
}

void sprites(benchmark::State& state) {
    Textures textures;
    Director director(Viewport(kDesign, kDesign));
    const Picture picture = Picture::of(std::make_shared<Texture>(32, 32), Rect::of(kSpriteSize));
    for (int i = 0; i < kSprites; ++i) {
        auto& sprite = director.scene().add<Sprite>(picture);
        sprite.setPosition(placeOf(i));
        sprite.setRotation(static_cast<float>(i % 360));
        sprite.runAction(act::rotateBy(360 / kDegreesPerSecond, 360).forever());
    }
    DrawList list;
    director.draw(list);  // the list grows to its size before the count, as the floor's quads are made before it
    for (auto _ : state) {
        counted([&] {
            director.tick(kFrame);
            director.draw(list);
        });
        benchmark::DoNotOptimize(list.quads().data());
    }
    state.counters["quads"] = static_cast<double>(list.quads().size());
}

/// The least that the same frame can cost: turn each sprite and write its quad.
void spritesFloor(benchmark::State& state) {
    struct Spinner {
        Vec2 position;
        float degrees;
    };
    std::vector<Spinner> spinners;
    for (int i = 0; i < kSprites; ++i) spinners.push_back({placeOf(i), static_cast<float>(i % 360)});
    std::vector<DrawList::Quad> quads(kSprites);
    for (auto _ : state) {
        counted([&] {
            auto quad = quads.begin();
            for (Spinner& spinner : spinners) {
                spinner.degrees += kDegreesPerSecond * kFrame;
                if (spinner.degrees >= 360) spinner.degrees -= 360;
                const Affine m = Affine::placing(spinner.position, {1, 1}, spinner.degrees, kSpriteSize.center());
                const DrawList::Shading shading{};
                *quad++ = {{{m.apply({0, 0}), {0, 1}, shading},
                            {m.apply({kSpriteSize.width, 0}), {1, 1}, shading},
                            {m.apply({kSpriteSize.width, kSpriteSize.height}), {1, 0}, shading},
                            {m.apply({0, kSpriteSize.height}), {0, 0}, shading}}};
            }
        });
        benchmark::DoNotOptimize(quads.data());
        benchmark::ClobberMemory();
    }
}

/// A list of every hero of a veteran let go at once, as a picker that closes lets its grid go: some sixty thousand
/// nodes, a handle kept on a few of each cell's. The frames that destroy it, the first of them cutting it off from its
/// handles, up to the last; the instructions counted are those of the frames after the first.
void hugeTreeLetGo(benchmark::State& state) {
    constexpr int kCells = 3000, kPartsOfACell = 19, kHeldOfACell = 5;
    Textures textures;
    Director director(Viewport(kDesign, kDesign));
    double first = 0, slowestAfter = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto& list = director.scene().add<Node>();
        std::vector<Handle<Node>> held;
        for (int cell = 0; cell < kCells; ++cell) {
            Node& each = list.add<Node>();
            for (int part = 0; part < kPartsOfACell; ++part) {
                Node& node = each.add<Node>();
                if (part < kHeldOfACell) held.emplace_back(node);
            }
        }
        for (int stand = 0; stand < 3; ++stand) director.tick(kFrame);
        list.removeFromParent();
        state.ResumeTiming();
        first = std::max(first, cpuMsOf([&] { director.tick(kFrame); }));
        counted([&] {
            for (frames += 1; director.isCollecting(); frames += 1)
                slowestAfter = std::max(slowestAfter, cpuMsOf([&] { director.tick(kFrame); }));
        });
    }
    state.counters["firstFrameMs"] = first;
    state.counters["slowestAfterMs"] = slowestAfter;
    state.counters["frames"] = {frames, benchmark::Counter::kAvgIterations};
}

BENCHMARK(hugeTreeLetGo)->Name("Frame/HugeTreeLetGo")->Unit(benchmark::kMillisecond);
BENCHMARK(sprites)->Name("Frame/Sprites5000")->Unit(benchmark::kMicrosecond);
BENCHMARK(spritesFloor)->Name("Frame/SpritesFloor")->Unit(benchmark::kMicrosecond);
}  // namespace
}  // namespace tarn
