/*
 * Looks up an element's attributes by name, resolves named colours and reports errors with their
 * place in the markup. `take` ticks off what it finds in `m_asked`, which runs parallel to the
 * attributes, and `finish` relies on those ticks, so it has to come after the reads.
 */
#include "engine/layout/AttributeReader.h"

#include <algorithm>

#include "engine/notation/Values.h"

namespace tarn::layout {
namespace {
constexpr int kMaxColorAliases = 8;
}

const Attribute* AttributeReader::take(std::initializer_list<std::string_view> names) {
    const Attribute* strongest = nullptr;
    for (size_t i = 0; i < m_asked.size(); ++i) {
        if (std::find(names.begin(), names.end(), m_element.attributes[i].name) == names.end()) continue;
        // Overridden duplicates are ticked too, so `finish` accepts them; the last match wins.
        m_asked[i] = true;
        strongest = &m_element.attributes[i];
    }
    return strongest;
}

Color AttributeReader::colorOf(std::string_view text) const {
    // The limit ends a ring of names that refer to each other.
    for (int aliases = 0; aliases < kMaxColorAliases; ++aliases) {
        const Markup* named = m_library.color(text);
        if (!named) break;
        text = named->require("value");
    }
    return notation::toColor(text);
}

void AttributeReader::finish() const {
    for (size_t i = 0; i < m_asked.size(); ++i) {
        const Attribute& attribute = m_element.attributes[i];
        if (!m_asked[i]) failOn(attribute, fmt::format("<{}> has no attribute '{}'", m_element.kind, attribute.name));
    }
}

void AttributeReader::failOn(const Attribute& attribute, std::string_view problem) const {
    const std::string element = m_element.where.text();
    if (attribute.where.text() == element) failAt(attribute.where, "{}", problem);
    failAt(attribute.where, "{} (for the element at {})", problem, element);
}

}  // namespace tarn::layout
