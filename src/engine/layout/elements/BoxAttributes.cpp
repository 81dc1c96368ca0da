/*
 * Turns the texts of an element's size, place and flow attributes into the fields of a BoxStyle.
 * The two readers at the end take attributes from an AttributeReader and hand each text to one of
 * the converters above them, which return a value or fail with a message. An attribute that isn't
 * written leaves its field alone, so callers put their defaults into the style first.
 */
#include "engine/layout/elements/BoxAttributes.h"

#include <cctype>

#include "engine/notation/Values.h"

namespace tarn::layout {
namespace {

using namespace notation;

// A length is a share of some basis plus points. "50%-20" gives the parent as basis, a share of
// 0.5 and -20 points; "fill" gives the room, a share of 1 and no points; a text without a unit is
// points alone.
Length toLength(std::string_view text) {
    using Basis = Length::Basis;
    if (text == "auto") return {};
    constexpr std::pair<std::string_view, Basis> kUnits[] = {
        {"fill", Basis::Room}, {"%", Basis::Parent}, {"vw", Basis::VisibleWidth}, {"vh", Basis::VisibleHeight}};
    for (const auto& [unit, basis] : kUnits) {
        const size_t at = text.find(unit);
        if (at == std::string_view::npos) continue;
        const std::string_view share = text.substr(0, at), points = text.substr(at + unit.size());
        const bool signedPoints = points.empty() || points.starts_with('-') || points.starts_with('+');
        // "fill" takes no number before it and the other units need one, so "50fill" and "%" both
        // fail. Points after a unit need a sign, so "50%20" fails as well.
        if (share.empty() != (basis == Basis::Room) || !signedPoints) fail("'{}' is not a length", text);
        return {basis, share.empty() ? 1 : toNumber(share) / 100, points.empty() ? 0 : toNumber(points)};
    }
    return Length::fixed(toNumber(text));
}

Extent toExtent(std::string_view text) {
    const Vec2 pair = toPair(text);
    return {pair.x, pair.y};
}

// Regroups the four insets by axis: first the low sides, left and bottom, then the high sides,
// right and top.
Sides toSides(std::string_view text) {
    const Insets insets = toInsets(text);
    return {{insets.left, insets.bottom}, {insets.right, insets.top}};
}

// One set of words serves both axes, so "top" and "right" give the same value. Height counts
// upwards, which makes the top the high side.
Align toAlign(std::string_view text) {
    return toChoice<Align>(text, {{"center", Align::Center},
                                  {"left", Align::Low},
                                  {"right", Align::High},
                                  {"top", Align::High},
                                  {"bottom", Align::Low},
                                  {"stretch", Align::Stretch}});
}

Justify toJustify(std::string_view text) {
    return toChoice<Justify>(text, {{"start", Justify::Start},
                                    {"center", Justify::Center},
                                    {"end", Justify::End},
                                    {"between", Justify::Between},
                                    {"around", Justify::Around},
                                    {"evenly", Justify::Evenly}});
}

Flow toFlow(std::string_view text) {
    return toChoice<Flow>(text,
                          {{"row", Flow::Row}, {"column", Flow::Column}, {"grid", Flow::Grid}, {"free", Flow::Free}});
}

int toColumns(std::string_view text) {
    const int columns = toInteger(text);
    if (columns < 1) fail("a grid has at least one column");
    return columns;
}

}  // namespace

// A single word is both front and back, so "50%" gives half the parent on both axes. The count is
// checked first because front and back need at least one word.
PerAxis<Length> toLengths(std::string_view text) {
    const auto words = toWords(text);
    if (words.empty() || words.size() > 2) fail("'{}' is not one or two lengths", text);
    return {toLength(words.front()), toLength(words.back())};
}

PerAxis<Length> toOffset(std::string_view text) {
    using Basis = Length::Basis;
    const PerAxis<Length> lengths = toLengths(text);
    // A share must be of its own axis's visible size. "10vw 5vh" passes, but "10vw" alone fails,
    // since its copy for the height has the width as basis.
    for (const auto& [axis, screen] : {std::pair{kX, Basis::VisibleWidth}, {kY, Basis::VisibleHeight}}) {
        const Basis basis = lengths[axis].basis;
        if (basis != Basis::None && basis != screen)
            fail("'{}' is not an offset: points, or a share of the visible width across and of its height up", text);
    }
    return lengths;
}

// The first character decides: a letter means a name, and anything else, an empty text included,
// goes to toExtent. Fractions run from the bottom left, so "top-left" is 0 across and 1 up. The
// cast is needed because isalpha is undefined for negative characters.
Extent toPoint(std::string_view text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return toExtent(text);
    return toChoice<Extent>(text, {{"center", {0.5f, 0.5f}},
                                   {"top", {0.5f, 1}},
                                   {"bottom", {0.5f, 0}},
                                   {"left", {0, 0.5f}},
                                   {"right", {1, 0.5f}},
                                   {"top-left", {0, 1}},
                                   {"top-right", {1, 1}},
                                   {"bottom-left", {0, 0}},
                                   {"bottom-right", {1, 0}}});
}

void readPlacement(AttributeReader& attributes, BoxStyle& style) {
    // Each round looks for "size" or for its own side. With size="100 50" both rounds convert the
    // same pair; the first keeps 100 and the second 50.
    for (const auto& [axis, side] : {std::pair{kX, "width"}, {kY, "height"}}) {
        const Attribute* length = attributes.take({"size", side});
        if (!length) continue;
        style.size[axis] =
            length->name == side ? attributes.convert(*length, toLength) : attributes.convert(*length, toLengths)[axis];
    }
    // Sets one of the two fields at most: "at" is a point in fractions, "pos" a pair of lengths.
    if (const Attribute* place = attributes.take({"at", "pos"})) {
        if (place->name == "at") {
            style.at = attributes.convert(*place, toPoint);
        } else {
            style.pos = attributes.convert(*place, toLengths);
        }
    }
    attributes.read("offset", style.offset, toOffset);
    attributes.read("scale", style.scale, toExtent);
    attributes.read("margin", style.margin, toSides);
    attributes.read("grow", style.grow, toNumber);
    attributes.read("self", style.self, toAlign);
}

void readFlow(AttributeReader& attributes, BoxStyle& style) {
    // The flow comes first because it decides what else is read. Without the attribute, the flow
    // that the caller put in counts.
    attributes.read("layout", style.flow, toFlow);
    attributes.read("padding", style.padding, toSides);
    if (style.flow == Flow::Free) return;
    attributes.read("gap", style.gap, toExtent);
    attributes.read("align", style.align, toAlign);
    attributes.read("justify", style.justify, toJustify);
    if (style.flow != Flow::Grid) return;
    attributes.read("columns", style.columns, toColumns);
    attributes.read("cell", style.cell, toLengths);
}

}  // namespace tarn::layout
