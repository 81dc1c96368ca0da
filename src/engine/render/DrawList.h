// One frame as quads, grouped into as few draw calls as possible. It knows nothing of OpenGL.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "base/Color.h"
#include "engine/render/Texture.h"

namespace tarn {

class Node;

enum class Blend : uint8_t { Normal, Additive };

/// Where and how a node draws: its own values with all that it inherits.
struct DrawState {
    Affine transform;  ///< from the node's space to the world
    Color color;       ///< the alpha is the opacity
    bool grey = false;
    Blend blend = Blend::Normal;
    uint16_t unused = 0;  ///< so that the last eight bytes, what a quad's shading depends on, read as one word

    /// The same state with a further colour multiplied in.
    DrawState tinted(Color tint) const { return {transform, multiply(color, tint), grey, blend}; }

    static constexpr uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * (b + 1)) >> 8); }
    static constexpr Color multiply(Color a, Color b) {
        return {multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b), multiply(a.a, b.a)};
    }
};

/// A batch binds several textures, and blending and greying travel in the vertices; so only clipping, or a ninth
/// texture, starts another draw call.
class DrawList {
public:
    static constexpr size_t kTexturesPerBatch = 8;
    static constexpr size_t kQuadsPerBatch = 16384;  // what 16-bit indices can reach

    struct Shading {
        Color color;  ///< premultiplied; an alpha of 0 adds light
        uint8_t textureSlot;
        uint8_t grey;
        uint8_t padding[2];
    };
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Shading shading;
    };
    /// Counter-clockwise from the bottom-left corner.
    using Quad = std::array<Vertex, 4>;

    struct Stencil {
        int depth = 0;         ///< how many masks apply
        bool writing = false;  ///< the quads shape mask number `depth` + 1 and are not seen
        bool inverted = false;
        float alphaThreshold = 0;

        friend bool operator==(const Stencil&, const Stencil&) = default;
    };
    struct Batch {
        size_t firstQuad = 0;
        size_t quadCount = 0;
        std::array<Texture*, kTexturesPerBatch> textures{};
        size_t textureCount = 0;
        Rect clip;
        Stencil stencil;
        bool startsMask = false;
    };

    DrawList();

    /// Empties the list and keeps its memory.
    void reset(const Rect& clip);

    /// `area` is in the space of `state.transform`. What lies wholly outside the clip is dropped. Inline, as it is the
    /// path of nearly every quad of a frame.
    [[gnu::always_inline]] void addQuad(Texture& texture, const UvRect& uv, const Rect& area, const DrawState& state) {
        addQuadAt(texture, uv, state.transform.apply(area.origin()), area, state);
    }
    /// The same for an area whose corner is the origin of `state.transform`'s space, as a sprite's is.
    [[gnu::always_inline]] void addQuad(Texture& texture, const UvRect& uv, Size size, const DrawState& state) {
        addQuadAt(texture, uv, {state.transform.tx, state.transform.ty}, Rect::of(size), state);
    }
    void addPicture(const Picture& picture, const Rect& area, const DrawState& state) {
        if (picture) addQuad(*picture.texture, picture.uv, area, state);
    }
    /// Stretches the middle and keeps the borders; they shrink together when the area is too small for them.
    void addNineSlice(const Picture& picture, const Insets& borders, const Rect& area, const DrawState& state);
    void addSolid(const Rect& area, const DrawState& state) { addQuad(solid(), kSolidUv, area, state); }
    /// Solid when `texture` is null.
    void addTriangle(Texture* texture, const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& uv,
                     const DrawState& state);

    /// In world space; narrows the current clip.
    void pushClip(const Rect& world);
    void popClip();
    const Rect& clip() const { return m_clips.back(); }

    /// What is added between `beginMask` and `applyMask` shapes a mask, where its alpha is above the threshold; what
    /// follows, up to `popMask`, shows only inside it (or outside, when inverted).
    void beginMask(bool inverted, float alphaThreshold);
    void applyMask();
    void popMask();

    std::span<const Quad> quads() const { return {m_quads.data(), m_quadCount}; }
    /// For a tool that draws a frame again with some quads changed.
    std::span<Quad> editableQuads() { return {m_quads.data(), m_quadCount}; }
    std::span<const Batch> batches() const { return m_batches; }
    size_t drawCalls() const;

    /// The quads that a node drew itself, in the order drawn; for a text, those of its glyphs' fill, which lie over
    /// their outline, shadow and glow. For the tools that judge what a frame shows; `reset` keeps them on or off.
    struct Origin {
        const Node* node;
        size_t first;
        size_t end;
        size_t inkFirst = 0;
        size_t inkEnd = 0;
    };
    void recordOrigins(bool on) { m_recordsOrigins = on; }
    bool recordsOrigins() const { return m_recordsOrigins; }

    /// A list that keeps no quads is one that a frame whose picture nobody takes is walked with: the nodes do all that
    /// drawing does to them, and their clips narrow as they would, but none makes its own quads.
    explicit DrawList(bool keepsQuads);
    bool keepsQuads() const { return m_keepsQuads; }
    /// The node has drawn the quads from `first` on.
    void noteOrigin(const Node& node, size_t first);
    /// The text being drawn has put its fill there.
    void noteInk(size_t first, size_t end) { m_pendingInk = {first, end}; }
    std::span<const Origin> origins() const { return m_origins; }

