/*
 * Keeps styles, colours and components by name, each as a shared, constant piece of markup.
 * Importing shares the pointers, so whether two definitions are the same is a question of identity
 * and not of content. Lookups try the library's own names first and then the fallback.
 */
#include "engine/layout/Library.h"

namespace tarn::layout {
namespace {

[[noreturn]] void failTwice(const Markup& definition, const Markup& earlier) {
    failAt(definition.where, "<{}> '{}' is already defined at {}", definition.kind, definition.require("name"),
           earlier.where.text());
}

}  // namespace

bool Library::isDefinition(const Markup& element) {
    return element.kind == "Style" || element.kind == "Color" || element.kind == "Component";
}

void Library::define(Markup definition) {
    Definitions& definitions = definition.kind == "Style"   ? m_styles
                               : definition.kind == "Color" ? m_colors
                                                            : m_components;
    if (definition.kind != "Component" && !definition.children.empty()) {
        failAt(definition.where, "<{}> holds no elements", definition.kind);
    }
    // The name is looked up before the move below empties the definition. An entry from another
    // file is replaced here only; the library it came from keeps its own.
    auto& entry = definitions[definition.require("name")];
    if (entry && entry->where.file == definition.where.file) failTwice(definition, *entry);
    entry = std::make_shared<const Markup>(std::move(definition));
}

void Library::import(const Library& other) {
    for (const auto kind : {&Library::m_styles, &Library::m_colors, &Library::m_components}) {
        for (const auto& [name, definition] : other.*kind) {
            // An existing entry stays. If two imports both bring in a third library, its pointers
            // are equal and pass; two separate definitions fail even when their text is alike.
            const auto& entry = (this->*kind).try_emplace(name, definition).first->second;
            if (entry != definition) failTwice(*definition, *entry);
        }
    }
}

const Markup* Library::find(Definitions Library::*kind, std::string_view name) const {
    const auto found = (this->*kind).find(name);
    if (found != (this->*kind).end()) return found->second.get();
    return m_fallback ? m_fallback->find(kind, name) : nullptr;
}

}  // namespace tarn::layout
