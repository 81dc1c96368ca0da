// The elements that show text: <Label>, <RichLabel>, <AtlasLabel> and <EditBox>.
#include "engine/layout/elements/ElementReader.h"
#include "engine/notation/Values.h"
#include "engine/widgets/DigitLabel.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichLabel.h"

namespace tarn::layout {
namespace {

using namespace notation;

HAlign toHAlign(std::string_view text) {
    return toChoice<HAlign>(text, {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}});
}

VAlign toVAlign(std::string_view text) {
    return toChoice<VAlign>(text, {{"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}});
}

// Turns a written backslash followed by n into a real line break, so one attribute can hold
// several lines.
std::string toLines(std::string_view text) {
    return replaceAll(text, "\\n", "\n");
}

float toFontSize(std::string_view text) {
    constexpr float kLargest = 400;
    const float size = toNumber(text);
    // Both limits are allowed: 1 and 400 pass, 0.5 and 401 fail.
    if (size < 1 || size > kLargest) fail("{} is not from 1 to {}", text, kLargest);
    return size;
}

/// Splits "gold 2 -2" into the colour and what follows it.
std::pair<std::string_view, std::string_view> splitColor(std::string_view text) {
    // Without a blank, find returns npos, and min brings that back to the length. "gold" then
    // gives "gold" and an empty rest, where substr with npos would throw.
    const size_t blank = std::min(text.find(' '), text.size());
    return {text.substr(0, blank), trim(text.substr(blank))};
}

// Attributes that aren't written keep the defaults of TextStyle. The style is returned by value,
// so callers can capture it for nodes made later.
TextStyle readTextStyle(ElementReader& reader) {
    const auto toColor = reader.toColor();
    TextStyle style;
    reader.read("font", style.font, toText);
    reader.read("fontSize", style.size, toFontSize);
    reader.read("color", style.color, toColor);
    reader.read("glow", style.glow, toColor);
    reader.read("bold", style.bold, toFlag);
    reader.read("italic", style.italic, toFlag);
    reader.read("underline", style.underline, toFlag);
    reader.read("outline", style.outline, [&](std::string_view text) {
        const auto [color, width] = splitColor(text);
        // "none" is tested before the colour is converted, so it isn't looked up as one. "gold"
        // gives a width of 1, "gold 3" a width of 3.
        return text == "none" ? TextOutline{} : TextOutline{toColor(color), width.empty() ? 1 : toNumber(width)};
    });
    reader.read("shadow", style.shadow, [&](std::string_view text) {
        const auto [color, offset] = splitColor(text);
        if (text == "none") return TextShadow{};
        // A colour alone keeps the default offset of TextShadow; "gold 2 -2" sets it to 2 and -2.
        return offset.empty() ? TextShadow{toColor(color)} : TextShadow{toColor(color), toPair(offset)};
    });
    return style;
}

/// The side that a text is held by, and so grows away from when code changes it.
HAlign heldSide(const ElementReader& reader) {
    // Only the edges themselves count as sides: 0 is left, 1 is right, and 0.3 is the centre.
    const auto nearest = [](float x) { return x <= 0 ? HAlign::Left : x >= 1 ? HAlign::Right : HAlign::Center; };
    const BoxStyle &box = reader.result.box, &parent = reader.surroundings.parent;
    // Goes from the most definite hint to the least: the anchor, the point in the parent, then the
    // parent's flow. Needs readNode to have run, as that fills in the anchor and the placement.
    if (reader.anchorIsWritten || box.pos) return nearest(box.anchor[kX]);
    if (box.at) return nearest((*box.at)[kX]);
    if (parent.flow == Flow::Row) return HAlign::Left;
    if (parent.flow != Flow::Column) return HAlign::Center;
    // In a column, the alignment across decides, the element's own before the parent's. Low and
    // Stretch both end up on the left.
    const Align align = box.self.value_or(parent.align);
    return align == Align::Center ? HAlign::Center : align == Align::High ? HAlign::Right : HAlign::Left;
}

// Sets the known width on the text and reads back the size that results. When the width is open, a
// wrapping text gets the available width to break its lines at, and a single line gets 0, which
// leaves the width to the text.
template <bool kWraps>
Extent measureText(Node& node, const OpenExtent& known, float availableWidth) {
    auto& text = static_cast<TextWidget&>(node);
    text.setTextArea({known[kX].value_or(kWraps ? availableWidth : 0), 0});
    return {text.width(), text.height()};
}

/// A side that the layout left to the text goes on following it.
void resizeText(Node& node, const Box& box) {
    auto& text = static_cast<TextWidget&>(node);
    const auto side = [&](Axis axis, float natural) {
        // An automatic side that came out at its natural length is passed as 0. A text 80 wide
        // that gets 80 stays free to grow; one that gets 60 is held to 60.
        return box.style->size[axis].isAuto() && box.size[axis] == natural ? 0 : box.size[axis];
    };
    // Clears the area left by measuring or an earlier resize, so that width() below is the natural
    // width.
    if (box.style->size[kX].isAuto()) text.setTextArea({});
    const float width = side(kX, text.width());
    // The width is set before the height is compared, because the natural height depends on where
    // the lines break.
    text.setTextArea({width, 0});
    text.setTextArea({width, side(kY, text.height())});
}

// Call this after readNode or makes: it relies on the anchor and placement read there, and
// replaces the anchor, measure and resize.
void readTextWidget(ElementReader& reader, bool wrapsByDefault) {
    BoxStyle& box = reader.result.box;
    readWidget(reader);
    const bool wraps = reader.get("wrap", toFlag).value_or(wrapsByDefault);
    const bool shrinks = reader.get("shrink", toFlag).value_or(true);
    // Wrapped text starts at the left and the top; a single line is aligned to the side it is held
    // by and centred in height.
    const HAlign align = reader.get("align", toHAlign).value_or(wraps ? HAlign::Left : heldSide(reader));
    const VAlign verticalAlign = reader.get("valign", toVAlign).value_or(wraps ? VAlign::Top : VAlign::Center);
    reader.bind("lineSpacing", toNumber, &TextWidget::setLineSpacing);
    reader.always<TextWidget>([=](TextWidget& text) {
        text.setLineRules(wraps, shrinks, align);
        text.setVerticalAlign(verticalAlign);
    });

    // Lines need a width to break at, so a wrapping text with an automatic width fills the room,
    // even if "auto" was written.
    if (wraps && box.size[kX].isAuto()) box.size[kX] = Length::fill();
    if (!reader.anchorIsWritten && !box.pos) {
        const bool hangsFromTop = box.inLine() && reader.surroundings.parent.flow == Flow::Column;
        // A single line is anchored at half its height. Wrapped text at "top" gets y = 1, so it
        // grows down from that edge; in a column it hangs from the top too, and elsewhere it is
        // centred.
        const float y = !wraps ? 0.5f : box.at ? (*box.at)[kY] : hangsFromTop ? 1 : 0.5f;
        box.anchor = {shareBefore(align), y};
    }
    // The choice is made by template argument, since the measure function isn't told whether the
    // text wraps.
    reader.result.measure = wraps ? measureText<true> : measureText<false>;
    reader.result.resize = resizeText;
}

}  // namespace

// The text and its style are given to the constructor, so "color" is part of the style and isn't
// bound to the node as elsewhere.
void readLabel(ElementReader& reader) {
    reader.readNode({0.5f, 0.5f});
    reader.result.make = [text = reader.get("text", toLines).value_or(""), style = readTextStyle(reader)]() -> Node& {
        return create<Label>(text, style);
    };
    readTextWidget(reader, false);
}

void readRichLabel(ElementReader& reader) {
    reader.makes<RichLabel>();
    // Read even when there is no text, so that the style attributes are taken from the reader in
    // either case.
    const TextStyle style = readTextStyle(reader);
    if (const auto text = reader.get("text", toLines)) {
        reader.always<RichLabel>([text = *text, style](RichLabel& label) { label.addText(text, style); });
    }
    readTextWidget(reader, true);
}

void readDigitLabel(ElementReader& reader) {
    reader.makes<DigitLabel>();
    readWidget(reader);
    reader.bind("color", reader.toColor(), &Node::setColor);
    reader.bind("font", toText, &DigitLabel::setFont);
    if (const auto strip = reader.get("image", toText)) {
        // Cutting up the strip needs the size of a glyph, so it is required once "image" is
        // written. This check also makes the dereference below valid.
        reader.element().require("glyph");
        const Vec2 cell = *reader.get("glyph", toPair);
        // The character that the strip begins with, "0" by default. The cast keeps codes above 127
        // from turning negative.
        const auto first = static_cast<unsigned char>(reader.get("first", toText).value_or("0").front());
        reader.always<DigitLabel>([=](DigitLabel& label) { label.setStrip(*strip, {cell.x, cell.y}, first); });
    }
    reader.bind<DigitLabel, std::string_view>("text", toText, &DigitLabel::setText);

    const HAlign align = reader.get("align", toHAlign).value_or(heldSide(reader));
    // Moves the anchor across only; the height keeps the default. A written anchor or "pos" leaves
    // both alone.
    if (!reader.anchorIsWritten && !reader.result.box.pos) reader.result.box.anchor[kX] = shareBefore(align);
    reader.result.measure = [](Node& node, const OpenExtent&, float) { return Extent{node.width(), node.height()}; };
    // Drops the resize from readNode, so the layout's size isn't forced on the label, which is
    // measured by its own.
    reader.result.resize = nullptr;
}

void readEditBox(ElementReader& reader) {
    constexpr float kDefaultHeight = 56;
    // The default comes before makes, so a written size or side replaces it.
    reader.result.box.size = {Length::fill(), Length::fixed(kDefaultHeight)};
    reader.makes<EditBox>();
    readPanelLook(reader);
    reader.bind("font", toText, &EditBox::setFont);
    reader.bind("fontSize", toFontSize, &EditBox::setFontSize);
    // Here "color" is the colour of the text, which is why readPanelLook doesn't bind that name.
    reader.bind("color", reader.toColor(), &EditBox::setTextColor);
    reader.bind("align", toHAlign, &EditBox::setAlign);
    reader.bind("placeholder", toText, &EditBox::setPlaceholder);
    reader.bind("placeholderColor", reader.toColor(), &EditBox::setPlaceholderColor);
    reader.bind("maxLength", toInteger, &EditBox::setMaxLength);
    reader.bind("password", toFlag, &EditBox::setMasked);
    reader.bind("text", toText, &EditBox::setText);
}

}  // namespace tarn::layout
