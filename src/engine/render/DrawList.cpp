/*
 * Gathers a frame's quads into batches that can each be drawn in one call. A quad that cannot
 * simply follow the last one goes through append, which finds its texture slot with slotFor and
 * opens a batch where needed. Changes of clip or mask mostly just mark the state as changed, and
 * the next quad decides whether that costs a batch. The last texture, slot and shading are
 * remembered between quads, so whatever changes the state must clear m_lastTexture.
 */
#include "engine/render/DrawList.h"

#include <utility>

#include "engine/render/Textures.h"

namespace tarn {
namespace {

/// The four edges of a nine-slice along one axis, on screen and in the texture.
struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> uv;
};

// Borders too large for the length shrink by one factor: 20 and 40 on a length of 30 are halved,
// which cuts at 0, 10, 10 and 30 and leaves no middle. The texture cuts ignore the squeeze, so the
// whole border is still shown, only smaller.
Cuts cut(float start, float length, float low, float high, float pictureLength, float uvStart, float uvEnd) {
    const float squeeze = low + high > length ? length / (low + high) : 1;
    const float uvPerUnit = (uvEnd - uvStart) / pictureLength;
    return {{start, start + low * squeeze, start + length - high * squeeze, start + length},
            {uvStart, uvStart + low * uvPerUnit, uvEnd - high * uvPerUnit, uvEnd}};
}
}  // namespace

DrawList::DrawList() : DrawList(true) {}

DrawList::DrawList(bool keepsQuads) : m_white(1, 1, {255, 255, 255, 255}), m_keepsQuads(keepsQuads) {
    reset({});
}

void DrawList::reset(const Rect& clip) {
    // Solid quads go on in the runs of the pictures round them, from a white pixel of the shared pages.
    m_solid = Textures::available() ? &Textures::current().white() : &m_white;
    m_quadCount = 0;
    m_batches.clear();
    m_clips.assign(1, clip);
    m_stencil = {};
    m_origins.clear();
    m_pendingInk = {};
    // Comes last, as the batch copies the clip and stencil set above. From here on m_batches has
    // at least one entry, which back() relies on.
    startBatch();
}

void DrawList::noteOrigin(const Node& node, size_t first) {
    // Taken before the early return, so that one node's ink is not credited to the next.
    const auto [inkFirst, inkEnd] = std::exchange(m_pendingInk, {});
    const bool inked = inkFirst >= first && inkEnd <= m_quadCount && inkFirst < inkEnd;
    if (first == m_quadCount) return;
    m_origins.push_back({&node, first, m_quadCount, inked ? inkFirst : 0, inked ? inkEnd : 0});
}

DrawList::Batch& DrawList::startBatch() {
    // A batch without quads is replaced, unless it starts a mask, as that mark would be lost with
    // it.
    if (!m_batches.empty() && m_batches.back().quadCount == 0 && !m_batches.back().startsMask) m_batches.pop_back();
    m_stateChanged = false;
    m_lastTexture = nullptr;
    return m_batches.emplace_back(Batch{.firstQuad = m_quadCount, .clip = clip(), .stencil = m_stencil});
}

uint8_t DrawList::slotFor(Texture& texture) {
    Batch* batch = &m_batches.back();
    // The state may have changed and come back, as when a clip is pushed and popped with nothing
    // drawn between; the batch then goes on.
    if (m_stateChanged && batch->clip == clip() && batch->stencil == m_stencil) m_stateChanged = false;
    if (m_stateChanged || batch->quadCount == kQuadsPerBatch) batch = &startBatch();
    for (size_t slot = 0; slot < batch->textureCount; ++slot) {
        if (batch->textures[slot] == &texture) return static_cast<uint8_t>(slot);
    }
    if (batch->textureCount == kTexturesPerBatch) batch = &startBatch();
    batch->textures[batch->textureCount] = &texture;
    return static_cast<uint8_t>(batch->textureCount++);
}

// The quad returned may hold old data, so the caller must write all four corners. Its reference
// lasts until the list next grows.
DrawList::Quad& DrawList::append(Texture& texture) {
    if (!followsLastQuad(texture)) {
        const uint8_t slot = slotFor(texture);
        // The remembered shading contains the slot, so it cannot serve another one.
        if (slot != m_lastSlot) m_lastLook = kNoLook;
        m_lastSlot = slot;
        if (m_quadCount == m_quadRoom) m_quads.resize(m_quadRoom = std::max<size_t>(256, m_quadCount * 2));
        // The batch's state is settled now, so the quads that follow with the same texture go on at once.
        m_lastTexture = &texture;
        // Whichever is nearer, the end of the list's memory or of the batch: with room for 256
        // quads and a batch begun at 100, it is 256.
        m_quadLimit = std::min(m_quadRoom, m_batches.back().firstQuad + kQuadsPerBatch);
    }
    ++m_batches.back().quadCount;
    return m_quads[m_quadCount++];
}

