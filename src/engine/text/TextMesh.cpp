/*
 * Turns an arranged layout into coloured quads measured in window pixels, and draws them.
 * prepare() calls build() when the pixel scale has changed, and draw() calls prepare() before it
 * replays the quads under a transform that leads back to the caller's units. build() lays down
 * shadows and glows, then outlines, then fills with their pictures and rules, so the order of
 * m_quads is the order of painting. Glyphs come from the atlas shared through Fonts, while m_pages
 * holds the textures that the quads point to.
 */
#include "engine/text/TextMesh.h"

#include "engine/render/DrawList.h"
#include "engine/render/Textures.h"
#include "engine/scene/Director.h"
#include "engine/text/Fonts.h"

namespace tarn {
namespace {

constexpr float kLargestGlyph = 512;  // pixels
// In layout units, not a share of the font size.
constexpr float kGlowWidth = 2.5f;
constexpr uint8_t kGlowOpacity = 110;

// Shares of the font size.
constexpr float kUnderlineHeight = -0.16f;
constexpr float kStrikethroughHeight = 0.32f;
constexpr float kRuleThickness = 0.06f;
/// A picture in the place of a character: its side, and how far its middle stands above the baseline.
constexpr float kPictureSide = 1.f;
// The same share as the layout's kMiddleAboveBaseline, so a picture is centred on the text as an
// inline box is.
constexpr float kPictureMiddle = 0.36f;

/// Nearly equal sizes share their glyphs.
float toQuarterPixels(float pixels) {
    // 16.2 becomes 16.25 and 16.1 becomes 16, so a slowly growing text asks the atlas for at most
    // four sizes per pixel.
    return std::round(std::clamp(pixels, 0.f, kLargestGlyph) * 4) / 4;
}

/// Whether a unit of the transform's space is one window pixel, upright.
bool mapsToWholePixels(const Affine& transform, float pixelScale) {
    const auto isOnePixel = [=](float factor) { return std::abs(factor * pixelScale - 1) < 0.001f; };
    return transform.b == 0 && transform.c == 0 && isOnePixel(transform.a) && isOnePixel(transform.d);
}

}  // namespace

// Returns whether the quads were rebuilt. Only the scale is compared, so a change of text or style
// alone does not cause a rebuild here.
bool TextMesh::prepare(const TextLayout& layout, std::span<const TextStyle> styles, const Placement& placement) {
    const float pixelScale = Director::current().viewport().pixelScale() * placement.scale;
    if (layout.items().empty() || !(pixelScale > 0) || pixelScale == m_pixelScale) return false;
    build(layout, styles, pixelScale);
    return true;
}

void TextMesh::draw(DrawList& list, const DrawState& state, const TextLayout& layout, std::span<const TextStyle> styles,
                    const Placement& placement) {
    const Viewport& viewport = Director::current().viewport();
    if (layout.items().empty() || !(viewport.pixelScale() * placement.scale > 0)) return;
    prepare(layout, styles, placement);

    DrawState pen = state;
    // The placement's scale is already in the quads, so only the viewport's is undone. With a
    // viewport scale of 2 and a placement scale of 1.5, 10 layout units are built as 30 pixels and
    // drawn 15 units wide.
    const float unit = 1 / viewport.pixelScale();
    pen.transform = state.transform * Affine{unit, 0, 0, unit, placement.topLeft.x, placement.topLeft.y};
    // The quads have whole-pixel corners, so moving the origin to a whole pixel puts every glyph
    // texel on one window pixel. A turned or scaled text has no such grid and keeps its exact
    // place.
    if (mapsToWholePixels(pen.transform, viewport.pixelScale())) {
        const Vec2 pixel = viewport.toPixels(Vec2{pen.transform.tx, pen.transform.ty});
        const Vec2 snapped = viewport.toWorld({std::round(pixel.x), std::round(pixel.y)});
        pen.transform.tx = snapped.x;
        pen.transform.ty = snapped.y;
    }
    // Stays at the maximum when there is no fill quad; the min() below then makes the noted range
    // empty.
    size_t inkFirst = SIZE_MAX;
    for (size_t i = 0; i < m_quads.size(); ++i) {
        const Quad& quad = m_quads[i];
        if (i == m_fillFirst) inkFirst = list.quads().size();
        pen.color = DrawState::multiply(state.color, quad.color);
        quad.page ? list.addQuad(*quad.page, quad.uv, quad.area, pen) : list.addSolid(quad.area, pen);
    }
    if (list.recordsOrigins()) list.noteInk(std::min(inkFirst, list.quads().size()), list.quads().size());
}

// The mesh is thrown away; what remains is its glyphs in the shared atlas. They serve a later text
// only if it is drawn at the same rounded sizes, here those of a placement scale of 1.
void TextMesh::warm(std::string_view text, const TextStyle& style) {
    TextLayout layout;
    layout.addText(text, style);
    layout.arrange({});
    TextMesh().build(layout, {&style, 1}, Director::current().viewport().pixelScale());
}

// Each coat covers the whole text before the next begins, so that no outline lies over a neighbouring glyph.
void TextMesh::build(const TextLayout& layout, std::span<const TextStyle> styles, float pixelScale) {
    m_quads.clear();
    m_pages.clear();
    m_pixelScale = pixelScale;

    const auto forEachGlyph = [&](auto paint) {
        for (const TextLayout::Item& item : layout.items()) {
            if (item.font) paint(item, styles[item.run]);
        }
    };
    // Room for every coat at once: a text grown a quad at a time reallocated several times over.
    size_t coats = 0;
    // Glow counts twice because it is painted in two coats. Blanks are counted too, though they
    // yield no glyph quad.
    forEachGlyph([&coats](const TextLayout::Item&, const TextStyle& style) {
        coats += (style.shadow.color.a > 0) + 2 * (style.glow.a > 0) +
                 (style.outline.width > 0 && style.outline.color.a > 0) + (style.color.a > 0) + style.underline +
                 style.strikethrough;
    });
    m_quads.reserve(coats);
    // The shadow grows by the outline's width, to match the outlined letter. The two glow coats
    // reach 2.5 and 1.25 units past the outline and overlap, which makes the glow denser near the
    // letter.
    forEachGlyph([this](const TextLayout::Item& item, const TextStyle& style) {
        const Color glow = style.glow.withAlpha(DrawState::multiply(style.glow.a, kGlowOpacity));
        addGlyph(item, style, {style.shadow.color, style.outline.width, style.shadow.offset});
        addGlyph(item, style, {glow, style.outline.width + kGlowWidth});
        addGlyph(item, style, {glow, style.outline.width + kGlowWidth / 2});
    });
    forEachGlyph([this](const TextLayout::Item& item, const TextStyle& style) {
        if (style.outline.width > 0) addGlyph(item, style, {style.outline.color, style.outline.width});
    });
    // Quads before this index are shadow, glow and outline; draw() reports those from here on as
    // ink.
    m_fillFirst = m_quads.size();
    for (const TextLayout::Item& item : layout.items()) {
        const TextStyle& style = styles[item.run];
        if (item.picture) addPicture(item, style);
        // Boxes and newlines have neither, so they get no rule. A space has a font, so an
        // underline runs on between words.
        if (!item.font && !item.picture) continue;
        if (item.font) addGlyph(item, style, {style.color});
        if (style.underline) addRule(item, style, kUnderlineHeight);
        if (style.strikethrough) addRule(item, style, kStrikethroughHeight);
    }
}

void TextMesh::addGlyph(const TextLayout::Item& item, const TextStyle& style, const Coat& coat) {
    // Leaving before the atlas is asked also spares it from drawing a glyph nobody would see.
    if (coat.color.a == 0) return;
    const GlyphShape shape{item.glyph, toQuarterPixels(style.size * m_pixelScale),
                           toQuarterPixels(coat.grow * m_pixelScale), style.bold, style.italic};
    const GlyphAtlas::Glyph& glyph = Fonts::current().atlas().glyph(*item.font, shape);
    const Picture& picture = glyph.picture;
    if (!picture) return;
    // The quads hold bare pointers, so this list must own each texture: the atlas may drop a page
    // while this mesh still draws from it.
    if (std::ranges::find(m_pages, picture.texture) == m_pages.end()) m_pages.push_back(picture.texture);

    const auto toPixels = [this](Vec2 units) {
        return Vec2{std::round(units.x * m_pixelScale), std::round(units.y * m_pixelScale)};
    };
    // Layout y runs down and quad y runs up, hence the minus. Position and shift are rounded
    // separately, so letters on one baseline share a pixel row and every shadow is moved by the
    // same whole number of pixels.
    const Vec2 corner = toPixels({item.x, -item.baseline}) + toPixels(coat.shift) + glyph.offset;
    m_quads.push_back(
        {picture.texture.get(), picture.uv, {corner.x, corner.y, picture.size.width, picture.size.height}, coat.color});
}

// Its own colours, at the text's opacity; it has its own outline, so the coats of the glyphs leave it alone.
void TextMesh::addPicture(const TextLayout::Item& item, const TextStyle& style) {
    const Picture picture = Textures::current().picture(*item.picture);
    if (!picture || !(picture.size.width > 0) || !(picture.size.height > 0)) return;
    if (std::ranges::find(m_pages, picture.texture) == m_pages.end()) m_pages.push_back(picture.texture);
    const float side = std::round(kPictureSide * style.size * m_pixelScale);
    // The longer side fills the square and the proportions stay: a 64 by 32 picture in a square of
    // 40 gets a fit of 0.625 and becomes 40 by 20.
    const float fit = side / std::max(picture.size.width, picture.size.height);
    const Size size{std::round(picture.size.width * fit), std::round(picture.size.height * fit)};
    const float middleX = (item.x + item.width / 2) * m_pixelScale;
    const float middleY = (kPictureMiddle * style.size - item.baseline) * m_pixelScale;
    const Vec2 corner{std::round(middleX - size.width / 2), std::round(middleY - size.height / 2)};
    m_quads.push_back({picture.texture.get(),
                       picture.uv,
                       {corner.x, corner.y, size.width, size.height},
                       kWhite.withAlpha(style.color.a)});
}

void TextMesh::addRule(const TextLayout::Item& item, const TextStyle& style, float aboveBaseline) {
    const float left = std::round(item.x * m_pixelScale);
    // The right edge is rounded from the same sum that places the next item, so neighbouring rules
    // meet without a gap or an overlap. Rounding the width by itself would lose that.
    const float right = std::round((item.x + item.width) * m_pixelScale);
    const float bottom = std::round((aboveBaseline * style.size - item.baseline) * m_pixelScale);
    // At least one pixel, or the rule of a small text would round to nothing: size 8 at scale 1
    // gives 0.48.
    const float thickness = std::max(1.f, std::round(kRuleThickness * style.size * m_pixelScale));
    // The null page makes draw() add a solid quad.
    m_quads.push_back({nullptr, {}, {left, bottom, right - left, thickness}, style.color});
}

}  // namespace tarn
