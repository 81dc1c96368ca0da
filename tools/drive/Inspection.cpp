#include "tools/drive/Inspection.h"

#include "base/Strings.h"
#include "data/Texts.h"
#include "engine/scene/Director.h"
#include "engine/widgets/DigitLabel.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichLabel.h"
#include "screens/DlgManager.h"
#include "screens/Wiring.h"

namespace tarn {
namespace {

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
    if (!node.isVisible()) return;
    visit(node);
    for (const Node* child : node.children()) forEachVisible(*child, visit);
}

Node* firstVisible(const Node& parent, std::string_view name) {
    for (Node* child : parent.children()) {
        if (!child->isVisible()) continue;
        if (child->name() == name) return child;
        if (Node* found = firstVisible(*child, name)) return found;
    }
    return nullptr;
}

Handle<Node> findBelow(Node& parent, std::string_view name) {
    Node* visible = firstVisible(parent, name);
    return visible ? Handle<Node>(*visible) : parent.find(name);
}

Handle<Node> findStart(std::string_view name) {
    const std::vector<UIBase*> screens = g_manager().screens();
    for (UIBase* screen : screens | std::views::reverse) {
        if (screen->className() == name && screen->isVisible()) return *screen;
    }
    const Handle<Node> other = findBelow(Director::current().scene(), name);
    return other ? other : Handle<Node>::missing(fmt::format("{} is not open", name));
}

void describe(const Node& node, int depth, std::string& lines) {
    const auto text = ownText(node);
    if (!node.name().empty() || text) {
        const Rect box = node.worldBounds();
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
    for (size_t i = 1; node && i < steps.size(); ++i) node = findBelow(*node, steps[i]);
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
        if (dynamic_cast<const Label*>(&inner) && inner.tag() != Node::kNoTag && !findText(TextId{inner.tag()})) {
            note(fmt::format("there is no text {}", inner.tag()));
        }
    });
    return blemishes;
}

}  // namespace tarn