[[gnu::noinline]] void DrawList::addQuadAfterSwitch(Texture& texture, const UvRect& uv, Vec2 corner, Vec2 across,
                                                    Vec2 up, const DrawState& state) {
    // A picture housed on a shared page is drawn from the page, so that it goes on in the run of what shares it. The
    // last texture is then the page, so the picture's next quad comes here again.
    if (const Texture::Home* home = texture.home()) {
        // A statement of its own, as shadingFor reads the slot that append sets, and arguments of
        // one call have no fixed order.
        Quad& quad = append(*home->pageTexture);
        return writeQuad(quad, {corner, across, up}, home->map(uv), shadingFor(state));
    }
    Quad& quad = append(texture);
    writeQuad(quad, {corner, across, up}, uv, shadingFor(state));
}

void DrawList::rememberShading(const DrawState& state) {
    Color color = state.color;
    // Multiplying alpha by 255 leaves it as it is: red 200 at alpha 127 becomes 200 * 128 >> 8 =
    // 100, and alpha stays 127.
    if (color.a != 255) color = DrawState::multiply(color, {color.a, color.a, color.a, 255});
    // Must follow the multiplication, which would otherwise use the 0 and turn the colour black.
    if (state.blend == Blend::Additive) color.a = 0;
    m_lastLook = lookOf(state);
    m_lastShading = {color, m_lastSlot, state.grey, {}};
}

void DrawList::addTriangle(Texture* texture, const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& uv,
                           const DrawState& state) {
    Texture& drawn = texture ? *texture : solid();
    const Texture::Home* home = drawn.home();
    Quad& quad = append(home ? *home->pageTexture : drawn);
    const Shading shading = shadingFor(state);
    for (size_t i = 0; i < 3; ++i)
        quad[i] = {state.transform.apply(corners[i]), home ? home->map(uv[i]) : uv[i], shading};
    // The repeated corner leaves the quad's second triangle without area.
    quad[3] = quad[2];
}

void DrawList::addNineSlice(const Picture& picture, const Insets& borders, const Rect& area, const DrawState& state) {
    if (!picture || area.empty()) return;
    const UvRect& uv = picture.uv;
    const Cuts x = cut(area.x, area.width, borders.left, borders.right, picture.size.width, uv.left, uv.right);
    // Runs from bottom to top, so row 0 is the lowest and the upper edge of a cell is at row + 1.
    const Cuts y = cut(area.y, area.height, borders.bottom, borders.top, picture.size.height, uv.bottom, uv.top);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect cell =
                Rect::between({x.position[column], y.position[row]}, {x.position[column + 1], y.position[row + 1]});
            // Skips borders of width 0 and a middle that was squeezed away.
            if (cell.empty()) continue;
            addQuad(*picture.texture, {x.uv[column], y.uv[row + 1], x.uv[column + 1], y.uv[row]}, cell, state);
        }
    }
}

void DrawList::pushClip(const Rect& world) {
    m_clips.push_back(clip().intersection(world));
    m_stateChanged = true;
    // addQuadAt does not look at m_stateChanged; the null texture is what sends the next quad
    // through slotFor.
    m_lastTexture = nullptr;
}

void DrawList::popClip() {
    // The clip given to reset stays, so that clip() has one to return.
    if (m_clips.size() > 1) m_clips.pop_back();
    m_stateChanged = true;
    m_lastTexture = nullptr;
}

// Opens its batch at once, so that the mask is marked even if nothing is drawn into it. From depth
// 0, the stencil goes to writing at 0, then applyMask makes it 1 and popMask 0 again.
void DrawList::beginMask(bool inverted, float alphaThreshold) {
    m_stencil = {m_stencil.depth, true, inverted, alphaThreshold};
    startBatch().startsMask = true;
}

void DrawList::applyMask() {
    // The fields not named fall back to their defaults, which ends the writing.
    m_stencil = {m_stencil.depth + 1};
    m_stateChanged = true;
    m_lastTexture = nullptr;
}

void DrawList::popMask() {
    m_stencil = {m_stencil.depth - 1};
    m_stateChanged = true;
    m_lastTexture = nullptr;
}

// Batches can be empty, as after reset or for a mask without quads; those do not count.
size_t DrawList::drawCalls() const {
    return static_cast<size_t>(
        std::ranges::count_if(m_batches, [](const Batch& batch) { return batch.quadCount > 0; }));
}

}  // namespace tarn
