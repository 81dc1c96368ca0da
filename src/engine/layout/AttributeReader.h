// Reads the attributes of one expanded element, and notices those that nobody asked for.
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Color.h"
#include "engine/layout/Library.h"

namespace tarn::layout {

class AttributeReader {
public:
    AttributeReader(const Markup& element, const Library& library)
        : m_element(element), m_library(library), m_asked(element.attributes.size()) {}

    const Markup& element() const { return m_element; }

    /// The strongest attribute of any of these names; null when there is none.
    const Attribute* take(std::initializer_list<std::string_view> names);

    template <class Convert>
    auto convert(const Attribute& attribute, Convert&& toValue) const {
        try {
            return toValue(std::string_view(attribute.value));
        } catch (const Error& error) {
            failOn(attribute, fmt::format("{}: {}", attribute.name, error.what()));
        }
    }

    template <class Convert>
    auto get(std::string_view name, Convert&& toValue)
        -> std::optional<std::invoke_result_t<Convert, std::string_view>> {
        const Attribute* attribute = take({name});
        if (!attribute) return std::nullopt;
        return convert(*attribute, toValue);
    }

    /// Leaves `target` alone when the attribute is not written.
    template <class T, class Convert>
    void read(std::string_view name, T& target, Convert&& toValue) {
        if (auto value = get(name, toValue)) target = std::move(*value);
    }

    /// Converts a colour that may be given by name.
    auto toColor() const {
        return [this](std::string_view text) { return colorOf(text); };
    }

    /// Fails on the first attribute that was never asked for.
    void finish() const;

private:
    Color colorOf(std::string_view text) const;
    [[noreturn]] void failOn(const Attribute& attribute, std::string_view problem) const;

    const Markup& m_element;
    const Library& m_library;
    std::vector<bool> m_asked;
};

inline std::string toText(std::string_view text) {
    return std::string(text);
}

}  // namespace tarn::layout
