/*
 * Turns a layout file into nodes by way of two caches, one of libraries and one of compiled
 * blueprints. `load` asks `blueprint` for the plan, which on a miss parses the file, gathers its
 * imports and definitions, expands the tree and compiles it. `Builder` then makes the nodes,
 * arranges their boxes and settles the nodes into them. Its list of nodes, parents before
 * children, is what timelines later index by element, so the order must stay the same throughout.
 */
#include "engine/layout/Layouts.h"

#include <filesystem>

#include "engine/Assets.h"
#include "engine/layout/Blueprint.h"
#include "engine/layout/Expansion.h"
#include "engine/layout/Layout.h"
#include "engine/layout/elements/ElementReader.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Panel.h"

namespace tarn {
namespace {

using namespace layout;

// A library enters the cache only once its imports are done, so files that import each other would
// recurse without end if the depth were not counted.
constexpr int kMaxImportDepth = 16;

// Checking the root's kind keeps a library from being loaded as a layout, and a layout from being
// imported.
Markup readFile(std::string_view path, std::string_view rootKind) {
    Markup root = parseMarkup(Assets::current().require(path), path);
    if (root.kind != rootKind) failAt(root.where, "expected <{}>, not <{}>", rootKind, root.kind);
    return root;
}

/// Makes the nodes of a blueprint, has their boxes arranged, and moves the nodes to where those came out.
class Builder {
public:
    // Keeps a reference, so the function must outlive the builder.
    explicit Builder(const std::function<void(Node&)>& onCreated) : m_onCreated(onCreated) {}

    /// The nodes in the order written.
    std::vector<Node*> build(const Element& root, Size visibleSize) && {
        Box box;
        make(root, box);
        arrange(box, {visibleSize.width, visibleSize.height});
        size_t next = 0;
        settle(root, box, next);
        return std::move(m_nodes);
    }

private:
    Node& make(const Element& element, Box& box) {
        Node& node = located(element.where, [&]() -> Node& {
            Node& made = element.make();
            for (const auto& setting : element.settings) setting(made);
            return made;
        });
        node.setAnchor({element.box.anchor[kX], element.box.anchor[kY]});
        node.setScale(Vec2{element.box.scale[kX], element.box.scale[kY]});
        // Listed before its children: a root holding A, which holds B, and then C gives root, A,
        // B, C.
        m_nodes.push_back(&node);
        if (m_onCreated) m_onCreated(node);

        // Only points into the blueprint, which therefore has to stay alive until the boxes are
        // arranged and settled.
        box.style = &element.box;
        if (element.measure) {
            box.measure = [&node, measure = element.measure](const OpenExtent& known, float availableWidth) {
                return measure(node, known, availableWidth);
            };
        }
        box.children.resize(element.children.size());
        for (size_t i = 0; i < element.children.size(); ++i) {
            Node& child = make(element.children[i], box.children[i]);
            element.adopt ? element.adopt(node, child) : node.addChild(child);
        }
        return node;
    }

    /// Children first, as a list lines up its items by their sizes.
    void settle(const Element& element, const Box& box, size_t& next) {
        // Takes its index on the way down, to match the order of `make`, though it is placed on
        // the way up. For root, A with B inside, and C, the indices go 0, 1, 2, 3 while B is
        // placed first and the root last.
        Node& node = *m_nodes[next++];
        for (size_t i = 0; i < element.children.size(); ++i) settle(element.children[i], box.children[i], next);
        node.setPosition({box.position[kX], box.position[kY]});
        if (element.resize) element.resize(node, box);
    }

