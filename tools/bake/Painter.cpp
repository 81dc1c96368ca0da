/*
 * Draws one layer of a picture, and through it the tree below. paint() places the layer on a
 * canvas of its own, as large as the target, lets drawContent() fill it, runs the effects over the
 * result and only then blends it onto the target. Groups and SVG layers call paint() again for
 * their children, with the layer's box as the new target. Unknown choices and kinds, missing
 * glyphs and SVG that does not parse end in a Mistake.
 */
#include "tools/bake/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include "tools/bake/Mistake.h"

namespace tarn::bake {
namespace {

template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

const std::map<std::string, std::string> kFonts{
    {"title", "Smiley Sans"}, {"body", "WenQuanYi Micro Hei Bold"}, {"emoji", "Noto Color Emoji"}};

// "inside" shows the layer only where the canvas already has paint, "erase" removes paint where
// the layer is, and "mask" keeps paint only where the layer is. As the layer's canvas covers the
// whole target, "mask" also clears everything outside the layer's box.
const std::map<std::string, cairo_operator_t> kBlends{
    {"over", CAIRO_OPERATOR_OVER},     {"inside", CAIRO_OPERATOR_ATOP},    {"erase", CAIRO_OPERATOR_DEST_OUT},
    {"mask", CAIRO_OPERATOR_DEST_IN},  {"add", CAIRO_OPERATOR_ADD},        {"multiply", CAIRO_OPERATOR_MULTIPLY},
    {"screen", CAIRO_OPERATOR_SCREEN}, {"overlay", CAIRO_OPERATOR_OVERLAY}};

// Throws a Mistake with the name in it, where at() alone would throw an out_of_range. The
// reference points into the map, so the map has to outlive it.
template <class T>
const T& choose(const std::map<std::string, T>& choices, const std::string& name) {
    if (!choices.contains(name)) throw Mistake("'{}' is not one of the choices", name);
    return choices.at(name);
}

void drawSvg(const Layer& layer, cairo_t* pen) {
    const auto [width, height] = layer.box;
    // The view box equals the layer's box, so the content is drawn in the box's pixels. The
    // content is an argument and not part of the format, so braces in it, as in a style element,
    // stay as they are.
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)", width,
        height, layer.content);
    GError* error = nullptr;
    const Owned<RsvgHandle> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    // Rendering is tried only if parsing gave a handle, and either call fills in the error when it
    // fails. The message is copied before the error that owns it is freed.
    if (!svg || !rsvg_handle_render_document(svg.get(), pen, &viewport, &error)) {
        const std::string message = error->message;
        g_error_free(error);
        throw Mistake("{}", message);
    }
}

/// The colour emoji font is a bitmap font whose pictures are this many pixels to the em: drawn larger, they blur.
constexpr double kEmojiStrike = 109;
/// A little past the strike a blur does not show yet.
constexpr double kEnlargeFrom = 1.15;

