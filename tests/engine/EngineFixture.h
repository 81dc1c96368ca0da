// A running engine for tests: a stepped clock, files from memory or from the bundle, and real pixels on request.
#pragma once

#include <map>

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/Random.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Errors.h"

namespace tarn {
class Window;
}  // namespace tarn

namespace tarn::test {

/// The files put into `files`, then the bundle and the baked art beside the test program.
class TestAssets final : public Assets {
public:
    bool exists(std::string_view path) override { return read(path).has_value(); }
    std::optional<std::string> read(std::string_view path) override;

    std::map<std::string, std::string, std::less<>> files;
};

class EngineFixture : public testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    EngineFixture();
    ~EngineFixture() override;

    Node& scene() { return engine.director.scene(); }
    Input& input() { return engine.director.input(); }

    /// One frame: tick, then fill `drawList`.
    void step(float dt = kFrame);
    void wait(float seconds);
    void tap(Vec2 point);
    /// Moves the finger over `frames` frames, then lifts it.
    void drag(Vec2 from, Vec2 to, int frames = 10);

    /// Puts a picture of one colour into `assets`.
    void addPicture(const std::string& path, int width, int height, Color color);
    void addPicture(const std::string& path, const Bitmap& picture);
    /// Draws the scene with OpenGL.
    Bitmap render();
    /// Draws it only inside those pixels.
    Bitmap render(std::span<const Renderer::PixelBox> areas);
    /// The same with a renderer of those options, kept for the next call of the same options.
    Bitmap render(const Renderer::Options& options, std::span<const Renderer::PixelBox> areas = {});
    /// The renderer of the last `render`.
    const Renderer& renderer() const { return *m_last; }
    /// The colour at a point of the world.
    static Color colorAt(const Bitmap& frame, Vec2 point);

    SteppedClock clock;
    Random random;
    TestAssets assets;
    Engine engine;
    DrawList drawList;

private:
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<Renderer> m_renderingByTexture;
    Renderer* m_last = nullptr;
};

}  // namespace tarn::test
