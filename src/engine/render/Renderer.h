// Draws a DrawList with OpenGL ES 2. Needs a current context for all its life.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace tarn {

class Viewport;

class Renderer {
public:
    struct Options {
        /// Each run of quads of one texture is a draw call of its own, which samples that texture alone. A software
        /// rasteriser samples every texture of a batch at every pixel, and compiles a shader for each sequence of
        /// kinds of texture (format, sides a power of two or not) that a batch binds, which a copy of the process
        /// compiles again; one texture at a time, it compiles one for each kind. The game and the tools draw so; a
        /// graphics card takes the few more draw calls in its stride.
        bool oneTexturePerDraw = false;
    };
    Renderer();
    explicit Renderer(Options options);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// A pixel of the frame, counted from its bottom-left corner as the context counts them; the end is excluded.
    struct PixelBox {
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;
    };

    void render(const DrawList& list, const Viewport& viewport);
    /// Draws only inside `areas`, each as the whole frame would show there; the rest shows as cleared. For checks
    /// that read a few parts of a frame, since the rasteriser's time goes with the pixels that it fills.
    void render(const DrawList& list, const Viewport& viewport, std::span<const PixelBox> areas);
    /// What the last `render` drew; outside its areas, when it had them, the cleared frame, which is not read.
    Bitmap capture(const Viewport& viewport) const;
    /// The draw calls of the last `render`.
    size_t drawCalls() const { return m_drawCalls; }
    /// The bytes of pixels that the last `render` sent to the graphics card: new textures and what was written into
    /// textures since they were sent.
    size_t uploadedBytes() const { return m_uploadedBytes; }
    /// The first quad that a frame shows: the last one that covers the whole frame with an opaque picture, unclipped
    /// and unmasked, since nothing before it shows through; 0 when none does.
    static size_t firstShownQuad(const DrawList& list, const Viewport& viewport);

private:
    void bind(Texture& texture);
    /// Round an area written into a page: its edge pixels once more.
    void sendBorder(const Texture::Written& written);
    /// Clears the whole frame when told.
    void begin(const DrawList& list, const Viewport& viewport, bool whole);
    /// The batches, each inside its clip and `within`, when given.
    void drawBatches(const DrawList& list, const Viewport& viewport, const PixelBox* within);
    void draw(size_t quads, size_t firstQuadOfBatch, size_t fromQuad);
    void setBlending(bool on);
    void applyStencil(const DrawList::Batch& batch) const;
    /// The batch's runs of quads of one texture that reach `box`, its scissor in pixels.
    void drawByTexture(const DrawList& list, const DrawList::Batch& batch, const PixelBox& box, size_t from);

    struct Program {
        unsigned name = 0;
        int toClipSpace = -1;
        int alphaThreshold = -1;
    };
    Options m_options;
    /// For batches of up to 1, 2, 4 and 8 textures; then the same for the shapes of masks.
    static constexpr size_t kLadders = 4;
    std::array<Program, 2 * kLadders> m_programs;
    const Program* m_current = nullptr;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    /// Where each quad of the list lies in pixels, for draws of one texture.
    struct PixelBounds {
        float left, bottom, right, top;
    };
    std::vector<PixelBounds> m_quadPixels;
    /// The rows of an area of a texture on their way up.
    std::vector<uint8_t> m_staging;
    /// Those of the last render, if it drew only there.
    std::vector<PixelBox> m_areas;
    /// Those before it are covered.
    size_t m_firstShown = 0;
    size_t m_drawCalls = 0;
    size_t m_uploadedBytes = 0;
    bool m_blending = true;
    /// Textures may outlive the renderer; they leave their names here to be deleted while there is a context.
    std::shared_ptr<std::vector<unsigned>> m_retired = std::make_shared<std::vector<unsigned>>();
};

}  // namespace tarn
