/*
 * Draws a `DrawList` with OpenGL ES 2 and can read the frame back. `begin` sends all quads to one
 * vertex buffer and gives the programs their mapping from world to clip space; `drawBatches` then
 * sets scissor, program and stencil for a batch, binds its textures and draws its quads through a
 * fixed index pattern. Textures reach the graphics card on their first `bind`, and later changes
 * on the next one. GL state carries over from draw to draw, so a frame first sets again what the
 * last one may have altered. `m_areas` tells `capture` what the last `render` drew.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include <GLES2/gl2.h>

#include "base/Error.h"
#include "engine/render/Textures.h"
#include "engine/scene/Viewport.h"

namespace tarn {
namespace {
using Vertex = DrawList::Vertex;

constexpr int kStencilBits = 8;
constexpr float kNoAlphaTest = -1;
// The values are the attribute locations that `linkProgram` binds in each program, so one set of
// pointers serves them all.
enum Attribute : GLuint { kPosition, kUv, kColor, kMode };

constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    attribute vec2 mode;
    uniform vec4 toClipSpace;
    varying vec2 vUv;
    varying vec4 vColor;
    varying vec2 vMode;
    void main() {
        vUv = uv;
        vColor = color;
        vMode = mode;
        gl_Position = vec4(position * toClipSpace.xy + toClipSpace.zw, 0.0, 1.0);
    })";

/// The texture of a pixel's quad among the first `count` of its batch, from `first`. ES 2 cannot index samplers by a
/// varying, hence a ladder of halves. A software rasteriser samples every texture on the ladder for every pixel, so a
/// batch of fewer textures is drawn with a shorter ladder.
std::string ladder(size_t first, size_t count) {
    if (count == 1) return fmt::format("texture2D(textures[{}], vUv)", first);
    // Four textures from 0 give (slot < 1.5 ? (slot < 0.5 ? 0 : 1) : (slot < 2.5 ? 2 : 3)), with
    // the numbers standing for the samplers. Comparing halfway between whole numbers tolerates a
    // slot that interpolation left slightly off.
    const size_t half = count / 2;
    return fmt::format("(slot < {}.5 ? {} : {})", first + half - 1, ladder(first, half),
                       ladder(first + half, count - half));
}

/// For batches of up to `slots` textures. vMode is (texture slot, grey). Only a mask's shape needs the alpha test,
/// which a software rasteriser pays for at every pixel of every other quad too.
std::string fragmentShader(size_t slots, bool alphaTest) {
    // Doubled braces are literal ones to fmt; the two single pairs take the ladder and the alpha
    // test. Mixing towards grey is linear, so it holds for premultiplied colours as they are.
    return fmt::format(R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D textures[8];
    uniform float alphaThreshold;
    varying vec2 vUv;
    varying vec4 vColor;
    varying vec2 vMode;
    vec4 texel(float slot) {{
        return {};
    }}
    void main() {{
        vec4 color = texel(vMode.x) * vColor;
        {}
        gl_FragColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), vMode.y), color.a);
    }})",
                       ladder(0, slots), alphaTest ? "if (color.a <= alphaThreshold) discard;" : "");
}

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached and goes with the program.
    glDeleteShader(shader);
}

GLuint linkProgram(size_t slots, bool alphaTest) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader(slots, alphaTest).c_str());
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glBindAttribLocation(program, kMode, "mode");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        fail("OpenGL ES 2 cannot build the sprite shader: {}", log.data());
    }
    return program;
}

// Two triangles for each quad, sharing corners 0 and 2: quad 1 gets 4, 5, 6, 4, 6, 7. With 16-bit
// indices a batch can hold no more than 16384 quads.
void uploadQuadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(DrawList::kQuadsPerBatch * 6);
    for (size_t quad = 0; quad < DrawList::kQuadsPerBatch; ++quad) {
        for (const size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);
}

// The indices count from 0 in each batch and ES 2 has no base vertex to add, so the attribute
// pointers move to the batch's first quad instead.
void pointAttributesAt(size_t quad) {
    const auto point = [&](Attribute attribute, GLint count, GLenum type, bool normalised, size_t offset) {
        glVertexAttribPointer(attribute, count, type, normalised, sizeof(Vertex),
                              reinterpret_cast<const void*>(quad * sizeof(DrawList::Quad) + offset));
    };
    point(kPosition, 2, GL_FLOAT, false, offsetof(Vertex, position));
    point(kUv, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    // Colour bytes are scaled to 0..1, but the mode bytes are not: slot 3 must arrive as 3.0. The
    // second mode byte is the one that follows `textureSlot`.
    point(kColor, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, shading.color));
    point(kMode, 2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, shading.textureSlot));
}

GLint pixel(float value) {
    return static_cast<GLint>(std::lround(value));
}

// Rounds both edges and subtracts, so that areas with a common edge meet without gap or overlap:
// from 10.4 to 15.6 the width is 16 - 10 = 6, where rounding 5.2 would give 5.
void scissor(const Rect& area) {
    glScissor(pixel(area.x), pixel(area.y), pixel(area.right()) - pixel(area.x), pixel(area.top()) - pixel(area.y));
}
}  // namespace

Renderer::Renderer() : Renderer(Options{}) {}

Renderer::Renderer(Options options) : m_options(options) {
    constexpr std::array<GLint, DrawList::kTexturesPerBatch> kUnits{0, 1, 2, 3, 4, 5, 6, 7};
    for (size_t index = 0; index < m_programs.size(); ++index) {
        Program& program = m_programs[index];
        // Programs from `kLadders` on have the alpha test. Within each group the number of slots
        // doubles, so ladder 2 takes up to 4 textures; `drawBatches` relies on this order when it
        // picks one.
        const size_t ladder = index % kLadders;
        program.name = linkProgram(size_t{1} << ladder, index >= kLadders);
        glUseProgram(program.name);
        glUniform1iv(glGetUniformLocation(program.name, "textures"), kUnits.size(), kUnits.data());
        program.toClipSpace = glGetUniformLocation(program.name, "toClipSpace");
        program.alphaThreshold = glGetUniformLocation(program.name, "alphaThreshold");
    }
    m_current = &m_programs.front();

    glGenBuffers(1, &m_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    uploadQuadIndices();
    for (const Attribute attribute : {kPosition, kUv, kColor, kMode}) glEnableVertexAttribArray(attribute);

    glEnable(GL_BLEND);
    // The source is not multiplied by its alpha because the pixels already are: half-covered red
    // arrives as 0.5 and adds half of what lies beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
    for (const Program& program : m_programs) glDeleteProgram(program.name);
}

// Leaves the texture bound to the active unit with its pending changes sent; the caller chooses
// the unit first. The order is creation, then `m_written`, then `m_stale`.
void Renderer::bind(Texture& texture) {
    // Rather late than drawn without its pixels.
    if (texture.isArriving() && Textures::available()) Textures::current().awaitPixels(texture);
    if (texture.m_uploaded) {
        glBindTexture(GL_TEXTURE_2D, *texture.m_uploaded);
    } else {
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // Without mipmaps the default minifying filter would leave the texture incomplete, and ES
        // 2 samples sizes that are not powers of two only when clamped.
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
        // A reduced pixel has two bytes, so a row of 3 takes 6, where the default alignment of 4
        // would step 8.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);  // the rows of a reduced texture are not padded
        if (texture.m_page) {
            // Sent where its pictures lie, as they come.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.m_width, texture.m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
        } else {
            // A picture housed on a page that was drawn as it arrived, before it was drawn from there.
            const std::vector<uint8_t> housed = texture.m_home ? texture.ownPixels() : std::vector<uint8_t>();
            const std::vector<uint8_t>& pixels = texture.m_home ? housed : texture.m_pixels;
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.m_width, texture.m_height, 0, GL_RGBA,
                         texture.m_reduced ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE, pixels.data());
            m_uploadedBytes += pixels.size();
            texture.m_stale.clear();
        }
        // The deleter makes no GL call; it only notes the name, and the next `begin` deletes it.
        // It holds its own copy of the `m_retired` pointer instead of reaching through the
        // renderer.
        texture.m_uploaded.reset(new unsigned(name), [retired = m_retired](const unsigned* dead) {
            retired->push_back(*dead);
            delete dead;
        });
        // A new vector gives the memory back, which `clear` would keep. Only a writable texture
        // needs its pixels again, for `m_stale`.
        if (!texture.m_writable) texture.m_pixels = std::vector<uint8_t>();
    }
    for (const Texture::Written& written : texture.m_written) {
        const Texture::Area& area = written.area;
        const int width = area.right - area.left, height = area.bottom - area.top;
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.left, area.top, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                        written.pixels.data());
        m_uploadedBytes += written.pixels.size();
        if (written.bordered) sendBorder(written);
    }
    texture.m_written.clear();
    for (const Texture::Area& area : texture.m_stale) {
        const int width = area.right - area.left, rows = area.bottom - area.top;
        const auto rowBytes = static_cast<size_t>(width) * 4;
        const uint8_t* first =
            texture.m_pixels.data() + (static_cast<size_t>(texture.m_width) * area.top + area.left) * 4;
        const uint8_t* pixels = first;
        if (width != texture.m_width) {
            // ES 2 reads whole rows only.
            m_staging.resize(rowBytes * static_cast<size_t>(rows));
            // In a texture 100 wide, an area 10 wide copies 40 bytes from each row and steps 400
            // to the next.
            for (int row = 0; row < rows; ++row) {
                std::copy_n(first + static_cast<size_t>(texture.m_width) * 4 * static_cast<size_t>(row), rowBytes,
                            m_staging.begin() + static_cast<ptrdiff_t>(rowBytes) * row);
            }
            pixels = m_staging.data();
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.left, area.top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        m_uploadedBytes += rowBytes * static_cast<size_t>(rows);
    }
    texture.m_stale.clear();
}

void Renderer::sendBorder(const Texture::Written& written) {
    // The edge pixels once more on each side, and the corners', as the graphics card reads a texture's own edges.
    const Texture::Area& area = written.area;
    const int width = area.right - area.left, height = area.bottom - area.top;
    const auto pixel = [&](int x, int y) {
        return written.pixels.begin() + (static_cast<ptrdiff_t>(y) * width + x) * 4;
    };
    const auto send = [&](int x, int y, int across, int down) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, across, down, GL_RGBA, GL_UNSIGNED_BYTE, m_staging.data());
        m_uploadedBytes += m_staging.size();
    };
    // For an area 4 wide from x = 10, the row sent starts at 9 and is 6 long, corners included.
    // The pixels around a bordered area must therefore be free, and filtering at its edge then
    // blends with the same colour, not a neighbour's.
    for (const int row : {0, height - 1}) {
        m_staging.assign(pixel(0, row), pixel(0, row) + 4);
        m_staging.insert(m_staging.end(), pixel(0, row), pixel(0, row) + ptrdiff_t{4} * width);
        m_staging.insert(m_staging.end(), pixel(width - 1, row), pixel(width - 1, row) + 4);
        send(area.left - 1, row == 0 ? area.top - 1 : area.bottom, width + 2, 1);
    }
    for (const int column : {0, width - 1}) {
        m_staging.clear();
        for (int row = 0; row < height; ++row)
            m_staging.insert(m_staging.end(), pixel(column, row), pixel(column, row) + 4);
        send(column == 0 ? area.left - 1 : area.right, area.top, 1, height);
    }
}

/// Mask number n owns bit n of the stencil buffer; content shows where the bits of all its masks are set.
void Renderer::applyStencil(const DrawList::Batch& batch) const {
    const DrawList::Stencil& stencil = batch.stencil;
    // Depth 2 gives bit value 4: a mask writes that bit, and content tests 4 - 1 = 3, the bits of
    // masks 0 and 1. At depth 8 the test covers all eight bits.
    const GLuint bit = 1u << std::clamp(stencil.depth, 0, kStencilBits);
    // A mask leaves no colour, only stencil. Alpha is masked off in both cases, so the frame keeps
    // the 1 it was cleared to.
    glColorMask(!stencil.writing, !stencil.writing, !stencil.writing, GL_FALSE);
    glUniform1f(m_current->alphaThreshold, stencil.writing ? stencil.alphaThreshold : kNoAlphaTest);
    (stencil.writing || stencil.depth > 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
    if (stencil.writing) {
        // This restricts the clear below too, so the bits of outer masks survive.
        glStencilMask(bit);
        if (batch.startsMask) {
            // An inverted mask starts out set and its shape writes 0 into it. A mask of several
            // batches is cleared only by the one that starts it.
            glClearStencil(stencil.inverted ? 0xff : 0);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        glStencilFunc(GL_ALWAYS, stencil.inverted ? 0 : 0xff, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else {
        glStencilFunc(GL_EQUAL, 0xff, bit - 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

void Renderer::render(const DrawList& list, const Viewport& viewport) {
    begin(list, viewport, true);
    m_areas.clear();
    drawBatches(list, viewport, nullptr);
}

void Renderer::render(const DrawList& list, const Viewport& viewport, std::span<const PixelBox> areas) {
    // Only the areas are cleared, and `capture` reads only them: a software rasteriser clears every pixel.
    begin(list, viewport, false);
    m_areas.assign(areas.begin(), areas.end());
    for (const PixelBox& area : areas) {
        // What an earlier area drew where this one overlaps it is drawn again from the cleared frame.
        glScissor(area.left, area.bottom, std::max(area.right - area.left, 0), std::max(area.top - area.bottom, 0));
        // The batches of an earlier area leave alpha, and perhaps colour, masked off, and a clear
        // obeys the mask.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT);
        drawBatches(list, viewport, &area);
    }
}

void Renderer::begin(const DrawList& list, const Viewport& viewport, bool whole) {
    glDeleteTextures(static_cast<GLsizei>(m_retired->size()), m_retired->data());
    m_retired->clear();

    const Rect world = viewport.frameInWorld();
    glViewport(0, 0, pixel(viewport.frameSize().width), pixel(viewport.frameSize().height));
    for (const Program& program : m_programs) {
        glUseProgram(program.name);
        // Maps the left edge to -1 and the right to 1: for a world from 100, 200 wide, the scale
        // is 0.01 and the offset -2, so 100 becomes -1 and 300 becomes 1.
        glUniform4f(program.toClipSpace, 2 / world.width, 2 / world.height, -1 - 2 * world.x / world.width,
                    -1 - 2 * world.y / world.height);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    if (whole) {
        // The scissor of the last frame's final batch would otherwise limit the clear.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glEnable(GL_SCISSOR_TEST);

    m_drawCalls = 0;
    m_uploadedBytes = 0;
    m_firstShown = firstShownQuad(list, viewport);
    setBlending(true);
    const auto quads = list.quads();
    if (m_options.oneTexturePerDraw) {
        m_quadPixels.resize(quads.size());
        for (size_t i = 0; i < quads.size(); ++i) {
            PixelBounds& bounds = m_quadPixels[i];
            const Vec2 first = viewport.toPixels(quads[i][0].position);
            bounds = {first.x, first.y, first.x, first.y};
            for (const Vertex& vertex : quads[i]) {
                const Vec2 corner = viewport.toPixels(vertex.position);
                bounds = {std::min(bounds.left, corner.x), std::min(bounds.bottom, corner.y),
                          std::max(bounds.right, corner.x), std::max(bounds.top, corner.y)};
            }
        }
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
}

// Searches from the top down for an opaque quad that covers the whole frame, beneath which nothing
// can show. The result is 0 when there is none, and then everything is drawn.
size_t Renderer::firstShownQuad(const DrawList& list, const Viewport& viewport) {
    const Rect frame = viewport.frameInWorld();
    const auto quads = list.quads();
    const auto batches = list.batches();
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->stencil.depth > 0 || batch->stencil.writing || !batch->clip.contains(frame.origin()) ||
            !batch->clip.contains({frame.right(), frame.top()})) {
            continue;
        }
        // The decrement follows the test, so a batch of 3 quads from 5 visits 7, 6, 5, and one
        // that begins at 0 stops without running the unsigned index below it.
        for (size_t quad = batch->firstQuad + batch->quadCount; quad-- > batch->firstQuad;) {
            const DrawList::Quad& corners = quads[quad];
            const DrawList::Shading& shading = corners[0].shading;
            const Texture* texture = batch->textures[shading.textureSlot];
            if (shading.color.a != 255 || !texture || !texture->isOpaque()) continue;
            Rect box = Rect::between(corners[0].position, corners[0].position);
            for (const Vertex& vertex : corners) box = box.united(Rect::between(vertex.position, vertex.position));
            // Square to the frame: each corner is a corner of its box.
            const bool square = std::ranges::all_of(corners, [&](const Vertex& vertex) {
                return (vertex.position.x == box.x || vertex.position.x == box.right()) &&
                       (vertex.position.y == box.y || vertex.position.y == box.top());
            });
            if (square && box.contains(frame.origin()) && box.contains({frame.right(), frame.top()})) return quad;
        }
    }
    return 0;
}

void Renderer::setBlending(bool on) {
    // `m_blending` stands for the state of `GL_BLEND`, so a change made after construction has to
    // come through here, or later calls would be skipped wrongly.
    if (on == m_blending) return;
    m_blending = on;
    (on ? glEnable : glDisable)(GL_BLEND);
}

void Renderer::draw(size_t quads, size_t firstQuadOfBatch, size_t fromQuad) {
    ++m_drawCalls;
    // The offset is in bytes: quad 103 of a batch that starts at 100 begins at 3 * 6 * 2 = 36.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>((fromQuad - firstQuadOfBatch) * 6 * sizeof(GLushort)));
}

void Renderer::drawBatches(const DrawList& list, const Viewport& viewport, const PixelBox* within) {
    for (const DrawList::Batch& batch : list.batches()) {
        // Wholly under an opaque picture that covers the frame: its stencil is set again by any mask after it.
        if (batch.firstQuad + batch.quadCount <= m_firstShown && batch.quadCount > 0) continue;
        const Rect clip = viewport.toPixels(batch.clip);
        PixelBox box{pixel(clip.x), pixel(clip.y), pixel(clip.right()), pixel(clip.top())};
        if (within) {
            box = {std::max(box.left, within->left), std::max(box.bottom, within->bottom),
                   std::min(box.right, within->right), std::min(box.top, within->top)};
            // Boxes that do not meet give a negative size, raised to 0 because GL rejects negative
            // ones and would keep the previous scissor.
            glScissor(box.left, box.bottom, std::max(box.right - box.left, 0), std::max(box.top - box.bottom, 0));
        } else {
            scissor(clip);
        }
        // Finds the smallest power of two that holds the textures: 3 take ladder 2, with 4 slots.
        // One texture per draw needs only ladder 0, which samples unit 0 whatever the slot.
        size_t ladder = 0;
        while (!m_options.oneTexturePerDraw && (size_t{1} << ladder) < batch.textureCount) ++ladder;
        m_current = &m_programs[ladder + (batch.stencil.writing ? kLadders : 0)];
        glUseProgram(m_current->name);
        // Comes after the scissor and the program: the clear of a new mask is limited to the
        // scissor, and the threshold goes to the program in use.
        applyStencil(batch);
        // Only now, since a mask without quads must still clear its bit.
        if (batch.quadCount == 0) continue;
        const size_t from = std::max(batch.firstQuad, m_firstShown);
        if (m_options.oneTexturePerDraw) {
            drawByTexture(list, batch, box, from);
            continue;
        }
        for (size_t slot = 0; slot < batch.textureCount; ++slot) {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot));
            bind(*batch.textures[slot]);
        }
        pointAttributesAt(batch.firstQuad);
        draw(batch.firstQuad + batch.quadCount - from, batch.firstQuad, from);
    }
}

void Renderer::drawByTexture(const DrawList& list, const DrawList::Batch& batch, const PixelBox& box, size_t from) {
    // A quad that lies wholly outside the scissor draws nothing, whichever texture it samples; so it neither starts
    // nor ends a run, and one that no other quad crosses is not drawn at all.
    const auto reaches = [&](size_t quad) {
        // The pixel of margin allows for the rounding of the box, whose edges may lie half a pixel
        // from the true clip.
        const PixelBounds& pixels = m_quadPixels[quad];
        return pixels.right > static_cast<float>(box.left) - 1 && pixels.left < static_cast<float>(box.right) + 1 &&
               pixels.top > static_cast<float>(box.bottom) - 1 && pixels.bottom < static_cast<float>(box.top) + 1;
    };
    if (box.right <= box.left || box.top <= box.bottom) return;
    const auto quads = list.quads();
    glActiveTexture(GL_TEXTURE0);
    pointAttributesAt(batch.firstQuad);
    const size_t end = batch.firstQuad + batch.quadCount;
    size_t first = from;
    while (first < end && !reaches(first)) ++first;
    while (first < end) {
        const uint8_t slot = quads[first][0].shading.textureSlot;
        // `last` ends the run after its final quad that reaches the box, `next` is where the
        // following run starts. With slots 0, 1, 0, 2 and the second quad out of reach, the first
        // run draws quads 0 to 2: the stray one samples the run's texture but falls outside the
        // scissor.
        size_t last = first + 1, next = first + 1;
        for (; next < end; ++next) {
            if (!reaches(next)) continue;
            if (quads[next][0].shading.textureSlot != slot) break;
            last = next + 1;
        }
        Texture& texture = *batch.textures[slot];
        bind(texture);
        // What covers all below it needs no blending, which a software rasteriser pays for at every pixel.
        const bool opaque =
            texture.isOpaque() &&
            std::all_of(quads.begin() + static_cast<ptrdiff_t>(first), quads.begin() + static_cast<ptrdiff_t>(last),
                        [](const DrawList::Quad& quad) { return quad[0].shading.color.a == 255; });
        setBlending(!opaque);
        draw(last - first, batch.firstQuad, first);
        first = next;
    }
}

Bitmap Renderer::capture(const Viewport& viewport) const {
    Bitmap frame{pixel(viewport.frameSize().width), pixel(viewport.frameSize().height)};
    const ptrdiff_t stride = ptrdiff_t{4} * frame.width;
    if (m_areas.empty()) {
        std::vector<uint8_t> bottomUp(static_cast<size_t>(stride * frame.height));
        glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        frame.pixels.reserve(bottomUp.size());
        // GL returns the bottom row first and the bitmap is filled from the top, so the rows are
        // copied from the end.
        for (auto end = bottomUp.end(); end != bottomUp.begin(); end -= stride)
            frame.pixels.insert(frame.pixels.end(), end - stride, end);
        return frame;
    }
    // Only the areas are read; the rest shows as cleared.
    std::vector<uint8_t> cleared(static_cast<size_t>(stride));
    for (size_t at = 3; at < cleared.size(); at += 4) cleared[at] = 255;
    frame.pixels.reserve(static_cast<size_t>(stride * frame.height));
    for (int y = 0; y < frame.height; ++y) frame.pixels.insert(frame.pixels.end(), cleared.begin(), cleared.end());
    std::vector<uint8_t> rows;
    for (const PixelBox& area : m_areas) {
        const PixelBox box{std::max(area.left, 0), std::max(area.bottom, 0), std::min(area.right, frame.width),
                           std::min(area.top, frame.height)};
        if (box.right <= box.left || box.top <= box.bottom) continue;
        const ptrdiff_t width = ptrdiff_t{4} * (box.right - box.left);
        rows.resize(static_cast<size_t>(width * (box.top - box.bottom)));
        glReadPixels(box.left, box.bottom, box.right - box.left, box.top - box.bottom, GL_RGBA, GL_UNSIGNED_BYTE,
                     rows.data());
        // In a frame 100 high, y = 0 is the bottom and goes to row 99.
        for (int y = box.bottom; y < box.top; ++y) {
            std::copy_n(rows.begin() + (y - box.bottom) * width, width,
                        frame.pixels.begin() + (frame.height - 1 - y) * stride + ptrdiff_t{4} * box.left);
        }
    }
    return frame;
}

}  // namespace tarn
