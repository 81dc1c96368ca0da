/*
 * Parses XML into a tree of `Markup` in which each element and attribute knows its file and line.
 * `parseMarkup` lets pugixml check the syntax, then `Reader` copies the tree and refuses what
 * layouts do not allow: stray text, repeated attributes and too deep nesting. The line ends are
 * indexed before parsing, so that syntax errors can be located too.
 */
#include "engine/layout/Markup.h"

#include <algorithm>

#include <pugixml.hpp>

#include "base/Strings.h"

namespace tarn::layout {
namespace {

constexpr int kMaxDepth = 64;

class Reader {
public:
    Reader(std::string_view xml, std::string_view file) : m_file(std::make_shared<const std::string>(file)) {
        for (size_t at = xml.find('\n'); at != std::string_view::npos; at = xml.find('\n', at + 1)) {
            m_lineEnds.push_back(static_cast<ptrdiff_t>(at));
        }
    }

    Location locate(ptrdiff_t offset) const {
        const auto end = std::lower_bound(m_lineEnds.begin(), m_lineEnds.end(), offset);
        return {m_file, static_cast<int>(end - m_lineEnds.begin()) + 1};
    }

    Markup read(pugi::xml_node node, int depth) const {
        Markup markup{.kind = node.name(), .where = locate(node.offset_debug())};
        // Comments and blank text are dropped by the parse options, so they do not end up here.
        if (node.type() != pugi::node_element) failAt(markup.where, "stray text '{}'", trim(node.value()));
        // The root has depth 0, so 65 levels pass. Checked before the children are read, which
        // bounds the recursion.
        if (depth > kMaxDepth) failAt(markup.where, "elements are nested too deeply");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // pugixml accepts repeated attributes, and `find` would quietly take the last.
            if (markup.find(attribute.name())) failAt(markup.where, "'{}' is written twice", attribute.name());
            markup.attributes.push_back({attribute.name(), attribute.value(), markup.where});
        }
        for (const pugi::xml_node child : node.children()) markup.children.push_back(read(child, depth + 1));
        return markup;
    }

private:
    std::shared_ptr<const std::string> m_file;
    std::vector<ptrdiff_t> m_lineEnds;
};

}  // namespace

std::string Location::text() const {
    return fmt::format("{}:{}", *file, line);
}

const Attribute* Markup::find(std::string_view name) const {
    // Searches from the back, so the strongest wins in an expanded element, whose attributes run
    // from the weakest: of a width of 10 and then 20, it finds 20.
    const auto found = std::find_if(attributes.rbegin(), attributes.rend(),
                                    [name](const Attribute& attribute) { return attribute.name == name; });
    return found == attributes.rend() ? nullptr : &*found;
}

const std::string& Markup::require(std::string_view name) const {
    const Attribute* attribute = find(name);
    // An empty value counts as missing.
    if (!attribute || attribute->value.empty()) failAt(where, "<{}> needs '{}'", kind, name);
    return attribute->value;
}

Markup parseMarkup(std::string_view xml, std::string_view file) {
    const Reader reader(xml, file);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
    if (!result) failAt(reader.locate(result.offset), "{}", result.description());

    const pugi::xml_node root = document.document_element();
    // A second element beside the root is well-formed enough for pugixml, so it has to be refused
    // here.
    if (const pugi::xml_node extra = root.next_sibling()) {
        failAt(reader.locate(extra.offset_debug()), "<{}> stands outside <{}>", extra.name(), root.name());
    }
    return reader.read(root, 0);
}

}  // namespace tarn::layout