/// Draws the layout's emoji at `size`, centred on the pen's origin, from the font's own pictures enlarged with sharp
/// edges.
void drawEnlargedEmoji(PangoLayout* layout, double size, cairo_t* pen) {
    constexpr int kMargin = 2;
    // The layout keeps the strike's size afterwards, so the caller has to take its measurements
    // before this call.
    PangoFontDescription* font = pango_font_description_copy(pango_layout_get_font_description(layout));
    pango_font_description_set_absolute_size(font, kEmojiStrike * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    Canvas strike({ink.width + 2 * kMargin, ink.height + 2 * kMargin});
    {
        const Canvas::Pen brush = strike.pen();
        // The ink may start left of the layout's origin or above it. This puts its corner at (2,
        // 2), which leaves a margin of two pixels on all sides.
        cairo_move_to(brush.get(), kMargin - ink.x, kMargin - ink.y);
        pango_cairo_show_layout(brush.get(), layout);
    }
    // A size of 218 enlarges the strike by 2.
    const Canvas large = strike.enlarged(size / kEmojiStrike);
    const auto [width, height] = large.size();
    cairo_new_path(pen);
    cairo_set_source_surface(pen, large.surface(), -width / 2., -height / 2.);
    cairo_paint(pen);
}

/// Centres the text in the box, made smaller if it is too wide. Cells of a strip share a baseline.
void drawGlyphs(const Layer& layer, const std::string& text, Size box, cairo_t* pen) {
    const bool isEmoji = layer.kind == "emoji";
    // Without a size, an emoji in a box of 100x80 gets 80 * 0.68 = 54.4 pixels, and text in the
    // same box gets 80 * 0.72 = 57.6.
    const double size = layer.number("size", isEmoji ? std::min(box.width, box.height) * 0.68 : box.height * 0.72);
    const Owned<PangoLayout> layout(pango_cairo_create_layout(pen), g_object_unref);
    PangoFontDescription* font =
        pango_font_description_from_string(choose(kFonts, layer.text("font", isEmoji ? "emoji" : "title")).c_str());
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    PangoRectangle ink, zero;
    pango_layout_set_text(layout.get(), "0", -1);
    pango_layout_get_pixel_extents(layout.get(), &zero, nullptr);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    if (text.empty() || pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw Mistake("no glyph for '{}'", text);
    // Each digit takes its vertical extent from "0", so that a lower or flatter character is not
    // centred by its own ink and keeps to the line of its neighbours.
    if (layer.kind == "digits") ink.y = zero.y, ink.height = zero.height;

    const double room = std::max(1., box.width - 2 * layer.number("outline", 0));
    // Text is only ever shrunk. In a box 100 wide with an outline of 4 the room is 92, so ink 184
    // wide is scaled by 0.5. The floors of 1 keep the scale positive and the division defined.
    const double scale = isEmoji ? 1 : std::min(1., room / std::max(ink.width, 1));
    cairo_save(pen);
    cairo_translate(pen, box.width / 2., box.height / 2.);
    cairo_scale(pen, scale, scale);
    const Rgba top = layer.color("color", "#ffffff"), bottom = layer.color("color2", layer.text("color", "#ffffff"));
    // The colours run from 30% of the ink's height above the centre to 40% below it. For ink 50
    // high that is -15 to 20, and beyond either end the end colour goes on.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, -ink.height * 0.3, 0, ink.height * 0.4);
    cairo_pattern_add_color_stop_rgba(fill, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(fill, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(pen, fill);
    // The pen holds its own reference to the pattern, so this one can be dropped at once.
    cairo_pattern_destroy(fill);
    // Puts the centre of the ink, not of the layout, on the origin: ink that starts at x = 3 and
    // is 40 wide begins at -23 when the origin is its middle.
    cairo_move_to(pen, -ink.x - ink.width / 2., -ink.y - ink.height / 2.);
    // The limit is 109 * 1.15 = 125.35 pixels.
    if (isEmoji && size > kEmojiStrike * kEnlargeFrom) {
        drawEnlargedEmoji(layout.get(), size, pen);
    } else if (isEmoji) {
        pango_cairo_show_layout(pen, layout.get());
    } else {
        // Text becomes a path and is filled with the gradient. A bitmap font has no outlines to
        // fill, so emoji are shown as glyphs in their own colours.
        pango_cairo_layout_path(pen, layout.get());
        cairo_fill(pen);
    }
    cairo_restore(pen);
}

void drawDigits(const Layer& layer, cairo_t* pen) {
    const char* next = layer.content.c_str();
    const int count = int(g_utf8_strlen(next, -1));
    // Ten characters in a box 200 wide make cells of 20, whereas a width of 205 is refused.
    // Testing for 0 first guards the remainder against empty content.
    if (count == 0 || layer.box.width % count != 0) throw Mistake("the width is not {} equal cells", count);
    const Size cell{layer.box.width / count, layer.box.height};
    while (*next) {
        const char* character = std::exchange(next, g_utf8_next_char(next));
        // Characters may be several bytes long, so the text runs from one UTF-8 character to the
        // start of the next. drawGlyphs() restores the pen, which lets the step to the next cell
        // add up.
        drawGlyphs(layer, {character, next}, cell, pen);
        cairo_translate(pen, cell.width, 0);
    }
}

/// Makes the pen's origin the top left corner of the layer's box.
void place(const Layer& layer, Size parent, cairo_t* pen) {
    const std::string at = layer.text("at", fmt::format("{},{}", parent.width / 2., parent.height / 2.));
    const size_t comma = at.find(',');
    if (comma == at.npos) throw Mistake("at={} is not X,Y", at);
    const std::string flip = layer.text("flip", "");
    // Cairo applies the last transformation to the drawing first: the box is centred on the
    // origin, mirrored, turned and then moved. So "at" is where the layer's centre lies in the
    // parent, and turning or mirroring does not shift it.
    cairo_translate(pen, toNumber(at.substr(0, comma)), toNumber(at.substr(comma + 1)));
    cairo_rotate(pen, layer.number("rotate", 0) * M_PI / 180);
    // "x", "y" and "xy" all work, since only the first and last characters are looked at.
    cairo_scale(pen, flip.starts_with('x') ? -1 : 1, flip.ends_with('y') ? -1 : 1);
    cairo_translate(pen, -layer.box.width / 2., -layer.box.height / 2.);
}

void drawContent(const Layer& layer, cairo_t* pen) {
    if (layer.kind == "digits") return drawDigits(layer, pen);
    if (layer.kind == "emoji" || layer.kind == "text") return drawGlyphs(layer, layer.content, layer.box, pen);
    if (layer.kind != "svg" && layer.kind != "group") throw Mistake("there is no template '{}'", layer.kind);
    // The group's canvas is as large as the box, so whatever children draw beyond it is cut off.
    // Children of an SVG layer are painted on top of it.
    Canvas group(layer.box);  // librsvg cannot draw through a mirroring pen
    if (layer.kind == "svg") drawSvg(layer, group.pen().get());
    for (const Layer& child : layer.children) paint(child, group);
    cairo_set_source_surface(pen, group.surface(), 0, 0);
    cairo_paint(pen);
}

// The order matters: each silhouette is taken from the art as it stands and drawn beneath it, so
// the glow surrounds the outline and the shadow is cast by both. The art is already placed, so a
// turned or mirrored layer still drops its shadow straight down.
void applyEffects(const Layer& layer, Canvas& art) {
    if (layer.has("hue") || layer.has("saturate")) art.recolor(layer.number("hue", 0), layer.number("saturate", 1));
    if (layer.has("tint")) {
        const Canvas::Pen pen = art.pen();
        const Rgba tint = layer.color("tint", "");
        // ATOP leaves the art's alpha as it is, so the tint colours only what is painted, and the
        // tint's own alpha sets its strength.
        cairo_set_operator(pen.get(), CAIRO_OPERATOR_ATOP);
        cairo_set_source_rgba(pen.get(), tint.r, tint.g, tint.b, tint.a);
        cairo_paint(pen.get());
    }
    if (const double radius = layer.number("blur", 0); radius > 0) art.blur(radius);
    if (const double width = layer.number("outline", 0); width > 0) {
        art.draw(art.silhouette(layer.color("outline_color", "#3a2214"), width), 0, 0, CAIRO_OPERATOR_DEST_OVER);
    }
    if (const double radius = layer.number("glow", 0); radius > 0) {
        // A glow of 20 takes a silhouette with a width of 5 and blurs it by 14.
        Canvas glow = art.silhouette(layer.color("glow_color", "#ffe9a0"), radius / 4);
        glow.blur(radius * 0.7);
        art.draw(glow, 0, 0, CAIRO_OPERATOR_DEST_OVER);
    }
    if (const double drop = layer.number("shadow", 0); drop > 0) {
        Canvas shadow = art.silhouette(toColor("#1c0a0880"), 0);
        shadow.blur(drop);
        // The one number sets both how soft the shadow is and how far down it lies.
        art.draw(shadow, 0, drop, CAIRO_OPERATOR_DEST_OVER);
    }
}

}  // namespace

void paint(const Layer& layer, Canvas& canvas) {
    Canvas art(canvas.size());
    {
        const Canvas::Pen pen = art.pen();
        place(layer, canvas.size(), pen.get());
        drawContent(layer, pen.get());
    }
    // Effects come before blending, so opacity and blend mode treat the layer with its outline,
    // glow and shadow as one picture.
    applyEffects(layer, art);
    const Canvas::Pen pen = canvas.pen();
    cairo_set_operator(pen.get(), choose(kBlends, layer.text("blend", "over")));
    cairo_set_source_surface(pen.get(), art.surface(), 0, 0);
    cairo_paint_with_alpha(pen.get(), layer.number("opacity", 1));
}

}  // namespace tarn::bake