    const std::function<void(Node&)>& m_onCreated;
    std::vector<Node*> m_nodes;
};

}  // namespace

Layout& Layouts::load(std::string_view path, const std::function<void(Node&)>& onCreated, const Values& values) {
    const std::shared_ptr<const Blueprint> plan = blueprint(path, values);
    const Size visible = Director::current().visibleSize();
    const std::vector<Node*> nodes = Builder(onCreated).build(plan->root, visible);
    auto& root = static_cast<Layout&>(*nodes.front());
    // The pointer to the timelines shares ownership of the whole blueprint, so they outlive a call
    // of `clear` while the layout plays them.
    root.setTimelines({plan, &plan->timelines}, nodes, visible);
    root.findVeils(nodes, visible);
    return root;
}

std::vector<std::string> Layouts::picturesOf(std::string_view path) {
    // Compiles under the key without values, so a later `load` without values finds the blueprint
    // ready.
    return blueprint(path, {})->pictures;
}

void Layouts::clear() {
    m_blueprints.clear();
    m_libraries.clear();
}

std::shared_ptr<const Blueprint> Layouts::blueprint(std::string_view path, const Values& values) {
    // Each set of values makes a blueprint of its own; a layout is loaded with few.
    std::string key(path);
    // The order of the values counts: the same two pairs swapped make a second key and a second
    // blueprint.
    for (const auto& [name, value] : values) key += fmt::format("\n{}={}", name, value);
    if (const auto cached = m_blueprints.find(key); cached != m_blueprints.end()) return cached->second;

    Markup root = readFile(path, "Layout");
    const bool hasCommon = m_libraries.contains(kCommonLibrary) || Assets::current().exists(kCommonLibrary);
    // The common library is a fallback and not an import, so a layout may define one of its names
    // again without a clash.
    Library definitions(hasCommon ? library(std::string(kCommonLibrary), 0) : nullptr);
    takeDefinitions(root, definitions, 0);
    auto compiled =
        std::make_shared<const Blueprint>(Blueprint::compile(expand(root, definitions, values), definitions));
    // Stored last, so a layout that fails leaves no entry and is read again next time.
    m_blueprints.emplace(key, compiled);
    return compiled;
}

std::shared_ptr<const Library> Layouts::library(const std::string& path, int depth) {
    if (const auto cached = m_libraries.find(path); cached != m_libraries.end()) return cached->second;

    Markup root = readFile(path, "Library");
    auto definitions = std::make_shared<Library>();
    takeDefinitions(root, *definitions, depth);
    // Imports and definitions have been moved out by now; what is left is an element that a
    // library has no place for.
    if (!root.children.empty()) {
        failAt(root.children.front().where, "a <Library> cannot hold <{}>", root.children.front().kind);
    }
    m_libraries.emplace(path, definitions);
    return definitions;
}

void Layouts::takeDefinitions(Markup& root, Library& to, int depth) {
    // Imports go first, wherever they are written. After the file's own definitions, an import of
    // the same name would fail instead of being hidden.
    for (const Markup& child : root.children) {
        if (child.kind != "Import") continue;
        const auto folder = std::filesystem::path(*child.where.file).parent_path();
        // Relative to the importing file: `../shared/a.xml` in `res/ui/menu.xml` becomes
        // `res/shared/a.xml`. Normalizing gives one file one cache key, which `Library::import`
        // needs to recognize definitions that arrive by two ways.
        const std::string path = (folder / child.require("file")).lexically_normal().generic_string();
        if (depth == kMaxImportDepth) failAt(child.where, "the imports go round in a circle");
        // Tested here so that the failure names the line of the import.
        if (!m_libraries.contains(path) && !Assets::current().exists(path))
            failAt(child.where, "{}: no such file", path);
        to.import(*library(path, depth + 1));
    }
    std::vector<Markup> rest;
    for (Markup& child : root.children) {
        if (child.kind == "Component" && isBuiltInElement(child.require("name"))) {
            failAt(child.where, "a component cannot be named after <{}>", child.require("name"));
        }
        if (Library::isDefinition(child)) {
            to.define(std::move(child));
        } else if (child.kind != "Import") {
            rest.push_back(std::move(child));
        }
    }
    root.children = std::move(rest);
}

}  // namespace tarn
