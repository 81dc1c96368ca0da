/*
 * Answers questions about the scene as it stands, without changing it: which node a path leads to,
 * what text it shows, and what is wrong with it. Most of the work is a walk down the tree that
 * leaves out hidden branches, or a climb through the parents to find a clipping area or the owning
 * screen. The search for covered controls joins both: it takes the screens in use, walks their
 * controls and asks the input which node would get a touch at each centre.
 */
#include "tools/drive/Inspection.h"

#include <array>

#include "base/Strings.h"
#include "data/Texts.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/widgets/DigitLabel.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/RichLabel.h"
#include "screens/DlgManager.h"
#include "screens/Wiring.h"

namespace tarn {
namespace {

// An empty optional means that the node is no text widget, while an empty string means a text
// widget that shows nothing. Callers rely on the difference: `shownText` looks at the nodes below
// only in the first case.
std::optional<std::string> ownText(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->text();
    if (const auto* rich = dynamic_cast<const RichLabel*>(&node)) return rich->plainText();
    if (const auto* digits = dynamic_cast<const DigitLabel*>(&node)) return digits->text();
    if (const auto* box = dynamic_cast<const EditBox*>(&node)) return box->text();
    return std::nullopt;
}

/// Calls `visit` for the node and all below it that are not hidden.
template <class Visit>
void forEachVisible(const Node& node, const Visit& visit) {
    // A hidden node ends the walk for its whole branch, so children that are themselves visible
    // are not visited either.
    if (!node.isVisible()) return;
    visit(node);
    for (const Node* child : node.children()) forEachVisible(*child, visit);
}

// Searches depth first: a match deep in the first child comes before one directly in the second.
// The parent itself is not compared.
Node* firstVisible(const Node& parent, std::string_view name) {
    for (Node* child : parent.children()) {
        if (!child->isVisible()) continue;
        if (child->name() == name) return child;
        if (Node* found = firstVisible(*child, name)) return found;
    }
    return nullptr;
}

// A visible node wins over a hidden one of the same name, wherever they stand; only when none is
// visible does `find` decide.
Handle<Node> findBelow(Node& parent, std::string_view name) {
    Node* visible = firstVisible(parent, name);
    return visible ? Handle<Node>(*visible) : parent.find(name);
}

/// A name, or the place of a list's cell, from 1.
Handle<Node> findStep(Node& parent, std::string_view step) {
    // The check for an empty step is needed because `all_of` is true for no characters, which
    // would make it a cell's place.
    if (step.empty() || !std::ranges::all_of(step, [](char c) { return c >= '0' && c <= '9'; })) {
        return findBelow(parent, step);
    }
    const auto* list = dynamic_cast<const ListView*>(&parent);
    if (!list) return Handle<Node>::missing(fmt::format("{} is no list, so it has no cell {}", parent.path(), step));
    const auto place = parseInteger(step);
    // The range is checked before the cast and the subtraction below are used: step "3" reads
    // `items()[2]`, and "0" is refused here.
    if (!place || *place < 1 || static_cast<size_t>(*place) > list->itemCount()) {
        return Handle<Node>::missing(
            fmt::format("{} has {} cells, so none is {}", parent.path(), list->itemCount(), step));
    }
    return *list->items()[static_cast<size_t>(*place - 1)];
}

Handle<Node> findStart(std::string_view name) {
    const std::vector<UIBase*> screens = g_manager().screens();
    // Goes from the last screen to the first, so that with two open of one class the topmost is
    // taken.
    for (UIBase* screen : screens | std::views::reverse) {
        if (screen->className() == name && screen->isVisible()) return *screen;
    }
    const Handle<Node> other = findBelow(Director::current().scene(), name);
    return other ? other : Handle<Node>::missing(fmt::format("{} is not open", name));
}

const Node* parentOf(const Node& node) {
    const Handle<Node> parent = node.parent();
    return parent ? &*parent : nullptr;
}

/// Whether a list or another clipping parent has scrolled the point out of view.
bool isClippedAt(const Node& node, Vec2 point) {
    // The climb stops at a node whose `globalZ` is above 0, so clipping by that node's ancestors
    // does not count for it or for what it holds.
    for (const Node* outer = &node; outer->globalZ() <= 0; outer = parentOf(*outer)) {
        const Node* parent = parentOf(*outer);
        if (!parent) break;
        if (parent->clipsChildren() && !parent->worldBounds().contains(point)) return true;
    }
    return false;
}

void describe(const Node& node, int depth, std::string& lines) {
    const auto text = ownText(node);
    if (!node.name().empty() || text) {
        const Rect box = node.worldBounds();
        // `depth` goes up only when a line is written, so the children of an unnamed node without
        // text are indented as if they belonged to the nearest listed ancestor. Hidden nodes are
        // listed too, and marked.
        lines += fmt::format("{:{}}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]{}{}{}\n", "", 2 * depth++, node.name(), box.x,
                             box.y, box.width, box.height, node.isVisible() ? "" : " hidden",
                             node.isTouchEnabled() ? " touch" : "", text ? " \"" + *text + '"' : "");
    }
    for (const Node* child : node.children()) describe(*child, depth, lines);
}
}  // namespace

Handle<Node> findByPath(std::string_view path) {
    const auto steps = msplit(path, "/");
    Handle<Node> node = findStart(steps.front());
    // Stops at the first step that fails and returns that step's handle, so its reason is about
    // the step that went wrong.
    for (size_t i = 1; node && i < steps.size(); ++i) node = findStep(*node, steps[i]);
    return node;
}

std::string shownText(const Node& node) {
    if (auto text = ownText(node)) return std::move(*text);
    std::vector<std::string> texts;
    forEachVisible(node, [&](const Node& inner) {
        if (auto text = ownText(inner); text && !text->empty()) texts.push_back(std::move(*text));
    });
    return fmt::format("{}", fmt::join(texts, " "));
}

std::string describeTree(const Node& node) {
    std::string lines;
    describe(node, 0, lines);
    return lines;
}

std::vector<std::string> findBlemishes(const Node& node) {
    std::vector<std::string> blemishes;
    forEachVisible(node, [&](const Node& inner) {
        // This comes before the test for a text, since a widget with a blank caption need not be a
        // text itself.
        const auto* wired = dynamic_cast<const Widget*>(&inner);
        if (wired && hasBlankCaption(*wired))
            blemishes.push_back(fmt::format("{}: the caption is blank", inner.path()));
        const auto text = ownText(inner);
        if (!text) return;
        const auto note = [&](std::string_view what) {
            blemishes.push_back(fmt::format("{}: {}: \"{}\"", inner.path(), what, *text));
        };
        for (const std::string_view mark :
             {kMissingText, std::string_view("%s"), std::string_view("%d"), std::string_view("#C(")}) {
            if (text->find(mark) != std::string::npos) note(fmt::format("shows {}", mark));
        }
        const auto* widget = dynamic_cast<const TextWidget*>(&inner);
        if (widget && widget->overflows()) note("the text leaves its area");
        // A label's tag is looked up as the id of a text; labels without a tag are passed over.
        if (dynamic_cast<const Label*>(&inner) && inner.tag() != Node::kNoTag && !findText(TextId{inner.tag()})) {
            note(fmt::format("there is no text {}", inner.tag()));
        }
    });
    return blemishes;
}

const UIBase* screenOf(const Node& node) {
    const UIBase* screen = nullptr;
    // Goes on to the root after a match, so a screen nested in another gives way to the outer one.
    for (const Node* outer = &node; outer; outer = parentOf(*outer)) {
        if (const auto* found = dynamic_cast<const UIBase*>(outer)) screen = found;
    }
    return screen;
}

bool isPassingNotice(const UIBase& screen) {
    static constexpr std::array<std::string_view, 4> kPassing{"UITipsList", "UIFightUp", "UIRaceLamp",
                                                              "UIRaceLampConsole"};
    return std::ranges::find(kPassing, screen.className()) != kPassing.end();
}

std::vector<const UIBase*> screensInUse() {
    const Rect window = Director::current().scene().worldBounds();
    std::vector<const UIBase*> live;
    for (const UIBase* screen : g_manager().screens() | std::views::reverse) {
        // One that lets every touch through, such as a bar of the frame dimmed under a popup's veil, is out of use.
        if (!screen->isShown() || screen->passesTouches()) continue;
        // Added before the test for taking every touch, so the screen that blocks those beneath it
        // is itself in the result.
        live.push_back(screen);
        bool takesAll = false;
        forEachVisible(*screen, [&](const Node& node) {
            const auto* widget = dynamic_cast<const Widget*>(&node);
            const Rect box = node.worldBounds();
            // A box that holds two opposite corners of the window holds all of it. The widget must
            // also be enabled and swallow touches, or the screens below would still get them.
            takesAll = takesAll || (widget && widget->isTouchEnabled() && widget->swallowsTouches() &&
                                    box.contains({window.x, window.y}) && box.contains({window.right(), window.top()}));
        });
        if (takesAll) break;
    }
    return live;
}

std::vector<std::string> findCoveredControls() {
    const Rect window = Director::current().scene().worldBounds();
    const Input& input = Director::current().input();
    std::vector<std::string> covered;
    for (const UIBase* screen : screensInUse()) {
        forEachVisible(*screen, [&](const Node& control) {
            if (!control.isTouchEnabled() || !dynamic_cast<const Widget*>(&control)) return;
            const Vec2 centre = control.worldBounds().center();
            // A centre off the window or scrolled out of view cannot be touched there anyway, so
            // it says nothing about a cover.
            if (!window.contains(centre) || isClippedAt(control, centre) || input.reaches(control, centre)) return;
            const Handle<Node> cover = input.swallowerAt(centre);
            // A cover that is the control's own ancestor or descendant is part of the same piece,
            // such as an icon on its button, and does not count.
            if (!cover || cover->isAncestorOf(control) || control.isAncestorOf(*cover)) return;
            const UIBase* coveringScreen = screenOf(*cover);
            // Covers within the same screen are left out, and so are nodes that belong to no
            // screen.
            if (coveringScreen && coveringScreen != screen) {
                covered.push_back(fmt::format("{}: covered by {}", control.path(), cover->path()));
            }
        });
    }
    return covered;
}

}  // namespace tarn