private:
    /// Where a quad lies: `corner` + a·`across` + b·`up` for a and b from 0 to 1.
    struct Parallelogram {
        Vec2 corner;
        Vec2 across;
        Vec2 up;
    };

    /// `corner` is where `state.transform` puts the area's origin.
    void addQuadAt(Texture& texture, const UvRect& uv, Vec2 corner, const Rect& area, const DrawState& state);
    /// Whether a quad of that texture may follow the last one in its batch without further ado.
    bool followsLastQuad(const Texture& texture) const;
    /// The next quad, in a batch that draws `texture`; the shading must come after it for its texture slot.
    Quad& append(Texture& texture);
    /// The state's shading for the texture slot of the last quad.
    Shading shadingFor(const DrawState& state);
    /// What the shading of a quad depends on besides its texture slot, as one number.
    static uint64_t lookOf(const DrawState& state) {
        static_assert(offsetof(DrawState, unused) + sizeof(DrawState::unused) - offsetof(DrawState, color) == 8);
        uint64_t look;
        std::memcpy(&look, &state.color, sizeof look);
        return look;
    }
    void rememberShading(const DrawState& state);
    static void writeQuad(Quad& quad, const Parallelogram& shape, const UvRect& uv, const Shading& shading);
    /// The rest of `addQuad` where a batch, the list or the shading must change; its arguments travel in registers.
    void addQuadAfterSwitch(Texture& texture, const UvRect& uv, Vec2 corner, Vec2 across, Vec2 up,
                            const DrawState& state);
    uint8_t slotFor(Texture& texture);
    Batch& startBatch();

    /// The middle of a white picture, where filtering reads only white.
    static constexpr UvRect kSolidUv{0.5f, 0.5f, 0.5f, 0.5f};
    Texture& solid() { return *m_solid; }

    Texture m_white;
    Texture* m_solid = &m_white;
    std::vector<Quad> m_quads;  // grown ahead of m_quadCount, so that appending initialises nothing twice
    size_t m_quadCount = 0;
    size_t m_quadRoom = 0;  // the size of m_quads
    std::vector<Batch> m_batches;
    std::vector<Rect> m_clips;
    Stencil m_stencil;
    uint8_t m_lastSlot = 0;
    bool m_stateChanged = true;
    // What a quad needs to go on in the batch of the last one without further ado: the last quad's texture, null
    // after any change of the batch's state, and the count of quads at which the batch or the list is full.
    const Texture* m_lastTexture = nullptr;
    size_t m_quadLimit = 0;
    // The shading of the last quad and the look it comes from: most quads of a frame share it.
    static constexpr uint64_t kNoLook = UINT64_MAX;
    uint64_t m_lastLook = kNoLook;
    Shading m_lastShading{};
    bool m_recordsOrigins = false;
    bool m_keepsQuads = true;
    std::vector<Origin> m_origins;
    std::pair<size_t, size_t> m_pendingInk;
};

inline DrawList::Shading DrawList::shadingFor(const DrawState& state) {
    if (lookOf(state) != m_lastLook) rememberShading(state);
    return m_lastShading;
}

[[gnu::always_inline]] inline bool DrawList::followsLastQuad(const Texture& texture) const {
    return &texture == m_lastTexture && m_quadCount < m_quadLimit;
}

[[gnu::always_inline]] inline void DrawList::writeQuad(Quad& quad, const Parallelogram& shape, const UvRect& uv,
                                                       const Shading& shading) {
    quad[0] = {shape.corner, {uv.left, uv.bottom}, shading};
    quad[1] = {shape.corner + shape.across, {uv.right, uv.bottom}, shading};
    quad[2] = {shape.corner + shape.across + shape.up, {uv.right, uv.top}, shading};
    quad[3] = {shape.corner + shape.up, {uv.left, uv.top}, shading};
}

[[gnu::always_inline]] inline void DrawList::addQuadAt(Texture& texture, const UvRect& uv, Vec2 corner,
                                                       const Rect& area, const DrawState& state) {
    const Affine& m = state.transform;
    const Parallelogram shape{corner, {m.a * area.width, m.b * area.width}, {m.c * area.height, m.d * area.height}};
    if (state.color.a == 0 || (!clip().contains(shape.corner) && !m.bounds(area).intersects(clip()))) return;
    // Most quads go on in the batch and texture of the last one, with its shading; that way makes no call, which
    // keeps it short.
    if (!followsLastQuad(texture) || lookOf(state) != m_lastLook)
        return addQuadAfterSwitch(texture, uv, shape.corner, shape.across, shape.up, state);
    ++m_batches.back().quadCount;
    const Shading shading = m_lastShading;  // held, as the quad's bytes may alias it
    writeQuad(m_quads[m_quadCount++], shape, uv, shading);
}

}  // namespace tarn
