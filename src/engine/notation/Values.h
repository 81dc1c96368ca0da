// Reads the values that layouts, skeletons and particle files write. Each function fails on anything else.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Color.h"
#include "base/Error.h"
#include "engine/Geometry.h"

namespace tarn {
enum class Blend : uint8_t;
}

namespace tarn::notation {

/// The words between blanks and commas. They point into `text`.
std::vector<std::string_view> toWords(std::string_view text);
float toNumber(std::string_view text);
int toInteger(std::string_view text);
/// "true", "false", "1" or "0".
bool toFlag(std::string_view text);
/// From 0 to 255.
uint8_t toOpacity(std::string_view text);
/// Two numbers, or one for both.
Vec2 toPair(std::string_view text);
/// "all", "vertical horizontal" or "top right bottom left".
Insets toInsets(std::string_view text);
/// "#rgb", "#rrggbb" or "#rrggbbaa".
Color toColor(std::string_view text);
/// "normal" or "add".
Blend toBlend(std::string_view text);

template <class T>
T toChoice(std::string_view text, std::initializer_list<std::pair<std::string_view, T>> choices) {
    std::string names;
    for (const auto& [name, value] : choices) {
        if (name == text) return value;
        names.append(names.empty() ? "" : ", ").append(name);
    }
    fail("'{}' is none of {}", text, names);
}

/// Runs `action`; if it fails, the message is put after `context`.
template <class Action>
decltype(auto) within(std::string_view context, Action&& action) {
    try {
        return action();
    } catch (const Error& error) {
        fail("{}: {}", context, error.what());
    }
}

}  // namespace tarn::notation
