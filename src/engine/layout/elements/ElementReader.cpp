/*
 * Finds the function for an element's kind in a table and has it fill in the reader's result. Such
 * a function usually puts its defaults into the box, calls makes or readNode for what all nodes
 * take, then binds its own attributes and replaces the measure, adopt or resize steps that it
 * needs otherwise. Nodes aren't created here: the result holds functions that do so later, with
 * values converted while reading.
 */
#include "engine/layout/elements/ElementReader.h"

#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/layout/elements/BoxAttributes.h"
#include "engine/notation/Values.h"
#include "engine/scene/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Widget.h"

namespace tarn::layout {
namespace {

using namespace notation;

void readPlainNode(ElementReader& reader) {
    reader.makes<Node>();
    reader.bind("color", reader.toColor(), &Node::setColor);
    readFlow(reader, reader.result.box);
}

void readRoot(ElementReader& reader) {
    BoxStyle& box = reader.result.box;
    // The default must be in place before makes reads the placement.
    box.size = {Length::fill(), Length::fill()};
    reader.makes<Layout>({0, 0});
    readFlow(reader, box);
}

void readSpace(ElementReader& reader) {
    reader.makes<Node>();
    BoxStyle& box = reader.result.box;
    // A space with neither size nor "grow" takes up free room. This is tested before the side
    // across the line is fixed to zero; the other way round, a bare space in a row would seem to
    // have a size and wouldn't grow.
    if (box.grow == 0 && box.size[kX].isAuto() && box.size[kY].isAuto()) box.grow = 1;
    // A fixed space adds nothing across its line.
    if (reader.surroundings.parent.flow == Flow::Row) box.size[kY] = Length::fixed(0);
    if (reader.surroundings.parent.flow == Flow::Column) box.size[kX] = Length::fixed(0);
}

/// Skeletons and emitters draw around their origin; a size only keeps room for them, and the origin is the anchor.
void readPointLike(ElementReader& reader) {
    // Calls readNode and not makes, because the callers need a make function with arguments.
    reader.readNode({0.5f, 0.5f});
    reader.bind("color", reader.toColor(), &Node::setColor);
    // Must follow readNode, which sets a resize that passes the size on to the node.
    reader.result.resize = nullptr;
}

void readSkeleton(ElementReader& reader) {
    readPointLike(reader);
    // The name itself is fetched from the markup below, past the reader, so the attribute is taken
    // from the reader here.
    reader.take({"file"});
    // The captures are evaluated now, so a missing file name or a bad flag fails while the element
    // is read and not when a node is made. An animation loops unless "loop" is false.
    reader.result.make = [file = reader.element().require("file"), animation = reader.get("animation", toText),
                          loop = reader.get("loop", toFlag).value_or(true) ? Loop::Forever : Loop::Once]() -> Node& {
        auto& skeleton = create<Skeleton>(file);
        // A named animation is played; otherwise the first one, if the skeleton has any.
        if (animation) {
            skeleton.play(*animation, loop);
        } else if (!skeleton.data().animations.empty()) {
            skeleton.playIndex(0, loop);
        }
        return skeleton;
    };
}

void readParticles(ElementReader& reader) {
    readPointLike(reader);
    // Fails with a message when "file" is missing; without this check, the optional dereferenced
    // below could be empty.
    reader.element().require("file");
    // The settings are loaded once, while reading, and each node is created from that copy.
    reader.result.make = [settings = *reader.get("file", ParticleSettings::load)]() -> Node& {
        return create<Particles>(settings);
    };
}

struct Kind {
    std::string_view name;
    void (*read)(ElementReader&);
};

// The names as written in a layout. Row, Column and Grid are panels that differ in the flow they
// start with. The lambdas capture nothing, so they convert to plain function pointers.
constexpr Kind kKinds[] = {
    {"Layout", readRoot},
    {"Node", readPlainNode},
    {"Space", readSpace},
    {"Panel", [](ElementReader& reader) { readPanel(reader, Flow::Free); }},
    {"Row", [](ElementReader& reader) { readPanel(reader, Flow::Row); }},
    {"Column", [](ElementReader& reader) { readPanel(reader, Flow::Column); }},
    {"Grid", [](ElementReader& reader) { readPanel(reader, Flow::Grid); }},
    {"ScrollView", readScrollView},
    {"ListView", readListView},
    {"PageView", readPageView},
    {"Image", readImage},
    {"Sprite", readSprite},
    {"Button", readButton},
    {"CheckBox", readCheckBox},
    {"LoadingBar", readProgressBar},
    {"RadialBar", readRadialProgress},
    {"Label", readLabel},
    {"RichLabel", readRichLabel},
    {"AtlasLabel", readDigitLabel},
    {"EditBox", readEditBox},
    {"Skeleton", readSkeleton},
    {"Particles", readParticles},
};

// Compares names exactly, case included, and returns null for an unknown one.
const Kind* findKind(std::string_view name) {
    const Kind* found =
        std::find_if(std::begin(kKinds), std::end(kKinds), [&](const Kind& kind) { return kind.name == name; });
    return found == std::end(kKinds) ? nullptr : found;
}

}  // namespace

// The part common to all kinds. It replaces result.resize and box.anchor, so a kind that wants
// others must set them after this call.
void ElementReader::readNode(Extent defaultAnchor) {
    BoxStyle& box = result.box;
    result.where = element().where;
    result.resize = [](Node& node, const Box& sized) { node.setSize({sized.size[kX], sized.size[kY]}); };
    readPlacement(*this, box);
    const auto anchor = get("anchor", toPoint);
    box.anchor = anchor.value_or(defaultAnchor);
    // Kept because the anchor alone doesn't tell a written centre from the default one; text
    // elements choose their own anchor when none is written.
    anchorIsWritten = anchor.has_value();

    bind("name", toText, &Node::setName);
    bind("tag", toInteger, &Node::setTag);
    bind("visible", toFlag, &Node::setVisible);
    bind("opacity", toOpacity, &Node::setOpacity);
    bind("rotation", toNumber, &Node::setRotation);
    bind("z", toInteger, &Node::setLocalZ);
}

// Reads neither placement nor name and sets no make function, so the caller does that too. The
// node must be a Widget, as the settings cast to it.
void readWidget(ElementReader& reader) {
    reader.bind("touch", toFlag, &Node::setTouchEnabled);
    reader.bind("swallow", toFlag, &Widget::setSwallowsTouches);
    reader.bind("enabled", toFlag, &Widget::setEnabled);
    reader.bind("bright", toFlag, &Widget::setBright);
    reader.bind("grey", toFlag, &Widget::setGrey);
}

void readElement(ElementReader& reader) {
    const Markup& markup = reader.element();
    const Kind* kind = findKind(markup.kind);
    if (!kind) failAt(markup.where, "unknown element <{}>", markup.kind);
    kind->read(reader);
    // Comes last, when the kind's function has read what it knows.
    reader.finish();
}

bool isBuiltInElement(std::string_view kind) {
    return findKind(kind) != nullptr;
}

}  // namespace tarn::layout
