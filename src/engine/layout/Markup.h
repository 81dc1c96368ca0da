// An XML element as it was written, with the place it was written at.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"

namespace tarn::layout {

struct Location {
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// "file:line".
    std::string text() const;
};

template <class... Args>
[[noreturn]] void failAt(const Location& where, fmt::format_string<Args...> format, Args&&... args) {
    fail("{}: {}", where.text(), fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `action`; if it fails, the message is put after the location.
template <class Action>
decltype(auto) located(const Location& where, Action&& action) {
    try {
        return action();
    } catch (const Error& error) {
        failAt(where, "{}", error.what());
    }
}

struct Attribute {
    std::string name;
    std::string value;
    Location where;
};

struct Markup {
    std::string kind;
    Location where;
    /// Where a name repeats, the last one counts.
    std::vector<Attribute> attributes;
    std::vector<Markup> children;

    const Attribute* find(std::string_view name) const;
    /// Fails when the attribute is missing or empty.
    const std::string& require(std::string_view name) const;
};

/// The root element of a document. `file` is for messages.
Markup parseMarkup(std::string_view xml, std::string_view file);

}  // namespace tarn::layout
