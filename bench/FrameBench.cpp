#include <benchmark/benchmark.h>

#include "bench/Counted.h"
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

BENCHMARK(sprites)->Name("Frame/Sprites5000")->Unit(benchmark::kMicrosecond);
BENCHMARK(spritesFloor)->Name("Frame/SpritesFloor")->Unit(benchmark::kMicrosecond);
}  // namespace
}  // namespace tarn
