// The styles, colours and components that a layout can use.
#pragma once

#include <memory>
#include <string_view>

#include "base/Strings.h"
#include "engine/layout/Markup.h"

namespace tarn::layout {

class Library {
public:
    /// What is not defined here is looked up in `fallback`.
    explicit Library(std::shared_ptr<const Library> fallback = nullptr) : m_fallback(std::move(fallback)) {}

    /// Whether the element is a <Style>, <Color> or <Component>.
    static bool isDefinition(const Markup& element);

    /// Hides an imported definition of the same name.
    void define(Markup definition);
    /// Fails when both have a different definition of one name.
    void import(const Library& other);

    const Markup* style(std::string_view name) const { return find(&Library::m_styles, name); }
    const Markup* color(std::string_view name) const { return find(&Library::m_colors, name); }
    const Markup* component(std::string_view name) const { return find(&Library::m_components, name); }

private:
    using Definitions = StringMap<std::shared_ptr<const Markup>>;

    const Markup* find(Definitions Library::*kind, std::string_view name) const;

    std::shared_ptr<const Library> m_fallback;
    Definitions m_styles;
    Definitions m_colors;
    Definitions m_components;
};

}  // namespace tarn::layout
