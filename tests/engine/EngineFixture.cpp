/*
 * Runs the engine by hand, one frame at a time, with nothing moving between calls. `step` is the
 * heart of it: waiting, tapping and dragging all come down to touches and steps. Files come from
 * memory first and then from disk, and OpenGL is started only by the first `render`, so tests that
 * never draw do without it.
 */
#include "tests/engine/EngineFixture.h"

#include <fstream>

#include <unistd.h>

#include "engine/render/Renderer.h"
#include "engine/window/Window.h"

namespace tarn::test {
namespace {
constexpr Size kDesign{720, 1280};

// A missing file or a directory gives nullopt; the error code keeps the check from throwing.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return bytes;
}
}  // namespace

std::optional<std::string> TestAssets::read(std::string_view path) {
    // A file in memory hides one of the same path on disk, so a test can replace bundled art.
    if (const auto file = files.find(path); file != files.end()) return file->second;
    const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const char* root : {"bundle", "bundle/res", "baked", "baked/res"}) {
        if (auto bytes = readFile(beside / root / path)) return bytes;
    }
    return std::nullopt;
}

// Frame and design size are equal, so one world unit is one pixel, which `colorAt` relies on.
EngineFixture::EngineFixture() : engine(Viewport(kDesign, kDesign)) {}
EngineFixture::~EngineFixture() = default;

void EngineFixture::step(float dt) {
    clock.advance(dt);
    engine.director.tick(dt);
    engine.director.draw(drawList);
}

void EngineFixture::wait(float seconds) {
    // Rounded, since a quotient just under a whole number would lose a frame: 0.3 s makes 15
    // steps.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) step();
}

void EngineFixture::tap(Vec2 point) {
    // With no frames `drag` skips its loop, and so its division by zero: a tap takes two steps.
    drag(point, point, 0);
}

void EngineFixture::drag(Vec2 from, Vec2 to, int frames) {
    input().touchBegan(from);
    step();
    for (int frame = 1; frame <= frames; ++frame) {
        // The last move lands on `to` itself, before the finger lifts.
        input().touchMoved(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    input().touchEnded(to);
    step();
}

void EngineFixture::addPicture(const std::string& path, int width, int height, Color color) {
    Bitmap bitmap{width, height};
    for (int i = 0; i < width * height; ++i)
        bitmap.pixels.insert(bitmap.pixels.end(), {color.r, color.g, color.b, color.a});
    addPicture(path, bitmap);
}

void EngineFixture::addPicture(const std::string& path, const Bitmap& bitmap) {
    // The process id keeps test programs running side by side from overwriting each other's
    // picture.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("tarnvale-picture-{}.png", getpid());
    bitmap.savePng(file);
    assets.files[path] = readFile(file).value();
    std::filesystem::remove(file);
}

Bitmap EngineFixture::render() {
    return render(std::span<const Renderer::PixelBox>());
}

Bitmap EngineFixture::render(std::span<const Renderer::PixelBox> areas) {
    return render(Renderer::Options{}, areas);
}

Bitmap EngineFixture::render(const Renderer::Options& options, std::span<const Renderer::PixelBox> areas) {
    if (!m_window) {
        m_window = std::make_unique<Window>(
            Window::Options{.size = engine.director.viewport().frameSize(), .offscreen = true});
    }
    std::unique_ptr<Renderer>& renderer = options.oneTexturePerDraw ? m_renderingByTexture : m_renderer;
    if (!renderer) renderer = std::make_unique<Renderer>(options);
    m_last = renderer.get();
    // Filled afresh without a tick, so the picture shows changes made since the last step and no
    // time passes.
    engine.director.draw(drawList);
    if (areas.empty()) {
        renderer->render(drawList, engine.director.viewport());
    } else {
        renderer->render(drawList, engine.director.viewport(), areas);
    }
    return renderer->capture(engine.director.viewport());
}

Color EngineFixture::colorAt(const Bitmap& frame, Vec2 point) {
    // Bitmap rows count from the top and world y from the bottom: in a frame 1280 high, y 0 is row
    // 1279.
    return frame.at(static_cast<int>(point.x), frame.height - 1 - static_cast<int>(point.y));
}

}  // namespace tarn::test
