// <Panel>, <Row>, <Column>, <Grid> and the scrolling views.
#include "engine/layout/elements/BoxAttributes.h"
#include "engine/layout/elements/ElementReader.h"
#include "engine/notation/Values.h"
#include "engine/render/Textures.h"
#include "engine/widgets/PageView.h"

namespace tarn::layout {
namespace {

using namespace notation;

// The default anchor of the containers, in place of the centre that other nodes get.
constexpr Extent kBottomLeft{0, 0};

ScrollDirection toDirection(std::string_view text) {
    return toChoice<ScrollDirection>(text, {{"vertical", ScrollDirection::Vertical},
                                            {"horizontal", ScrollDirection::Horizontal},
                                            {"both", ScrollDirection::Both}});
}

// Both axes share the words, and here "top" is the start, whereas toAlign takes it for the high
// side.
ListAlign toListAlign(std::string_view text) {
    return toChoice<ListAlign>(text, {{"left", ListAlign::Start},
                                      {"top", ListAlign::Start},
                                      {"center", ListAlign::Center},
                                      {"right", ListAlign::End},
                                      {"bottom", ListAlign::End}});
}

// The picture's own size, whatever the layout already knows. The cast holds because readPanel,
// which makes a Panel, is what sets this function.
Extent measureBackground(Node& node, const OpenExtent&, float) {
    const Size size = Textures::current().picture(static_cast<Panel&>(node).pictureName()).size;
    return {size.width, size.height};
}

// The part that the scrolling views share. Returns the direction so that a caller can derive from
// it the axes along which its box scrolls.
template <class View>
ScrollDirection readView(ElementReader& reader, ScrollDirection defaultDirection) {
    // Set before makes, which reads the written size over this default.
    reader.result.box.size = {Length::fill(), Length::fill()};
    reader.makes<View>(kBottomLeft);
    readPanelLook(reader);
    reader.bind("color", reader.toColor(), &Node::setColor);
    reader.bind("bounce", toFlag, &ScrollView::setBounces);
    const ScrollDirection direction = reader.get("direction", toDirection).value_or(defaultDirection);
    // Set on each view even when the attribute is missing, so the element's default direction wins
    // over the widget's own.
    reader.always<ScrollView>([direction](ScrollView& view) { view.setDirection(direction); });
    return direction;
}

// Vertical gives {false, true}, horizontal {true, false}, and both gives true twice.
PerAxis<bool> axesOf(ScrollDirection direction) {
    return {direction != ScrollDirection::Vertical, direction != ScrollDirection::Horizontal};
}

// Children become items of the list instead of plain child nodes. The items are laid out again
// after each resize. Needs a node that is a ListView, and must follow makes, which sets another
// resize.
void holdItems(ElementReader& reader) {
    reader.bind("gap", toNumber, &ListView::setItemMargin);
    reader.bind("align", toListAlign, &ListView::setItemAlign);
    reader.result.adopt = [](Node& list, Node& item) { static_cast<ListView&>(list).addItem(item); };
    reader.result.resize = [](Node& list, const Box& box) {
        list.setSize({box.size[kX], box.size[kY]});
        static_cast<ListView&>(list).layOut();
    };
}

}  // namespace

// Leaves "color" to the caller, since an edit box uses that name for its text and not for the
// node.
void readPanelLook(ElementReader& reader) {
    readWidget(reader);
    reader.bind("background", reader.toColor(), &Panel::setBackgroundColor);
    reader.bind("image", toText, &Panel::setPicture);
    reader.bind("slice", toInsets, &Panel::setSlice);
    reader.bind("clip", toFlag, &Node::setClipsChildren);
}

void readPanel(ElementReader& reader, Flow flow) {
    BoxStyle& box = reader.result.box;
    // The flow of the element's kind is a default here; readFlow may replace it with a written
    // "layout".
    box.flow = flow;
    reader.makes<Panel>(kBottomLeft);
    readPanelLook(reader);
    reader.bind("color", reader.toColor(), &Node::setColor);
    readFlow(reader, box);

    const Markup& markup = reader.element();
    // Asks the markup and not box.size, so a written size="auto" counts as a size and isn't turned
    // into a fill below.
    const bool unsized = !markup.find("size") && !markup.find("width") && !markup.find("height");
    const bool placedFreely = reader.surroundings.parent.flow == Flow::Free && !reader.surroundings.inList;
    // This tests the kind's flow, not box.flow, so a <Panel layout="row"> without a size still
    // fills a free parent.
    if (flow == Flow::Free && unsized && box.inLine() && placedFreely) box.size = {Length::fill(), Length::fill()};
    // With no children to give it a size, a panel can take that of its picture.
    if (markup.find("image") && markup.children.empty()) reader.result.measure = measureBackground;
}

// Unlike the list views, this one has its children placed by the layout: they go into the content
// node, and the resize passes on both the view's size and the inner size before the view lays
// itself out.
void readScrollView(ElementReader& reader) {
    BoxStyle& box = reader.result.box;
    box.scrolls = axesOf(readView<ScrollView>(reader, ScrollDirection::Vertical));
    reader.read("inner", box.inner, toLengths);
    readFlow(reader, box);
    reader.result.adopt = [](Node& view, Node& child) { static_cast<ScrollView&>(view).content().addChild(child); };
    reader.result.resize = [](Node& node, const Box& sized) {
        auto& view = static_cast<ScrollView&>(node);
        view.setSize({sized.size[kX], sized.size[kY]});
        view.setContentSize({sized.innerSize[kX], sized.innerSize[kY]});
        view.layOut();
    };
}

void readListView(ElementReader& reader) {
    reader.result.box.scrolls = axesOf(readView<ListView>(reader, ScrollDirection::Vertical));
    // The padding goes to the widget, which places the items itself, so readFlow isn't called and
    // the box gets none.
    reader.bind("padding", toInsets, &ListView::setPadding);
    holdItems(reader);
}

// Pages are handled as list items, but run across unless "direction" says otherwise.
void readPageView(ElementReader& reader) {
    readView<PageView>(reader, ScrollDirection::Horizontal);
    holdItems(reader);
}

}  // namespace tarn::layout
